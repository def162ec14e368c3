/*
 * Decodes a URL-encoded form body into names and values. DecodeForm cuts the body at each '&' and
 * each pair at its first '=', and only then has Unescape decode the two halves, so an escaped
 * "%26" or "%3D" stays part of the text. One bad escape makes the whole form null.
 */
#include "server/host/web_form.hpp"

#include <algorithm>
#include <charconv>

namespace quorvane::server {
namespace {

std::optional<std::string> Unescape(std::string_view text) {
    constexpr int Hex = 16;
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '+') {
            plain += ' ';
        } else if (text[at] != '%') {
            plain += text[at];
        } else {
            unsigned char byte = 0;
            const char* const digits = text.data() + at + 1;
            // Two characters must follow the '%', and both must be hex digits: "%41" gives 'A',
            // while "%4" fails the length check and "%4g" stops after one digit.
            if (at + 2 >= text.size() || std::from_chars(digits, digits + 2, byte, Hex).ptr != digits + 2) {
                return std::nullopt;
            }
            plain += static_cast<char>(byte);
            at += 2;
        }
    }
    return plain;
}

}  // namespace

std::optional<std::multimap<std::string, std::string>> DecodeForm(std::string_view body) {
    std::multimap<std::string, std::string> fields;
    while (!body.empty()) {
        const std::size_t end = std::min(body.find('&'), body.size());
        const std::string_view pair = body.substr(0, end);
        // The last pair has no '&' after it, so the cut is capped at what is left.
        body.remove_prefix(std::min(end + 1, body.size()));
        if (pair.empty()) {
            continue;
        }
        const std::size_t equals = pair.find('=');
        // Without '=', the whole pair is the name and the value is empty; "a=b=c" gives "a" and
        // "b=c".
        std::optional<std::string> name = Unescape(pair.substr(0, equals));
        std::optional<std::string> value =
            Unescape(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
        if (!name || !value) {
            return std::nullopt;
        }
        fields.emplace(std::move(*name), std::move(*value));
    }
    return fields;
}

}  // namespace quorvane::server
