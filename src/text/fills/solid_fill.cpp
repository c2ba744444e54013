// The fill tool: puts the current fill on selected closed entities or on outlines drawn for it, or takes fills off.
#include "base/scoped.h"
#include "base/text/lines.h"
#include "display/busy_cursor.h"
#include "display/redraw_affected.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/polyline/ask_polyline.h"
#include "engine/prompts/ask_key.h"
#include "engine/selection/ask_selection.h"
#include "kernel/model/fills/fill.h"
#include "kernel/vars/drawing_vars.h"
#include "text/fills/messages.h"
#include "text/fills/states.h"
#include "text/hatch/drawn_outline.h"
#include "text/hatch/messages.h"
#include "text/ui/fill_dialog.h"

namespace zk {
namespace {

// What can hold a fill.
constexpr KindSet FillableKinds{EntityKind::Circle,  EntityKind::Arc,  EntityKind::Ellipse,
                                EntityKind::Polygon, EntityKind::Slab, EntityKind::Polyline};

TDrawingVars& Vars() { return CurrentDrawing().Vars(); }
bool& NewFillsKeepOutline() { return Vars().hatch.boundaryVisible; }

// The title follows the kind of the current fill, so it can change after the settings have been
// edited.
Label FillTitle() { return CurrentFill(CurrentDrawing()).isImage ? lbl::ImageFillTitle : lbl::SolidFillTitle; }

// Prompt asks according to step_: selecting entities, drawing outlines, or switching the outline
// of new fills. Both other steps lead back to Select. The fill is read from the drawing each time
// it is applied, so edited settings hold from the next entity on.
class SolidFillState final : public Command {
    enum class Step { Select, Draw, Outline };

    Next Prompt() override {
        switch (step_) {
        case Step::Select: return AskEntities();
        case Step::Draw: return AskOutline();
        case Step::Outline: return AskOutlineSwitch();
        }
        return Next::Return();
    }

    Next AskEntities() {
        Menu menu(FillTitle());
        // Drawing, the outline switch and the settings concern new fills, and their keys are left
        // out while fills are being removed.
        if (!removing_) {
            menu.Act(Key::F8, lbl::DrawBoundary, [this] { step_ = Step::Draw; });
            menu.Act(Key::F10, lbl::FillOutline, [this] { step_ = Step::Outline; });
            menu.Act(Key::ShiftF1, lbl::FillSettings, [] { EditSettings(); });
        }
        menu.Toggle(Key::ShiftF7, lbl::RemoveFills, removing_);
        menu.Exit();
        return AskSelection(menu, msg::SelectToFill, [this](const Selection& picked) { Fill(picked); },
                            {.pickKinds = FillableKinds});
    }

    void Fill(const TModeRec& picked) {
        const BusyCursor busy;
        TModeRec mode = picked;
        // Narrows the selection itself, in addition to what may be picked, so that FillSelection
        // is handed no other kinds.
        mode.kinds = FillableKinds;
        if (removing_) {
            // No attribute means that the fill is taken off.
            FillSelection(mode, std::nullopt);
        } else {
            FillSelection(mode, CurrentFillAttribute(CurrentDrawing()));
        }
    }

    static void EditSettings() {
        Drawing& drawing = CurrentDrawing();
        // The dialog works on a copy, so cancelling it, or closing it without a change, leaves the
        // current fill and the saved defaults alone.
        TFillRec edited = CurrentFill(drawing);
        if (!ShowFillDialog(edited) || edited == CurrentFill(drawing)) return;
        // Must come before the saving, which is given the drawing and not the edited record.
        CurrentFill(drawing) = edited;
        SaveFillDefaults(drawing);
    }

    // Drawing outlines, each of which is filled as it is finished.

    Next AskOutline() {
        Menu menu(FillTitle());
        menu.Toggle(Key::ShiftF9, lbl::ShowOutline, Vars().hatch.showOutline, msg::HatchOutlineShown,
                    msg::HatchOutlineHidden);
        menu.Back(step_, Step::Select);
        polyline_.closed = true;
        // Set again at every prompt, because the key above may have changed the switch since the
        // last one.
        polyline_.options.show = Vars().hatch.showOutline;
        return AskPolyline(menu, polyline_, [this](const VertexList& vertices) { FillOutline(vertices); });
    }

    static void FillOutline(const VertexList& vertices) {
        std::optional<TEntityRec> drawn = AddDrawnOutline(vertices);
        // AddDrawnOutline stores the polyline without drawing it, so this redraw is what shows it,
        // with its fill. When the outline was refused there is nothing to fill.
        if (drawn) SetEntityFill(*drawn, CurrentFillAttribute(CurrentDrawing()), {.drawAfter = Redraw::Yes});
    }

    // Whether new fills keep their outline.

    Next AskOutlineSwitch() {
        Menu menu(FillTitle());
        // Each key sets one value and does not flip it, so pressing the same key twice changes
        // nothing.
        menu.Act(
            Key::F5, lbl::HatchBoundaryOn, [] { NewFillsKeepOutline() = true; }, SwitchLook(NewFillsKeepOutline()));
        menu.Act(
            Key::F6, lbl::HatchBoundaryOff, [] { NewFillsKeepOutline() = false; }, SwitchLook(!NewFillsKeepOutline()));
        menu.Back(step_, Step::Select);
        // Reported at every prompt, which makes the line show the choice just made.
        WrtReport(GetMsg(msg::FillOutlineIs) +
                  GetMsg(NewFillsKeepOutline() ? msg::BoundaryIsShown : msg::BoundaryIsHidden));
        return AskKey(menu);
    }

    Step step_ = Step::Select;
    bool removing_ = false;
    // Kept between prompts. The outline is closed in AskOutline, since a fill needs an area.
    TPlinArgs polyline_{.prompt = GetMsg(msg::TheAreaToFill), .options = {.runsQuickCommands = true}};
    // Fills and images show while they are made, whatever the drawing says.
    SwitchShownWhile fillsShown_{Vars().display.fills, true, MayShowFill};
    SwitchShownWhile imagesShown_{Vars().display.images, true, MayShowFill};
};

}  // namespace

void RegisterSolidFill() { RegisterState<SolidFillState>(StateId::SolidFill); }

}  // namespace zk
