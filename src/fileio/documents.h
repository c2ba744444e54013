// The drawings that are open, and how they close. None of this needs a window: the windows follow the kernel's events.
//
//   drawingOpened     the drawing is loaded and current; whoever shows it starts its machine
//   drawingActivated  bring it to the front
//   drawingClosing    let go of it, without a question; another drawing, or none, is activated next
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/files/file_path.h"

namespace zk {

class Document;
class Drawing;

// In the order in which they were opened.
std::vector<Drawing*> OpenDrawings();
Drawing* FindOpenDrawing(const FilePath& name);
inline bool IsDrawingOpen(const FilePath& name) { return FindOpenDrawing(name) != nullptr; }

// Null for a drawing that is not open, such as a reference's.
Document* FindDocument(const Drawing& drawing);
Document& DocumentOf(const Drawing& drawing);

// Whether a command, a save or an import is under way.
bool AnyDrawingBusy();

// The current drawing's file name, without folder and extension.
std::string GetDrawingName();

// Makes a loaded document an open one, and its drawing current. Null when the drawing was found damaged while it was
// first shown, and has been closed.
Drawing* AddDocument(std::unique_ptr<Document> document);

// Both end the running command and ask whether to save. False when the user keeps a drawing open.
bool CloseDrawing(Drawing& drawing);
bool CloseAllDrawings();

enum class CloseMode {
    Forced = 1,  // the working file, the log and the autosaves are kept for recovery
    Discard = 2,
};

// Closes without a question. A command may do this to its own drawing, which is then destroyed later.
void ReleaseDrawing(Drawing& drawing, CloseMode mode);

// When the program is told to end: closes every drawing that its file holds as it stands, and autosaves the others and
// closes them by force.
void AbandonAllDrawings();

}  // namespace zk
