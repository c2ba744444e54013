// The boxes that a new clip boundary starts from: the view that a referenced drawing was saved with, or the extents.
#pragma once

#include "geometry/box.h"
#include "kernel/records/entity.h"

namespace zk {

struct ViewClipBox {
    Box box;
    bool noZ = false;  // the view left the heights alone
};

// The clip box of the view that the xref's drawing was saved in, placed by the xref's matrix; the xref's extents when
// that view is not clipped to a proper box or the drawing is not loaded.
ViewClipBox GetXRefViewBox(const TEntityRec& xref);

// For a reference that has no clip box yet: that of its drawing's view for an xref, its extents for anything else.
Box DefaultXClipBox(const TEntityRec& reference);

}  // namespace zk
