// The text files of the lists of presets: a line "0", the entries, and a line "-1". A value takes one line; a scale
// takes two, its inches to the foot and its name. Angles are in radians and distances in drawing units.
#pragma once

#include "base/files/file_path.h"
#include "kernel/model/lists/preset_lists.h"

namespace zk {

// The file that new drawings take the list from.
FilePath DefaultListFile(ListKind kind);

// All of these show a file error on the error line, answer false, and leave the list or the file as it was.
// The default file's angles are rounded to seven digits of their degrees, so that 90 degrees is exact.
bool LoadDefaultList(ListVars& lists, ListKind kind);
bool LoadListFile(Drawing& drawing, ListKind kind, const FilePath& name);
bool SaveListFile(Drawing& drawing, ListKind kind, const FilePath& name);

}  // namespace zk
