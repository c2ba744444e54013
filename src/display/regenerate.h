// Drawing the whole view: from the display list when that is complete, and otherwise from the layers.
#pragma once

#include <cstdint>

#include "base/function_ref.h"
#include "display/output/listing.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/search/mode.h"

namespace zk {

struct RegenOptions {
    bool outlineAsDrag = false;  // the clip cube's outline goes through a drag pipe
    bool showLayers = true;      // the status line names each layer as it is drawn
};

// Draws over what is there. ClearAndRegen blanks the view first; it is what a pan, a zoom or a resize needs.
void RegenView(Drawing& drawing, RegenOptions options = {});
void ClearAndRegen(Drawing& drawing, RegenOptions options = {});

// Trusts nothing that the display list holds.
void RedrawAll(Drawing& drawing);

// Nor anything that walls, doors and other objects have generated. A change of view that draws the view afresh, as a
// zoom does, can take the place of the drawing at the end.
void RegenerateAndRedraw(Drawing& drawing);
void RegenerateAndRedraw(Drawing& drawing, FunctionRef<void()> drawAfresh);

// Erasing an entity cuts gaps into those that it crossed. This paints such places again, from the display list. It is
// done whenever the program waits for input.
void RepairPicture(Drawing& drawing);
// Whether the display list holds what the current view shows, so that RepairPicture can mend the picture from it.
bool ListCanRepair(Drawing& drawing);

// Draws what a search finds, the members of the highlight set as highlighted, until the user interrupts.
Break DrawModeEntities(DrawPipe& pipe, const TModeRec& search, DrawMode mode, Listing listing = Listing::Listed);

// The journal stores these.
enum DisplayUpdate : std::uint16_t {
    UpdatePanes = 0x10,
    UpdateScaleField = 0x20,  // only together with UpdateView
    UpdateView = 0x40,        // ClearAndRegen
    UpdateList = 0x80,        // RedrawAll
    UpdateMultiViews = 0x200,
};

// Whether undoing or redoing the step under way updates the display again.
enum class RecordUndo : bool { No, Yes };
void UpdateDisplay(Drawing& drawing, int flags, RecordUndo record = RecordUndo::No);

}  // namespace zk
