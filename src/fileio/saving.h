// Saving an open drawing. Each function tells the user what went wrong, and offers another name after a failure.
#pragma once

#include "platform/boxes.h"

namespace zk {

class Drawing;

// A save on closing also purges the drawing, keeps a session copy and deletes the autosaves.
enum class SaveOccasion { Working, Closing };

// False when the work was not saved, and the user gave up.
// A drawing that is saved under another name while working is closed, and a new one takes its place.
bool SaveDrawing(Drawing& drawing, SaveOccasion occasion = SaveOccasion::Working);
bool SaveDrawingAs(Drawing& drawing, SaveOccasion occasion = SaveOccasion::Working);
void SaveAllDrawings();

// The question before a drawing closes, with "to all" buttons if others follow. The answer is the button pressed, or
// Cancel when a save did not succeed.
enum class MoreToClose : bool { No, Yes };
Button AskSaveDrawing(Drawing& drawing, MoreToClose more = MoreToClose::No);

// Reports on the error line.
bool AutosaveDrawing(Drawing& drawing);

}  // namespace zk
