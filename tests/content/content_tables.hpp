#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/db_process.hpp"
#include "data/table_files.hpp"
#include "platform/files.hpp"

namespace quorvane {

/// The tables that the game ships with, parsed once.
inline const Tables& Content() {
    static const Tables Shipped = LoadTables(AssetFolder());
    return Shipped;
}

/// The name columns of the languages that are translated from the Korean.
inline constexpr std::array TranslatedNameColumns{NameColumns.english, NameColumns.japanese, NameColumns.chinese,
                                                  NameColumns.spanish};

inline int Tunable(std::string_view key) {
    return Content().variousDataDB.GetInt(key);
}

/// A table that only the server reads.
inline DBProcess ServerTable(const std::string& name) {
    return LoadTable(AssetFolder() / "tables" / "server" / (name + ".tsv"));
}

/// The cells of a column below its header, without the empty ones.
inline std::vector<std::string> FilledCells(const DBProcess& table, std::string_view column) {
    std::vector<std::string> cells;
    for (int row = 1; row < table.LineSize(); ++row) {
        if (!table.Cell(row, column).empty()) {
            cells.push_back(table.Cell(row, column));
        }
    }
    return cells;
}

inline bool HasSprite(const std::string& name) {
    return std::filesystem::exists(AssetFolder() / "sprites" / (name + ".svg"));
}

}  // namespace quorvane
