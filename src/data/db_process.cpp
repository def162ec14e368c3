/*
 * Parses a text table into one flat list of cells and answers lookups by key, code, column name
 * and language. GetDBProcess must run first: it stores the cells, then builds the indexes from
 * them. Row 0 holds the column names, so data starts at row 1, and several searches use 0 to say
 * that nothing was found. Reading a cell that doesn't exist throws `DataError`, while a missing
 * translation falls back to another language.
 */
#include "data/db_process.hpp"

#include <algorithm>
#include <atomic>
#include <iterator>

#include "data/data_error.hpp"
#include "data/word_table.hpp"
#include "platform/log.hpp"

namespace quorvane {
namespace {

constexpr std::string_view CodeColumn = "code";

// Read in both directions, so each language and each code should stand here once.
constexpr Word<GameLanguage> LanguageCodes[] = {{"ko", GameLanguage::Korean},
                                                {"en", GameLanguage::English},
                                                {"ja", GameLanguage::Japanese},
                                                {"zh", GameLanguage::Chinese},
                                                {"es", GameLanguage::Spanish}};

std::optional<int> Find(const StringMap<int>& index, std::string_view key) {
    const auto found = index.find(key);
    return found == index.end() ? std::nullopt : std::optional{found->second};
}

StringMap<int> IndexRows(const DBProcess& table, int column) {
    StringMap<int> rows;
    for (int row = 1; row < table.LineSize(); ++row) {
        // Keeps the first row when a key occurs twice; later ones can be reached only by row
        // number or by a scan.
        rows.try_emplace(table.Cell(row, column), row);
    }
    return rows;
}

}  // namespace

std::string_view LanguageColumns::Of(GameLanguage language) const {
    switch (language) {
        case GameLanguage::Korean:
            return korean;
        case GameLanguage::Japanese:
            return japanese;
        case GameLanguage::Chinese:
            return chinese;
        case GameLanguage::Spanish:
            return spanish;
        default:
            return english;
    }
}

void DBProcess::GetDBProcess(std::string_view data, std::string_view name) {
    // Everything is built in a local table and moved over at the end, so input that throws leaves
    // the current content as it was.
    DBProcess parsed;
    parsed.name_ = name;
    for (const std::string& line : Split(data, RowSeparator)) {
        std::vector<std::string> cells = Split(line, CellSeparator);
        // The first line sets the width that the other rows are measured against.
        if (parsed.lineSize_ == 0) {
            parsed.rowSize_ = static_cast<int>(cells.size());
        }
        if (std::ssize(cells) < parsed.rowSize_) {
            throw DataError{fmt::format("table {}: row {} has {} of {} cells", name, parsed.lineSize_, cells.size(),
                                        parsed.rowSize_)};
        }
        // Cells beyond the width are dropped. Each row then takes exactly `rowSize_` entries,
        // which the index arithmetic in Cell depends on.
        std::move(cells.begin(), cells.begin() + parsed.rowSize_, std::back_inserter(parsed.jsons_));
        ++parsed.lineSize_;
    }

    // The last column is left out of the names, so it can be read by number only.
    for (int column = 0; column < parsed.rowSize_ - 1; ++column) {
        parsed.columnByName_.try_emplace(parsed.Cell(0, column), column);
    }
    // Must follow the loop over the lines, because IndexRows reads the finished cells and the line
    // count.
    parsed.rowByKey_ = IndexRows(parsed, 0);
    if (const auto column = Find(parsed.columnByName_, CodeColumn)) {
        parsed.rowByCode_ = IndexRows(parsed, *column);
    }
    static std::atomic<std::uint64_t> parses{0};
    // Each successful parse gets a new number, starting from 1 and shared by all tables, so a
    // holder of older results can tell that the content has changed.
    parsed.generation_ = ++parses;
    *this = std::move(parsed);
}

int DBProcess::SearchDataHorizontal(std::string_view name) const {
    // -1 rather than 0 for an unknown name, since 0 is a real column.
    return Find(columnByName_, name).value_or(-1);
}

int DBProcess::SearchData(std::string_view key) const {
    if (const auto row = FindRow(key)) {
        return *row;
    }
    Log::Warning("데이터를.. 못찾았어용, ArgName : {}", key);
    // Row 0 exists, so a caller that doesn't test for 0 reads the column names as if they were
    // data.
    return 0;
}

int DBProcess::SearchData(std::string_view value, int column) const {
    // Scans row by row, since only the first column and the code column have an index; the first
    // match wins.
    for (int row = 1; row < lineSize_; ++row) {
        if (Cell(row, column) == value) {
            return row;
        }
    }
    return 0;
}

int DBProcess::SearchCode(std::string_view code) const {
    // Gives 0 without a warning, also for each code when the table has no "code" column.
    return Find(rowByCode_, code).value_or(0);
}

std::optional<int> DBProcess::FindRow(std::string_view key) const {
    return Find(rowByKey_, key);
}

const std::string& DBProcess::Cell(int row, int column) const {
    if (row < 0 || row >= lineSize_ || column < 0 || column >= rowSize_) {
        throw DataError{fmt::format("table {} has no cell at row {}, column {}", name_, row, column)};
    }
    // In a table five columns wide, row 2, column 3 is entry 2 * 5 + 3 = 13. Both factors are
    // widened first, so the product isn't limited to an int.
    return jsons_[static_cast<std::size_t>(row) * static_cast<std::size_t>(rowSize_) +
                  static_cast<std::size_t>(column)];
}

const std::string& DBProcess::Cell(int row, std::string_view column) const {
    if (const auto index = Find(columnByName_, column)) {
        return Cell(row, *index);
    }
    throw DataError{fmt::format("table {} has no column '{}'", name_, column)};
}

int DBProcess::Int(int row, std::string_view column) const {
    const std::string& cell = Cell(row, column);
    if (const auto value = TryParseInt(cell)) {
        return *value;
    }
    throw DataError{
        fmt::format("table {}, row '{}', column '{}': '{}' is not an integer", name_, Cell(row, 0), column, cell)};
}

int DBProcess::IntOrZero(int row, std::string_view column) const {
    // Only an empty cell counts as 0; other text that isn't an integer still throws in Int.
    return Cell(row, column).empty() ? 0 : Int(row, column);
}

const std::string& DBProcess::LocalizedCell(int row, const LanguageColumns& columns, GameLanguage language) const {
    const std::string_view code = LanguageCode(language);
    const std::string* text = &Cell(row, columns.Of(language));
    // The order of the two checks matters, because the second one looks at whatever the first has
    // chosen. An empty English cell passes the first check and is replaced by the Korean one in
    // the second.
    if (Calculator::CheckDefaultLocalizationString(*text, code)) {
        text = &Cell(row, columns.english);
    }
    if (Calculator::CheckDefaultEnglishLocalizationString(*text, code)) {
        text = &Cell(row, columns.korean);
    }
    return *text;
}

bool Calculator::CheckDefaultLocalizationString(std::string_view name, std::string_view nationCode) {
    if (name.empty()) {
        return nationCode == "ja" || nationCode == "zh" || nationCode == "es";
    }
    // A cell that merely repeats the name of its column is a placeholder and counts as
    // untranslated, whatever the language code.
    return name == NameColumns.japanese || name == NameColumns.chinese || name == NameColumns.spanish;
}

bool Calculator::CheckDefaultEnglishLocalizationString(std::string_view name, std::string_view nationCode) {
    return name.empty() ? nationCode == "en" : name == NameColumns.english;
}

bool Calculator::CheckDefaultKoreanLocalizationString(std::string_view name, std::string_view nationCode) {
    return name.empty() ? nationCode == "ko" : name == NameColumns.korean || name == "이름";
}

std::string_view LanguageCode(GameLanguage language) {
    const auto* found = std::ranges::find(LanguageCodes, language, &Word<GameLanguage>::value);
    // A language without an entry gets "en", which matches the fallback of LanguageFromCode.
    return found == std::end(LanguageCodes) ? "en" : found->text;
}

GameLanguage LanguageFromCode(std::string_view code) {
    return LookUp(LanguageCodes, code, GameLanguage::English);
}

}  // namespace quorvane
