/*
 * Forwards calls on a node to the widget that holds the text, colour, image or click in question.
 * Text goes to an input field on the node if there is one, otherwise to the first Text in its
 * subtree. The setters return the node, so calls can be chained.
 */
#include "engine/widgets/button.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/input_field.hpp"
#include "engine/widgets/text.hpp"

// The members of Node that reach into its widgets, so that screens need not include them.

namespace quorvane {
namespace {

// Depth first, with the node itself before its children, and it stops at the first hit.
Text* FirstText(Node node) {
    Text* text = node.Find<Text>();
    for (int index = 0; text == nullptr && index < node.ChildCount(); ++index) {
        text = FirstText(node.ChildAt(index));
    }
    return text;
}

Text& TextOf(Node node) {
    Text* text = FirstText(node);
    return text != nullptr ? *text : node.Get<Text>();
}

}  // namespace

const std::string& Node::GetText() const {
    const auto* field = Find<InputField>();
    return field != nullptr ? field->GetText() : TextOf(*this).GetText();
}

Node Node::SetText(std::string text) const {
    if (auto* field = Find<InputField>()) {
        field->SetText(text);
    } else {
        TextOf(*this).SetText(std::move(text));
    }
    return *this;
}

Node Node::SetLiteralText(std::string text) const {
    // An input field is passed over because it lays out its text as literal anyway.
    if (Text* label = Find<InputField>() == nullptr ? FirstText(*this) : nullptr) {
        label->SetLiteral(true);
    }
    return SetText(std::move(text));
}

Node Node::SetSprite(Sprite sprite) const {
    Get<Image>().SetSprite(sprite);
    return *this;
}

Node Node::SetSprite(std::string_view path) const {
    return SetSprite(Sprite::Load(path));
}

Color Node::GetColor() const {
    // Only a Text on the node itself counts, unlike in GetText, so a label in a child keeps its
    // colour.
    const auto* text = Find<Text>();
    return text != nullptr ? text->GetColor() : Get<Image>().GetColor();
}

Node Node::SetColor(Color color) const {
    if (auto* text = Find<Text>()) {
        text->SetColor(color);
    } else {
        Get<Image>().SetColor(color);
    }
    return *this;
}

Node Node::SetAlpha(float alpha) const {
    return SetColor(GetColor().WithAlpha(alpha));
}

Node Node::SetFill(float amount) const {
    Get<Image>().SetFill(amount);
    return *this;
}

Node Node::OnClick(std::function<void()> handler) const {
    // A node that already has a control, such as a slider, keeps it and gets no button.
    if (Find<Control>() == nullptr) {
        Add<Button>();
    }
    // An empty function must not be wrapped, since calling it would throw.
    if (!handler) {
        return On(EventKind::Click, nullptr);
    }
    return On(EventKind::Click, [handler = std::move(handler)](const Event&) { handler(); });
}

Node Node::SetInteractable(bool interactable) const {
    Get<Control>().SetInteractable(interactable);
    return *this;
}

bool Node::IsInteractable() const {
    const auto* control = Find<Control>();
    // A node without a control counts as interactable; an empty node does not.
    return *this && (control == nullptr || (control->IsEnabled() && control->IsInteractable()));
}

}  // namespace quorvane
