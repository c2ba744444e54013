// Draws a rectangle from two opposite corners: four lines, or with walls on, four wall objects on the side that is
// clicked. The polygon tool hands over to it while its rectangle switch is on.
#include "arch/lines/rectangle_state.h"

#include <functional>

#include "base/text/lines.h"

#include "arch/lines/line_entity.h"
#include "arch/lines/messages.h"
#include "arch/lines/rectangle.h"
#include "arch/linewalls/wall_rectangle.h"
#include "arch/walls/wall_run.h"
#include "engine/cursor/anchored_drags.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/temporary_figure.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/polyline/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/messages.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

// The switch counts only while the grid is turned. Otherwise the rectangle follows the axes of the
// drawing, even if the switch was left on.
bool RectangleIsTurned() { return GridIsTurned() && CurrentVars().selection.alignToAngle; }

// Each prompt asks for what step_ names, and the handler of the click picks the next step. The
// usual path is first corner, second corner, then a click for the side if the walls need one, and
// back to the first corner for the next rectangle.
class RectangleState final : public Command {
    enum class Step { FirstCorner, SecondCorner, SideOfWalls, SideOfLineWalls };

    Next Prompt() override {
        switch (step_) {
        case Step::FirstCorner: return AskFirstCorner();
        case Step::SecondCorner: return AskSecondCorner();
        case Step::SideOfWalls: return AskSideOfWalls();
        case Step::SideOfLineWalls: return AskSideOfLineWalls();
        }
        return Next::Return();
    }

    Next AskFirstCorner() {
        // The Back key leads here from the later steps, which may have left a preview or a rubber
        // box on the screen.
        preview_.Clear();
        ClearRubberBand();
        Menu menu(lbl::Rectangle);
        AddCentreMarkKey(menu);
        // The polygon tool takes over in its own mode.
        menu.Act(
            Key::F10, lbl::Rectangle,
            [] {
                CurrentVars().polygons.rectangle = !CurrentVars().polygons.rectangle;
                return Next::Return();
            },
            SwitchLook(CurrentVars().polygons.rectangle));
        menu.Exit();
        return AskPoint(menu, msg::RectangleFirstCorner, [this](Point p) {
            first_ = p;
            step_ = Step::SecondCorner;
        });
    }

    Next AskSecondCorner() {
        Menu menu(lbl::Rectangle);
        // Offered only on a turned grid, because RectangleIsTurned ignores the switch on a
        // straight one.
        if (GridIsTurned()) menu.Toggle(Key::F2, lbl::AlignBox, CurrentVars().selection.alignToAngle);
        AddCentreMarkKey(menu);
        menu.Back(step_, Step::FirstCorner);
        SetRubberBox(first_);
        if (RectangleIsTurned()) SetDrag<GridBoxDrag>();
        return AskPoint(menu, msg::RectangleSecondCorner, [this](Point p) { OnSecondCorner(p); });
    }

    void OnSecondCorner(Point opposite) {
        ClearRubberBand();
        // The step stays as it is, so the second corner is asked for again. Only equal points are
        // refused: from (0,0) to (5,0) passes, as a rectangle without height.
        if (opposite.x == first_.x && opposite.y == first_.y) return wrterri(msg::PointsCoincide);
        corners_ = RectangleCorners(first_, opposite, RectangleIsTurned() ? GridAngle() : 0);
        // Set before the branches below, so that those which build at once leave the tool ready
        // for the next rectangle. The two that still need a side overwrite it.
        step_ = Step::FirstCorner;

        // Wall objects come first, since they need a side whatever the other settings are. Walls
        // of lines ask for one only if RectangleWallsNeedSide says so, and are otherwise built at
        // once as inside walls.
        const WallVars& walls = CurrentVars().walls;
        if (walls.mode == DrawingMode::Walls && walls.objects) {
            step_ = Step::SideOfWalls;
        } else if (walls.mode == DrawingMode::Walls && RectangleWallsNeedSide(walls)) {
            step_ = Step::SideOfLineWalls;
        } else if (walls.mode == DrawingMode::Walls) {
            Build([this] { return AddRectangleLineWalls(corners_, false, false); });
        } else {
            Build([this] { return AddRectangleLines(corners_, CurrentVars().style); });
        }
    }

    Next AskSideOfLineWalls() {
        DrawRectanglePreview();
        Menu menu(lbl::Rectangle);
        AddCentreMarkKey(menu);
        menu.Back(step_, Step::FirstCorner);
        return AskPoint(menu, msg::ClickSideOfWall, [this](Point side) {
            preview_.Clear();
            // A click on the border counts as inside here, as PointInRectangle treats it so.
            const bool outside = !PointInRectangle(corners_, side);
            const bool sideOnOuter = SideStyleOnOuterFace(CurrentVars().walls, outside);
            Build([this, outside, sideOnOuter] { return AddRectangleLineWalls(corners_, outside, sideOnOuter); });
            step_ = Step::FirstCorner;
        });
    }

    Next AskSideOfWalls() {
        DrawRectanglePreview();
        // Made only to read the justification of the current wall style, which decides the wording
        // of the prompt. No wall is drawn with it.
        WallRun probe(CurrentDrawing());
        const bool onFirstLine = probe.StyleJustification() == WallJustification::LastLine;
        Menu menu(lbl::Rectangle);
        AddCentreMarkKey(menu);
        menu.Back(step_, Step::FirstCorner);
        return AskPoint(menu, onFirstLine ? msg::ClickSideOfFirstLine : msg::ClickSideOfWall, [this](Point side) {
            preview_.Clear();
            const bool inside = PointInRectangle(corners_, side);
            Build([this, inside] { return AddRectangleWalls(corners_, inside); });
            step_ = Step::FirstCorner;
        });
    }

    // A rectangle is a group of its own, and one step to undo.
    void Build(const std::function<bool()>& add) {
        // Read once, so that both calls below close the group on the same layer.
        const lgl_addr layer = CurrentVars().layers.current;
        // Ends whatever group was still open on the layer, so that the rectangle does not join it.
        // The second call ends the rectangle's own group, even if a side was refused.
        StopGroupOnLayer(layer);
        // The marker is added only after every side was accepted, and before the group is closed,
        // so that it belongs to the rectangle.
        if (add()) AddCentreMark(corners_);
        StopGroupOnLayer(layer);
    }

    void DrawRectanglePreview() {
        // These lines are never added to a layer. They take the current style so that the preview
        // looks like the lines that would be drawn.
        std::vector<TEntityRec> sides;
        for (std::size_t at = 0; at < corners_.size(); ++at) {
            TEntityRec side = InitLineEntity(corners_[at], corners_[(at + 1) % 4]);
            SetEntityStyle(CurrentVars().style, side);
            sides.push_back(side);
        }
        preview_.Show(std::move(sides));
    }

    static void AddCentreMarkKey(Menu& menu) {
        // The switch is read when the rectangle is built, so the key may be used at any step up to
        // the last click.
        menu.Toggle(Key::F4, lbl::CentreMark, CurrentVars().polygons.centreMarker, msg::CentreMarkOn,
                    msg::CentreMarkOff);
    }

    Step step_ = Step::FirstCorner;
    Point first_;
    // Filled by OnSecondCorner and valid during the two steps that ask for a side, which use it
    // for the preview, the inside test and the walls.
    std::array<Point, 4> corners_;
    TemporaryFigure preview_;
};

}  // namespace

void RegisterRectangle() { RegisterState<RectangleState>(StateId::Rectangle); }

}  // namespace zk
