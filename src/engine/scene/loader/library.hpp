#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/color.hpp"

namespace quorvane {

struct SceneFile {
    std::string name;
    std::string text;
    pugi::xml_document xml;
};

/// An element that knows where it is written.
struct SceneElement {
    const SceneFile* file = nullptr;
    pugi::xml_node xml;

    [[nodiscard]] std::string_view Tag() const { return xml.name(); }
    /// "file:line".
    [[nodiscard]] std::string Where() const;
    [[nodiscard]] std::vector<SceneElement> Children() const;
    /// Styles, templates and colours make no object.
    [[nodiscard]] bool IsDefinition() const;
};

/// A fault whose message already says where it is.
class SceneError : public std::runtime_error {
public:
    SceneError(const SceneElement& element, std::string_view message);
    using std::runtime_error::runtime_error;
};

/// The files read for the present scene, and the styles, templates and colours that they define. The definitions in
/// the folder "styles" are always there.
class SceneLibrary {
public:
    using Style = std::vector<std::pair<std::string_view, std::string_view>>;

    static SceneLibrary& Current();
    /// The next use reads the files again.
    static void Forget();
    static void SetFolder(std::filesystem::path folder);

    /// The root of a file in the scenes folder. Its definitions, and those of what it includes, become known.
    SceneElement Open(std::string_view file);
    SceneElement Parse(std::string name, std::string text);
    /// The roots of the files that an <include> names, in their order.
    std::vector<SceneElement> Included(const SceneElement& include);

    /// With its bases mixed in; null when there is none.
    const Style* FindStyle(std::string_view name);
    [[nodiscard]] std::optional<SceneElement> FindTemplate(std::string_view name) const;
    [[nodiscard]] std::optional<Color> FindColor(std::string_view name) const;

private:
    using Definitions = std::map<std::string, SceneElement, std::less<>>;

    void Collect(const SceneElement& element);
    void Flatten(const SceneElement& definition, Style& style, int depth) const;

    std::list<SceneFile> files_;
    std::map<std::filesystem::path, SceneElement> roots_;
    Definitions styles_;
    Definitions templates_;
    Definitions colors_;
    std::map<std::string, Style, std::less<>> flattened_;
};

}  // namespace quorvane
