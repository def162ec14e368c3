/*
 * Searches the whole node tree of the scene for shown texts below SmallestFontSize, then logs and
 * returns a description of each. UpdateOne repeats the search as a routine, so a text that stays
 * too small is logged again on each pass.
 */
#include "devtools/editor_checks.hpp"

#include <fmt/format.h>

#include "engine/scene/scene.hpp"
#include "engine/widgets/text.hpp"
#include "platform/log.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

constexpr float SmallestFontSize = 18;
constexpr float CheckSeconds = 3;

// Only a grandchild of DeveloperPanel is exempt by position, not a direct child or a deeper node.
// The parent is tested before its own parent is asked for.
bool IsExempt(Node text) {
    const Node grandparent = text.Parent() ? text.Parent().Parent() : Node{};
    return text.Name() == "StatInitializeButtonText" || (grandparent && grandparent.Name() == "DeveloperPanel");
}

std::string Report(Node text, float size) {
    std::string line = fmt::format("Font size is too small:\ntext.name : {}\nfont size : {}", text.Name(), size);
    static constexpr std::array Labels{
        "\ntext:parent.name : ", "\nparent.parent.name : ", "\nparent.parent.parent.name : "};
    Node ancestor = text.Parent();
    // Stops at the first missing ancestor, so a text near the top of the scene gets fewer lines.
    for (const char* label : Labels) {
        if (!ancestor) {
            break;
        }
        line += label + ancestor.Name();
        ancestor = ancestor.Parent();
    }
    return line;
}

}  // namespace

std::vector<std::string> EditorDetector::CheckFontSize() {
    std::vector<std::string> lines;
    for (const Node root : Scene::TopLevel()) {
        for (const Node node : root.Subtree()) {
            const Text* text = node.Find<Text>();
            if (text != nullptr && node.IsShown() && text->GetFontSize() < SmallestFontSize && !IsExempt(node)) {
                lines.push_back(Report(node, text->GetFontSize()));
                Log::Developer("{}", lines.back());
            }
        }
    }
    return lines;
}

Routine EditorDetector::UpdateOne() {
    while (true) {
        if (Objects::isInitialized) {
            CheckFontSize();
        }
        // Waits outside the condition: without it, the loop would never hand back control while
        // the scene is not yet filled.
        co_await WaitRealSeconds{CheckSeconds};
    }
}

}  // namespace quorvane
