#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/fwd.hpp"
#include "data/strings.hpp"

namespace quorvane {

/// The columns that hold one text in each language.
struct LanguageColumns {
    std::string_view korean, english, japanese, chinese, spanish;

    /// The English column for a language that has none.
    std::string_view Of(GameLanguage language) const;
};

inline constexpr LanguageColumns NameColumns{"KoreanName", "EnglishName", "JapaneseName", "ChineseName", "SpanishName"};

/// A data table: a grid of texts whose row 0 names the columns, whose column 0 holds the row keys and whose last
/// column is an empty pad. Reads never change it, so threads may share a parsed table.
class DBProcess {
public:
    static constexpr std::string_view RowSeparator = "\\ ";
    static constexpr std::string_view CellSeparator = "\t";

    /// Parses a title-data text: rows separated by a backslash and a blank, cells by tabs. A short row throws and
    /// leaves the table as it was. `name` appears in error messages.
    void GetDBProcess(std::string_view data, std::string_view name = {});

    int LineSize() const { return lineSize_; }  // rows, with the header
    int RowSize() const { return rowSize_; }    // columns, with the pad
    /// Tells parses apart, so that what was made from a table can be kept while the table is the same: each parse has
    /// a number of its own, which copies keep. An empty table has 0.
    std::uint64_t Generation() const { return generation_; }

    /// The column with this header, or -1.
    int SearchDataHorizontal(std::string_view name) const;
    /// The first row with this key. An unknown key logs a warning and gives row 0, the header.
    int SearchData(std::string_view key) const;
    /// The first row with this value in a column, or row 0.
    int SearchData(std::string_view value, int column) const;
    /// The same by the "code" column.
    int SearchCode(std::string_view code) const;
    /// The first row with this key, without warning or fallback.
    std::optional<int> FindRow(std::string_view key) const;

    /// All of these throw `DataError` for a cell that does not exist or does not convert.
    const std::string& Cell(int row, int column) const;
    const std::string& Cell(int row, std::string_view column) const;
    int Int(int row, std::string_view column) const;
    int IntOrZero(int row, std::string_view column) const;  // an empty cell is 0

    /// A row's text in a language. A missing one falls back to English, and for English players to Korean.
    const std::string& LocalizedCell(int row, const LanguageColumns& columns, GameLanguage language) const;

private:
    std::string name_;
    std::uint64_t generation_ = 0;
    int lineSize_ = 0;
    int rowSize_ = 0;
    std::vector<std::string> jsons_;  // the cells, row by row
    StringMap<int> columnByName_;
    StringMap<int> rowByKey_;
    StringMap<int> rowByCode_;
};

namespace Calculator {

/// Whether a name cell counts as missing for the two-letter language code: it is empty or a header text.
bool CheckDefaultLocalizationString(std::string_view name, std::string_view nationCode);
bool CheckDefaultEnglishLocalizationString(std::string_view name, std::string_view nationCode);
bool CheckDefaultKoreanLocalizationString(std::string_view name, std::string_view nationCode);

}  // namespace Calculator

/// "ko", "en", "ja", "zh" or "es". Anything else, in either direction, is English.
std::string_view LanguageCode(GameLanguage language);
GameLanguage LanguageFromCode(std::string_view code);

}  // namespace quorvane
