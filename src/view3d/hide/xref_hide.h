// Replacing xrefs by what they show of the current view with hidden lines removed: a symbol of those lines, placed
// where the view sees them.
#pragma once

#include "kernel/records/entity.h"

namespace zk {

enum class XRefHidden {
    Replaced,     // a reference to the new symbol stands beside the xref, which the caller deletes
    Interrupted,  // by the user: nothing was added
    Failed,       // the drawing is full: nothing was added, and the error line says so
};

XRefHidden HideXRefToSymbol(const TEntityRec& xref);

void RegisterXRefHide();

}  // namespace zk
