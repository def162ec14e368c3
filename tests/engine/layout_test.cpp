/*
 * Builds small scenes from XML and checks where the layout puts their elements, first from a table
 * of attributes, then after changes to text, order, parent and the layout's own switch. Places are
 * measured against the node named "Box", so each test needs one. Changes take effect in the next
 * frame, or at once through LayOutNow.
 */
#include "engine/scene/layout.hpp"

#include <fmt/format.h>

#include "engine/scene/scene.hpp"
#include "engine_test.hpp"

namespace quorvane {
namespace {

/// "left top width height", counted from the upper left corner of the object named "Box".
std::string PlaceOf(Node node) {
    const Rect box = Named("Box").CanvasRect();
    const Rect rect = node.CanvasRect();
    // Canvas y grows upwards, so the top distance is the gap between the two upper edges. An
    // element 50 high that ends 20 above the bottom of a box 600 high has its top at 530.
    return fmt::format("{} {} {} {}", std::lround(rect.x - box.x), std::lround(box.Max().y - rect.Max().y),
                       std::lround(rect.width), std::lround(rect.height));
}

using Layouts = EngineTest;

TEST_F(Layouts, ElementsLandWhereTheirAttributesSay) {
    struct Case {
        const char* xml;
        const char* place;
    };
    // The fitted column is 80 + 2 * 10 = 100 wide and 10 + 40 - 5 + 20 + 10 = 75 high; centred,
    // its top is 262.5, which rounds to 263. In the growing row, 1000 - 180 - 2 * 10 leaves 800,
    // shared 1 to 3, so X gets 600 and starts at 180 + 10 + 200 + 10 = 400. Four columns with gaps
    // of 40 are (1000 - 120) / 4 = 220 wide.
    for (const auto& [xml, place] : std::initializer_list<Case>{
             {R"(<node name="X"/>)", "0 0 1000 600"},
             {R"(<node name="X" margin="10 20 30 40"/>)", "10 20 960 540"},
             {R"(<node name="X" size="200 100"/>)", "400 250 200 100"},
             {R"(<node name="X" top="0" height="132"/>)", "0 0 1000 132"},
             {R"(<node name="X" right="10" bottom="20" size="50" pivot="center"/>)", "940 530 50 50"},
             {R"(<node name="X" anchor="top-right" margin="36" size="64"/>)", "900 36 64 64"},
             {R"(<node name="X" left="100" top="50" size="fill 30"/>)", "100 50 900 30"},
             {R"(<column name="X" size="fit" padding="10" gap="-5"><node size="40"/><node size="80 20"/></column>)",
              "450 263 100 75"},
             {R"(<row gap="10"><node width="180"/><node grow="1"/><node name="X" grow="3"/></row>)", "400 0 600 600"},
             {R"(<row align="bottom-right"><node name="X" size="50"/><node size="50" hidden="true"/></row>)",
              "950 550 50 50"},
             {R"(<column><node height="100"/><node name="X" float="true" left="5" top="5" size="9"/></column>)",
              "5 5 9 9"},
             {R"(<column padding="20"><node height="60"/><scroll name="X"/><node height="100"/></column>)",
              "20 80 960 400"},
             {R"(<grid cell="300 50" gap="50 10"><for n="1..4"><node/></for><node name="X"/></grid>)", "350 60 300 50"},
             {R"(<grid columns="4" gap="40"><node/><node name="X"/></grid>)", "260 0 220 220"},
         }) {
        const Node box = Scene::Build(fmt::format(R"(<node name="Box" size="1000 600">{}</node>)", xml));
        Frames(1);
        EXPECT_EQ(PlaceOf(Named("X")), place) << xml;
        // Removed before the next case, which uses the names "Box" and "X" again.
        box.Destroy();
        Frames(1);
    }
}

TEST_F(Layouts, AChangedTextResizesEverythingThatFitsIt) {
    const Node box = Scene::Build(R"(
        <column name="Box" size="400 fit" hidden="true">
          <row><node size="100"/><node><text name="Story" margin="10">Short</text></node></row>
        </column>)");
    // LayOutNow works on the hidden box too. The short text needs less than the fixed node beside
    // it, so that node sets the height of 100.
    EXPECT_EQ(box.LayOutNow().Size().y, 100);
    const Node story = Named("Story").SetText("A tale so long that it needs a good many lines in such a narrow column");
    box.Show();
    Frames(1);
    // The width left is 400 - 100 for the fixed node - 2 * 10 for the margins.
    EXPECT_FLOAT_EQ(story.Size().x, 280);
    EXPECT_GT(story.Size().y, 120);
    EXPECT_FLOAT_EQ(box.Size().y, story.PreferredSize().y + 20);
}

TEST_F(Layouts, AMovedChildStaysUntilItsSlotChangesOrTheLayoutIsSwitchedOn) {
    const Node box = Scene::Build(R"(<row name="Box" size="300 100"><node width="100"/><text width="100"/></row>)");
    const Node card = box.LayOutNow().ChildAt(1);
    // Moving by -40 is downwards, hence the top of 40. The new text asks for a layout, but the
    // card's slot stays the same, so the card keeps its moved place.
    card.SetPosition(card.Position() + Vec2{0, -40}).SetText("12");
    Frames(1);
    EXPECT_EQ(PlaceOf(card), "100 40 100 100");

    box.Get<Layout>().SetEnabled(false);
    // With the layout off, a new index moves nothing; switching it on again puts the card into the
    // first slot.
    card.SetSiblingIndex(0);
    Frames(1);
    EXPECT_EQ(PlaceOf(card), "100 40 100 100");
    box.Get<Layout>().SetEnabled(true);
    Frames(1);
    EXPECT_EQ(PlaceOf(card), "0 0 100 100");

    card.SetParent(Node::Create("Elsewhere"));
    Frames(1);
    EXPECT_EQ(PlaceOf(card), "0 0 100 100");
}

}  // namespace
}  // namespace quorvane
