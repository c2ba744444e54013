// The built-ins that work with saved views and the current view: creating, storing, deleting, reading and applying
// them, their projections, the view history, the window and the scale list, and view records in the macro's files.
// Also exploding an entity into a layer of its own, and clearing a folder of layer files.
#pragma once

#include <span>

#include "base/files/record_file.h"
#include "kernel/records/entity.h"
#include "kernel/records/saved_view.h"
#include "macro/builtins/builtin_op.h"

namespace zk {

// Every operation of the family, for the op table.
std::span<const BuiltinOp> MacroViewOps();

// A view as a record of a file: each value raw in a binary file, or on a line of its own in a text file. Reading
// starts from a fresh view, stops at the first error, which stays in the file record, and counts a detail view.
void view_flread(SavedViewRec& view, FileRec& file);
FileCode view_flwrite(const SavedViewRec& view, FileRec& file);

// The layer is emptied and takes what the entity is made of: the lines that drawing it gives (mode 0), or the polygons
// of its faces (mode 1). 0 when that went, -1 when the drawing could not take them all (the layer is then empty),
// -2 when the layer cannot be read. Each failure says so on the error line.
enum class ExplodeInto { Lines = 0, Faces = 1 };
int ent_explode(const TEntityRec& ent, lgl_addr layer, int mode);

}  // namespace zk
