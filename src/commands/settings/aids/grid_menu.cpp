// The menu for the snap grid and the two visible grids of the current layer.
#include <fmt/format.h>

#include "base/function_ref.h"
#include "base/text/lines.h"
#include "base/units/angle_text.h"
#include "base/units/distance_text.h"
#include "commands/root/messages.h"
#include "commands/settings/aids/messages.h"
#include "commands/settings/states.h"
#include "display/grid.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_colour.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_point.h"
#include "geometry/angles.h"
#include "kernel/model/layers/layers.h"
#include "kernel/records/events.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

// Describes one grid by pointers to members, so the same spacing and colour code serves all three
// grids. The texts are kept beside them so that a prompt always speaks of the grid that it
// changes.
struct GridItem {
    Label label;
    Point LayerGrid::*spacing;
    int GridVars::*colour;  // null for the grid that cannot be seen
    Msg spacingIs, name, chooseSpacing;
};

constexpr GridItem SnapGrid{lbl::SnapGrid,      &LayerGrid::snapSpacing, nullptr,
                            msg::SnapSpacingIs, msg::OfSnapGrid,         msg::ChooseSnapSpacing};
constexpr GridItem Dots{lbl::DotGrid,      &LayerGrid::firstSpacing, &GridVars::dotColour,
                        msg::DotSpacingIs, msg::OfDotGrid,           msg::ChooseDotSpacing};
constexpr GridItem Crosses{lbl::CrossGrid,      &LayerGrid::secondSpacing, &GridVars::crossColour,
                           msg::CrossSpacingIs, msg::OfCrossGrid,          msg::ChooseCrossSpacing};

// Returns a copy, so the result does not follow later changes to the layer.
Point SpacingOf(const GridItem& item) { return CurrentLayerRec().grid.*item.spacing; }

std::string DistanceText(double distance) { return cvdisst(distance, CurrentVars().units.distance); }

// The order is essential: the erasing pass must run while the old settings still apply, or it
// would not match the marks on the screen. The change runs before this function returns, so
// callers may pass a temporary lambda that captures locals by reference.
void Redrawing(FunctionRef<void()> change) {
    DrawGrid(CurrentDrawing(), DrawMode::Erase);
    change();
    DrawGrid(CurrentDrawing(), DrawMode::Draw);
}

// The edit works on a copy of the current layer's record, and nothing is kept until lyr_put stores
// it. The event comes last, so listeners find the new settings in place.
void EditGrid(FunctionRef<void(LayerGrid&)> edit) {
    TLayerRec layer = CurrentLayerRec();
    edit(layer.grid);
    lyr_put(layer);
    Events().settingsChanged(CurrentDrawing());
}

// For changes that alter the visible grid. Settings that affect only the cursor, such as the snap
// switch and the angle divisions, go straight to EditGrid and cause no redraw.
void EditShownGrid(FunctionRef<void(LayerGrid&)> edit) {
    Redrawing([edit] { EditGrid(edit); });
}

void ToggleSnap() {
    EditGrid([](LayerGrid& grid) { grid.snapOn = !grid.snapOn; });
    // The layer is read again because EditGrid changed a copy and stored it; the report thus shows
    // what was stored.
    WrtReport(CurrentLayerRec().grid.snapOn ? msg::GridSnapOn : msg::GridSnapOff);
}

// The pointer to the member is captured by value, since the action runs long after this call has
// ended.
Action<> ToggleShown(bool LayerGrid::*shown) {
    return [shown] { EditShownGrid([shown](LayerGrid& grid) { grid.*shown = !(grid.*shown); }); };
}

void SetSpacing(const GridItem& item, double x, double y) {
    // Only X and Y are replaced. A spacing of {1, 1, 5} set to 2 and 3 becomes {2, 3, 5}.
    EditShownGrid([&](LayerGrid& grid) { grid.*item.spacing = {x, y, (grid.*item.spacing).z}; });
}

void SetAngleDivisions(int wanted) {
    constexpr int Most = 720, InsteadOfTooMany = 36;
    // 720 is still accepted, 1000 becomes 36, and 0 takes the default of a fresh LayerGrid, which
    // also keeps the division below from dividing by zero.
    const int divisions = wanted > Most ? InsteadOfTooMany : wanted == 0 ? LayerGrid{}.angleDivisions : wanted;
    EditGrid([divisions](LayerGrid& grid) { grid.angleDivisions = divisions; });
    // Tests the number that was typed, because divisions already holds the replacement. By now the
    // 36 is stored, and the error takes the place of the usual report. For an accepted 8, the
    // report gives a step of 45 degrees.
    if (wanted > Most) return wrterri(msg::TooManyAngleDivisions);
    WrtReport(GetMsg(msg::AngleStepIs) + cvangst(TwoPi / divisions, CurrentVars().units) + ".");
}

Next AskAngleDivisions() {
    // A stored 0 is offered as the default count, in line with how SetAngleDivisions treats a
    // typed 0.
    const int stored = CurrentLayerRec().grid.angleDivisions;
    return AskInteger(msg::AngleDivisionsPrompt, stored != 0 ? stored : LayerGrid{}.angleDivisions, 4,
                      SetAngleDivisions, Sign::Dropped);
}

// A grid looks the same after every quarter turn.
void SetGridAngle(double wanted) {
    // Quarter turns are taken off until at most 90 degrees remain: 100 becomes 10, and 90 stays
    // 90. Fuzz keeps a value that rounding has put just above 90 from jumping to almost 0.
    double turn = NormalizeAngle(wanted);
    while (turn > HalfPi + Fuzz) turn -= HalfPi;
    // An angle that comes out the same causes no store and no redraw.
    if (turn != CurrentLayerRec().grid.angle) EditShownGrid([turn](LayerGrid& grid) { grid.angle = turn; });
}

Next AskGridAngle() { return AskTurn(msg::GridAnglePrompt, CurrentLayerRec().grid.angle, SetGridAngle); }

void SetGridOrigin(Point origin) {
    // The whole loop is one change, so the grid is erased and drawn once, however many layers get
    // the origin.
    Redrawing([origin] {
        // Each layer is a copy, so a new origin counts only once lyr_put has stored it. Unless the
        // switch for all layers is on, every layer but the current one is skipped.
        for (TLayerRec layer : Layers()) {
            if (!CurrentVars().grid.originOnAllLayers && layer.addr != CurrentVars().layers.current) continue;
            layer.gridOrigin = origin;
            lyr_put(layer);
        }
    });
}

Next AskCrossSize() {
    // The size belongs to the current variables, not to a layer, so it is written directly instead
    // of through EditGrid. It still needs the redraw.
    const auto store = [](int size) { Redrawing([size] { CurrentVars().grid.crossSize = size; }); };
    return AskInteger(msg::CrossSizePrompt, CurrentVars().grid.crossSize, 3, store, Sign::Dropped);
}

// A small state machine: key handlers set step_, and the next Prompt shows the menu for it. The
// Spacing and Colour steps work on item_, so they are entered through GridKeys, which sets both
// fields together.
class GridSettingsState final : public Command {
    enum class Step { Main, GridToSpace, Spacing, GridToColour, Colour, Origin };

    Next Prompt() override {
        switch (step_) {
        case Step::Main: break;
        case Step::GridToSpace: return AskGridToSpace();
        case Step::Spacing: return AskSpacing();
        // The snap grid is left out because it has no colour member, and AskGridColour uses that
        // pointer without a test.
        case Step::GridToColour: return AskKey(GridKeys({&Dots, &Crosses}, Step::Colour), msg::ChooseGridToColour);
        case Step::Colour: return AskGridColour();
        case Step::Origin: return AskOrigin();
        }
        return AskPoint(MainKeys(), msg::ChooseGridSetting, {});
    }

    Action<> GoTo(Step step) {
        return [this, step] { step_ = step; };
    }

    Menu MainKeys() {
        // A copy is enough, as it only decides how the switches look; the handlers read the layer
        // again when they run.
        const LayerGrid grid = CurrentLayerRec().grid;
        return Menu(lbl::Grids)
            .Act(Key::F1, lbl::GridSnap, ToggleSnap, SwitchLook(grid.snapOn))
            .Act(Key::F2, lbl::ShowDots, ToggleShown(&LayerGrid::firstShown), SwitchLook(grid.firstShown))
            .Act(Key::F3, lbl::ShowCrosses, ToggleShown(&LayerGrid::secondShown), SwitchLook(grid.secondShown))
            .Act(Key::F5, lbl::GridSpacing, GoTo(Step::GridToSpace))
            .Act(Key::F7, lbl::GridColours, GoTo(Step::GridToColour))
            .Act(Key::F10, lbl::AngleDivisions, AskAngleDivisions)
            .Act(Key::ShiftF1, lbl::GridAngle, AskGridAngle)
            .Act(Key::ShiftF2, lbl::GridOrigin, GoTo(Step::Origin))
            .Toggle(Key::ShiftF4, lbl::FirstSpareGridSwitch, CurrentVars().grid.spareSwitches[0])
            .Toggle(Key::ShiftF5, lbl::SecondSpareGridSwitch, CurrentVars().grid.spareSwitches[1])
            .Exit();
    }

    // Keys are numbered from F1 in the order of the list: for spacing, F1 is the snap grid, F2 the
    // dots and F3 the crosses, while for colour F1 is the dots. The handlers keep the item
    // pointers, so the items must be constants that outlive the menu.
    Menu GridKeys(std::initializer_list<const GridItem*> items, Step then) {
        Menu keys(lbl::Grids);
        int number = 0;
        for (const GridItem* item : items) {
            keys.Act(FunctionKey(++number), item->label, [this, item, then] {
                item_ = item;
                step_ = then;
            });
        }
        return keys.Back(step_, Step::Main);
    }

    Next AskGridToSpace() {
        const auto items = {&SnapGrid, &Dots, &Crosses};
        std::string summary;
        for (const GridItem* item : items) {
            const Point spacing = SpacingOf(*item);
            // The pieces are joined without a separator; the gaps between grids come from the
            // texts themselves.
            summary +=
                fmt::format("{}{} x {}", GetMsg(item->spacingIs), DistanceText(spacing.x), DistanceText(spacing.y));
        }
        WrtReport(summary);
        return AskKey(GridKeys(items, Step::Spacing), msg::ChooseGridToSpace);
    }

    Next AskSpacing() {
        Menu keys(item_->label);
        int number = 0;
        for (const double preset : CurrentVars().lists.distances.Used()) {
            // A listed distance is used for both X and Y. The step does not change, so the same
            // menu can return with the new spacing in its report.
            keys.Act(FunctionKey(++number), KeyLabel{DistanceText(preset)},
                     [this, preset] { SetSpacing(*item_, preset, preset); });
        }
        keys.Act(Key::ShiftF9, lbl::CustomSpacing, [this] { return AskCustomSpacing(); })
            .Back(step_, Step::GridToSpace);

        const Point spacing = SpacingOf(*item_);
        WrtReport(GetMsg(item_->name) + GetMsg(msg::HasXSpacing) + DistanceText(spacing.x) + GetMsg(msg::HasYSpacing) +
                  DistanceText(spacing.y) + ".");
        return AskKey(keys, item_->chooseSpacing);
    }

    Next AskCustomSpacing() {
        // X is only carried along in the lambda, by value, and offered as the default for Y. The
        // grid changes once Y is accepted, so giving up between the two prompts leaves the old
        // spacing whole.
        const auto askY = [this](double x) {
            const auto store = [this, x](double y) {
                SetSpacing(*item_, x, y);
                step_ = Step::GridToSpace;
            };
            return AskDistance(msg::GridYSpacingPrompt, x, store, Sign::Dropped);
        };
        return AskDistance(msg::GridXSpacingPrompt, SpacingOf(*item_).x, askY, Sign::Dropped);
    }

    Next AskGridColour() {
        // Refers to the variable itself, so the handler below can keep the reference after this
        // method has returned. item_ must be a grid with a colour here.
        int& colour = CurrentVars().grid.*item_->colour;
        Menu keys(lbl::GridColours);
        AddColourKeys(keys, [this, &colour](int chosen) {
            // Capturing by reference is fine here because Redrawing calls the lambda at once.
            Redrawing([&] { colour = chosen; });
            step_ = Step::GridToColour;
        });
        if (item_ == &Crosses) keys.Act(Key::ShiftF8, lbl::CrossSize, AskCrossSize);
        WrtReport(ColourSentence(colour));
        return AskKey(keys.Back(step_, Step::GridToColour), msg::ChooseGridColour);
    }

    Next AskOrigin() {
        Menu keys(lbl::GridOrigin);
        keys.Toggle(Key::F1, lbl::OriginOnAllLayers, CurrentVars().grid.originOnAllLayers, msg::GridOriginOnAllLayers,
                    msg::GridOriginOnThisLayer)
            .Back(step_, Step::Main);
        // Storing an origin leaves step_ alone, so the prompt stays on this step until the user
        // goes back.
        return AskPoint(keys, msg::EnterGridOrigin, SetGridOrigin, InPlan);
    }

    Step step_ = Step::Main;
    // Starts on a real item, so the pointer is never null.
    const GridItem* item_ = &SnapGrid;
};

}  // namespace

void RegisterGridMenu() { RegisterState<GridSettingsState>(StateId::Grids); }

}  // namespace zk
