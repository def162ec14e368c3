/*
 * Sends single key, text, composition and pointer events to input fields and checks the text, the
 * selection, the clipboard and the focus. Focused builds a field, records its events in one string
 * and gives it the focus; the helpers then feed the field through the frame loop. The order of the
 * recorded events is part of what is checked.
 */
#include "engine/widgets/input_field.hpp"

#include "engine/scene/input.hpp"
#include "engine/window/window.hpp"
#include "presentation_test.hpp"

namespace quorvane {
namespace {

using Type = InputEvent::Type;

class InputFields : public PresentationTest {
protected:
    Node Focused(std::string_view attributes) {
        const Node node = Scene::Build(fmt::format(R"(<input size="1000 200" font-size="100" {}/>)", attributes));
        node.On(EventKind::Change, [this](const Event&) { events += "change "; });
        node.On(EventKind::Submit, [this](const Event&) { events += "submit "; });
        node.On(EventKind::EndEdit, [this](const Event&) { events += "end "; });
        // Drawn once before it takes the focus, so that the field has its place when the first
        // event arrives.
        DrawScene(renderer);
        node.Get<InputField>().Focus();
        return node;
    }

    // One event per frame, so each one is fully handled before the next arrives.
    static void Send(const InputEvent& event) { FrameLoop::Step(0.02F, {&event, 1}); }
    static void Enter(std::string text) { Send({.type = Type::Text, .text = std::move(text)}); }
    static void Compose(std::string text) { Send({.type = Type::Composition, .text = std::move(text)}); }
    static void Press(Key key, bool shift = false) { Send({.type = Type::KeyDown, .key = key, .shift = shift}); }
    // Takes x in canvas units at the height of the middle, so the field must lie there to be hit.
    static void Point(Type type, float x) { Send({.type = type, .position = Canvas::ToScreen({x, 0})}); }

    std::string events;
};

TEST_F(InputFields, EditByCharactersWithinTheLimit) {
    const Node node = Focused(R"(max-length="5")");
    Enter("가나다");
    Press(Key::Left);
    // Removes the whole character before the cursor, although it takes three bytes in UTF-8.
    Press(Key::Backspace);
    EXPECT_EQ(node.GetText(), "가다");

    Clipboard::SetText("a\nbcdef");
    // The line break is dropped, and with two characters present the limit of 5 leaves room for
    // just "abc".
    Press(Key::Paste);
    EXPECT_EQ(node.GetText(), "가abc다");

    // Shift selects from the cursor, which stands behind the pasted text, back to the start.
    Press(Key::Home, true);
    Press(Key::Cut);
    EXPECT_EQ(Clipboard::Text(), "가abc");
    Press(Key::Enter);
    EXPECT_EQ(node.GetText(), "다");
    // The four changes are the typing, the backspace, the paste and the cut; Enter ends the edit
    // before it submits.
    EXPECT_EQ(events, "change change change change end submit ");
}

TEST_F(InputFields, CompositionIsShownAndSurvivesLeavingTheField) {
    const Node node = Focused("");
    Compose("하");
    // Text still being composed is shown but does not count as the field's text.
    EXPECT_EQ(node.GetText(), "");
    EXPECT_GT(Lit(), 50);
    Enter("한");
    Compose("글");
    // While a composition is open, Backspace leaves the text alone. Escape then keeps the composed
    // character and is used up by the field, so it does not count as going back.
    Press(Key::Backspace);
    EXPECT_EQ(node.Get<InputField>().ShownText(), "한글");
    Press(Key::Escape);
    EXPECT_EQ(node.GetText(), "한글");
    EXPECT_FALSE(Input::BackPressed());
}

TEST_F(InputFields, DraggingSelects) {
    const Node node = Focused(R"(text-padding="0" text="一二三四五")");
    // At 100 units a character from the left edge at -500, x = -390 is nearest to the gap after
    // the first one and -120 to the gap after the fourth. The three between are selected and
    // replaced.
    Point(Type::PointerDown, -390);
    Point(Type::PointerMove, -300);
    Point(Type::PointerMove, -120);
    Point(Type::PointerUp, -120);
    Enter("-");
    EXPECT_EQ(node.GetText(), "一-五");
}

TEST_F(InputFields, MaskedReadOnlyAndNumericFieldsKeepTheirRules) {
    Clipboard::SetText("before");
    const Node masked = Focused(R"(masked="true" pos="0 400")");
    Enter("비밀");
    Press(Key::SelectAll);
    Press(Key::Copy);
    EXPECT_EQ(masked.Get<InputField>().ShownText(), "••");
    // Copying from a masked field leaves the clipboard as it was.
    EXPECT_EQ(Clipboard::Text(), "before");

    const Node fixed = Focused(R"(read-only="true" text="id")");
    Press(Key::SelectAll);
    Enter("x");
    // A cut in a read-only field still copies but removes nothing.
    Press(Key::Cut);
    EXPECT_EQ(fixed.GetText(), "id");
    EXPECT_EQ(Clipboard::Text(), "id");

    const Node number = Focused(R"(digits="true" pos="0 -400")");
    Enter("-1a2가");
    EXPECT_EQ(number.GetText(), "12");
}

TEST_F(InputFields, TabSkipsFieldsThatAreOutOfReach) {
    const Node form = Scene::Build(R"(<column><input name="a" size="500 100"/><input hidden="true" size="500 100"/>
        <input interactable="false" size="500 100"/><input name="b" size="500 100"/></column>)");
    DrawScene(renderer);
    form.Child("a").Get<InputField>().Focus();
    // Passes over the hidden field and the one that takes no input; from the last field, Tab goes
    // round to the first.
    Press(Key::Tab);
    EXPECT_EQ(Input::Focus(), form.Child("b"));
    Press(Key::Tab);
    EXPECT_EQ(Input::Focus(), form.Child("a"));
}

}  // namespace
}  // namespace quorvane
