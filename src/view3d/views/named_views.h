// The views that the user saves under a name. Each of these says on the error line what became of it.
#pragma once

#include <string_view>

#include "kernel/records/drawing.h"
#include "kernel/records/saved_view.h"

namespace zk {

// Saves the current view with its layers and the plot scale, as the current saved view. The name must be a new one.
bool SaveViewAs(Drawing& drawing, std::string_view name);

void GoToSavedView(const SavedViewRec& view);

// Gives a saved view all that SaveViewAs would.
void UpdateSavedView(SavedViewRec view);

void RenameSavedView(SavedViewRec view, std::string_view name);
void RemoveSavedView(SavedViewRec view);

}  // namespace zk
