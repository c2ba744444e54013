/*
 * Lets the user draw a box around wall lines and hands it, as a JoinFence, to the join that the
 * state was set up with. BoxJoinState asks for two corners and, if the join has a pick prompt, for
 * one more point, then calls run and begins again with a new box. The fence answers which points
 * lie inside and which segments pass through, and walks the entities that may be concerned.
 * Whether the box follows a turned grid depends on a setting that the prompts and the fence both
 * read, so the box on screen and the one used agree.
 */
#include "edit2d/cleanup/fence_joins.h"

#include <algorithm>

#include "arch/walls/messages.h"
#include "base/scoped.h"
#include "base/text/lines.h"
#include "display/list/display_list.h"
#include "display/picking/pick.h"
#include "edit2d/cleanup/messages.h"
#include "engine/command_flags.h"
#include "engine/cursor/anchored_drags.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/messages.h"
#include "geometry/angles.h"
#include "geometry/plan/lines.h"
#include "geometry/plan/rectangle.h"
#include "geometry/regions/polygons.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/search/search.h"
#include "kernel/model/views/view.h"
#include "kernel/records/hooks.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

bool FenceIsTurned() { return GridIsTurned() && CurrentVars().selection.alignToAngle; }

}  // namespace

// The corners run around the box, so that neighbours in the array share an edge: (0,0) and (4,3)
// give (0,0), (4,0), (4,3), (0,3). A turned box replaces them before the bounds are taken.
JoinFence::JoinFence(Point first, Point second)
    : corners_{first, {second.x, first.y, first.z}, second, {first.x, second.y, first.z}} {
    if (FenceIsTurned()) corners_ = rect_from_corners(first, second, sincos(1, GridAngle()));
    bounds_ = poly_fix(corners_);
}

bool JoinFence::Inside(Point p) const { return pnt_in_poly(p, corners_, bounds_) == Containment::Inside; }

// True only for a segment that passes right through. With a box from (0,0) to (4,3), (-1,1) to
// (5,1) crosses, but (1,1) to (5,1) does not, as one end is inside.
bool JoinFence::SegmentCrossesBox(Point from, Point to) const {
    if (Inside(from) || Inside(to)) return false;
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        // The remainder closes the ring: the last edge runs from corner 3 back to corner 0.
        if (intr_segs(from, to, corners_[i], corners_[(i + 1) % corners_.size()], 0)) return true;
    }
    return false;
}

// The walk ends when visit returns false. Candidates are only near the fence, or anywhere in the
// search when the display list cannot serve, so visit has to test them against the fence itself.
void JoinFence::ForEachCandidate(const TModeRec& search, FunctionRef<bool(const TEntityRec&)> visit) const {
    Drawing& drawing = *search.drawing;
    if (!DispListCanPick(search) || !CurrentView(drawing).IsPlan()) {
        // The entities are gathered before the first visit, so changes that visit makes do not
        // disturb the search.
        for (const TEntityRec& ent : Entities(search).ToVector()) {
            if (!visit(ent)) return;
        }
        return;
    }
    for (const ListedEntity& listed : DisplayListOf(drawing).Near(PlanBox::Of(bounds_))) {
        if (!listed.addr) continue;
        const auto ent = DbGetEntity(drawing, listed.addr);
        // The display list goes by place alone, so the search's conditions are checked here. An
        // entity that fails them is passed over and does not end the walk.
        if (ent && ent_pass_mode(*ent, search) && !visit(*ent)) return;
    }
}

TModeRec JoinSearch() {
    TModeRec search = mode_init1();
    mode_ignore(search);
    mode_enttype(search, EntityKind::Line, EntityKind::Wall);
    return search;
}

bool IsLinkedWallLine(const TEntityRec& ent) { return ent.group.kind == GroupWords::LinkedWall; }

std::optional<Point> WallLinesCross(const LinePart& a, const LinePart& b) {
    const double pixel = CurrentView(CurrentDrawing()).pixelSize;
    // The tolerance follows the zoom: a pixel size of 0.1 gives 0.01.
    if (lines_parallel(a.from, a.to, b.from, b.to, pixel * pixel)) return std::nullopt;
    return intr_lines(a.from, a.to, b.from, b.to);
}

void SetSlotEnd(TEntityRec& line, bool startInFence, Point to) {
    Point& end = startInFence ? line.line.from : line.line.to;
    // Moves the end in plan only: an end at height 3 sent to (5,2,0) lands on (5,2,3).
    end = AtZ(to, end.z);
    ent_update(line);
}

Menu BoxJoinState::BoxStateLabels(bool withAlign) const {
    Menu menu(join_.title);
    if (withAlign && GridIsTurned()) {
        // The same flag that FenceIsTurned reads, so pressing the key changes both the box being
        // dragged and the fence made from it.
        bool& align = CurrentVars().selection.alignToAngle;
        menu.Act(
            Key::F2, lbl::AlignBox, [&align] { align = !align; }, SwitchLook(align));
    }
    menu.Toggle(Key::F6, lbl::LayerSearch, CurrentVars().selection.allLayers, msg::LayerSearchOn, msg::LayerSearchOff);
    return menu;
}

Menu& BoxJoinState::BoxStateKeys(Menu& menu, std::optional<Step> back) {
    if (!back) return menu.Exit();
    return menu.Back(step_, *back);
}

Next BoxJoinState::Prompt() {
    switch (step_) {
    case Step::FirstCorner: {
        // Going back from the second corner would otherwise leave the old box on the cursor.
        ClearRubberBand();
        Menu menu = BoxStateLabels(false);
        return AskPoint(BoxStateKeys(menu, std::nullopt), join_.firstCorner, [this](Point p) {
            first_ = p;
            step_ = Step::SecondCorner;
        });
    }
    case Step::SecondCorner: {
        SetRubberBox(first_);
        // Shows the box along the turned grid, as JoinFence will build it.
        if (FenceIsTurned()) SetDrag<GridBoxDrag>();
        Menu menu = BoxStateLabels(true);
        return AskPoint(BoxStateKeys(menu, Step::FirstCorner), msg::FenceSecondCorner, [this](Point p) {
            ClearRubberBand();
            if (join_.pickPrompt) {
                second_ = p;
                step_ = Step::Pick;
                return;
            }
            // Set before the join runs, so that the next prompt starts a new box whatever the join
            // does.
            step_ = Step::FirstCorner;
            const BusyCursor busy;
            join_.run(JoinFence(first_, p), std::nullopt);
        });
    }
    case Step::Pick: {
        // The align key is left out here: the fence is built only after the pick, and has to match
        // the box that was drawn.
        Menu menu = BoxStateLabels(false);
        return AskPoint(BoxStateKeys(menu, Step::FirstCorner), *join_.pickPrompt, [this](Point p) {
            step_ = Step::FirstCorner;
            const BusyCursor busy;
            join_.run(JoinFence(first_, second_), p);
        });
    }
    }
    return Next::Return();
}

}  // namespace zk
