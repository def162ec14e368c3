#pragma once

#include <span>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "data/db_process.hpp"

namespace quorvane {

/// The language table: every shown text, by its Korean key.
class Localize : public DBProcess {
public:
    /// The text of a key in the game language, with tokens expanded and "/n" turned into line breaks. A text that
    /// already holds tokens is expanded as it stands. An unknown key gives "ErrorString".
    static std::string Get(std::string_view mainString);
    /// Expands the tokens of a text: "[i-code]" is an item's name, "[c-name]" the shown character's name, and any other
    /// "[key]" another entry of this table.
    static std::string LoadLocalize(std::string_view text);
    /// A pattern of this table filled with values, so that each language gives them its own order and marks.
    template <typename... Values>
    static std::string Pattern(std::string_view key, const Values&... values) {
        return fmt::format(fmt::runtime(Get(key)), values...);
    }
    /// A label and its value, with the colon of the game language.
    static std::string Labelled(std::string_view label, std::string_view value);
    /// Names one after another, with the comma of the game language.
    static std::string Listed(std::span<const std::string> names);

    /// The text of a key as it stands in the table, falling back to English and then Korean.
    std::string RenderString(std::string_view key, GameLanguage language = CurrentLanguage()) const;
};

}  // namespace quorvane
