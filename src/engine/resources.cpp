/*
 * Turns a resource's kind and name into a file by trying a shared list of root folders, the assets
 * first and then the added ones in order. Both lookups check each part of the given name before
 * they touch the disk.
 */
#include "engine/resources.hpp"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "platform/files.hpp"

namespace quorvane::Resources {
namespace {

std::vector<std::filesystem::path>& Folders() {
    static std::vector<std::filesystem::path> folders{AssetFolder()};
    return folders;
}

bool StaysInside(const std::filesystem::path& name) {
    return std::ranges::all_of(name, [](const std::filesystem::path& part) { return IsPlainFileName(part.native()); });
}

}  // namespace

std::filesystem::path Locate(std::string_view kind, std::string_view name, std::string_view extension) {
    if (!StaysInside(name)) {
        return {};
    }
    // The first folder that has the file wins, so an added folder cannot replace an asset of the
    // same name.
    for (const std::filesystem::path& folder : Folders()) {
        std::filesystem::path file = folder / kind / fmt::format("{}{}", name, extension);
        if (std::error_code ignored; is_regular_file(file, ignored)) {
            return file;
        }
    }
    return {};
}

std::vector<std::string> List(std::string_view kind, std::string_view folder, std::string_view extension) {
    // As a path, "shape/" has an empty last part, which the check below would look at too.
    if (folder.ends_with('/')) {
        folder.remove_suffix(1);
    }
    if (!StaysInside(folder)) {
        return {};
    }
    // Sorts the names and keeps one when several folders have it.
    std::set<std::string> names;
    for (const std::filesystem::path& root : Folders()) {
        std::error_code ignored;
        // A folder that this root lacks gives an end iterator, so it adds no names.
        for (const auto& entry : std::filesystem::directory_iterator(root / kind / folder, ignored)) {
            if (entry.path().extension() == extension) {
                names.insert(folder / entry.path().stem());
            }
        }
    }
    return {names.begin(), names.end()};
}

void AddFolder(const std::filesystem::path& folder) {
    if (std::ranges::count(Folders(), folder) == 0) {
        Folders().push_back(folder);
    }
}

}  // namespace quorvane::Resources
