/*
 * Checks the arithmetic behind the practice screens without opening them: points on a curve, row
 * numbers of a scrolling list, and the place of a dropped element.
 */
#include "devtools/practice.hpp"

#include <gmock/gmock.h>

#include "dev_fixture.hpp"

namespace quorvane {
namespace {

using Practice::Drop;
using Kind = Practice::Drop::Kind;

using PracticeScenes = DevToolsTest;

TEST_F(PracticeScenes, TheCurveStartsAndEndsAtItsPointsAndBendsToTheLeftOfTheWay) {
    const Vec2 from{0, 0};
    const Vec2 to{100, 0};
    // The control point is the middle of the way, moved to the left by half its length: from (50,
    // 0) to (50, 50).
    const Vec2 control = Practice::ControlPoint(from, to);
    EXPECT_NEAR(control.x, 50, 1e-3);
    EXPECT_NEAR(control.y, 50, 1e-3);
    const std::vector<Vec2> points = Practice::CalculateCurvePoints(30, from, control, to);
    // Thirty steps have 31 ends, as both the start and the end are included.
    ASSERT_EQ(points.size(), 31U);
    EXPECT_EQ(points.front(), from);
    EXPECT_NEAR(points.back().x, 100, 1e-3);
    EXPECT_NEAR(points[15].y, 25, 1e-3) << "halfway, a quarter of the control point's pull";
}

TEST_F(PracticeScenes, TheScrollListKeepsItsRowsAndIndexInRange) {
    EXPECT_EQ(Practice::RowsToCreate(10, 15), 10);
    EXPECT_EQ(Practice::RowsToCreate(10000, 15), 15);
    EXPECT_EQ(Practice::ScrollValueResult(1, 10000, 7), 0) << "the very top";
    EXPECT_EQ(Practice::ScrollValueResult(0.5F, 10000, 7), 5000);
    // The index stops where the last 7 rows still fill the view: 10000 - 7 = 9993.
    EXPECT_EQ(Practice::ScrollValueResult(0, 10000, 7), 9993);
    EXPECT_EQ(Practice::RowInterval({500, 380, 260}), 120);
    EXPECT_EQ(Practice::RowInterval({500}), 0) << "one row has no distance to the next";
    EXPECT_EQ(Practice::RowInterval({}), 0);
}

TEST_F(PracticeScenes, ADroppedElementFindsItsPlaceOrStays) {
    const std::vector<float> rows{300, 200, 100};
    struct Case {
        float pointerY;
        std::vector<float> rows;
        bool inside;
        bool inList;
        Kind kind;
        int index;
    };
    // The rows stand at 300, 200 and 100, so a pointer at 250 has one row above it and gives index
    // 1. Below all rows, at 50, an element of the list gets the last index, 2, while a newcomer
    // joins at 3, the number of rows.
    const Case cases[] = {
        {250, rows, false, true, Kind::ToPanel, 0}, {250, rows, true, false, Kind::JoinAtEnd, 3},
        {250, rows, true, true, Kind::AtIndex, 1},  {150, rows, true, true, Kind::AtIndex, 2},
        {50, rows, true, true, Kind::AtIndex, 2},   {350, rows, true, true, Kind::First, 0},
        {250, {}, true, true, Kind::Stay, 0},
    };
    for (const Case& entry : cases) {
        const Drop drop = Practice::DropPlace(entry.pointerY, entry.rows, entry.inside, entry.inList);
        EXPECT_EQ(drop.kind, entry.kind) << entry.pointerY;
        EXPECT_EQ(drop.index, entry.index) << entry.pointerY;
    }
}

}  // namespace
}  // namespace quorvane
