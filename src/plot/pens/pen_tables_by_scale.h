// Pen tables that a drawing keeps for each of its plot scales, and for each of its details, in place of its own.
#pragma once

#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "kernel/records/address.h"
#include "kernel/records/saved_view.h"

namespace zk {

class Drawing;

enum class ScaleMode { Scales, Views };

// A row of the list: a scale or a view, and the pen table that it plots with; empty for the drawing's own.
struct TScaleRec {
    std::string key;  // the scale's or the view's name
    std::string penTable;
    lgl_addr view;  // nil in a row of a scale
};

// The scales from 1 to the last of the drawing's list; or the given view; or, without one, every detail of that
// projection, in the order in which the drawing keeps them.
std::vector<TScaleRec> FillScaleRows(Drawing& drawing, ScaleMode mode, ProjectionKind viewKind = ProjectionKind::Plan,
                                     lgl_addr view = {});

// Replaces what the drawing or its views held with what the rows say, as one step of the journal. The rows of
// scales are numbered from 1 as FillScaleRows made them.
void StoreScaleRows(Drawing& drawing, ScaleMode mode, const std::vector<TScaleRec>& rows);

// The table of a detail, or of one of the drawing's scales; empty when it plots with that of its scale, or with the
// drawing's.
FilePath PenTableOfView(const SavedViewRec& view);
FilePath PenTableOfScale(Drawing& drawing, int scaleIndex);

}  // namespace zk
