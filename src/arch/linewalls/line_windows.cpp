/*
 * Asks for two points and a side, has the wall cut where the window goes, and draws the window's
 * lines between its sill and head. Prompt runs the steps in order; at the third point Place either
 * asks the CutOpening state for the wall's faces or assumes a wall about the points, and both ways
 * end in Draw, which turns a WindowPlan into line entities. The settings live in the current
 * drawing's vars, which the keys can change between points. Place moves z.base and z.height to the
 * opening, so Prompt sets them back before the next first point.
 */
#include "arch/linewalls/line_windows.h"

#include "arch/linewalls/cut_opening.h"
#include "arch/linewalls/messages.h"
#include "arch/linewalls/opening_keys.h"
#include "arch/linewalls/window_lines.h"
#include "arch/openings/messages.h"
#include "arch/openings/wall_layer.h"
#include "arch/walls/messages.h"
#include "base/scoped.h"
#include "base/text/lines.h"
#include "base/units/distance_text.h"
#include "display/draw_entity.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

// Both heights are reported as they are set, measured from the base, not as the z values that Draw
// works out.
void WriteWindowHeights() {
    const WindowVars& windows = CurrentVars().windows;
    WrtReport(GetMsg(msg::WindowSillIs) + DistanceText(windows.sillHeight) + GetMsg(msg::WindowHeadIs) +
              DistanceText(windows.headHeight));
}

// The members are filled by position: the label, then on and off texts in pairs. Swapped messages
// would still compile, as they share one type.
constexpr LineOpeningWords Words{lbl::OpeningByJambs,      msg::WindowByEdgesOn, msg::WindowByEdgesOff,
                                 msg::WindowInWallOn,      msg::WindowInWallOff, msg::WindowJambsInsideOn,
                                 msg::WindowJambsInsideOff};

class LineWindowsCommand final : public Command {
    enum class Step { First, Second, Side };

    Next Prompt() override {
        // A question that the layer choice still has open goes ahead of the step, which stays as
        // it was and is asked afterwards.
        if (auto question = layers_.PendingQuestion()) return *std::move(question);
        ClearRubberBand();
        switch (step_) {
        case Step::First:
            // Place leaves the sill and head of the last window in these two, so the values from
            // the start of the command are put back before the next one is placed.
            CurrentVars().z.base = base_;
            CurrentVars().z.height = height_;
            return AskPoint(Keys(), CurrentVars().openings.byEdges ? msg::WindowFirstJamb : msg::WindowCentre,
                            [this](Point p) {
                                point1_ = p;
                                // Kept with the point, since the F1 key can flip the setting
                                // before the second click, and both points must be read in the
                                // same way.
                                byEdges_ = CurrentVars().openings.byEdges;
                                (void)layers_.ReadyForPoint(CurrentDrawing());
                                step_ = Step::Second;
                            });
        case Step::Second:
            SetRubberLine(point1_);
            return AskPoint(Keys(), byEdges_ ? msg::WindowOtherJamb : msg::WindowFirstJamb, [this](Point p) {
                point2_ = p;
                // Needs both points, so point2_ is stored first. Placed by its middle, with clicks
                // at x = 10 and x = 13, the opening gets its first jamb at 2 * 10 - 13 = 7; placed
                // by its jambs, it keeps 10.
                point1_ = FirstJamb(point1_, point2_, byEdges_);
                step_ = Step::Side;
            });
        case Step::Side: return AskPoint(Keys(), msg::WindowDepth, [this](Point side) { return Place(side); });
        }
        return Next::Return();
    }

    void Leave() override { WriteWindowHeights(); }

    Menu Keys() {
        WindowVars& windows = CurrentVars().windows;
        Menu menu(lbl::LineWindows);
        AddPlacingKeys(menu, Words, layers_);
        // The key keeps a reference to the setting in the drawing's vars, not to a local of Keys,
        // so it still works after Keys has returned.
        const auto distance = [](Msg prompt, double& value, Sign sign) {
            return [prompt, &value, sign]() -> std::optional<Next> {
                return AskDistance(
                    prompt, value, [&value](double typed) { value = typed; }, sign);
            };
        };
        menu.Act(Key::ShiftF3, lbl::NearSill, distance(msg::EnterNearSill, windows.nearSill, Sign::Dropped));
        menu.Act(Key::ShiftF4, lbl::FarSill, distance(msg::EnterFarSill, windows.farSill, Sign::Dropped));
        menu.Act(Key::ShiftF5, lbl::GlassSpacing,
                 distance(msg::EnterGlassSpacing, windows.glassSpacing, Sign::Dropped));
        // Works as the one above, but a typed height is reported at once together with the other
        // height.
        const auto height = [](Msg prompt, double& value) {
            return [prompt, &value]() -> std::optional<Next> {
                return AskDistance(prompt, value, [&value](double typed) {
                    value = typed;
                    WriteWindowHeights();
                });
            };
        };
        menu.Act(Key::ShiftF6, lbl::SillHeight, height(msg::EnterSillHeight, windows.sillHeight));
        menu.Act(Key::ShiftF7, lbl::HeadHeight, height(msg::EnterHeadHeight, windows.headHeight));
        AddFenceTrimKey(menu, Key::ShiftF8);
        AddPointMarksKey(menu, Key::ShiftF9);
        // At the first step this leaves the command; later it drops the points clicked so far and
        // starts the window again.
        menu.Exit([this]() -> std::optional<Next> {
            if (step_ == Step::First) return Next::Return();
            step_ = Step::First;
            return std::nullopt;
        });
        return menu;
    }

    std::optional<Next> Place(Point side) {
        // Set ahead of all the ways out below, so a wall that is not found also leads back to the
        // first point.
        step_ = Step::First;
        side_ = side;
        StopGroupOnLayer(CurrentVars().layers.current);
        // With a base of 100, a sill height of 900 and a head height of 2100, these become 1000
        // and 2200 for the cut. Both count from base_, since z.base itself is overwritten here.
        CurrentVars().z.base = base_ + CurrentVars().windows.sillHeight;
        CurrentVars().z.height = base_ + CurrentVars().windows.headHeight;
        const OpeningVars& openings = CurrentVars().openings;
        if (!openings.inWall) {
            Draw(AssumedWall(point1_, point2_, side, CurrentVars().walls.width));
            return std::nullopt;
        }
        // A jamb width that is still set must not widen the cut once jambs are off.
        const bool widen = openings.jambs && openings.jambWidth != 0;
        CutWallArgs cut{.point1 = point1_,
                        .point2 = point2_,
                        .side = side,
                        .ask = true,
                        .widen = widen,
                        .widening = widen ? openings.jambWidth : 0.0};
        return Ask(StateId::CutOpening, cut, [this](CutWallArgs& done) {
            // There are three outcomes: no wall was found and an error is shown, the cut was not
            // attempted and nothing is drawn, or the window is drawn on the faces that the cut
            // handed back.
            if (!done.done) return wrterri(msg::NoWallThere);
            if (done.attempted) Draw({done.point1, done.point2, done.far1, done.far2});
        });
    }

    void Draw(const OpeningFaces& faces) {
        const TDrawingVars& vars = CurrentVars();
        const WindowSettings settings{.jambs = vars.openings.jambs,
                                      .jambsInside = vars.openings.jambsInside,
                                      .jambWidth = vars.openings.jambWidth,
                                      .frameFullDepth = vars.windows.frameFullDepth,
                                      .frameDepth = vars.windows.frameDepth,
                                      .nearSill = vars.windows.nearSill,
                                      .farSill = vars.windows.farSill,
                                      .glassSpacing = vars.windows.glassSpacing,
                                      .wallCut = vars.openings.cutWall};
        const WindowPlan plan = PlanWindow(faces, side_, point1_, settings);
        if (vars.openings.centreMarker) AddMarker(plan.marker);

        // Worked out from base_, because z.base may already hold the sill here, and adding to that
        // would count the sill height twice.
        const double sill = base_ + vars.windows.sillHeight, head = base_ + vars.windows.headHeight;
        for (const WindowLine& line : plan.lines) {
            switch (line.level) {
            case WindowLevel::SillToHead: AddWindowLine(line.line, sill, head); break;
            // SillHeight is a value of its own, not the sillHeight setting: these lines reach down
            // from the sill by that much.
            case WindowLevel::Sill: AddWindowLine(line.line, sill - SillHeight, sill); break;
            // Both ends get the same z, so these lines lie flat at the head.
            case WindowLevel::Head: AddWindowLine(line.line, head, head); break;
            }
        }
        StopGroupOnLayer(vars.layers.current);
    }

    void AddMarker(Point at) {
        const TDrawingVars& vars = CurrentVars();
        TEntityRec ent = InitEntity(EntityKind::Marker);
        // The marker sits at the base the command started with, not at the sill.
        ent.marker.position = AtZ(at, base_);
        ent.marker.style = MarkStyle::LargeDiamond;
        if (AddEntityToLayer(ent, vars.style, vars.layers.current)) ent_draw_dl(ent, DrawMode::Draw);
    }

    // The z of the two ends carries the height: a line from sill to head starts at the sill's z
    // and ends at the head's.
    static void AddWindowLine(const Segment& line, double from, double to) {
        const TDrawingVars& vars = CurrentVars();
        TEntityRec ent = InitEntity(EntityKind::Line);
        ent.line = {AtZ(line.from, from), AtZ(line.to, to)};
        if (AddEntityToLayer(ent, vars.style, vars.layers.current)) ent_draw_dl(ent, DrawMode::Draw);
    }

    // Members are initialised in the order of their declaration, so these two must stay ahead of
    // the overrides that read them.
    const double base_ = CurrentVars().z.base, height_ = CurrentVars().z.height;
    const Override<double> baseKept_{CurrentVars().z.base, base_};
    const Override<double> heightKept_{CurrentVars().z.height, height_};
    const Override<bool> markPoints_{CurrentVars().input.markPoints, CurrentVars().openings.markPoints};
    WallLayerChoice layers_;
    Step step_ = Step::First;
    bool byEdges_ = true;
    Point point1_, point2_, side_;
};

}  // namespace

void RegisterLineWindows() { RegisterState<LineWindowsCommand>(StateId::Windows); }

}  // namespace zk
