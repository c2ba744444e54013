// Paints recorded entities.
#pragma once

#include "display/list/display_list.h"
#include "display/list/item_store.h"
#include "display/output/painter.h"

namespace zk {

struct TDrawingVars;

// What may be left out or simplified. The default is nothing.
struct Detail {
    const TDrawingVars* vars = nullptr;  // its limits on small texts and symbols, and on layers by scale
    bool panning = false;                // images give way to a fill
    bool boxesForSpeed = false;          // texts and intricate entities give way to their boxes

    bool operator==(const Detail&) const = default;
};

// Whether an entity that lies within a symbol or reference shows at the drawing's present scale.
bool DLEntityWithinScales(const DLEntity& entity, const TDrawingVars& vars);

// Whether an entity of the list shows in an area at the drawing's present scale.
inline bool DLEntityVisible(const DLEntity& entity, const PlanBox& area, const TDrawingVars* vars) {
    if (!entity.extents.Overlaps(area)) return false;
    return entity.Scales() == ScaleRange{} || !vars || DLEntityWithinScales(entity, *vars);
}

inline bool ListedVisible(const ListedEntity& entity, const PlanBox& area, const TDrawingVars* vars) {
    return entity.record ? DLEntityVisible(*entity.record, area, vars) : entity.extents.Overlaps(area);
}

// Only what touches `area` is sure to be painted.
void DLEntityReplay(const ItemStore& store, const DLEntity& entity, Painter& painter, DrawMode mode,
                    const PlanBox& area, const Detail& detail = {});
void ListedReplay(const ZKDispList& list, const ListedEntity& entity, Painter& painter, DrawMode mode,
                  const PlanBox& area, const Detail& detail = {});

}  // namespace zk
