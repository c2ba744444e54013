// The two places that a linear dimension asks for with a preview at the cursor: where its line goes, and where its
// text goes when it is placed by hand. Automatic dimensioning shows the strip along its fence the same way.
#pragma once

#include <optional>
#include <vector>

#include "engine/cursor/drag.h"
#include "engine/keys.h"
#include "engine/machine/state_id.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/prompt_text.h"
#include "geometry/point.h"

namespace zk {

inline constexpr DragMode DimTextBoxDrag{16};
inline constexpr DragMode AutoFenceStripDrag{17};
inline constexpr DragMode DimLineDrag{18};

// A key of the caller's step that stays on offer while the position is asked. Choosing it ends the question.
struct DimPositionKey {
    Key key;
    Label label;
    KeyLook look = KeyLook::Normal;
    std::optional<StateId> needs;  // greyed while that state is not there
};

// The record of StateId::DimLinePosition and StateId::DimTextPosition.
struct DimPositionArgs {
    PromptText prompt;
    Point first;  // the measured points; for the text, unused
    Point second;
    double textWidth = 0;  // of the text box
    double textAngle = 0;
    std::vector<DimPositionKey> keys;

    // The answer: a point, or one of `keys`; neither when Exit was chosen.
    std::optional<Point> point;
    std::optional<Key> key;
};

// The dimension line and its two extension lines, as they would be with the line through `onLine`.
void DrawLinearDimensionPreview(Point first, Point second, Point onLine);

// What follows the cursor: the dimension line through it, the text box at it, the strip along the fence to it.
void SetDimLineDrag(Point first, Point second);
void SetDimTextBoxDrag(double width, double angle, double height);
void SetAutoFenceStripDrag(Point start);

// The outline of the strip within which automatic dimensioning finds points, from the fence start to the cursor.
void DrawAutoFenceStripPreview(Point start, Point cursor);

void RegisterDimPositions();

}  // namespace zk
