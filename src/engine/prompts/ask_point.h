// Asking for a point, which the user clicks, snaps to or types.
#pragma once

#include <vector>

#include "engine/command.h"
#include "engine/prompts/prompt_text.h"
#include "geometry/point.h"
#include "kernel/records/projection.h"

namespace zk {

struct PointOptions {
    // The projection to go to, and to come back to after every quick command.
    std::optional<ProjectionKind> view;
    // Space and Insert come back as keys, with the cursor's point, and a snapped point keeps its elevation.
    bool in3d = false;
    // A click in the symbol browser answers this prompt, instead of inserting the symbol.
    bool forSymbol = false;
};

inline constexpr PointOptions InPlan{.view = ProjectionKind::Plan};

// The record of StateId::GetPoint.
struct TGetPointArgs {
    PointOptions options;
    std::vector<Key> ownKeys;           // these come back although they are no function keys
    bool returnAfterGlobalKey = false;  // the others are quick commands, after which the prompt otherwise waits on

    std::optional<Key> key;  // the answer, unless it is the point
    Point point;
    bool snapped = false;
};

// Shows the menu and the prompt. A point goes to `then` and a key to the menu; a key that has no row there is carried
// out as a quick command first.
Next AskPoint(const Menu& menu, const PromptText& prompt, Action<Point> then, PointOptions options = {});

}  // namespace zk
