#include "display/register.h"

#include <optional>

#include "display/busy_cursor.h"
#include "display/draw_entity.h"
#include "display/hooks.h"
#include "display/output/screen_output.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "kernel/records/events.h"
#include "kernel/records/hooks.h"
#include "kernel/records/layer.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// References and scratch drawings have no picture.
bool IsOnShow(const Drawing& drawing) { return drawing.Find<Screen>() != nullptr; }

// Entities of one drawing erased together under settings that stay share one pipe, set up at the first of them (by
// then the journal records as it will for all of them). Each starts it as a fresh one would: the drawers put back
// whatever else they change.
struct OnePipeErase {
    Drawing* drawing = nullptr;
    std::optional<DrawPipe> pipe;

    DrawPipe& For(const TEntityRec& ent) {
        if (!pipe) pipe = pipe_draw(*ent.drawing);
        pipe->breakCode = Break::None;
        pipe->breakCounter = 0;
        return *pipe;
    }
};
OnePipeErase* sharedErase = nullptr;

void DrawInItsDrawing(const TEntityRec& ent, int mode, bool toDisplayList) {
    const ScopedDrawing current(*ent.drawing);
    if (sharedErase && sharedErase->drawing == ent.drawing.get() && DrawMode{mode} == DrawMode::Erase) {
        return DrawEntRec(sharedErase->For(ent), ent, DrawMode::Erase, Listing{toDisplayList});
    }
    ent_draw_dl(ent, DrawMode{mode}, Listing{toDisplayList});
}

// Entities erased together leave their pixels to one repair of the area that they covered, rather than each being
// painted over as it goes, where the display list can make that repair. Where it cannot, the repair would have to draw
// the whole view anew, and each is painted over as it goes.
void EraseTogether(Drawing& drawing, FunctionRef<void()> erase, bool settingsStay) {
    OnePipeErase onePipe{.drawing = &drawing};
    const Override sharing(sharedErase, settingsStay ? &onePipe : nullptr);
    Screen* screen = drawing.Find<Screen>();
    if (!screen) return erase();
    {
        const Override leaving(screen->Output().leavesErasedToRepair, ListCanRepair(drawing));
        erase();
    }
    RepairPicture(drawing);
}

void PaintEntity(const TEntityRec& ent, Painting painting) {
    DrawPipe pipe = pipe_drawnotrack(*ent.drawing);
    pipe.highlightStyle = painting.highlighted;
    DrawEntRec(pipe, ent, painting.erase ? DrawMode::Erase : DrawMode::Draw);
}

void DrawOrEraseLayer(const TLayerRec& layer) {
    if (!IsOnShow(*layer.drawing)) return;
    DrawPipe pipe = pipe_drawnotrack(*layer.drawing);
    TModeRec search = mode_init(*layer.drawing);
    mode_1lyr(search, layer.addr);
    if (DrawModeEntities(pipe, search, layer.on ? DrawMode::Draw : DrawMode::Erase) != Break::None)
        DisplayListOf(*layer.drawing).Clear();
}

// A changed entity stays listed as it was drawn, so that it can still be erased; but bare extents would go stale.
void OnEntityChanged(Drawing& drawing, lgl_addr entity, EntityChange change) {
    Screen* screen = drawing.Find<Screen>();
    if (!screen || (change == EntityChange::Changed && !DisplayListOf(drawing).KeepsOnlyExtents())) return;
    screen->Output().Forget(entity);
}

void OnViewChanged(Drawing& drawing) {
    if (!IsOnShow(drawing)) return;
    ScreenOf(drawing).RecalcViewWindow();
    if (TheDisplayHooks().showScale) TheDisplayHooks().showScale(drawing);
}

void OnPictureOutdated(Drawing& drawing) {
    if (IsOnShow(drawing)) RedrawAll(drawing);
}

}  // namespace

void RegisterDisplay() {
    Hooks().drawEntity = DrawInItsDrawing;
    Hooks().eraseTogether = EraseTogether;
    Hooks().keptWhenErased = KeptWhenErased;
    Hooks().showKept = ShowKept;
    Hooks().forgetKept = ForgetKept;
    Hooks().eraseListed = EraseListedAt;
    Hooks().paintEntity = PaintEntity;
    Hooks().drawLayer = DrawOrEraseLayer;
    Hooks().setBusyCursor = SetBusyCursor;
    Hooks().updateDisplay = [](Drawing& drawing, int flags) {
        if (IsOnShow(drawing)) UpdateDisplay(drawing, flags);
    };

    static const Subscription subscriptions[] = {
        Events().entityChanged.Listen(OnEntityChanged),     Events().viewChanged.Listen(OnViewChanged),
        Events().pictureOutdated.Listen(OnPictureOutdated), Events().undoWalked.Listen(RepairPicture),
        Events().waitingForInput.Listen(RepairPicture),
    };
}

}  // namespace zk
