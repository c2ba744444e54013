// Collecting what a tile of the view shows into the hide store: every face and edge that the entities of a search
// mode turn into, projected, cut at the clip cube and the near plane, and measured.
#pragma once

#include "display/hidden/hide_store.h"
#include "kernel/model/search/mode.h"
#include "kernel/vars/view_vars.h"

namespace zk {

class Drawing;
struct View;

enum class HideOutcome { Done, Interrupted, StoreFull };

struct HideTile {
    int column = 0;  // from 0
    int row = 0;
    int number = 1;  // of the whole run, from 1, for the progress
};

struct HideRunOptions {
    bool zFromDrawing = false;  // the clip cube reaches from below the drawing to above it
    bool quiet = false;         // no progress on the error line
    int total = 0;              // the entities to work through, for the percentage
};

// The part of the window that a tile covers; the whole window when the settings want no tiles.
Box TileWindow(const Box& window, const HideVars& settings, int column, int row);
int TileCount(const HideVars& settings);

// Whether an entity may show in the tile at all: its box as the view sees it meets the tile, or reaches behind the eye.
bool TileTest(const TEntityRec& ent, const View& view, const Box& tile);

// Fills the store, which it empties first, with the tile's faces and lines. The progress is the tile's own.
HideOutcome entitiesTo3DPolygons(Drawing& drawing, TModeRec mode, HideTile tile, HideStore& store,
                                 const HideRunOptions& options);

}  // namespace zk
