// Saved views in the blocks of a store. Those of the drawing's own chain are journalled; those that the multi-view
// windows keep are not.
#pragma once

#include <optional>

#include "kernel/records/drawing.h"
#include "kernel/records/saved_view.h"

namespace zk {

// A plan view that is not stored yet.
SavedViewRec view_init(Drawing& drawing = CurrentDrawing());

// Nothing when the address leads to no whole view. A name shorter than 8 characters comes padded with blanks.
std::optional<SavedViewRec> ReadSavedView(Drawing& drawing, lgl_addr address);
inline std::optional<SavedViewRec> view_get(lgl_addr address) { return ReadSavedView(CurrentDrawing(), address); }

// For a view that must exist: anything else is a database error.
SavedViewRec ViewGetOrFail(Drawing& drawing, lgl_addr address);

// References can keep a list of layers for each view, under its name.
enum class InformReferences : bool { No, Yes };

// Offers the journal the saved views before a change to this one, if it is in the chain that the user lists.
void JournalSavedView(const SavedViewRec& view);
// The same, before a change to this chain.
void JournalSavedViews(Drawing& drawing, const ChainEnds& chain);

// Writes the record back, links included. False, with the view as it was, when its name has no room in the store.
bool view_update(SavedViewRec& view, InformReferences inform = InformReferences::No);

// Stores the record as a new view, with the links that it has. False when the store is full.
[[nodiscard]] bool StoreNewView(SavedViewRec& view);

// A field of view that shows nothing, or everything, becomes the default.
[[nodiscard]] double FixConeAngle(double angle);

}  // namespace zk
