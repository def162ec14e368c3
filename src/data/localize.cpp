/*
 * Looks up texts in the language table and expands the bracketed tokens in them. Get reads the
 * entry of a key, or takes a text with brackets as it is, and passes it through LoadLocalize
 * before it puts in the line breaks; Labelled and Listed build on Get. A token's value may hold
 * tokens of its own, so LoadLocalize starts again from the first token after each replacement.
 */
#include "data/localize.hpp"

#include <fmt/format.h>

#include "data/game.hpp"

namespace quorvane {
namespace {

constexpr LanguageColumns TextColumns{"Korean", "English", "Japanese", "Chinese", "Spanish"};

// Entries may refer to themselves, so expansion stops at whichever of these comes first.
constexpr int MaxPasses = 200;
constexpr std::size_t MaxExpandedSize = 65536;

/// An unknown key reads the header row, and so gives the name of a language.
std::string UnlessHeader(std::string text) {
    const auto& [korean, english, japanese, chinese, spanish] = TextColumns;
    // Only a whole match counts: "English" becomes "ErrorString", while a longer text that
    // contains the word is kept.
    const bool isHeader = text == korean || text == english || text == japanese || text == chinese || text == spanish;
    return isHeader ? "ErrorString" : std::move(text);
}

/// The first token with its brackets; empty when there is none.
std::string FirstToken(std::string_view text) {
    const auto open = text.find('[');
    // Searching from the opening bracket skips a "]" that stands before it. Without a "[" the
    // search starts at npos and finds nothing, so the one test below covers both cases.
    const auto close = text.find(']', open);
    return close == std::string_view::npos ? std::string{} : std::string{text.substr(open, close - open + 1)};
}

std::string TokenValue(std::string_view token) {
    // The marks are looked for anywhere in the token, not just at its start, so a table key that
    // contains "i-" or "c-" cannot be used as a token.
    if (Contains(token, "i-")) {
        return Game::itemDB.GetNameLanguage(ReplaceAll(token, "i-", ""));
    }
    if (Contains(token, "c-")) {
        // The hook may be unset, and then the name is empty. Any other "c-" token also vanishes
        // from the text.
        return token == "c-name" && Game::hooks.shownCharacterName ? Game::hooks.shownCharacterName() : "";
    }
    return Game::localizeDB.RenderString(token);
}

}  // namespace

std::string Localize::Labelled(std::string_view label, std::string_view value) {
    return Pattern("표시:이름값", label, value);
}

std::string Localize::Listed(std::span<const std::string> names) {
    if (names.empty()) {
        return {};
    }
    const std::string pattern = Get("표시:목록");
    std::string list = names.front();
    for (const std::string& name : names.subspan(1)) {
        // The pattern joins the list so far with the next name. With "{}, {}" the names a, b and c
        // give "a, b" and then "a, b, c".
        list = fmt::format(fmt::runtime(pattern), list, name);
    }
    return list;
}

std::string Localize::Get(std::string_view mainString) {
    const bool isText = Contains(mainString, "[") && Contains(mainString, "]");
    const std::string text = isText ? std::string{mainString} : Game::localizeDB.RenderString(mainString);
    return ReplaceAll(LoadLocalize(text), "/n", "\n");
}

std::string Localize::LoadLocalize(std::string_view text) {
    std::string result{text};
    // The size is tested before a pass, so the last replacement may still take the text past the
    // limit. Tokens left when a limit is reached stay in the text.
    for (int pass = 0; pass < MaxPasses && result.size() < MaxExpandedSize; ++pass) {
        const std::string token = FirstToken(result);
        if (token.empty()) {
            break;
        }
        result = ReplaceAll(result, token, TokenValue(token.substr(1, token.size() - 2)));
    }
    return UnlessHeader(std::move(result));
}

std::string Localize::RenderString(std::string_view key, GameLanguage language) const {
    const int row = SearchData(key);
    // An empty cell counts as a missing translation and moves on to the next language.
    for (const std::string_view column : {TextColumns.Of(language), TextColumns.english, TextColumns.korean}) {
        if (const std::string& text = Cell(row, column); !text.empty()) {
            return UnlessHeader(text);
        }
    }
    return {};
}

}  // namespace quorvane
