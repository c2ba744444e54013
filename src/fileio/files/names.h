// The names of a drawing and of the files that go with it.
#pragma once

#include <string>

#include "base/files/file_path.h"
#include "base/message.h"

namespace zk {

// ".qaf"
std::string GetDwgExt();
inline std::string GetFileBaseName(const FilePath& name) { return name.stem().native(); }

// DWG or DXF.
bool IsImportFile(const FilePath& name);

// The absolute name of the drawing that a file is opened or saved as. An extension of ours gives way to that of
// drawings; any other is part of the name, so "plan.dbk" is plan.qaf, and "plan.v2" is plan.v2.qaf.
FilePath DrawingNameFor(const FilePath& file);

// The drawing's name with the extension that a message holds.
FilePath SideFileName(const FilePath& drawing, Msg extension);

// What a process left beside the drawing that died while it replaced the drawing or a file that goes with it: the
// hidden temporaries of the drawing, its backup, its autosaves and its picture. Those whose writer lives are left, as
// every writer's sweep leaves them.
void RemoveLeftoverTemporaries(const FilePath& drawing);

// "Plan (Copy 01).qaf", from a base, the text that opens the number, and an extension; the base's name is cut short
// where the whole would be longer than a folder holds.
FilePath NumberedName(const FilePath& base, Msg opening, int number, std::string_view extension);

}  // namespace zk
