/*
 * Cuts a text into views that point into the caller's own characters.
 */
#include "engine/scene/words.hpp"

namespace quorvane {

std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        // For the last piece, end is npos: substr clamps the length and the next search finds
        // nothing.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

}  // namespace quorvane
