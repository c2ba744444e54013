// What the walk over an object's entities asks of the floors above the objects: the symbol that a reference among those
// entities names, and the box of an entity. kernel/model/floor_hooks.cpp sets them before the first drawing is made;
// until then a reference names no symbol and is passed over, which is right for a drawing without symbols, and a build
// measures nothing, so that the extents walk what it made.
#pragma once

#include <string_view>

#include "base/function_ref.h"
#include "geometry/box.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"

namespace zk {

struct ObjectWalkHooks {
    // The drawing's own symbol of that name; nil when it has none.
    lgl_addr (*ownSymbol)(Drawing& drawing, std::string_view name) = [](Drawing&, std::string_view) {
        return lgl_addr{};
    };
    // Hands each entity of the symbol of that name to `visit`: of the drawing's own, or else of a symbol file's, which
    // is loaded for the walk. Nothing is shown when there is neither.
    void (*visitSymbol)(Drawing& drawing, std::string_view name, FunctionRef<void(TEntityRec&)> visit) =
        [](Drawing&, std::string_view, FunctionRef<void(TEntityRec&)>) {};
    // Widens the box by every point of the entity under the matrix, as the pipe walks them.
    void (*widen)(Box& box, DrawPipe& pipe, const TEntityRec& ent, const Matrix& matrix) = nullptr;
};

inline ObjectWalkHooks& ObjectWalkFloorHooks() {
    static ObjectWalkHooks hooks;
    return hooks;
}

}  // namespace zk
