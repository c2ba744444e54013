// What the program's entries for libraries say.
#pragma once

#include "base/message.h"

namespace zk::msg {
inline constexpr Msg LibraryEntryFailed{
    9930, "An entry of the program failed inside the macro library, so the library was stopped."};
inline constexpr Msg LibraryPolygonCount{
    9931, "A macro library gave a polygon of fewer than 1 or more than 36 points. Nothing was changed."};
// The name of the material that a layer without one of the drawing's is given.
inline constexpr Msg LayerWithoutMaterial{-1798, "(no layer material)"};
inline constexpr Msg ArgumentPointerNil{16050, "Argument Pointer cannot be nil"};
inline constexpr Msg LibraryDragRange{
    16051, "A macro library gave a drag points outside 1 to 36, or the last before the first. Nothing is dragged."};
}  // namespace zk::msg
