// Insert > External Reference: choose a drawing, then place it with a click, turned, enlarged and clipped as the
// function keys set.
#pragma once

#include "geometry/box.h"
#include "kernel/records/entity.h"
#include "widgets/reference_file.h"

namespace zk {

// The record of StateId::XRefPlacement. Started bare, it asks for a drawing.
struct XRefPlacementArgs {
    bool self = false;  // the drawing places its own file
    InsertedFile kind = InsertedFile::Reference;
};

// The attributes of a new xref, each only while the one before could be added. False when one could not. The display
// name is kept only when it says something that the file name does not.
bool AddXRefAttributes(TEntityRec& xref, std::string_view displayName, const FilePath& file, double scale);

// Its clip box and switches, which are written back.
void AddXClipAttributes(TEntityRec& xref, const Box& box, bool noZ, bool on);

// A hundred times the version that the header of the xref's drawing names; -1 when it names none.
int GetXRefFileVersion(const TEntityRec& xref);

// The elevation of new references, as the drawing is set.
double CurrentXRefZBase();

void RegisterXRefPlacement();

}  // namespace zk
