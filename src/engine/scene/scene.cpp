#include "engine/scene/scene.hpp"

#include "engine/scene/layout_pass.hpp"
#include "engine/scene/lifecycle.hpp"
#include "engine/scene/loader/builder.hpp"
#include "engine/scene/loader/library.hpp"
#include "engine/scene/scene_change.hpp"
#include "platform/shutdown.hpp"

namespace quorvane {
namespace {

std::string sceneName;
std::optional<std::string> pendingScene;
const ResetAtShutdown Reset{sceneName, pendingScene};

void Unload(bool sparePersistent) {
    for (NodeData* top : Tree::Root().children) {
        if (!sparePersistent || !top->persistent) {
            Lifecycle::Doom(*top);
        }
    }
    Lifecycle::CollectGarbage();
    SharedRunner().StopAll();
}

Node BuildOne(const SceneElement& element, Node parent) {
    const std::vector<Node> nodes = BuildElement(element, parent ? *parent.Data() : Tree::Root());
    return nodes.empty() ? Node{} : nodes.front();
}

}  // namespace

void Scene::Load(std::string name) {
    pendingScene = std::move(name);
}

void Scene::LoadNow(const std::string& name) {
    SceneLibrary::Forget();
    const SceneElement root = SceneLibrary::Current().Open(name + ".xml");
    Unload(true);
    sceneName = name;
    BuildElement(root, Tree::Root());
    LayoutPass::Run();
}

void Scene::ApplyPendingLoad() {
    if (const std::optional<std::string> name = std::exchange(pendingScene, std::nullopt)) {
        Guarded("Loading a scene", [&] { LoadNow(*name); });
    }
}

void Scene::UnloadAll() {
    // A hook may make new objects while the old ones go.
    do {
        Unload(false);
    } while (!Tree::Root().children.empty());
}

const std::string& Scene::Name() {
    return sceneName;
}

std::vector<Node> Scene::TopLevel() {
    return Tree::Root().Handle().Children();
}

Node Scene::Build(std::string_view xml, Node parent) {
    return BuildOne(SceneLibrary::Current().Parse("text", std::string{xml}), parent);
}

void Scene::SetFolder(std::string folder) {
    SceneLibrary::SetFolder(std::move(folder));
}

}  // namespace quorvane
