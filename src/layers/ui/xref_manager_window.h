// The reference manager: the xrefs of a drawing, their layers, views, highlighting and nesting, and what is to be
// refreshed, reloaded, bound or deleted.
#pragma once

#include <optional>

#include "kernel/records/address.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"

namespace zk {

// Modal, and built afresh each time. OK and Apply each make one step of Edit > Undo. The xref at `select` is chosen.
void ShowXRefManager(Drawing& drawing, std::optional<lgl_addr> select = std::nullopt);
// With that xref chosen.
void OpenXRefManagerFor(const TEntityRec& xref);

}  // namespace zk
