#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables.hpp"

namespace quorvane::server {

/// A decimal number that may have a fraction. Throws `DataError`.
double ParseNumber(std::string_view text);

/// One row of a server table. A missing column or a cell that does not convert throws `DataError`.
class TableRow {
public:
    TableRow(const DBProcess& table, int row) : table_(&table), row_(row) {}

    [[nodiscard]] const std::string& Key() const { return table_->Cell(row_, 0); }
    [[nodiscard]] const std::string& Text(std::string_view column) const { return table_->Cell(row_, column); }
    [[nodiscard]] int Int(std::string_view column) const { return table_->Int(row_, column); }
    [[nodiscard]] int IntOrZero(std::string_view column) const { return table_->IntOrZero(row_, column); }
    [[nodiscard]] double Number(std::string_view column) const { return ParseNumber(Text(column)); }

private:
    const DBProcess* table_;
    int row_;
};

/// Every table that the back end reads: the fourteen that clients download, and its own, which they never see.
struct Content {
    TitleData titleData;
    Tables tables;
    /// The files of tables/server, by name without ".tsv".
    std::map<std::string, DBProcess, std::less<>> serverTables;

    static Content Load(const std::filesystem::path& assets);

    /// A tunable value.
    [[nodiscard]] int Int(std::string_view key) const { return tables.variousDataDB.GetInt(key); }
    [[nodiscard]] const std::string& Text(std::string_view key) const { return tables.variousDataDB.GetData(key); }

    /// Rows of a server table. An unknown table throws `DataError`, and so does an unknown key for `Row`.
    [[nodiscard]] std::vector<TableRow> Rows(std::string_view table) const;
    [[nodiscard]] std::optional<TableRow> FindRow(std::string_view table, std::string_view key) const;
    [[nodiscard]] TableRow Row(std::string_view table, std::string_view key) const;
    [[nodiscard]] TableRow Row(std::string_view table, int key) const { return Row(table, std::to_string(key)); }
    /// One row, each as likely as its number in the column says.
    [[nodiscard]] TableRow DrawRow(std::string_view table, std::string_view weightColumn) const;
};

}  // namespace quorvane::server
