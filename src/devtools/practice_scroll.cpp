/*
 * Scrolls through thousands of numbered entries with a handful of row objects. The button clones
 * the rows from a template, then a coroutine measures them over two frames and sets the limits at
 * which a row changes ends; scroll events are ignored until that is done. From then on each scroll
 * event moves the rows that have passed a limit. Everything relies on sibling order: child 0 is
 * the template, child 1 the top row and the last child the bottom row.
 */
#include <string>

#include "devtools/practice.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scene.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "platform/log.hpp"

// The recycled scroll list: a few row objects stand for ten thousand entries, and a row that leaves the view at one
// end comes back at the other with the next number. Its lines and distances are in pixels of the screen.
namespace quorvane::Practice {
namespace {

constexpr const char* SceneXml = R"(
<node name="ScrollOptimizeTest">
  <scroll name="Scroll View" size="1100 1000" anchor="center" pos="-250 -40" color="#1c2230" clip="true" bar="false">
    <image name="Row" float="true" anchor="top" pos="0 -70" size="1000 110" color="#3a4660">
      <text font-size="48" color="#f0f0f0">0</text>
    </image>
  </scroll>
  <button name="Start" size="420 130" anchor="center" pos="700 -40" color="#4a6a9a">Start</button>
</node>)";

/// One recycled list on the object of a scroll view, whose content holds the row template as its first child.
class ScrollOptimizeTest : public Component {
public:
    explicit ScrollOptimizeTest(Node button) : button_(button) {}

    void StartMethod() {
        if (initialize) {
            return;
        }
        scrollValueResult = 0;
        ReRender();
        Owner().Start(Setting());
        const Node list = Owner();
        // The handler holds the node and looks the component up on each event, so it does nothing
        // once the component is gone.
        list.On(EventKind::Change, [list](const Event&) {
            if (auto* test = list.Find<ScrollOptimizeTest>()) {
                test->OnScrollValueChanged(list.Get<ScrollView>().Position());
            }
        });
    }

    int maxCount = 10000;
    int keepObjCount = 15;
    float spacing = 10;
    float padding = 250;
    float nextRenderingThroughConditionValue = 300;
    float rerenderCondition = 2000;
    int renderViewCount = 7;
    bool rerenderFunction = false;

private:
    // Rows count from 1, since index 0 is the template; RowCount leaves the template out for the
    // same reason.
    [[nodiscard]] Node Row(int index) const { return contents.ChildAt(index); }
    [[nodiscard]] Node LastRow() const { return Row(contents.ChildCount() - 1); }
    [[nodiscard]] int RowCount() const { return contents.ChildCount() - 1; }

    static void Number(Node row, int number) {
        row.SetName(std::to_string(number));
        row.ChildAt(0).SetText(std::to_string(number));
    }
    // The text is the only store of a row's number. std::stoi throws on text without a number, so
    // rows must be labelled through Number.
    static int NumberOf(Node row) { return std::stoi(row.ChildAt(0).GetText()); }

    void ReRender() {
        Log::Developer("Rerendering...");
        contents = Owner().ChildAt(0).ChildAt(0);
        obj = contents.ChildAt(0);
        if (contents.ChildCount() == 1) {
            // With the template's height of 110 and a spacing of 10 the step is 120, so the row at
            // index 3 lies 360 below the template.
            const float step = obj.Size().y + spacing;
            for (int index = 0; index < RowsToCreate(maxCount, keepObjCount); ++index) {
                const Node row = obj.Clone(contents);
                Number(row, index + static_cast<int>(scrollValueResult));
                row.SetPosition(obj.Position() - Vec2{0, step * static_cast<float>(index)});
            }
        } else if (rerenderFunction) {
            int number = static_cast<int>(scrollValueResult);
            for (int index = 1; index <= RowCount() && number <= maxCount; ++index, ++number) {
                const Node row = Row(index);
                Number(row, number);
                row.SetPosition(index == 1 ? firstObjectPosition
                                           : Vec2{row.Position().x, Row(index - 1).Position().y - interval});
            }
        }
    }

    Routine Setting() {
        co_await WaitEndOfFrame{};
        if (RowCount() > 0) {
            firstObjectPosition = Row(1).Position();
        }
        // The content is made as high as if every entry had its own row: (110 + 10) * 10000 + 250
        // = 1200250.
        contents.SetHeight((obj.Size().y + spacing) * static_cast<float>(maxCount) + padding);
        // The template is hidden but stays child 0, which keeps the row indices valid.
        obj.Hide();
        // The screen positions are read one frame after the height has changed, not in the same
        // frame.
        co_await WaitEndOfFrame{};
        std::vector<float> rowYs;
        for (int index = 1; index <= RowCount(); ++index) {
            rowYs.push_back(Row(index).ScreenPosition().y);
        }
        if (!rowYs.empty()) {
            // Both limits lie 300 above a row's resting place. A row leaves the top once it is
            // more than 300 above where the first row began, and leaves the bottom while it is
            // less than 300 above where the last row began.
            topCoordinate = rowYs.front() + nextRenderingThroughConditionValue;
            bottomCoordinate = rowYs.back() + nextRenderingThroughConditionValue;
        }
        interval = RowInterval(rowYs);
        Log::Developer("topCoordinate : {}, bottomCoordinate : {}", topCoordinate, bottomCoordinate);
        // Set last, so that no scroll event works with limits or an interval that are still 0.
        initialize = true;
        button_.SetInteractable(false);
    }

    void OnScrollValueChanged(Vec2 position) {
        if (!initialize || RowCount() == 0) {
            return;
        }
        scrollValueResult = ScrollValueResult(position.y, maxCount, renderViewCount);
        const float distance = Row(1).ScreenPosition().y - topCoordinate;
        if (!(distance < rerenderCondition) && !(distance > -rerenderCondition) && rerenderFunction) {
            ReRender();
            return;
        }
        for (const Node row : contents.Children()) {
            if (row == obj || !row.IsShown()) {
                continue;
            }
            const float y = row.ScreenPosition().y;
            if (y > topCoordinate) {
                // Once the bottom row shows the highest number, nothing more is moved down.
                if (NumberOf(LastRow()) == maxCount) {
                    return;
                }
                Log::Developer("{},위로 갔다.", row.Name());
                // The old last row is held in a variable because LastRow() gives the moved row
                // after the index changes. With rows 0 to 14, row 0 goes one interval below row 14
                // and becomes 15.
                const Node last = LastRow();
                row.SetScreenPosition({last.ScreenPosition().x, last.ScreenPosition().y - interval});
                row.SetSiblingIndex(contents.ChildCount() - 1);
                Number(row, NumberOf(last) + 1);
            } else if (y < bottomCoordinate) {
                // At rest the bottom row already lies under its limit, so this check is what keeps
                // the list from running into negative numbers.
                if (Row(1).ChildAt(0).GetText() == "0") {
                    return;
                }
                Log::Developer("{},아래로 갔다.", row.Name());
                const Node first = Row(1);
                row.SetScreenPosition({first.ScreenPosition().x, first.ScreenPosition().y + interval});
                // Index 1 makes it the top row and leaves the template at 0. With rows 1 to 15,
                // row 15 goes above row 1 and becomes 0.
                row.SetSiblingIndex(1);
                Number(row, NumberOf(first) - 1);
            }
        }
    }

    Node button_;
    bool initialize = false;
    Node obj;
    Node contents;
    float topCoordinate = 0;
    float bottomCoordinate = 0;
    float scrollValueResult = 0;
    Vec2 firstObjectPosition;
    float interval = 0;
};

}  // namespace

void OpenScrollOptimizeTest() {
    const Node scene = Scene::Build(SceneXml);
    const Node list = scene.Child("Scroll View");
    list.Add<ScrollOptimizeTest>(scene.Child("Start"));
    scene.Child("Start").OnClick([list] {
        if (auto* test = list.Find<ScrollOptimizeTest>()) {
            test->StartMethod();
        }
    });
}

}  // namespace quorvane::Practice
