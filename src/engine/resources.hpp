#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Finds the files that resource names stand for. A name never leads out of its kind's folder.
namespace quorvane::Resources {

/// `Locate("sprites", "shape/ring", ".svg")`; empty when there is no such file.
std::filesystem::path Locate(std::string_view kind, std::string_view name, std::string_view extension);
/// The names of the resources directly inside a folder, sorted.
std::vector<std::string> List(std::string_view kind, std::string_view folder, std::string_view extension);
/// Adds a folder laid out like the assets, searched after them. Tests keep their fixtures in one.
void AddFolder(const std::filesystem::path& folder);

}  // namespace quorvane::Resources
