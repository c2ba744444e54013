// Redraws the walls and openings whose neighbours have changed.
#include "arch/network/edge_network.h"
#include "arch/objects/arch_object.h"
#include "display/draw_entity.h"
#include "display/list/display_list.h"
#include "display/output/picture_output.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "kernel/model/storage/entity_storage.h"

namespace zk {

void RebuildChangedArches(Drawing& drawing) {
    EdgeNetwork::Of(drawing)->JoinPostponed();
    const std::set<lgl_addr> outdated = std::exchange(EdgeNetwork::Of(drawing)->outdatedOnScreen, {});
    if (outdated.empty() || !drawing.Find<Screen>()) return;

    const ScopedDrawing current(drawing);
    // Only the display list remembers how they looked.
    if (!DisplayListOf(drawing).IsFull()) return RedrawAll(drawing);

    DrawPipe pipe = pipe_drawnotrack(drawing);
    for (const lgl_addr address : outdated) {
        const std::optional<TEntityRec> ent = DbGetEntity(drawing, address);
        // One that the step drew again after its last change shows its present geometry already.
        const TZKArch* arch = ent ? ArchOf(*ent) : nullptr;
        if (arch && arch->GetRebuildState() == RebuildState::Drawn) continue;
        const std::optional<std::uint64_t> kept = PictureOf(pipe).EraseListed(address);
        if (!kept) continue;
        // Drawn anew at once and unrecorded, so nothing asks for what the list kept of how it looked: kept, it would
        // crowd out from the list what an undo is to show again.
        ForgetKept(drawing, *kept);
        if (ent) DrawEntRec(pipe, *ent, DrawMode::Draw);
    }
    RepairPicture(drawing);
}

}  // namespace zk
