/*
 * Lights entities for a running command and passes over those already lit when it began, so Clear
 * can walk the drawing's whole Highlight set and still leave those as they were.
 */
#include "engine/selection/highlight.h"

#include "kernel/model/entities/entities.h"
#include "kernel/model/selection/highlight.h"
#include "kernel/model/selection/sets.h"

namespace zk {

Highlight::Highlight() : drawing_(CurrentDrawing()) {
    const std::vector<lgl_addr> shown = SsMembers(drawing_, SelectionSet::Highlight);
    others_.insert(shown.begin(), shown.end());
}

void Highlight::Add(lgl_addr entity) const { Switch(entity, true); }

void Highlight::Remove(lgl_addr entity) const { Switch(entity, false); }

void Highlight::Clear() const {
    for (const lgl_addr entity : SsMembers(drawing_, SelectionSet::Highlight)) Remove(entity);
}

void Highlight::Switch(lgl_addr entity, bool on) const {
    if (others_.contains(entity)) return;
    // An address that no longer yields an entity is passed over.
    if (auto ent = DbGetEntity(drawing_, entity)) hi_lite(on, *ent, {.recorded = false});
}

}  // namespace zk
