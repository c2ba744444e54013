// What a drawing remembers for each projection. The side views share the parallel projection's slot.
#pragma once

#include <optional>

#include "kernel/records/saved_view.h"
#include "kernel/vars/view_vars.h"

namespace zk {

constexpr std::optional<int> ProjectionSlot(ProjectionKind kind) {
    const int slot = static_cast<int>(IsParallelViewKind(kind) ? ProjectionKind::Parallel : kind);
    return slot >= 0 && slot < ProjectionSlotCount ? std::optional(slot) : std::nullopt;
}

// Whether the projection has yet to be set up. A side view never has, and one without a slot always.
constexpr bool GetViewKindFlag(const SavedViewVars& views, ProjectionKind kind) {
    const std::optional<int> slot = ProjectionSlot(kind);
    return !slot || (*slot == static_cast<int>(kind) && views.notSetUp[*slot]);
}

constexpr void SetViewKindFlag(SavedViewVars& views, ProjectionKind kind, bool notSetUp) {
    if (const auto slot = ProjectionSlot(kind)) views.notSetUp[*slot] = notSetUp;
}

constexpr void SetViewKindEntry(SavedViewVars& views, ProjectionKind kind, const SavedViewRec& view) {
    if (const auto slot = ProjectionSlot(kind)) views.ofProjection[*slot] = view.addr;
}

}  // namespace zk
