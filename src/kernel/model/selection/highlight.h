// Showing entities as chosen. Those that stay so are members of SelectionSet::Highlight.
#pragma once

#include "kernel/journal/journal.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"
#include "kernel/records/set_number.h"

namespace zk {

void HiliteEntity(TEntityRec& ent, HighlightChange change);
// Only the screen's part of it. An entity on a layer that is off is not drawn.
void HiliteDraw(const TEntityRec& ent, HighlightChange change);

struct HiliteOptions {
    bool keepInSet = true;  // entities join or leave the highlight set
    bool redraw = true;     // when the highlight goes off, they are drawn plain
    bool recorded = true;
};

void hi_lite(bool on, TEntityRec& ent, HiliteOptions options = {});
void unhilite_all(Drawing& drawing = CurrentDrawing(), HiliteOptions options = {});
// Every member of any set.
void HiliteSet(Drawing& drawing, SelectionSet set, bool on, HiliteOptions options = {.keepInSet = false});

}  // namespace zk
