/*
 * Passes the texts of a scene's node trees through a given function; an input field has only its
 * placeholder changed, so what the player typed stays as it is.
 */
#include "engine/scene/scene.hpp"
#include "engine/widgets/input_field.hpp"
#include "engine/widgets/text.hpp"

namespace quorvane {

void Scene::ChangeTexts(const std::function<std::string(const std::string&)>& change) {
    for (const Node top : TopLevel()) {
        for (const Node node : top.Subtree()) {
            if (auto* text = node.Find<Text>()) {
                text->SetText(change(text->GetText()));
            } else if (auto* field = node.Find<InputField>()) {
                field->SetPlaceholder(change(field->GetPlaceholder()));
            }
        }
    }
}

}  // namespace quorvane
