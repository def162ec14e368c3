#pragma once

#include <optional>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/routines/routine.hpp"
#include "engine/scene/node.hpp"

/// The practice scenes and their rules: a recycled scroll list, a curve flight, a reorderable list and a two-point
/// line. Each scene opens over whatever is shown.
namespace quorvane::Practice {

// Curve flight.
/// The control point: the midpoint of A and C, moved by half their distance a quarter turn from the way to C.
Vec2 ControlPoint(Vec2 from, Vec2 to);
/// `segments` + 1 points of the quadratic curve from A through the pull of B to C.
std::vector<Vec2> CalculateCurvePoints(int segments, Vec2 from, Vec2 control, Vec2 to);
/// Flies `projectile` from `start` to `target` along the curve in 2 s, again and again.
Routine CurveFlight(Node projectile, Node start, Node target);
/// The curve flight's scene over whatever is shown: the points "1" and "2" and the projectile "Projectile 9".
void OpenCurveTest();

// Recycled scroll list.
/// A list of 10000 numbered entries drawn by 15 rows, set up by its button "Start".
void OpenScrollOptimizeTest();
/// The vertical distance between the first two rows, or 0 while there are fewer than two.
float RowInterval(const std::vector<float>& rowYs);
/// The first entry shown for a scroll position (1 at the top, 0 at the bottom).
float ScrollValueResult(float positionY, int maxCount, int renderViewCount);
/// How many rows a list creates.
int RowsToCreate(int maxCount, int keepObjCount);

// Two-point line.
/// A line that joins the objects "startPos" and "targetPos" every frame.
void OpenLineRendererPractice();

// Reorderable list.
/// The list "Scroll View" and the "Panel" beside it, with elements to drag between and within them.
void OpenDragTest();
/// The reorderable list's set-up, named as its first draft was: finds the list, its content and the panel in `canvas`,
/// and logs where the pointer is.
void qwerty(Node canvas);
/// Where a dropped element goes.
struct Drop {
    enum class Kind : std::uint8_t { ToPanel, JoinAtEnd, AtIndex, First, Stay } kind = Kind::Stay;
    /// For AtIndex: the element's new place; for JoinAtEnd and the last row, the end of the list.
    int index = 0;
};
/// `rowYs` are the screen y of the list's rows at the start of the drag, top first.
Drop DropPlace(float pointerY, const std::vector<float>& rowYs, bool insideScrollView, bool inList);

}  // namespace quorvane::Practice
