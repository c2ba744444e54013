// Styles that no wall, door or window of a drawing is built from. Those inside its symbols count as users.
#pragma once

#include <string_view>

#include "kernel/records/drawing.h"
#include "kernel/records/entity_kind.h"

namespace zk {

bool IsStyleUsed(Drawing& drawing, EntityKind kind, std::string_view name);

// Other than the kind's default style.
bool HasUnusedStyles(Drawing& drawing, EntityKind kind);

enum class PurgeReport { Silent, InBox };

// Returns how many went. An unused default style is made afresh, and not counted.
int PurgeUnusedStyles(Drawing& drawing, EntityKind kind, PurgeReport report);

}  // namespace zk
