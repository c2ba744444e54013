// Moves by one vector the points that lie in an area, area after area, and so stretches what they belong to.
#include <algorithm>

#include "base/scoped.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/units/angle_text.h"
#include "base/units/distance_text.h"
#include "display/list/display_list.h"
#include "display/picking/pick.h"
#include "edit2d/edit_settings.h"
#include "edit2d/messages.h"
#include "edit2d/states.h"
#include "edit2d/stretch.h"
#include "engine/command_flags.h"
#include "engine/cursor/anchored_drags.h"
#include "engine/cursor/figures.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/model/polygon_input.h"
#include "engine/selection/copy_batch.h"
#include "engine/selection/editing.h"
#include "engine/selection/mask_state.h"
#include "engine/selection/messages.h"
#include "geometry/plan/distance.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/search/search.h"
#include "kernel/model/views/view.h"
#include "kernel/records/stamps.h"
#include "text/messages.h"

namespace zk {
namespace {

// A window whose sides may follow the angle setting.
class StretchWindowDrag final : public Drag {
public:
    // The first corner stays fixed and the outline is redrawn from it to the cursor; an angle of 0
    // gives an upright box.
    StretchWindowDrag(Point corner, double angle) : Drag(DragMode::GridBox), corner_(corner), angle_(angle) {}
    void Draw(Point cursor) const override { DrawOutline(BoxBetween(corner_, cursor, angle_)); }

private:
    Point corner_;
    double angle_;
};

// A dimension's measured points lie beyond what it draws, by the gaps of its extension lines. Twice the drawing's
// gaps leave room for dimensions drawn with larger ones.
double CandidateMargin(Drawing& drawing) {
    const DimensionLineVars& lines = drawing.Vars().dims.lines;
    // With offsets of 2 and 3 the margin is 6: the larger one counts, doubled.
    return 2 * std::max(lines.firstOffset, lines.secondOffset);
}

// The entities of the search that may have something in the area, each once. The display list finds them by their
// extents when it can stand in for the store.
std::vector<lgl_addr> Candidates(const TModeRec& search, const StretchArea& area) {
    Drawing& drawing = *search.drawing;
    std::vector<lgl_addr> found;
    // Otherwise every entity of the search is returned without regard to the area. That is only
    // slower, since StretchAll tests the points of each one itself.
    if (!DispListCanPick(search) || !CurrentView(drawing).IsPlan()) {
        for (const TEntityRec& ent : Entities(search)) found.push_back(ent.addr);
        return found;
    }
    // Widened before the search, because a dimension may have a measured point in the area while
    // its drawn extents lie outside.
    const Box near = area.Bounds().Inflated(CandidateMargin(drawing));
    for (const ListedEntity& listed : DisplayListOf(drawing).Near(PlanBox::Of(near))) {
        if (!listed.addr) continue;
        // The display list is searched by place alone, so the record is read from the store and
        // put to the search's own conditions; one that can no longer be read is passed over.
        const auto ent = DbGetEntity(drawing, listed.addr);
        if (ent && ent_pass_mode(*ent, search)) found.push_back(ent->addr);
    }
    return found;
}

// Takes the vector first, by two points or from the last move, and then one area after another,
// all moved by that vector. The chosen region decides the loop: Point and Box go through Area, Box
// also through SecondCorner, and Fence stays at Polygon. F8 leads back to a new vector.
class StretchState final : public Command {
public:
    StretchState() { RecallAndCopy(andCopy_); }

private:
    enum class Step { Vector, VectorEnd, Area, SecondCorner, Polygon };

    Next Prompt() override {
        // Set anew at each prompt, since F8 can lead back from the areas to the vector. The
        // comparison relies on the area steps standing last in the enum.
        Flags().pickInputActive = step_ >= Step::Area;
        switch (step_) {
        case Step::Vector: return AskVector();
        case Step::VectorEnd:
            SetRubberLine(first_);
            return AskPoint(Menu(lbl::Stretch).Back(step_, Step::Vector), msg::StretchVectorEnd, [this](Point p) {
                // The height is left at 0, so two points at different heights still give a move in
                // plan.
                SetVector({p.x - first_.x, p.y - first_.y, 0});
            });
        case Step::Area: return AskArea();
        case Step::SecondCorner: return AskSecondCorner();
        case Step::Polygon: return AskPolygonPoint();
        }
        return Next::Return();
    }

    Next AskVector() {
        // The result becomes the last move in its turn, so the keys build on each other: (4, 2)
        // halved gives (2, 1), and halved again at a later vector prompt (1, 0.5).
        const auto scaled = [this](double factor) {
            SetVector(settings_.lastMove * factor);
            settings_.lastMove = vector_;
        };
        Menu menu(lbl::Stretch);
        menu.Act(Key::F5, lbl::LastDistance, [this] { SetVector(settings_.lastMove); })
            .Act(Key::F8, lbl::HalfDistance, [scaled] { scaled(0.5); })
            .Act(Key::F9, lbl::DoubleDistance, [scaled] { scaled(2); })
            .Exit();
        return AskPoint(menu, msg::StretchVectorStart, [this](Point p) { first_ = p, step_ = Step::VectorEnd; });
    }

    void SetVector(Point vector) {
        vector_ = vector;
        settings_.lastMove = vector_;
        ShowStretchVector();
        // A polygon has a step of its own, while a point and a window both begin with a single
        // point at Area.
        step_ = Region() == StretchRegion::Fence ? Step::Polygon : Step::Area;
    }

    void ShowStretchVector() const {
        const UnitFormats& units = CurrentDrawing().Vars().units;
        // The length is the one in plan: a vector of (3, 4) is reported as 5, whatever its height.
        WrtReport(GetMsg(msg::StretchVectorIs) + cvdisst(std::hypot(vector_.x, vector_.y), units.distance) +
                  GetMsg(msg::WithAngle) + cvangst(vec_angle(vector_), units) + GetMsg(msg::FullStop));
    }

    // Keys at every step that takes an area

    Menu AreaKeys() {
        Menu menu(lbl::Stretch);
        for (const Key key : {Key::F1, Key::F3, Key::F4}) {
            menu.Act(
                key, KeyFor(key), [this, key] { ChooseRegion(key); }, SwitchLook(Region() == RegionOf(key)));
        }
        // There may be no mask at all, and then the key is not offered.
        if (TEntityFilterRec* mask = GetGlobalMask()) {
            menu.Act(
                Key::F5, lbl::MaskMenu, [this, mask] { return SwitchMask(*mask); }, SwitchLook(mask->active));
        }
        menu.Toggle(Key::F6, lbl::LayerSearch, CurrentDrawing().Vars().selection.allLayers, msg::LayerSearchOn,
                    msg::LayerSearchOff);
        menu.Act(Key::F8, lbl::NewStretchVector, [this] {
            // Points of an unfinished polygon are dropped, so that they do not become part of the
            // first polygon after the new vector.
            polygon_.clear();
            step_ = Step::Vector;
        });
        // Leaves the step and the polygon alone, so the direction can be reversed in the middle of
        // drawing one.
        menu.Act(Key::F9, lbl::InvertMove, [this] {
            vector_ = -vector_;
            settings_.lastMove = vector_;
            ShowStretchVector();
        });
        menu.Toggle(Key::ShiftF2, lbl::AndCopy, andCopy_, msg::StretchCopiesOn, msg::StretchCopiesOff);
        if (andCopy_) AddKeepGroupsKey(menu);
        return menu.Exit();
    }

    static StretchRegion RegionOf(Key key) {
        return key == Key::F1 ? StretchRegion::Point : key == Key::F3 ? StretchRegion::Box : StretchRegion::Fence;
    }
    static Label KeyFor(Key key) {
        return key == Key::F1 ? lbl::StretchByPoint : key == Key::F3 ? lbl::StretchByWindow : lbl::StretchByPolygon;
    }

    // Choosing a region starts it afresh, even if it was already the chosen one: corners given so
    // far are dropped.
    void ChooseRegion(Key key) {
        Region() = RegionOf(key);
        polygon_.clear();
        step_ = Region() == StretchRegion::Fence ? Step::Polygon : Step::Area;
    }

    // Switching the mask on leads to its editor, by the Next that is returned. Switching it off
    // only reports, and returns no step to go to.
    std::optional<Next> SwitchMask(TEntityFilterRec& mask) {
        mask.active = !mask.active;
        if (mask.active) return EditMask(mask);
        WrtReport(msg::MaskOff);
        return std::nullopt;
    }

    Next AskArea() {
        const Msg how = Region() == StretchRegion::Point ? msg::StretchAtPoint : msg::StretchFromCorner;
        const std::string prompt = GetMsg(msg::Select) + GetMsg(how) + GetMsg(msg::ToStretch) + GetMsg(msg::FullStop);
        return AskPoint(AreaKeys(), prompt, [this](Point p) { TakeAreaPoint(p); });
    }

    void TakeAreaPoint(Point p) {
        if (Region() == StretchRegion::Box) {
            first_ = p;
            step_ = Step::SecondCorner;
            return;
        }
        // A point is taken as a small box, one pixel to each side, so its reach in the drawing
        // follows the zoom. With a pixel of 0.5, a click at (10, 10) covers (9.5, 9.5) to (10.5,
        // 10.5).
        const double pixel = CurrentView(CurrentDrawing()).pixelSize;
        StretchAll(StretchArea::InBox(p - Point{pixel, pixel}, p + Point{pixel, pixel}));
    }

    // The setting may stay on while the grid is not turned, and then has no effect.
    bool Aligned() const { return GridIsTurned() && CurrentDrawing().Vars().selection.alignToAngle; }

    Next AskSecondCorner() {
        Menu menu(lbl::Stretch);
        if (GridIsTurned()) menu.Toggle(Key::F2, lbl::AlignBox, CurrentDrawing().Vars().selection.alignToAngle);
        menu.Back(step_, Step::Area);
        Rubber().anchor = first_;
        // The outline uses the same corners and angle as the area taken below; the two must stay
        // alike, or the user would stretch something other than what the window shows.
        SetDrag<StretchWindowDrag>(first_, Aligned() ? GridAngle() : 0);
        const std::string prompt = GetMsg(msg::StretchToCorner) + GetMsg(msg::ToStretch) + GetMsg(msg::FullStop);
        return AskPoint(menu, prompt, [this](Point p) {
            // Set before the stretch, on both ways out, so that the next prompt asks for a new
            // first corner with the same vector.
            step_ = Step::Area;
            if (!Aligned()) return StretchAll(StretchArea::InBox(first_, p));
            // A turned window cannot be given by two corners of an upright box, so its four
            // corners are passed as a polygon.
            const Quad corners = BoxBetween(first_, p, GridAngle());
            StretchAll(StretchArea::InPolygon({corners.begin(), corners.end()}));
        });
    }

    Next AskPolygonPoint() {
        return AskPolygon(AreaKeys(), GetMsg(msg::StretchPolygonWord), polygon_, [this] {
            // The points are moved out and polygon_ is left empty, ready for the next area, before
            // the stretch begins.
            std::vector<Point> closed = std::exchange(polygon_, {});
            StretchAll(StretchArea::InPolygon(std::move(closed)));
        });
    }

    // The zk:: is needed: inside the class the plain name finds this method, which hides the free
    // function.
    void StretchAll(const StretchArea& area) { WrtCountMsg(zk::StretchAll(area, vector_, andCopy_)); }

    StretchRegion& Region() { return settings_.stretchRegion; }
    StretchRegion Region() const { return settings_.stretchRegion; }
    TDrawingVars& Vars() const { return CurrentDrawing().Vars(); }

    EditVars& settings_ = EditSettings();
    bool& andCopy_ = TheEditSwitches().stretchCopies;
    Step step_ = Step::Vector;
    Point first_;  // of the vector, and then of a window
    Point vector_;
    std::vector<Point> polygon_;
    // Puts the flag back when the command ends, whatever the last prompt set it to.
    const Override<bool> picking_{Flags().pickInputActive, false};
};

}  // namespace

// Entities that a copy stretches are left as they were, and their copies keep their groups by the drawing's switch.
int StretchAll(const StretchArea& area, Point by, bool andCopy) {
    const BusyCursor busy;
    TModeRec search = mode_init1();
    // Entities on locked layers are left out of the search, and so are neither stretched nor
    // copied.
    mode_lyrlocked(search, LockFilter::Unlocked);
    const TEntityFilterRec* mask = GetGlobalMask();
    // Gathered in full before anything changes, so that copies added by the loop are not taken up
    // as candidates and stretched again.
    const std::vector<lgl_addr> candidates = Candidates(search, area);
    const TimeStampUpdate update;
    int count = 0;
    CopyBatch copies({.joinAutoSet = false, .closeGroups = false});
    for (const lgl_addr address : candidates) {
        TEntityRec ent = GetEntityOrFail(address);
        if (!EntPassesFilter(ent, mask)) continue;
        // Asked before the copy is made, because a candidate is only near the area and may have no
        // point in it; such an entity must not be duplicated. The stretch is then done on the
        // copy, inside the callback.
        if (andCopy && EntityHasPointInArea(ent, area)) {
            (void)copies.Copy({&address, 1}, [&](TEntityRec& copy) { count += StretchEntity(copy, area, by); });
            continue;
        }
        // Gets the record as it was before the stretch, so that the old picture is removed where
        // it was drawn; ShowEntity then draws the new one.
        const auto erase = [](const TEntityRec& before) { EraseFromScreen(before, Redraw::Yes); };
        if (StretchEntity(ent, area, by, erase)) {
            ShowEntity(ent);
            ++count;
        }
    }
    (void)copies.Finish();
    return count;
}

void RegisterStretch() { RegisterState<StretchState>(StateId::Stretch); }

}  // namespace zk
