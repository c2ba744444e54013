// Composing a sheet: a layer of the drawing that shows the sheet as it plots, each detail a symbol placed, turned,
// scaled and clipped as on the sheet, all at one sheet scale.
#pragma once

#include "base/result.h"
#include "geometry/matrix.h"
#include "kernel/records/entity.h"
#include "kernel/records/saved_view.h"

namespace zk {

class Drawing;

// What of a detail decides where it lands on the composed sheet.
struct DetailFrame {
    double angle = 0;  // about the centre, in radians
    Point centre;
    Matrix view;
    double scaleValue = 1;  // 32 over the factor of the detail's scale
    Point origin;           // of its window
};

struct DetailComposition {
    Matrix matrix;
    double factor = 1;  // a detail at 1:50 on a sheet at 1:100 is drawn at 2
};

// Turned about its centre, through its view, enlarged by the factor and moved so that its window's corner lies at the
// origin.
DetailComposition ComposeTransform(const DetailFrame& frame, double sheetScaleValue);
DetailFrame FrameOf(const SavedViewRec& detail);

// Replaces every clip of the entity by the detail's clip box after the matrix. Writes the entity's attributes, not its
// record.
void WriteDetailClip(const SavedViewRec& detail, const Matrix& matrix, TEntityRec& ent);

// Makes the sheet's layer anew, or empties it, and fills it with the sheet's details at the scale value. The view and
// the layers that were on come back afterwards. One step of the journal.
Result<> ComposeSheetLayer(Drawing& drawing, int sheet, double sheetScaleValue);

}  // namespace zk
