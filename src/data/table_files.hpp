#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "data/tables.hpp"

namespace quorvane {

/// Turns the text of a TSV file into the title-data form. Empty lines are dropped and short rows are filled up; a row
/// wider than the first, or a cell that holds the row separator, throws.
std::string TsvToTableText(std::string_view tsv);

/// One TSV file, as a title-data text or parsed. Both throw when the file cannot be read.
std::string ReadTableText(const std::filesystem::path& file);
DBProcess LoadTable(const std::filesystem::path& file);

/// All fourteen of <assets>/tables/client/<TitleKey>.tsv. A missing file throws if its table is required.
TitleData LoadTitleData(const std::filesystem::path& assets);
Tables LoadTables(const std::filesystem::path& assets);

}  // namespace quorvane
