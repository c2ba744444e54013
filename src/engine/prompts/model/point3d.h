// Asking for a point in space. It is clicked, or, after Space, typed as three values in one of the six 3D input
// styles, from the last point or from the origin. Insert goes on to the next style.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/command.h"
#include "engine/prompts/prompt_text.h"
#include "geometry/point.h"
#include "kernel/vars/input_vars.h"

namespace zk {

// The record of StateId::GetPoint3d.
struct TGetPoint3Args {
    PromptText prompt;         // put again after a side question
    std::vector<Key> ownKeys;  // these come back, as every function key does

    std::optional<Key> key;  // the answer, unless it is the point
    Point point;             // of the drawing; at a key, where the cursor stood
};

// A click in a parallel view lies in the plane of the view, and is taken through the inverse view. A typed point is a
// point of the drawing as it stands. A drag that the caller has set up stays; otherwise the axes follow the cursor.
Next AskPoint3d(const Menu& menu, const PromptText& prompt, Action<Point> then);

using Values3d = std::array<double, 3>;

// The offset that three typed values make in a style. Angles are in radians: a direction in plan, from the x axis,
// and an elevation above the plan.
Point OffsetOfValues(InputStyle3d style, const Values3d& values);

// What the coordinate display shows for an offset: typed in the same style, the values give it back.
Values3d ValuesOfOffset(InputStyle3d style, Point offset);

void RegisterPoint3d();

}  // namespace zk
