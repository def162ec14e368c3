#pragma once

#include <string>
#include <string_view>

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
    /// A name with a count, in the order and with the counter word of the game language ("수량:개수").
    static std::string Counted(std::string_view name, std::string_view count);

    /// The text of a key as it stands in the table, falling back to English and then Korean.
    std::string RenderString(std::string_view key, GameLanguage language = CurrentLanguage()) const;
};

}  // namespace quorvane
