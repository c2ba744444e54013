/*
 * Draws, erases and shows again single entities: each call sets up a pipe, hands the record to
 * draw_ent and, for a listed entity, tells the mirror hook afterwards. What an erase hides can
 * stay in the display list under a key, by which it is shown again or let go. Where many entities
 * are added, one pipe serves them all and thin lines are collected into runs, which are drawn
 * before any entity that goes another way, so that the order of drawing is kept.
 */
#include "display/draw_entity.h"

#include "base/text/lines.h"
#include "display/dispatch/draw_ent.h"
#include "display/hooks.h"
#include "display/messages.h"
#include "display/output/picture_output.h"
#include "display/output/picture_sink.h"
#include "display/output/screen_output.h"
#include "display/screen.h"
#include "kernel/journal/journal.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/pipe/output.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/views/view.h"
#include "kernel/records/hooks.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

void MirrorToViews(const TEntityRec& ent, DrawMode mode, Listing listing) {
    const auto& mirror = TheDisplayHooks().entityDrawn;
    if (mirror && listing == Listing::Listed && ent.drawing.get() == FindCurrentDrawing()) mirror(ent, mode);
}

// With arcPiecesPlain off, ForChords leaves the chords of an arc with the sink they were given and
// does not switch them to the plain one.
DrawPipe PipeWithStyledArcs(Drawing& drawing) {
    DrawPipe pipe = pipe_drawnotrack(drawing);
    pipe.arcPiecesPlain = false;
    return pipe;
}

// The target is emptied first, so that no material stays there that the source does not have.
void ReplaceMaterials(Drawing& source, Drawing& target) {
    for (const TMaterialRec& material : Materials(target)) RemoveMaterial(target, material.number);
    CopyMaterialsBetweenDrawings(source, target);
}

}  // namespace

void ent_draw_dl(const TEntityRec& ent, DrawMode mode, Listing listing) {
    DrawPipe pipe = pipe_draw(CurrentDrawing());
    DrawEntRec(pipe, ent, mode, listing);
}

void ent_draw_dl_marked(const TEntityRec& ent, DrawMode mode, Listing listing) {
    DrawPipe pipe = pipe_draw(CurrentDrawing());
    pipe.dlEraseOff = true;
    DrawEntRec(pipe, ent, mode, listing);
}

// The result is 0 both for a drawing without a display list and for an entity of which the list
// hid nothing.
std::uint64_t KeptWhenErased(const TEntityRec& ent) {
    const ZKDispList* list = ent.drawing->Find<ZKDispList>();
    return list ? list->LastHidden(ent.addr).value_or(0) : 0;
}

bool ShowKept(Drawing& drawing, lgl_addr entity, std::uint64_t key) {
    if (!drawing.Find<Screen>() || !ScreenOf(drawing).Output().ShowKept(entity, key)) return false;
    // The list shows the entity from its address alone; the record is read only where a mirror
    // needs it.
    if (TheDisplayHooks().entityDrawn && &drawing == FindCurrentDrawing()) {
        if (const std::optional<TEntityRec> ent = DbGetEntity(drawing, entity))
            MirrorToViews(*ent, DrawMode::Draw, Listing::Listed);
    }
    return true;
}

void ForgetKept(Drawing& drawing, std::uint64_t key) {
    if (ZKDispList* list = drawing.Find<ZKDispList>()) list->ForgetHiding(key);
}

// No result means that nothing was erased here, and the caller must erase by the record. Otherwise
// the key is the one under which the list keeps the picture.
std::optional<std::uint64_t> EraseListedAt(Drawing& drawing, lgl_addr entity) {
    Screen* screen = drawing.Find<Screen>();
    // Where another target stands in for the screen, or a plot under way may have set a text to its scale, which only
    // the record shows, the entity is erased the full way.
    if (!screen || drawing.Get<DefaultOutput>().target != &screen->Output() || TheDisplayHooks().entityDrawn ||
        drawing.Get<PlotState>().inProgress) {
        return std::nullopt;
    }
    const ScopedDrawing current(drawing);
    const std::optional<ScreenOutput::ListedErase> erased = screen->Output().EraseListedEntity(entity);
    if (!erased) return std::nullopt;
    // The kind comes from the display list, since the record is never read on this way.
    if (IsObjectEntityKind(erased->kind)) ObjectIndex(drawing).InvalidateEntity(entity);
    return erased->key;
}

void DrawEntRec(DrawPipe& pipe, const TEntityRec& ent, DrawMode mode, Listing listing) {
    draw_ent({pipe, mode, pipe.view.matrices.entity, StyledSink()}, ent, listing);
    MirrorToViews(ent, mode, listing);
}

// The run holds a reference to pipe_, so pipe_ must stay declared before run_, and the object must
// not be copied or moved.
AddedEntities::AddedEntities(Drawing& drawing)
    : drawing_(drawing), pipe_(pipe_drawnotrack(drawing)), run_(pipe_, DrawMode::Draw, Listing::Listed) {}

void AddedEntities::Draw(const TEntityRec& ent) {
    // A view that mirrors the screen is given each entity as it is drawn.
    const std::optional<LineInPlace> line = TheDisplayHooks().entityDrawn ? std::nullopt : run_.InPlace(ent);
    if (!line) {
        // The waiting lines were added earlier, so they must be drawn before this entity.
        DrawWaiting();
        return DrawOnItsOwn(ent);
    }
    waiting_.push_back(*line);
    // The 256th line sets off the drawing, so at most 255 wait between calls.
    if (waiting_.size() == LongestRun) DrawWaiting();
}

// What the run leaves to draw_ent is read again from the store, where it stands as it was drawn.
void AddedEntities::DrawWaiting() {
    // Each round draws a run and then the one line that stopped it. With ten lines of which the
    // run takes four, six are left; the fifth line is drawn on its own, and subspan(1) steps past
    // it to the last five.
    for (std::span<const LineInPlace> lines = waiting_; !lines.empty(); lines = lines.subspan(1)) {
        lines = lines.subspan(run_.DrawThinLines(lines));
        // Needed when the run took everything, since subspan(1) must not be applied to an empty
        // span.
        if (lines.empty()) break;
        if (const std::optional<TEntityRec> ent = DbGetEntity(drawing_, lines.front().addr)) DrawOnItsOwn(*ent);
    }
    waiting_.clear();
}

void AddedEntities::DrawOnItsOwn(const TEntityRec& ent) {
    // Lasts to the end of the function, so it covers both the short way and draw_ent.
    const Unrecorded quiet(drawing_);
    if (!run_.DrawThinLine(ent)) {
        pipe_.highlightStyle = false;  // as a pipe of its own would have it
        draw_ent({pipe_, DrawMode::Draw, pipe_.view.matrices.entity, StyledSink()}, ent, Listing::Listed);
    }
    MirrorToViews(ent, DrawMode::Draw, Listing::Listed);
}

void DrawWhileAdding(Drawing& drawing, FunctionRef<void(AddedEntities&)> work) {
    AddedEntities added(drawing);
    Screen* screen = drawing.Find<Screen>();
    // Batches belong to the screen's own output, so where the drawing goes elsewhere the work runs
    // without them. Both ways end with DrawWaiting, or the last lines added would never appear.
    if (!screen || drawing.Get<DefaultOutput>().target != &screen->Output()) {
        work(added);
        return added.DrawWaiting();
    }
    (void)screen->Output().InBatches([&] {
        work(added);
        added.DrawWaiting();
        return Break::None;
    });
}

void ent_draw_2d(const TEntityRec& ent, DrawMode mode) {
    DrawPipe pipe = pipe_draw(CurrentDrawing());
    pipe.view.projection = ProjectionKind::Plan;
    pipe.view.clip.on = pipe.endExtendOn = false;
    pipe.divisionFactor = 1;
    // draw_ent is called directly because DrawEntRec would pass the view's entity matrix and
    // mirror a listed entity.
    draw_ent({pipe, mode, Matrix{}, StyledSink()}, ent);
}

void DrawEntNoArrows(const TEntityRec& ent) {
    Drawing& drawing = CurrentDrawing();
    const Override nowhere(drawing.Vars().dims.target, GeneratedTarget::Nowhere);
    DrawPipe pipe = PipeWithStyledArcs(drawing);
    // The pipe has no output and the sink is a NullSink, so the drawers run in full but what they
    // produce goes nowhere.
    pipe.output = nullptr;
    NullSink sink;
    draw_ent({pipe, DrawMode::Unlisted, pipe.view.matrices.entity, sink}, ent);
}

void RefreshArchObjects(Drawing& drawing) {
    const ScopedDrawing current(drawing);
    const BusyCursor busy;
    wrterri(msg::RebuildingObjects, Repaint::Now);
    // The scratch drawing must have the current materials before the loop draws the first object.
    ReplaceMaterials(drawing, ObjectIndex(drawing).GetScratchDrawing());

    DrawPipe pipe = PipeWithStyledArcs(drawing);
    TModeRec search = mode_init(drawing);
    mode_lyr(search, Scan::LayersOn);
    mode_enttype(search, EntityKind::Wall, EntityKind::Door, EntityKind::Window);
    for (const TEntityRec& ent : Entities(search)) {
        if (const std::optional<std::uint64_t> kept = PictureOf(pipe).EraseListed(ent.addr)) {
            ForgetKept(drawing, *kept);  // drawn anew at once, and unrecorded
            // Must come before DrawEntRec, so that the object is worked out anew and not drawn
            // from what the index holds.
            ObjectIndex(drawing).InvalidateEntity(ent.addr);
        }
        DrawEntRec(pipe, ent, DrawMode::Draw);
    }
    wrterr("");
}

}  // namespace zk
