// Stretches in space what lies in one area of the view after another, by one offset: the points inside move, the
// others stay, and what lies wholly inside moves whole.
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "edit2d/edit_settings.h"
#include "edit2d/messages.h"
#include "engine/cursor/anchored_drags.h"
#include "engine/cursor/figures.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "engine/prompts/model/polygon_input.h"
#include "engine/selection/copy_batch.h"
#include "engine/selection/mask_state.h"
#include "engine/selection/messages.h"
#include "geometry/regions/polygons.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/messages.h"
#include "kernel/model/objects/kind_names.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/search/filter.h"
#include "kernel/model/search/search.h"
#include "kernel/model/views/view.h"
#include "kernel/records/stamps.h"
#include "model3d/edit/messages.h"
#include "model3d/edit/offset3d.h"
#include "model3d/edit/register.h"
#include "model3d/edit/stretch3d_entity.h"
#include "platform/break_poll.h"

namespace zk {
namespace {

// Of the layers that the user searches, those unlocked, under the mask. The entities are gathered first, so that the
// copies that the run makes are not stretched again.
Edit3dOutcome StretchAll3d(const StretchRegion3d& region, const Matrix& matrix, bool andCopy,
                           const TEntityFilterRec* mask) {
    const BusyCursor busy;
    TModeRec search = mode_init1();
    mode_lyrlocked(search, LockFilter::Unlocked);
    std::vector<lgl_addr> addresses;
    // Only addresses are kept; each entity is read afresh when its turn comes.
    for (const TEntityRec& ent : Entities(search)) addresses.push_back(ent.addr);

    Edit3dOutcome outcome;
    const TimeStampUpdate update;
    CopyBatch copies({.joinAutoSet = false, .closeGroups = false, .onFailure = CopyRules::OnFailure::Stop});
    for (const lgl_addr address : addresses) {
        TEntityRec ent = GetEntityOrFail(address);
        if (!EntPassesFilter(ent, mask)) continue;
        int changes = 0;
        if (andCopy) {
            // The probe comes first, so that an untouched entity leaves no copy behind. It looks
            // at the entity's own geometry alone: one with just an attribute inside is stretched
            // in place, but not copied.
            if (RegionTouches3d(ent, region, matrix)) {
                outcome.copyFailed = !copies.Copy(
                    {&address, 1}, [&](TEntityRec& copy) { changes = StretchEntity3d(copy, region, matrix); });
            }
        } else {
            // The old shape has to leave the screen before the first point moves, since ent holds
            // only the new one afterwards. An untouched entity is neither erased nor drawn.
            const auto erase = [](const TEntityRec& before) { EraseFromScreen(before, Redraw::Yes); };
            changes = StretchEntity3d(ent, region, matrix, erase);
            if (changes > 0) ShowEntity(ent);
        }
        if (changes > 0) {
            // Counts changes rather than entities: a line that moves along with two of its
            // attributes adds 3.
            outcome.count += changes;
            outcome.lastKind = GetEntTypeName(ent);
        }
        // A break is looked for between entities, so it leaves none half stretched.
        if (outcome.copyFailed || BreakRequested() != Break::None) break;
    }
    static_cast<void>(copies.Finish());
    return outcome;
}

// One offset serves for each area until Restart. From Step::Offset the command goes to Step::Fence
// or Step::Region, as the kind of area says. A box goes on to Step::SecondCorner and then back to
// Step::Region, while a point or a fence runs at once and leaves the step as it is.
class Stretch3dState final : public Command {
private:
    enum class Step { Offset, Region, SecondCorner, Fence };

    Next Prompt() override {
        if (step_ == Step::Offset) {
            // Whether the offset is complete is asked of offset_ and not counted in clicks, since
            // a key such as F10 can give it whole.
            if (offset_.IsAsking()) return offset_.Ask(OffsetKeys());
            step_ = RegionStep();
        }
        switch (step_) {
        case Step::Offset:
        case Step::Region: break;
        case Step::SecondCorner: return AskSecondCorner();
        case Step::Fence:
            return AskPolygon(RegionKeys(), GetMsg(msg::Stretch3dFence), fence_, [this] { StretchInFence(); });
        }
        const bool byPoint = Region() == StretchRegion::Point;
        // A band drawn for the offset or for a second corner has no place at the first point of an
        // area.
        ClearRubberBand();
        return AskPoint(RegionKeys(), byPoint ? msg::Stretch3dAtPoint : msg::Stretch3dFirstCorner,
                        [this](Point p) { TakeRegionPoint(p); });
    }

    Step RegionStep() const {
        switch (Region()) {
        case StretchRegion::Point:
        case StretchRegion::Box: return Step::Region;
        case StretchRegion::Fence: break;
        }
        return Step::Fence;
    }

    // The keys while the offset is given

    Menu OffsetKeys() {
        const bool atFirst = offset_.IsAtFirstPoint();
        Menu menu(lbl::Stretch);
        AddBackKey(menu, !atFirst);
        AddOffsetKeys(menu);
        KeyRow(menu, Key::F8, lbl::OffsetZOnly, true, [this] {
            offset_.ZOnly();
            WrtReport(msg::StretchAlongZOnly);
        });
        KeyRow(menu, Key::F10, lbl::LastDistance, true, [this] { offset_.TakeLast(); });
        KeyRow(
            menu, Key::ShiftF6, lbl::Points3d, atFirst, [this] { offset_.Toggle3dPoints(); },
            SwitchLook(offset_.Uses3dPoints()));
        // Past the first point, leaving only takes the user back to the start of the offset.
        return atFirst ? menu.Exit() : menu.Exit([this] { Restart(); });
    }

    void AddBackKey(Menu& menu, bool shown) {
        KeyRow(menu, Key::F6, lbl::NewStretchVector, shown, [this] { Restart(); });
    }

    // What acts at every step but the second corner.
    void AddOffsetKeys(Menu& menu) {
        menu.Act(Key::F7, lbl::OffsetZ, [this] { return AskZ(); });
        menu.Act(Key::ShiftF7, lbl::HalveOffset, [this] { offset_.Halve(); });
        menu.Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer);
    }

    // The keys at the steps that take an area

    Menu RegionKeys() {
        Menu menu(lbl::Stretch);
        AddRegionKey(menu, Key::F1, lbl::StretchByPoint, StretchRegion::Point);
        AddRegionKey(menu, Key::F2, lbl::StretchByWindow, StretchRegion::Box);
        AddRegionKey(menu, Key::F3, lbl::Fence, StretchRegion::Fence);
        menu.Toggle(Key::F4, lbl::LayerSearch, CurrentDrawing().Vars().selection.allLayers, msg::LayerSearchOn,
                    msg::LayerSearchOff);
        if (TEntityFilterRec* mask = GetGlobalMask()) {
            menu.Act(
                Key::F5, lbl::MaskMenu, [mask] { return SwitchMask(*mask); }, SwitchLook(mask->active));
        }
        AddBackKey(menu, true);
        AddOffsetKeys(menu);
        menu.On(Key::F8, [this] { offset_.ZOnly(); });
        menu.Act(Key::F9, lbl::InvertMove, [this] { offset_.Reverse(); });
        menu.Toggle(Key::ShiftF2, lbl::AndCopy, andCopy_, msg::StretchCopiesOn, msg::StretchCopiesOff);
        if (andCopy_) AddKeepGroupsKey(menu);
        if (step_ == Step::Fence) return menu;
        return menu.Exit([this] { Restart(); });
    }

    void AddRegionKey(Menu& menu, Key key, Label label, StretchRegion region) {
        menu.Act(
            key, label,
            [this, region] {
                // Pressing the key of the kind already in use must not lose a half-drawn fence. A
                // new kind drops the points, which mean nothing to the others.
                if (Region() == region) return;
                Region() = region;
                fence_.clear();
                step_ = RegionStep();
            },
            SwitchLook(Region() == region));
    }

    // Switching on leads straight to the mask's editor; switching off needs no further prompt,
    // hence the empty result.
    static std::optional<Next> SwitchMask(TEntityFilterRec& mask) {
        mask.active = !mask.active;
        if (mask.active) return EditMask(mask);
        WrtReport(msg::MaskOff);
        return std::nullopt;
    }

    Next AskZ() {
        return AskDistance(msg::EnterStretchZ, offset_.Offset().z, [this](double z) { offset_.TypeZ(z); });
    }

    // The kind of area and the copy switch are kept; only the offset, the fence's points and the
    // step start again.
    void Restart() {
        offset_.Restart();
        fence_.clear();
        step_ = Step::Offset;
    }

    // The areas

    void TakeRegionPoint(Point p) {
        if (Region() == StretchRegion::Box) {
            corner_ = p;
            step_ = Step::SecondCorner;
            return;
        }
        // One pixel to each side gives a single click some extent: with a pixel size of 0.5, a
        // click at (10, 20) covers 9.5 to 10.5 by 19.5 to 20.5.
        const double pixel = CurrentView(CurrentDrawing()).pixelSize;
        Run(StretchArea::InBox(p - Point{pixel, pixel}, p + Point{pixel, pixel}), false);
    }

    // The setting counts only while the grid is turned, so that one left on does not affect an
    // upright box.
    bool Aligned() const { return GridIsTurned() && CurrentDrawing().Vars().selection.alignToAngle; }

    Next AskSecondCorner() {
        Menu menu(lbl::Stretch);
        if (GridIsTurned()) {
            menu.Toggle(Key::F2, lbl::AlignBox, CurrentDrawing().Vars().selection.alignToAngle);
        } else {
            menu.On(Key::F2, [] {});
        }
        menu.Back(step_, Step::Region);
        if (Aligned()) {
            Rubber().anchor = corner_;
            SetDrag<GridBoxDrag>();
        } else {
            SetRubberBox(corner_);
        }
        return AskPoint(menu, msg::Stretch3dSecondCorner, [this](Point p) {
            // Set before the run, so that the next prompt asks for a new first corner.
            step_ = Step::Region;
            if (!Aligned()) return Run(StretchArea::InBox(corner_, p), false);
            // A turned box cannot be given by two corners alone, so it goes in as a polygon of
            // four and counts as a fence, which makes a difference to walls in StretchGeometry.
            const Quad corners = BoxBetween(corner_, p, GridAngle());
            Run(StretchArea::InPolygon({corners.begin(), corners.end()}), true);
        });
    }

    void StretchInFence() {
        // Emptied before the run, so that the next fence starts without points.
        std::vector<Point> fence = std::exchange(fence_, {});
        poly_fix(fence);
        Run(StretchArea::InPolygon(std::move(fence)), true);
    }

    void Run(StretchArea area, bool fence) const {
        // Built anew for each area, as the view may have changed in between. The area belongs to
        // the view current now, the translation to the view recorded with the offset, so a vector
        // given in plan can serve an area drawn in an elevation.
        const StretchRegion3d region(CurrentDrawing(), std::move(area), fence);
        const Edit3dOutcome outcome = StretchAll3d(region, offset_.Translation(), andCopy_, GetGlobalMask());
        if (outcome.copyFailed) {
            wrterri(msg::AddFailed);
            return;
        }
        ReportEdit3d(outcome, msg::Stretched3dOne, msg::Stretched3dMany);
    }

    StretchRegion& Region() { return EditSettings().stretchRegion; }
    StretchRegion Region() const { return EditSettings().stretchRegion; }

    // Refers to the drawing's own setting, so that the switch outlasts the command.
    bool& andCopy_ = CurrentDrawing().Vars().edit3d.stretchCopies;
    Offset3d offset_{{msg::Stretch3dFrom, msg::Stretch3dTo, msg::Stretched3dBy}, Offset3d::Rise::OfPoints};
    Step step_ = Step::Offset;
    Point corner_;
    std::vector<Point> fence_;
};

}  // namespace

void RegisterStretch3d() { RegisterState<Stretch3dState>(StateId::Stretch3d); }

}  // namespace zk
