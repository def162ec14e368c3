#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace quorvane {

/// A word of a table cell and what it stands for.
template <class Value>
struct Word {
    std::string_view text;
    Value value;
};

/// What `text` stands for in a list of words, or `fallback`.
template <class Value, std::size_t Size>
constexpr Value LookUp(const Word<Value> (&words)[Size], std::string_view text, Value fallback = {}) {
    for (const Word<Value>& word : words) {
        if (word.text == text) {
            return word.value;
        }
    }
    return fallback;
}

template <class Value, std::size_t Size>
constexpr std::array<std::string_view, Size> WordsOf(const Word<Value> (&words)[Size]) {
    std::array<std::string_view, Size> texts;
    std::ranges::transform(words, texts.begin(), &Word<Value>::text);
    return texts;
}

}  // namespace quorvane
