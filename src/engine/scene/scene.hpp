#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.hpp"

namespace quorvane {

/// The one scene that is up. Scenes are the files `<name>.xml` in the scenes folder; see docs/engine.md.
namespace Scene {

/// Changes scene at the start of the next frame. The old objects and the shared runner's routines end.
void Load(std::string name);
/// The same at once; not for handlers, hooks or routines. Throws, with file and line, on a faulty scene.
void LoadNow(const std::string& name);
/// Empty before the first load.
const std::string& Name();
std::vector<Node> TopLevel();

/// Builds one element from XML text under `parent`, or at the top level.
Node Build(std::string_view xml, Node parent = {});

/// Reads scenes and styles from another folder than the assets' until the game shuts down.
void SetFolder(std::string folder);

/// Passes the present text of every Text and every placeholder in the scene, shown or hidden, through `change`.
void ChangeTexts(const std::function<std::string(const std::string&)>& change);

}  // namespace Scene

}  // namespace quorvane
