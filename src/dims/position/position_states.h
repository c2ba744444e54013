// The two places that a linear dimension asks for with a preview at the cursor: where its line goes, and where its
// text goes when it is placed by hand. Automatic dimensioning shows the strip along its fence the same way.
#pragma once

#include <optional>

#include "base/scoped.h"
#include "engine/cursor/drag.h"
#include "engine/keys.h"
#include "engine/prompts/prompt_text.h"
#include "geometry/point.h"

namespace zk {

inline constexpr DragMode DimTextBoxDrag{16};
inline constexpr DragMode AutoFenceStripDrag{17};
inline constexpr DragMode DimLineDrag{18};

// The record of StateId::DimLinePosition and StateId::DimTextPosition.
struct DimPositionArgs {
    PromptText prompt;
    Point first;  // the measured points; for the text, unused
    Point second;
    double textWidth = 0;  // of the text box
    double textAngle = 0;

    std::optional<Point> point;  // the answer, unless Exit was chosen
};

// The dimension line and its two extension lines, as they would be with the line through `onLine`.
void DrawLinearDimensionPreview(Point first, Point second, Point onLine);

// What follows the cursor: the dimension line through it, the text box at it, the strip along the fence to it.
void SetDimLineDrag(Point first, Point second);
void SetDimTextBoxDrag(double width, double angle, double height);
void SetAutoFenceStripDrag(Point start);

// The dimension line's preview turns the direction in which typed distances run; this keeps the one the user had
// while the line is asked for (`asking`), and puts it back once it is not.
void KeepInputDirectionWhile(std::optional<Override<double>>& kept, bool asking);

// The outline of the strip within which automatic dimensioning finds points, from the fence start to the cursor.
void DrawAutoFenceStripPreview(Point start, Point cursor);

void RegisterDimPositions();

}  // namespace zk
