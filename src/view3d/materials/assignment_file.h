// Material assignment files: the materials that a drawing gives its colours, written out so that other drawings can
// take them. Each material goes with its parameters, so a drawing that lacks one can add it.
#pragma once

#include "base/files/file_path.h"
#include "base/result.h"
#include "kernel/records/drawing.h"

namespace zk {

enum class AssignmentLoad {
    Merge,    // the colours of the file take its materials; the others keep theirs
    Replace,  // the colours that the file leaves out lose their material
};

// The number of colours that the file gives a material. One step of undo.
Result<int> LoadMaterialAssignments(Drawing& drawing, const FilePath& file, AssignmentLoad how);
Result<> SaveMaterialAssignments(Drawing& drawing, const FilePath& file);

}  // namespace zk
