/*
 * Loads tables from TSV files into the text form that DBProcess parses. LoadTables goes through
 * LoadTitleData and ReadTableText down to TsvToTableText, and a failure at any of these steps
 * surfaces as a DataError.
 */
#include "data/table_files.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "data/data_error.hpp"
#include "platform/files.hpp"

namespace quorvane {

std::string TsvToTableText(std::string_view tsv) {
    std::vector<std::string> rows = SplitNonEmpty(ReplaceAll(tsv, "\r\n", "\n"), "\n");
    const std::ptrdiff_t headerTabs = rows.empty() ? 0 : std::ranges::count(rows.front(), '\t');
    for (std::string& row : rows) {
        // Rows are padded to the header's width: with 3 tabs in the header, a row with 1 lacks 2
        // and gets 3 appended, ending at 4 like the header itself.
        const std::ptrdiff_t missingCells = headerTabs - std::ranges::count(row, '\t');
        if (missingCells < 0) {
            throw DataError{fmt::format("a row is wider than the first: {}", row)};
        }
        // Such a cell would be taken for the end of its row once the rows are joined.
        if (Contains(row, DBProcess::RowSeparator)) {
            throw DataError{fmt::format("a cell holds the row separator: {}", row)};
        }
        row.append(static_cast<std::size_t>(missingCells) + 1, '\t');  // one more for the pad column
    }
    return Join(rows, DBProcess::RowSeparator);
}

std::string ReadTableText(const std::filesystem::path& file) {
    const std::optional<std::string> tsv = ReadFile(file);
    if (!tsv) {
        throw DataError{fmt::format("cannot read {}", file.string())};
    }
    try {
        return TsvToTableText(*tsv);
    } catch (const DataError& error) {
        // Rethrown to add the file name, which TsvToTableText doesn't know.
        throw DataError{fmt::format("{}: {}", file.string(), error.what())};
    }
}

DBProcess LoadTable(const std::filesystem::path& file) {
    DBProcess table;
    table.GetDBProcess(ReadTableText(file), file.stem().string());
    return table;
}

TitleData LoadTitleData(const std::filesystem::path& assets) {
    TitleData titleData;
    for (const std::string_view key : Tables::TitleKeys()) {
        const std::filesystem::path file = assets / "tables" / "client" / fmt::format("{}.tsv", key);
        // A required table is read even if its file is absent, so that the read throws; an
        // optional one is skipped. An optional file that exists but is malformed still throws.
        if (std::ranges::count(Tables::RequiredTitleKeys(), key) > 0 || std::filesystem::exists(file)) {
            titleData.emplace(key, ReadTableText(file));
        }
    }
    return titleData;
}

Tables LoadTables(const std::filesystem::path& assets) {
    Tables tables;
    tables.Parse(LoadTitleData(assets));
    return tables;
}

}  // namespace quorvane
