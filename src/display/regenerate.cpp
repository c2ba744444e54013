#include "display/regenerate.h"

#include "base/scoped.h"
#include "base/text/lines.h"
#include "display/box_outline.h"
#include "display/dispatch/draw_ent.h"
#include "display/grid.h"
#include "display/hooks.h"
#include "display/light_markers.h"
#include "display/listing_ahead.h"
#include "display/messages.h"
#include "display/output/picture_sink.h"
#include "display/output/screen_output.h"
#include "display/screen.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/lights/drawing_lights.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/objects/relink.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/views/view_limits.h"
#include "kernel/records/hooks.h"
#include "kernel/store/entity_fields.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

void CallIfSet(const auto& hook, auto&... arguments) {
    if (hook) hook(arguments...);
}

bool BatchPlotRunning() { return TheDisplayHooks().batchPlotRunning && TheDisplayHooks().batchPlotRunning(); }

// Null while the drawing's pipes lead somewhere else.
Screen* TargetScreen(Drawing& drawing) {
    const OutputTarget* target = drawing.Get<DefaultOutput>().target;
    if (!target) return &ScreenOf(drawing);
    Screen* screen = drawing.Find<Screen>();
    return screen && target == &screen->Output() ? screen : nullptr;
}

void ReadLightSwitch(Drawing& drawing) { drawing.Vars().display.lights = LightMarkersShown(drawing); }

// The current layer is drawn even while it is off, unless it keeps its place among the others.
std::vector<TLayerRec> LayersToDraw(Drawing& drawing) {
    const CurrentLayerOrder order = drawing.Vars().display.currentLayerOrder;
    const bool apart = order == CurrentLayerOrder::First || order == CurrentLayerOrder::Last;
    std::vector<TLayerRec> layers;
    std::optional<TLayerRec> current;
    for (const TLayerRec& layer : Layers(drawing)) {
        if (!LayerShownInViews(drawing, layer)) continue;
        if (apart && layer.addr == drawing.Vars().layers.current) {
            current = layer;
        } else if (layer.on) {
            layers.push_back(layer);
        }
    }
    if (current) layers.insert(order == CurrentLayerOrder::First ? layers.begin() : layers.end(), *current);
    return layers;
}

// Whether what the list took since it was complete ends the walk of the layers, in the order of its slots, as what a
// command adds does: at the end of the last layer that is drawn.
bool ListedSinceEndsTheWalk(Drawing& drawing, const ZKDispList& list, const std::vector<TLayerRec>& layers) {
    if (layers.empty()) return false;
    std::optional<TEntityRec> previous;
    for (std::uint32_t slot = list.SlotsInDrawingOrder(); slot < list.SlotCount(); ++slot) {
        const std::optional<ListedEntity> listed = list.InSlot(slot);
        if (!listed) continue;
        if (previous && previous->next != listed->addr) return false;
        previous = DbGetEntity(drawing, listed->addr);
        if (!previous || previous->layer != layers.back().addr) return false;
    }
    return !previous || !previous->next;
}

// Whether each entity listed again in a slot that it had lies between its neighbours on its layer in the list as well.
// An undo shows thousands again, and the links are read alone, from the first block of each.
bool FilledAgainKeepTheirPlaces(Drawing& drawing, const ZKDispList& list) {
    TDrawingStore& store = drawing.Store();
    for (const std::uint32_t slot : list.SlotsFilledAgain()) {
        const std::optional<ListedEntity> listed = list.InSlot(slot);
        if (!listed) continue;
        if (!store.IsAllocated(listed->addr)) return false;
        const stored::Links links = stored::GetLinks(store, listed->addr);
        for (const auto& [neighbour, after] : {std::pair{links.prev, false}, std::pair{links.next, true}}) {
            if (!neighbour) continue;
            const std::optional<std::uint32_t> beside = list.ListedSlotOf(neighbour);
            if (!beside || (*beside > slot) != after) return false;
        }
    }
    return true;
}

// Where each entity that the list took since it was in the order of the walk of the layers comes in that walk: after
// the nearest entity before it there that the list holds, found back along its layer's chain and then from the end of
// each layer drawn before it. None where one lies on no layer that is drawn, or that entity lies too far back.
std::optional<std::vector<ZKDispList::Placement>> PlacesInTheWalk(Drawing& drawing, const ZKDispList& list,
                                                                  const std::vector<TLayerRec>& layers) {
    // Past this many entities that the list does not hold, the walk of the layers costs less.
    constexpr int MostStepsBack = 64;
    TDrawingStore& store = drawing.Store();
    std::vector<std::uint32_t> moved;
    for (std::uint32_t slot = list.SlotsInDrawingOrder(); slot < list.SlotCount(); ++slot) moved.push_back(slot);
    moved.insert(moved.end(), list.SlotsFilledAgain().begin(), list.SlotsFilledAgain().end());
    std::ranges::sort(moved);
    moved.erase(std::ranges::unique(moved).begin(), moved.end());
    std::vector<ZKDispList::Placement> placements;
    for (const std::uint32_t slot : moved) {
        const std::optional<ListedEntity> listed = list.InSlot(slot);
        if (!listed) continue;
        if (!store.IsAllocated(listed->addr)) return std::nullopt;
        const lgl_addr layer = stored::Layer.Get(store, listed->addr);
        auto drawn = std::ranges::find(layers, layer, &TLayerRec::addr);
        if (drawn == layers.end()) return std::nullopt;
        lgl_addr before = stored::GetLinks(store, listed->addr).prev;
        std::optional<std::uint32_t> after;
        for (int step = 0;; ++step) {
            if (step == MostStepsBack) return std::nullopt;
            while (!before && drawn != layers.begin()) before = (--drawn)->entities.last;
            if (!before) break;
            if ((after = list.ListedSlotOf(before))) break;
            before = stored::GetLinks(store, before).prev;
        }
        placements.push_back({slot, after});
    }
    return placements;
}

// An undo puts an erased entity back where it stood among the others of its layer, and a command may add one to a
// layer that others are drawn after, but what the list then lists of either comes at the end: the list is put in the
// order of the walk, so that where it crosses those after it, they are painted over it, as a regeneration paints them.
void PutListInDrawingOrder(Drawing& drawing, ScreenOutput& output) {
    ZKDispList& list = DisplayListOf(drawing);
    if (list.IsInDrawingOrder()) return;
    const std::vector<TLayerRec> layers = LayersToDraw(drawing);
    if (ListedSinceEndsTheWalk(drawing, list, layers) && FilledAgainKeepTheirPlaces(drawing, list))
        return list.MarkInDrawingOrder();
    if (const auto placements = PlacesInTheWalk(drawing, list, layers)) {
        if (const std::optional<PlanBox> misplaced = list.PlaceInDrawingOrder(*placements))
            return output.AddDamage(*misplaced);
    }
    std::vector<lgl_addr> walked;
    walked.reserve(list.SlotCount());
    TModeRec search = mode_init(drawing);
    for (const TLayerRec& layer : layers) {
        mode_1lyr(search, layer.addr);
        for (const TEntityRec& ent : EntitiesToLookAt(search)) walked.push_back(ent.addr);
    }
    output.AddDamage(list.PutInDrawingOrder(walked));
}

// A regeneration draws the grid over every entity: where a command or an undo has painted one since, its marks are
// drawn over it again.
void RepairGridOverdrawn(Drawing& drawing, Screen& screen) {
    const std::optional<DeviceRect> overdrawn = screen.Output().TakeOverdrawn();
    if (!overdrawn) return;
    const Redirection redirection(drawing, screen.Output());
    const Confinement confinement(screen.EditPicture(), *overdrawn);
    const DeviceMapping& mapping = screen.Output().Mapping();
    const Point low = mapping.DeviceToWorld({double(overdrawn->left), double(overdrawn->bottom)});
    const Point high = mapping.DeviceToWorld({double(overdrawn->right), double(overdrawn->top)});
    RepairGrid(drawing, Box::Around({low, high}));
}

// While one lives, the objects on the layers may have been worked out ahead of the walk that builds them.
class ObjectsBuiltAhead : Pinned {
public:
    ObjectsBuiltAhead(Drawing& drawing, const std::vector<TLayerRec>& layers) : drawing_(drawing) {
        if (!TheDisplayHooks().buildAhead) return;
        std::vector<lgl_addr> addresses;
        addresses.reserve(layers.size());
        for (const TLayerRec& layer : layers) addresses.push_back(layer.addr);
        TheDisplayHooks().buildAhead(drawing, addresses);
    }
    ~ObjectsBuiltAhead() { CallIfSet(TheDisplayHooks().dropAhead, drawing_); }

private:
    Drawing& drawing_;
};

void DrawAsSelected(DrawPipe& pipe, const TEntityRec& ent, DrawMode mode, Listing listing) {
    pipe.highlightStyle = ssMember(SelectionSet::Highlight, ent);
    draw_ent({pipe, mode, pipe.view.matrices.entity, StyledSink()}, ent, listing);
}

// What DrawModeEntities does, with the objects that it meets listed from what was recorded ahead, where it was.
Break DrawEntities(DrawPipe& pipe, const TModeRec& search, DrawMode mode, Listing listing, ObjectsListedAhead* ahead) {
    const Override noPolling(pipe.pollBreak, false);
    const Override counting(pipe.countBreaks, true);
    const Override highlight(pipe.highlightStyle, false);
    TopLevelRun run(pipe, mode, listing);
    if (!run.TakesShortWay()) {
        for (const TEntityRec& ent : EntitiesToLookAt(search)) {
            if (pipe.Stopped()) break;
            DrawAsSelected(pipe, ent, mode, listing);
        }
        return pipe.breakCode;
    }

    LineRunWalk walk(search);
    TEntityRec whole;  // of a line in a run that takes the general way, read over the last
    while (!pipe.Stopped()) {
        // A run ends at its length as well as at an entity that is no line, so the runs are taken until none comes:
        // the entity after a full run, read whole, would cost many lines' worth and break the painting of the runs.
        for (std::span<const LineInPlace> lines; !(lines = walk.Lines()).empty();) {
            while (!lines.empty()) {
                lines = lines.subspan(run.DrawThinLines(lines));
                if (pipe.Stopped()) return pipe.breakCode;
                if (lines.empty()) break;
                if (DbGetEntityOver(*search.drawing, lines.front().addr, whole))
                    DrawAsSelected(pipe, whole, mode, listing);
                lines = lines.subspan(1);
            }
        }
        const TEntityRec* ent = walk.Entity();
        if (!ent) break;
        if (!run.DrawThinLine(*ent) && !(ahead && ahead->List(pipe, *ent))) DrawAsSelected(pipe, *ent, mode, listing);
    }
    return pipe.breakCode;
}

// The End key gives up one layer, and any other input all the rest.
Break DrawLayers(Drawing& drawing, bool showLayers) {
    DrawPipe pipe = pipe_drawnotrack(drawing);
    TModeRec search = mode_init(drawing);
    Break outcome = Break::None;
    const std::vector<TLayerRec> layers = LayersToDraw(drawing);
    // Whether every object has built its plan, which the listing asks, is told before the shape threads begin to build
    // any beside the walk.
    ObjectsListedAhead listedAhead(drawing, pipe, DrawMode::Draw, Listing::Listed);
    const ObjectsBuiltAhead ahead(drawing, layers);
    for (const TLayerRec& layer : layers) {
        if (showLayers) CallIfSet(TheDisplayHooks().showLayer, layer);
        mode_1lyr(search, layer.addr);
        pipe.breakCode = Break::None;
        if (DrawEntities(pipe, search, DrawMode::Draw, Listing::Listed, &listedAhead) == Break::None)
            pipe.breakCode = BreakRequested();
        if (!pipe.Stopped()) continue;

        outcome = pipe.breakCode;
        wrterri(outcome == Break::EndKey ? msg::LayerSkipped : msg::DrawingInterrupted);
        if (outcome == Break::Interrupt) break;
    }
    const TLayerRec current = CurrentLayerRec(drawing);
    if (showLayers) CallIfSet(TheDisplayHooks().showLayer, current);
    ForgetLayerLimits(drawing);
    return outcome;
}

Break ReplayList(Drawing& drawing, ScreenOutput& output) {
    DrawPipe pipe = pipe_drawnotrack(drawing);
    pipe.pollBreak = false;
    output.CompleteTexts([&](lgl_addr address) {
        if (const auto text = DbGetEntity(drawing, address))
            DrawAsSelected(pipe, *text, DrawMode::Draw, Listing::Listed);
    });
    return output.DispListReplay();
}

// What an interrupted drawing said of the view no longer holds once the view is whole; anything else stays.
void ForgetIncompleteView() {
    const std::string shown = GetErrLineText();
    if (shown.empty()) return;
    for (const Msg said : {msg::DrawingInterrupted, msg::LayerSkipped}) {
        if (shown == GetMsgText(said)) wrterr("");
    }
}

Break DrawOnScreen(Drawing& drawing, Screen& screen, bool showLayers) {
    const bool skipLayers = std::exchange(screen.skipNextRegen, false);
    screen.RecalcViewWindow();
    screen.ClearMarks();

    ZKDispList& list = DisplayListOf(drawing);
    list.Configure(drawing.Vars().display);
    const View view = CurrentView(drawing);
    if (!list.IsCompleteFor(view) || list.IsSparse() || list.IsEmpty()) {
        list.Clear();
    } else if (list.KeepsOnlyExtents()) {
        list.ClearForRedraw();  // every entity is drawn into it anew, and would be listed twice
    }
    if (list.IsComplete() && list.IsFull()) {
        const Break outcome = ReplayList(drawing, screen.Output());
        if (outcome == Break::None) ForgetIncompleteView();
        return outcome;
    }
    if (skipLayers) return Break::None;

    const Break outcome = screen.Output().InBatches([&] { return DrawLayers(drawing, showLayers); });
    if (outcome == Break::None) ForgetIncompleteView();
    if (outcome == Break::None && !list.suspended) list.MarkComplete(view);
    return outcome;
}

void DrawClipCube(Drawing& drawing, bool asDrag) {
    const ClipCube cube = CurrentView(drawing).clip;
    if (!cube.on || !ClipSwitch(ClipSetting::Display)) return;
    DrawBoxOutline(asDrag ? pipe_initdrag(drawing, 0) : pipe_drawnotrack(drawing), cube, DrawMode::Draw);
}

void DrawLamps(Drawing& drawing) {
    if (drawing.Vars().display.lights) DrawLightMarkers(drawing, pipe_drawnotrack(drawing), DrawMode::Draw);
}

void UpdatePaneSplit(Drawing& drawing) {
    Screen& screen = ScreenOf(drawing);
    if (screen.TemplateArea()) CallIfSet(TheDisplayHooks().drawTemplatePane, drawing);
    screen.RecalcViewWindow();
}

}  // namespace

void RegenView(Drawing& drawing, RegenOptions options) {
    if (BatchPlotRunning()) return;
    const ScopedDrawing current(drawing);
    const Unrecorded pause(drawing);
    ReadLightSwitch(drawing);

    Screen* screen = TargetScreen(drawing);
    const Break outcome =
        screen ? DrawOnScreen(drawing, *screen, options.showLayers) : DrawLayers(drawing, options.showLayers);
    if (outcome != Break::Interrupt && !(screen && screen->panning)) {
        DrawGrid(drawing, DrawMode::Draw);
        if (screen) screen->Output().TakeOverdrawn();
    }
    if (outcome == Break::None) DrawClipCube(drawing, options.outlineAsDrag);
    if (outcome == Break::None) DrawLamps(drawing);
    if (screen) screen->regenerated();
}

void ClearAndRegen(Drawing& drawing, RegenOptions options) {
    if (BatchPlotRunning()) return;
    if (Screen* screen = TargetScreen(drawing)) screen->ClearViewArea();
    RegenView(drawing, options);
}

void RedrawAll(Drawing& drawing) {
    DisplayListOf(drawing).Clear();
    ForgetLayerLimits(drawing);
    ClearAndRegen(drawing);
}

void RegenerateAndRedraw(Drawing& drawing) {
    RegenerateAndRedraw(drawing, [&] { RedrawAll(drawing); });
}

void RegenerateAndRedraw(Drawing& drawing, FunctionRef<void()> drawAfresh) {
    const Unrecorded pause(drawing);
    {
        const BusyCursor busy;
        DisplayListOf(drawing).Clear();
        ObjectIndex(drawing).Invalidate();
        RelinkDrawingSmartEntities(drawing);
    }
    ForgetLayerLimits(drawing);
    drawAfresh();
}

void RepairPicture(Drawing& drawing) {
    Screen* screen = drawing.Find<Screen>();
    if (screen && ListCanRepair(drawing)) PutListInDrawingOrder(drawing, screen->Output());
    if (screen) RepairGridOverdrawn(drawing, *screen);
    const std::optional<DeviceRect> damage = screen ? screen->Output().TakeDamage() : std::nullopt;
    const bool owed = screen && screen->Output().TakeOwedPixels();
    if (!damage || !ListCanRepair(drawing)) {
        // What an erase left on the picture goes, if not from the list then with everything else.
        if (damage && owed) ClearAndRegen(drawing);
        return;
    }

    const ScopedDrawing current(drawing);
    const Unrecorded pause(drawing);
    const Redirection redirection(drawing, screen->Output());
    const Confinement confinement(screen->EditPicture(), *damage);
    DrawPipe pipe = pipe_drawnotrack(drawing);
    pipe.pollBreak = false;
    const auto drawAfresh = [&](lgl_addr address) {
        if (const auto ent = DbGetEntity(drawing, address))
            DrawAsSelected(pipe, *ent, DrawMode::Draw, Listing::Unlisted);
    };
    RepairGrid(drawing, screen->Output().Repaint(*damage, drawAfresh).ToBox());
    DrawClipCube(drawing, false);
    DrawLamps(drawing);
}

bool ListCanRepair(Drawing& drawing) {
    const ZKDispList& list = DisplayListOf(drawing);
    return !list.suspended && list.IsCompleteFor(CurrentView(drawing));
}

Break DrawModeEntities(DrawPipe& pipe, const TModeRec& search, DrawMode mode, Listing listing) {
    return DrawEntities(pipe, search, mode, listing, nullptr);
}

void UpdateDisplay(Drawing& drawing, int flags, RecordUndo record) {
    if (record == RecordUndo::Yes) drawing.Journal().RecordLayoutRedraw(flags);
    if (flags & UpdatePanes) UpdatePaneSplit(drawing);
    if (flags & UpdateMultiViews) CallIfSet(TheDisplayHooks().repaintMultiViews);
    if (flags & UpdateView) {
        if (flags & UpdateScaleField) CallIfSet(TheDisplayHooks().showScale, drawing);
        ClearAndRegen(drawing);
    }
    if (flags & UpdateList) RedrawAll(drawing);
}

}  // namespace zk
