// The hidden-line command: the view, tile by tile, as the lines that no face covers, handed to the view image.
#include "view3d/hide/hide_command.h"

#include <functional>
#include <vector>
#include "base/text/lines.h"
#include "display/hidden/collect_faces.h"
#include "display/hidden/messages.h"
#include "display/hidden/remove_hidden.h"
#include "engine/command.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_key.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/search/search.h"
#include "kernel/model/views/view.h"
#include "kernel/model/views/view_limits.h"
#include "kernel/records/hooks.h"
#include "kernel/store/store.h"
#include "kernel/vars/drawing_vars.h"
#include "view3d/hide/messages.h"
#include "view3d/hide/view_image.h"

namespace zk {
namespace {

// The entities that the caller names, or those of every layer that is on.
TModeRec HiddenMode(Drawing& drawing, const TModeRec* only) {
    if (only) return *only;
    TModeRec mode = mode_init(drawing);
    mode_lyr(mode, Scan::LayersOn);
    return mode;
}

int EntitiesShown(Drawing& drawing, TModeRec mode) {
    const Seen seen = SeenThrough(drawing.Vars().view.projection);
    int count = 0;
    for (const TEntityRec& ent : Entities(std::move(mode))) count += EntLayerShown(drawing, ent, seen);
    return count;
}

void ReportHidden(const HiddenLines& result) {
    switch (result.outcome) {
    case HideOutcome::Done:
        if (result.lines == 0) wrterri(msg::NothingToHide);
        return;
    case HideOutcome::Interrupted: return wrterri(msg::HideInterrupted);
    case HideOutcome::StoreFull: return wrterri(msg::HideStoreFull);
    }
}

// The user sees the view without its hidden lines while choosing where the lines go.
Next PlaceImage(Drawing& drawing, lgl_addr layer, std::function<void(bool kept)> placed = {}) {
    ShowImageInView(drawing, layer);
    return Ask(StateId::SaveImage, SaveImageArgs{.makeImage = false, .layer = layer}, [placed](SaveImageArgs& answer) {
        if (placed) placed(answer.kept);
        return Next::Return();
    });
}

// Making the lines and choosing where they go are one step to undo. Lines that the drawing does not keep, because the
// user only looked at them or sent them elsewhere, go again with every trace of them: no step to undo, no change to
// save, and no page more in the drawing's file.
class LookingStep {
public:
    explicit LookingStep(Drawing& drawing) : drawing_(drawing), untouched_(drawing.Store().WorkChanges()) {
        step_.emplace(drawing);
    }
    LookingStep(const LookingStep&) = delete;
    LookingStep& operator=(const LookingStep&) = delete;
    ~LookingStep() {
        if (!step_) return;
        step_.reset();
        TDrawingStore& store = drawing_.Store();
        store.GiveBackEmptyPages();
        store.TookBackChangesSince(untouched_);
    }

    void Keep() {
        step_->Commit();
        step_.reset();
    }

private:
    Drawing& drawing_;
    std::uint64_t untouched_;  // the store's changes before the lines were made
    std::optional<Transaction> step_;
};

class HideState final : public Command {
    Next Prompt() override {
        HideVars& settings = CurrentDrawing().Vars().hide;
        const Menu menu =
            Menu(lbl::HiddenLines)
                .Act(Key::F1, lbl::RemoveHidden, [this] { return Hide(); })
                .Toggle(Key::F2, lbl::HideInTiles, settings.tiled, msg::HideTilesOn, msg::HideTilesOff)
                .Toggle(Key::F3, lbl::HideClipToWindow, settings.clipToWindow, msg::HideClipOn, msg::HideClipOff)
                .Exit();
        return AskKey(menu, msg::ChooseHide);
    }

    // The lines go to the view image, after which the command ends; an abort takes them back whole.
    std::optional<Next> Hide() {
        Drawing& drawing = CurrentDrawing();
        step_.emplace(drawing);
        const auto layer = NewImageLayer(drawing);
        if (!layer) {
            step_.reset();
            return std::nullopt;
        }
        ReportHidden(HideView(drawing, *layer));
        return PlaceImage(drawing, *layer, [this](bool kept) {
            if (kept) step_->Keep();
            step_.reset();
        });
    }

    std::optional<LookingStep> step_;
};

// The hidden lines of a selection, for a caller that gives the mode.
class HideModeState final : public State {
public:
    explicit HideModeState(HideModeArgs& args) : args_(args) {}

private:
    Next Enter() override {
        args_.done = false;
        Drawing& drawing = CurrentDrawing();
        if (!args_.layer) step_.emplace(drawing);
        const std::optional<lgl_addr> layer = args_.layer ? std::optional(args_.layer) : NewImageLayer(drawing);
        if (!layer) return Next::Return();
        const HiddenLines result = HideView(drawing, *layer, args_.quiet, &args_.mode);
        ReportHidden(result);
        args_.done = result.outcome == HideOutcome::Done;
        if (args_.layer) return Next::Return();
        return PlaceImage(drawing, *layer, [this](bool kept) {
            if (kept) step_->Keep();
            step_.reset();
        });
    }

    Next Resume() override { return Next::Return(); }

    HideModeArgs& args_;
    std::optional<LookingStep> step_;  // for lines that the user places
};

}  // namespace

HiddenLines HideView(Drawing& drawing, lgl_addr layer, bool quiet, const TModeRec* only) {
    const BusyCursor busy;
    const HideVars& settings = drawing.Vars().hide;
    const Box window = CurrentView(drawing).window;
    HideRunOptions options{.quiet = quiet, .total = quiet ? 0 : EntitiesShown(drawing, HiddenMode(drawing, only))};
    if (!quiet) WrtReport(msg::HidingLines);
    HiddenLines result;
    HideStore store;
    const int columns = settings.tiled ? std::max(settings.tilesX, 1) : 1;
    const int rows = settings.tiled ? std::max(settings.tilesY, 1) : 1;
    // The lines go into the drawing once every tile is done: put in after a tile, they were part of the model that the
    // tiles after it saw.
    struct Found {
        Segment line;
        TEntityStyleRec style;
    };
    std::vector<Found> found;
    for (int column = 0; column < columns && result.outcome == HideOutcome::Done; ++column) {
        for (int row = 0; row < rows && result.outcome == HideOutcome::Done; ++row) {
            const HideTile tile{column, row, column * rows + row + 1};
            result.outcome = entitiesTo3DPolygons(drawing, HiddenMode(drawing, only), tile, store, options);
            // What a tile holds before it is stopped is kept, as far as it goes.
            const bool cut = settings.tiled || settings.clipToWindow;
            const auto shown = TileWindow(window, settings, column, row);
            for (const VisibleLine& line : RemoveHiddenLines(store, cut ? std::optional(shown) : std::nullopt)) {
                found.push_back({{line.from, line.to}, store.Source(line.source).style});
            }
        }
    }
    for (const Found& line : found) {
        TEntityRec ent = DbInitEntity(drawing, EntityKind::Line);
        ent.line = {line.line.from, line.line.to};
        if (!AddEntityToLayer(drawing, ent, line.style, layer)) {
            result.outcome = HideOutcome::StoreFull;
            break;
        }
        ++result.lines;
    }
    // The progress has nothing more to say; what went wrong, the caller says.
    if (!quiet) WrtReport("");
    return result;
}

void RegisterHide() {
    RegisterState<HideState>(StateId::Hide);
    RegisterState<HideModeState, HideModeArgs>(StateId::HideSelection);
}

}  // namespace zk
