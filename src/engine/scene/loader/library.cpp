#include "engine/scene/loader/library.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/words.hpp"
#include "platform/files.hpp"
#include "platform/shutdown.hpp"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

constexpr int DeepestBase = 16;

std::optional<SceneLibrary> current;
std::optional<fs::path> otherFolder;
const AtShutdown Reset{[] {
    current.reset();
    otherFolder.reset();
}};

fs::path ScenesFolder() {
    return otherFolder ? *otherFolder : AssetFolder() / "scenes";
}

std::string Position(const SceneFile& file, std::ptrdiff_t offset) {
    const std::string_view before = std::string_view{file.text}.substr(0, static_cast<std::size_t>(offset));
    return fmt::format("{}:{}", file.name, std::ranges::count(before, '\n') + 1);
}

/// The XML files in a subfolder and below it, in name order.
std::vector<std::string> FilesIn(const fs::path& folder, const std::string& subfolder) {
    std::vector<std::string> files;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator{folder / subfolder, missing}) {
        if (entry.path().extension() == ".xml") {
            files.push_back(entry.path().lexically_relative(folder).string());
        }
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace

std::string SceneElement::Where() const {
    return Position(*file, xml.offset_debug());
}

std::vector<SceneElement> SceneElement::Children() const {
    std::vector<SceneElement> children;
    for (const pugi::xml_node child : xml.children()) {
        if (child.type() == pugi::node_element) {
            children.push_back({file, child});
        }
    }
    return children;
}

bool SceneElement::IsDefinition() const {
    const std::string_view tag = Tag();
    return tag == "style" || tag == "template" || tag == "color";
}

SceneError::SceneError(const SceneElement& element, std::string_view message)
    : std::runtime_error(fmt::format("{}: {}", element.Where(), message)) {}

SceneLibrary& SceneLibrary::Current() {
    if (!current) {
        current.emplace();
        for (const std::string& file : FilesIn(ScenesFolder(), "styles")) {
            current->Open(file);
        }
    }
    return *current;
}

void SceneLibrary::Forget() {
    current.reset();
}

void SceneLibrary::SetFolder(fs::path folder) {
    otherFolder = std::move(folder);
    Forget();
}

SceneElement SceneLibrary::Open(std::string_view file) {
    const fs::path path = ScenesFolder() / file;
    if (const auto known = roots_.find(path); known != roots_.end()) {
        if (known->second.file == nullptr) {
            throw std::runtime_error(fmt::format("{} includes itself", file));
        }
        return known->second;
    }
    const bool staysInside = !file.starts_with('/') && std::ranges::all_of(SplitWords(file, "/"), IsPlainFileName);
    std::optional<std::string> text = staysInside ? ReadFile(path) : std::nullopt;
    if (!text) {
        throw std::runtime_error(fmt::format("there is no scene file {}", file));
    }
    SceneElement& root = roots_[path];
    root = Parse(std::string{file}, std::move(*text));
    return root;
}

SceneElement SceneLibrary::Parse(std::string name, std::string text) {
    SceneFile& file = files_.emplace_back();
    file.name = std::move(name);
    file.text = std::move(text);
    const pugi::xml_parse_result result =
        file.xml.load_buffer(file.text.data(), file.text.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (!result) {
        throw SceneError(fmt::format("{}: {}", Position(file, result.offset), result.description()));
    }
    const SceneElement root{&file, file.xml.document_element()};
    if (const pugi::xml_node second = root.xml.next_sibling()) {
        throw SceneError({&file, second}, "a file has one root; put several elements in a <group>");
    }
    Collect(root);
    return root;
}

std::vector<SceneElement> SceneLibrary::Included(const SceneElement& include) {
    try {
        const std::string folder = include.xml.attribute("folder").value();
        if (folder.empty()) {
            return {Open(include.xml.attribute("file").value())};
        }
        std::vector<SceneElement> roots;
        for (const std::string& file : FilesIn(ScenesFolder(), folder)) {
            roots.push_back(Open(file));
        }
        std::ranges::sort(roots, {}, [](const SceneElement& root) {
            return std::pair{root.xml.attribute("order").as_int(), std::string_view{root.file->name}};
        });
        return roots;
    } catch (const SceneError&) {
        throw;
    } catch (const std::exception& error) {
        throw SceneError(include, error.what());
    }
}

void SceneLibrary::Collect(const SceneElement& element) {
    const std::string_view tag = element.Tag();
    if (element.IsDefinition()) {
        Definitions& definitions = tag == "style" ? styles_ : (tag == "template" ? templates_ : colors_);
        const auto [entry, isNew] = definitions.emplace(element.xml.attribute("name").value(), element);
        if (!isNew) {
            throw SceneError(element,
                             fmt::format(R"({} "{}" is also defined at {})", tag, entry->first, entry->second.Where()));
        }
    } else if (tag == "include") {
        Included(element);
    }
    for (const SceneElement& child : element.Children()) {
        Collect(child);
    }
}

void SceneLibrary::Flatten(const SceneElement& definition, Style& style, int depth) const {
    if (depth > DeepestBase) {
        throw SceneError(definition, "the style is its own base");
    }
    for (const std::string_view name : SplitWords(definition.xml.attribute("base").value())) {
        const auto base = styles_.find(name);
        if (base == styles_.end()) {
            throw SceneError(definition, fmt::format(R"(unknown style "{}")", name));
        }
        Flatten(base->second, style, depth + 1);
    }
    for (const pugi::xml_attribute attribute : definition.xml.attributes()) {
        if (const std::string_view name = attribute.name(); name != "name" && name != "base") {
            style.emplace_back(name, attribute.value());
        }
    }
}

const SceneLibrary::Style* SceneLibrary::FindStyle(std::string_view name) {
    if (const auto known = flattened_.find(name); known != flattened_.end()) {
        return &known->second;
    }
    const auto definition = styles_.find(name);
    if (definition == styles_.end()) {
        return nullptr;
    }
    Style style;
    Flatten(definition->second, style, 0);
    return &flattened_.emplace(name, std::move(style)).first->second;
}

std::optional<SceneElement> SceneLibrary::FindTemplate(std::string_view name) const {
    const auto definition = templates_.find(name);
    return definition != templates_.end() ? std::optional{definition->second} : std::nullopt;
}

std::optional<Color> SceneLibrary::FindColor(std::string_view name) const {
    const auto definition = colors_.find(name);
    return Color::Parse(definition != colors_.end() ? definition->second.xml.attribute("value").value() : name);
}

}  // namespace quorvane
