// Loading the xrefs within the drawing of an xref. Loaded drawings never refer to each other in a circle.
#pragma once

#include "kernel/model/xrefs/loading.h"

namespace zk {

// A circle at any depth is reported under the file of this xref.
XRefTrouble LoadNestedXRefs(const TEntityRec& xref);

}  // namespace zk
