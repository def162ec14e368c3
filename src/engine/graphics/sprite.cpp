/*
 * Keeps one shared source for each path and hands out handles that are pointers to it, so handles
 * for the same path compare equal. Loading finds the file; its size and borders are read on first
 * request, and pixels are made only by rasterising. Handles without a file stay usable and answer
 * with zero sizes.
 */
#include "engine/graphics/sprite.hpp"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/graphics/sprite_source.hpp"
#include "engine/resources.hpp"

namespace quorvane {
namespace {

constexpr std::string_view Kind = "sprites";
constexpr std::string_view Extension = ".svg";

}  // namespace

Sprite Sprite::Load(std::string_view path) {
    // Map nodes do not move, so the pointers in handles stay valid as more paths are added.
    // Nothing is ever erased, for the same reason.
    static std::map<std::string, SpriteSource, std::less<>> sources;
    if (path.empty()) {
        return {};
    }
    auto found = sources.find(path);
    if (found == sources.end()) {
        found = sources.emplace(path, SpriteSource{std::string(path)}).first;
    }
    SpriteSource& source = found->second;
    // A path without a file is looked up again at each load. Once it is found, older handles to
    // the path become true as well.
    if (source.file.empty()) {
        source.file = Resources::Locate(Kind, path, Extension);
    }
    return Sprite(&source);
}

Sprite Sprite::Load(std::string_view category, std::string_view label) {
    return Load(fmt::format("{}/{}", category, label));
}

// Asking also registers the path as a source, even when there is no file.
bool Sprite::Exists(std::string_view path) {
    return static_cast<bool>(Load(path));
}

std::vector<Sprite> Sprite::LoadAll(std::string_view folder) {
    std::vector<Sprite> sprites;
    for (const std::string& path : Resources::List(Kind, folder, Extension)) {
        sprites.push_back(Load(path));
    }
    return sprites;
}

Sprite::operator bool() const {
    return source_ != nullptr && !source_->file.empty();
}

const std::string& Sprite::Path() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string None;
    return source_ != nullptr ? source_->path : None;
}

std::string Sprite::Name() const {
    return std::filesystem::path(Path()).filename();
}

Vec2 Sprite::Size() const {
    return *this ? source_->GetShape().size : Vec2{};
}

Insets Sprite::Slice() const {
    return *this ? source_->GetShape().slice : Insets{};
}

void Sprite::Rasterize(Bitmap& bitmap) const {
    // An empty message means success. A missing file is reported here without reaching the
    // rasteriser.
    const std::string failure = *this ? RasterizeSvg(source_->file, Size(), bitmap) : "there is no such file";
    if (!failure.empty()) {
        throw std::runtime_error(fmt::format("sprite \"{}\" cannot be drawn: {}", Path(), failure));
    }
}

}  // namespace quorvane
