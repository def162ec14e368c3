/*
 * Loads the tables under the assets folder and finds rows of the server tables by key or by
 * weighted chance. Every lookup goes through TableNamed, so an unknown table throws instead of
 * looking empty. The rows returned point into the content's tables and copy no cells, so the
 * content must outlive them.
 */
#include "server/content.hpp"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "data/data_error.hpp"
#include "data/table_files.hpp"
#include "platform/random.hpp"

namespace quorvane::server {
namespace {

const DBProcess& TableNamed(const Content& content, std::string_view name) {
    const auto found = content.serverTables.find(name);
    if (found == content.serverTables.end()) {
        throw DataError(fmt::format("There is no server table {}", name));
    }
    return found->second;
}

}  // namespace

double ParseNumber(std::string_view text) {
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The parser stops at the first character it cannot use and accepts "inf" and "nan", so "12x"
    // is caught by the end check and "nan" by the finite check. An empty text is an error as well.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) {
        throw DataError(fmt::format("\"{}\" is not a number", text));
    }
    return number;
}

Content Content::Load(const std::filesystem::path& assets) {
    Content content;
    content.titleData = LoadTitleData(assets);
    content.tables.Parse(content.titleData);
    for (const auto& file : std::filesystem::directory_iterator(assets / "tables" / "server")) {
        content.serverTables.emplace(file.path().stem().string(), LoadTable(file.path()));
    }
    return content;
}

std::vector<TableRow> Content::Rows(std::string_view table) const {
    const DBProcess& grid = TableNamed(*this, table);
    std::vector<TableRow> rows;
    for (int row = 1; row < grid.LineSize(); ++row) {
        rows.emplace_back(grid, row);
    }
    return rows;
}

std::optional<TableRow> Content::FindRow(std::string_view table, std::string_view key) const {
    const DBProcess& grid = TableNamed(*this, table);
    const std::optional<int> row = grid.FindRow(key);
    return row ? std::optional(TableRow(grid, *row)) : std::nullopt;
}

TableRow Content::Row(std::string_view table, std::string_view key) const {
    if (const std::optional<TableRow> row = FindRow(table, key)) {
        return *row;
    }
    throw DataError(fmt::format("The server table {} has no row {}", table, key));
}

TableRow Content::DrawRow(std::string_view table, std::string_view weightColumn) const {
    // Each row takes the place of the pick so far with its share of the weight so far.
    std::optional<TableRow> drawn;
    double total = 0;
    for (const TableRow& row : Rows(table)) {
        // An empty cell counts as no chance, since Number would throw on it.
        const double weight = row.Text(weightColumn).empty() ? 0 : row.Number(weightColumn);
        total += weight;
        // With weights 1 and 3 and a fraction from 0 up to but not including 1, the first row is
        // always picked, then replaced when fraction * 4 < 3, three times in four. The strict
        // comparison keeps a row of weight 0 from being picked.
        if (GameRandom().Fraction() * total < weight) {
            drawn = row;
        }
    }
    // Nothing is drawn when the table has no rows or its weights are all 0.
    if (!drawn) {
        throw DataError(fmt::format("The server table {} has no weight in the column {}", table, weightColumn));
    }
    return *drawn;
}

}  // namespace quorvane::server
