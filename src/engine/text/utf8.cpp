/*
 * Repairs UTF-8 with GLib, and counts and finds characters by their first bytes.
 */
#include "engine/text/utf8.hpp"

#include <algorithm>

#include <glib.h>

#include "engine/owned.hpp"

namespace quorvane::Utf8 {
namespace {

// Continuation bytes have the form 10xxxxxx; every other byte starts a character.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

}  // namespace

std::string Repaired(std::string_view text) {
    // An empty view may hold a null pointer, which GLib does not accept.
    if (text.empty()) {
        return {};
    }
    return Owned<char, g_free>(g_utf8_make_valid(text.data(), std::ssize(text))).get();
}

std::size_t Length(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, StartsCharacter));
}

std::size_t Offset(std::string_view text, std::size_t character) {
    for (std::size_t byte = 0; byte < text.size(); ++byte) {
        // Counts down only at first bytes: in "éa", character 1 is at byte 2.
        if (StartsCharacter(text[byte]) && character-- == 0) {
            return byte;
        }
    }
    return text.size();
}

}  // namespace quorvane::Utf8
