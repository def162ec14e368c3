/*
 * Checks how scene XML turns into nodes: handler bindings, styles, templates, loops, included
 * folders and the messages for faulty input. The handlers and the Offer component below append to
 * one shared list, so a test can compare what ran and in which order. That list is emptied at
 * shutdown, which lets the last test take an empty list as proof that nothing ran.
 */
#include <gmock/gmock.h>

#include "engine/scene/registry.hpp"
#include "engine/scene/scene.hpp"
#include "engine/widgets/text.hpp"
#include "engine_test.hpp"
#include "platform/shutdown.hpp"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<std::string> calls;
const ResetAtShutdown Reset{calls};

// A component that the scene creates by its registered name, with a price read from its attribute,
// or 0 without one.
struct Offer : Component {
    void Configure(Attributes& attributes) override { attributes.Read("price", price); }
    // "Last" stands after this component in the scene, so finding it shows that Awake waits until
    // the later siblings exist.
    void Awake() override { calls.push_back("awake beside " + Find("Last").Name()); }
    void Buy(int count) const { calls.push_back(std::to_string(price * count)); }

    int price = 0;
};

const ComponentType<Offer> OfferType{"Offer"};
// The signature of each handler decides what a binding may pass: a leading Node is the element
// itself if the binding names no other, and a member function runs on the component.
const Handlers LoaderHandlers{
    {"Offer.Buy", &Offer::Buy},
    {"Test.Plain", [] { calls.emplace_back("plain"); }},
    {"Test.Say", [](const std::string& text) { calls.push_back(text); }},
    {"Test.Name", [](Node node) { calls.push_back(node.Name()); }},
    {"Test.Both", [](Node self, bool flag) { calls.push_back(flag ? self.Name() : ""); }},
    {"Test.Fail", [] { throw std::runtime_error("no such item"); }},
};

using Loader = EngineTest;

TEST_F(Loader, BindingsRunInOrderWithTheirArguments) {
    // The delimiter x is needed because the text contains )" itself, which would end a plain raw
    // string. Buy(3) at a price of 25 gives "75", and Say keeps its inner brackets. The button
    // sits in an unnamed row, yet ".." yields "Card". Test.Fail throws in the middle and the later
    // bindings still run.
    Scene::Build(R"x(
        <node name="Card">
          <Offer price="25"/>
          <row><button name="Buy" click="Test.Plain; Test.Fail; Offer.Buy(3); Test.Say(a (b) c); Test.Name;
                                         Test.Name(..); Test.Name(Last); Test.Both(true)"/></row>
          <node name="Last"/>
        </node>)x");
    // The second OnClick replaces the first, so "replaced" is absent from the calls, while the
    // bindings from the XML stay and run before it.
    Named("Buy").OnClick([] { calls.emplace_back("replaced"); }).OnClick([] { calls.emplace_back("code"); });
    Tap("Buy");
    EXPECT_THAT(calls,
                ElementsAre("awake beside Last", "plain", "75", "a (b) c", "Buy", "Card", "Last", "Buy", "code"));
    EXPECT_TRUE(log.Take("no such item"));
}

TEST_F(Loader, StylesTemplatesAndLoopsCombine) {
    const Node list = Scene::Build(R"(
        <column>
          <style name="big" font-size="50" width="10"/>
          <style name="loud" base="big" color="gold"/>
          <template name="entry" params="text unit=kg">
            <row height="40"><slot/><text name="Label" style="loud" size="70">{text} {unit} {0}</text></row>
          </template>
          <template name="heavy" params="text"><entry text="{text}" unit="t"><node name="Mark"/></entry></template>
          <for n="1..2"><entry name="Row{n}" height="{n}00">{n}</entry></for>
          <heavy name="Row3" text="3"><node name="Extra"/></heavy>
          <scroll name="List"><node name="Inner"/><node name="Hint" into="."/></scroll>
        </column>)");
    list.LayOutNow();
    const Node label = list.Child("Row2/Label");
    // For n = 2 the unit falls back to its default, kg. {0} is no parameter of the template, so it
    // stays as written.
    EXPECT_EQ(label.GetText(), "2 kg {0}");
    // "loud" takes the font size from its base "big", while the element's own size of 70 beats the
    // width of 10 from the style.
    EXPECT_EQ(label.Get<Text>().GetFontSize(), 50);
    EXPECT_EQ(label.GetColor(), Color::FromRgb(0xE2B659));
    EXPECT_EQ(label.Size().x, 70);
    // The height given where the template is used, "{n}00" with n = 2, beats the 40 inside the
    // template.
    EXPECT_EQ(list.Child("Row2").Size().y, 200);
    EXPECT_EQ(list.Child("Row3").GetText(), "3 t {0}");
    // Content passes through both templates into the slot, which comes before the label: Mark is
    // at 0, Extra at 1.
    EXPECT_EQ(list.Child("Row3/Extra").SiblingIndex(), 1);
    // Children of a scroll go into its content node, unless into="." keeps them directly beneath
    // the scroll.
    EXPECT_TRUE(list.FindChild("List/Viewport/Content/Inner"));
    EXPECT_TRUE(list.FindChild("List/Hint"));

    // Also changes texts that are already built, such as the label found above.
    Scene::ChangeTexts([](const std::string& text) { return "[" + text + "]"; });
    EXPECT_EQ(label.GetText(), "[2 kg {0}]");
}

TEST_F(Loader, AFolderIsIncludedInOrderAndSharesItsDefinitions) {
    Scene::LoadNow("loader/First");
    EXPECT_THAT(Named("Windows").Children(), ElementsAre(Named("Shop"), Named("Alert")));
    EXPECT_EQ(Named("Alert").Size().x, 40);
}

TEST_F(Loader, AFaultNamesItsLineAndLeavesNothingBehind) {
    for (const auto& [xml, message] : std::initializer_list<std::pair<const char*, const char*>>{
             {R"(<buton/>)", R"(unknown element "buton")"},
             {R"(<node widht="3"/>)", R"(unknown attribute "widht")"},
             {R"(<button label-colour="red">x</button>)", R"(unknown attribute "colour")"},
             {R"(<node style="none"/>)", R"(unknown style "none")"},
             {R"(<image sprite="no/such"/>)", R"(unknown sprite "no/such")"},
             {R"(<Nobody/>)", R"(unknown component "Nobody")"},
             {R"(<node click="No.Such"/>)", R"(unknown handler "No.Such")"},
             {R"x(<node click="Offer.Buy(many)"/>)x", R"(the handler's whole number cannot be "many")"},
             {R"(<node size="12px"/>)", R"(size cannot be "12px")"},
             {R"(<include file="../Gallery.xml"/>)", "there is no scene file"},
             {R"(<template name="t" params="p"><node/></template><t/>)", R"(the template needs "p")"},
             {R"(<template name="u"><node><u/></node></template><u/>)", "the element contains itself"},
             {R"(<node name=unquoted/>)", "Error parsing"},
         }) {
        EXPECT_THAT([&] { Scene::Build(std::string{"<node with=\"Offer\">\n"} + xml + "</node>"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(std::string{"text:2: "} + message)));
    }
    EXPECT_THAT([] { Scene::LoadNow("loader/Loop"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Loop.xml:1: ")));
    Frames(1);
    EXPECT_TRUE(Scene::TopLevel().empty());
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace quorvane
