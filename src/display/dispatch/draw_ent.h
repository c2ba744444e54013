// The one entry through which an entity becomes output.
#pragma once

#include "display/dispatch/drawer.h"
#include "display/output/listing.h"

namespace zk {

// Decides whether the entity is drawn at all, hands it to the drawer of its kind, and adds its visible attributes. The
// pipe's break code tells afterwards whether the user has asked to stop.
void draw_ent(const DrawContext& context, const TEntityRec& ent, Listing listing = Listing::Unlisted);

// A drawing's slot. While it is on, outlines show even where a fill or hatch would stand alone.
struct ForceOutline {
    bool on = false;
};

void DrawEntityAttribs(const DrawContext& context, Drawing& drawing, lgl_addr firstAttribute);

// What `endExtendOn` must be while the lines of a hatch are drawn.
bool HatchOvershoots(const DrawPipe& pipe, const TEntityRec& ent);

}  // namespace zk
