#include "kernel/model/linetypes/line_type_source.h"

namespace zk {
namespace {

// The slot of a scratch drawing that names the drawing whose objects it serves.
struct ScratchOwner {
    Drawing* drawing = nullptr;
};

}  // namespace

Drawing& LineTypeSourceOf(Drawing& drawing) {
    const ScratchOwner* owner = drawing.Find<ScratchOwner>();
    return owner ? *owner->drawing : drawing;
}

void DrawWithLineTypesOf(Drawing& scratch, Drawing& owner) { scratch.Get<ScratchOwner>().drawing = &owner; }

}  // namespace zk
