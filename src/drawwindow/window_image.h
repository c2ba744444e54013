// Pictures of a drawing, as files. The name's extension chooses the format.
#pragma once

#include "base/files/file_path.h"
#include "base/result.h"

class QWidget;

namespace zk {

class Drawing;

// What its window shows, without the cursor. The second asks for the name.
Result<> SaveWindowImage(Drawing& drawing, const FilePath& name);
void SaveWindowImageAs(Drawing& drawing, QWidget* parent);

// A miniature of the current view beside the drawing's file, for the file dialogs.
Result<> SaveDrawingThumbnail(Drawing& drawing, const FilePath& drawingFile);

}  // namespace zk
