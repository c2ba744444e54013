// Choosing the current wall, door or window style: in an editor, or by a name that a key macro types.
#pragma once

#include <string_view>

#include "base/function_ref.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity_kind.h"

namespace zk {

// Whether editors list the drawing's styles before the style files, and not all in one order.
bool GetLoadedStylesOnTop();

// A style that the drawing lacks is read from the file of that name. A failure is reported in a box.
void UseNamedStyle(Drawing& drawing, EntityKind kind, std::string_view name);

// Shows the editor, unless a key macro has the name of a style ready.
void RunStyleEditor(Drawing& drawing, EntityKind kind, FunctionRef<void()> showEditor);

}  // namespace zk
