// What the kernel announces to the layers above it.
#pragma once

#include <string_view>

#include "base/signal.h"
#include "kernel/records/address.h"

namespace zk {

class Drawing;
struct SavedViewRec;

enum class EntityChange { Added, Changed, Deleted };
enum class ViewUse { Saved, Applied, Deleted };

struct KernelEvents {
    Signal<Drawing&> drawingOpened;
    Signal<Drawing*> drawingActivated;  // null after the last drawing has closed
    Signal<Drawing&> drawingClosing;    // the drawing is still whole
    Signal<Drawing&, lgl_addr, EntityChange> entityChanged;
    Signal<Drawing&> settingsChanged;               // the current layer, its heights, or another drawing variable
    Signal<Drawing&> viewChanged;                   // its projection, window or scale
    Signal<Drawing&> pictureOutdated;               // everything must be generated and drawn anew
    Signal<const SavedViewRec&, ViewUse> viewUsed;  // the projections' own views have blank names
    Signal<const SavedViewRec&, std::string_view> viewRenamed;  // it has its new name already; this is the old one
    Signal<Drawing&> waitingForInput;

    Signal<Drawing&, int> undoRecordWritten;  // the journal's record at this index is new; others may have gone
    Signal<Drawing&> undoStateChanged;        // what can be undone or redone
    Signal<Drawing&> undoWalked;              // anything in the drawing may have changed
    Signal<Drawing&> undoCleared;             // nothing that was done before can be undone any longer
};

KernelEvents& Events();

}  // namespace zk
