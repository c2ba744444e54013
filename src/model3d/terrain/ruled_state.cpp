// Covers the space between two rails, or between a rail and a point, with triangular 3D polygons.
#include "model3d/terrain/ruled_state.h"

#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "engine/prompts/model/point3d.h"
#include "engine/selection/editing.h"
#include "engine/selection/highlight.h"
#include "geometry/regions/polygons.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/search/filter.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/drawing_vars.h"
#include "model3d/common/add_solid.h"
#include "model3d/terrain/messages.h"
#include "model3d/terrain/ruled_rails.h"
#include "platform/desktop.h"
#include "symbols/messages.h"

namespace zk {
namespace {

// Applies to typed sizes. A size that comes from the stored settings or the ini file is only
// compared with NoDivision.
constexpr double SmallestDivisionSize = 1;
constexpr double NoDivision = 1e-12;

// The kinds allowed for the first rail. The second must be of the same kind as the first.
constexpr KindSet RailKinds{EntityKind::Contour, EntityKind::Polyline};

struct ZModeKey {
    Key key;
    Label label;
    PointZMode mode;
};
// AskPointRail builds its menu from these rows, so a new mode needs a row here and a case in
// PointHeight.
constexpr ZModeKey ZModeKeys[] = {
    {Key::F1, lbl::HeightFromBase, PointZMode::Base},
    {Key::F2, lbl::HeightFromFirst, PointZMode::FirstHeight},
    {Key::F3, lbl::HeightFromSecond, PointZMode::SecondHeight},
    {Key::F4, lbl::HeightFromTop, PointZMode::Top},
    {Key::F6, lbl::TypedHeight, PointZMode::Typed},
};

lgl_addr CurrentLayer() { return CurrentDrawing().Vars().layers.current; }

// Each triangle as a 3D polygon of the current layer and style. One that the layer refuses is left out.
void AddTriangles(const std::vector<RuledTriangle>& triangles) {
    for (const RuledTriangle& triangle : triangles) {
        TEntityRec polygon = InitEntity(EntityKind::Polygon);
        polygon.polygon.count = 3;
        for (int i = 0; i < 3; ++i) polygon.polygon.vertices[i] = triangle[i];
        // The corners may lie at different heights, so the polygon must not count as horizontal.
        // The group is left open when each one is added, which lets the triangles of a surface
        // gather in one group until StopGroupOnLayer ends it.
        polygon.polygon.horizontal = false;
        (void)poly_fix(polygon.polygon.Vertices());
        (void)AddSolid(polygon, {.closeGroup = false});
    }
}

// Works as a small state machine: Prompt asks for what step_ names, and the answers move step_ on.
// The normal path is first rail, second rail or point, build, and back to the first rail for the
// next surface. first_ holds a value in every step that follows the first pick and is empty before
// it, so code that reads it must run only in those steps.
class RuledSurfaceState final : public Command {
public:
    RuledSurfaceState() : settings_(ReadRuledSurfSettings(CurrentDrawing())) {}

private:
    // The division size has two steps so that the command knows which rail prompt to return to.
    enum class Step { FirstRail = 1, SecondRail = 2, SizeFromFirst = 3, SizeFromSecond = 4, PointRail = 7 };

    Next Prompt() override {
        switch (step_) {
        case Step::FirstRail:
        case Step::SecondRail: return AskRail();
        case Step::SizeFromFirst:
        case Step::SizeFromSecond: return AskDivisionSize();
        case Step::PointRail: return AskPointRail();
        }
        return Next::Return();
    }

    // Called after each change of a setting, so that the next run of the command starts with it.
    void Store() { StoreRuledSurfSettings(CurrentDrawing(), settings_); }

    Next AskRail() {
        const bool second = step_ == Step::SecondRail;
        Menu menu(lbl::RuledSurface);
        // Picks the text that describes the other way of sharing, which is what the key switches
        // to.
        const Msg hint = settings_.evenTracking ? msg::TrianglesEvenlyHint : msg::TrianglesByDiagonalHint;
        menu.Act(Key::F10,
                 KeyLabel{.caption = LblGetText(lbl::EvenTracking),
                          .hint = GetMsg(hint),
                          .look = SwitchLook(settings_.evenTracking),
                          .labelNumber = lbl::EvenTracking.number},
                 [this] {
                     settings_.evenTracking = !settings_.evenTracking;
                     Store();
                 })
            .Act(Key::ShiftF3, lbl::DivisionSize,
                 [this, second] { step_ = second ? Step::SizeFromSecond : Step::SizeFromFirst; });
        if (second) {
            menu.Act(Key::F1, lbl::PointRail, [this] { step_ = Step::PointRail; });
            menu.On(Key::ShiftF4, [this] {
                if (first_->kind == EntityKind::Polyline) return;
                Beep();
                wrterri(msg::FirstRailNotPolyline);
            });
            // Leaving at the second rail only gives up the first one and starts again. Leaving at
            // the first rail ends the command.
            menu.Exit([this] { Restart(); });
        } else {
            menu.Exit();
        }
        // The test for the second rail has to come first, because first_ is still empty while the
        // first rail is being asked for.
        const Msg prompt = !second                                ? msg::ClickFirstRail
                           : first_->kind == EntityKind::Polyline ? msg::ClickSecondPolyline
                                                                  : msg::ClickSecondCurve;
        return AskPoint(menu, prompt, [this, second](Point at) {
            if (!second) {
                // A click that finds no rail changes nothing, so the same step is asked again.
                if (auto rail = Pick(at, RailKinds)) {
                    first_ = *rail;
                    highlight_.Add(rail->addr);
                    step_ = Step::SecondRail;
                }
                return;
            }
            // RailKinds admits two kinds, so a first rail that is no polyline must be a 3D curve.
            const KindSet same{first_->kind == EntityKind::Polyline ? EntityKind::Polyline : EntityKind::Contour};
            auto rail = Pick(at, same);
            if (!rail) return;
            // A rail joined to itself would span no surface. The first rail stays chosen and
            // another second one can be clicked.
            if (rail->addr == first_->addr) {
                Beep();
                return;
            }
            highlight_.Add(rail->addr);
            // Build reads first_, so it has to run before Restart clears it.
            Build(*rail);
            Restart();
        });
    }

    Next AskDivisionSize() {
        return AskDistance(msg::EnterDivisionSize, settings_.divSize, [this](double size) -> std::optional<Next> {
            // A size that is too small is not stored, and the question is put again. With a valid
            // size, say 12, the setting is saved and step_ alone decides the next prompt.
            if (size < SmallestDivisionSize) {
                Beep();
                return AskDivisionSize();
            }
            settings_.divSize = size;
            Store();
            step_ = step_ == Step::SizeFromSecond ? Step::SecondRail : Step::FirstRail;
            return std::nullopt;
        });
    }

    Next AskPointRail() {
        Menu menu(lbl::RuledSurface);
        // The row of the stored mode is shown as switched on. A stored value without a row, such
        // as 0 in new settings, leaves them all off.
        for (const ZModeKey& row : ZModeKeys) {
            menu.Act(
                row.key, row.label,
                [this, mode = row.mode] {
                    settings_.pointZMode = static_cast<std::uint8_t>(mode);
                    Store();
                },
                SwitchLook(settings_.pointZMode == static_cast<std::uint8_t>(row.mode)));
        }
        // Refers to the drawing's own variables, so the heights typed below change the drawing and
        // not settings_.
        ModelVars& model = CurrentDrawing().Vars().model;
        menu.Act(Key::ShiftF4, lbl::FirstHeight,
                 [&model] { return AskDistance(msg::EnterFirstHeight, model.firstHeight, Into(model.firstHeight)); })
            .Act(Key::ShiftF5, lbl::SecondHeight,
                 [&model] { return AskDistance(msg::EnterSecondHeight, model.secondHeight, Into(model.secondHeight)); })
            .Exit([this] { step_ = Step::SecondRail; });
        const auto take = [this](Point at) {
            // The height is worked out when the point arrives, so it follows the heights as they
            // stand at that moment.
            BuildFan(AtZ(at, PointHeight(at.z)));
            Restart();
        };
        // Only this mode needs the height given with the point, so only it uses the 3D prompt. The
        // other modes use the plain one.
        if (settings_.pointZMode == static_cast<std::uint8_t>(PointZMode::Typed)) {
            return AskPoint3d(menu, msg::ClickRailPoint, take);
        }
        return AskPoint(menu, msg::ClickRailPoint, take);
    }

    double PointHeight(double picked) const {
        const TDrawingVars& vars = CurrentDrawing().Vars();
        // The byte may hold a number that is no PointZMode. It then matches no case and falls
        // through to the picked height.
        switch (static_cast<PointZMode>(settings_.pointZMode)) {
        case PointZMode::Base: return vars.z.base;
        case PointZMode::FirstHeight: return vars.model.firstHeight;
        case PointZMode::SecondHeight: return vars.model.secondHeight;
        case PointZMode::Top: return vars.z.height;
        case PointZMode::Typed: return picked;
        }
        return picked;  // any other stored value keeps the height that was clicked
    }

    bool DivisionUsable() const {
        // Without a usable size the user hears a beep and the surface is still built: curves then
        // keep their own chords and arcs get no inner points.
        if (settings_.divSize > NoDivision) return true;
        Beep();
        return false;
    }

    void BuildFan(Point point) {
        (void)DivisionUsable();
        // The points of a closed polyline end with the first one again, which lets the fan close
        // all the way round.
        AddTriangles(FanFromPoint(point, RailToPoints(*first_, settings_.divSize)));
    }

    void Build(const TEntityRec& second) {
        (void)DivisionUsable();
        // Polylines of the same build are joined segment by segment, which keeps their corners
        // facing each other. Everything else, two curves included, goes on to the general joining
        // of point lists.
        if (auto structured = JoinStructuredPolylines(*first_, second, settings_.divSize, settings_.evenTracking)) {
            AddTriangles(*structured);
            return;
        }
        RailPoints a = RailToPoints(*first_, settings_.divSize);
        RailPoints b = RailToPoints(second, settings_.divSize);
        // Ends any group still open on the layer, so that the first triangles do not join earlier
        // entities. Each group from JoinRails is then closed in turn.
        StopGroupOnLayer(CurrentLayer());
        // The point lists are handed over and must not be used afterwards. Whether a rail is
        // closed is read from the entities and passed along with them.
        for (const auto& group : JoinRails(std::move(a), IsClosedRail(*first_), std::move(b), IsClosedRail(second),
                                           settings_.evenTracking)) {
            AddTriangles(group);
            StopGroupOnLayer(CurrentLayer());
        }
    }

    void Restart() {
        // Forgets the rails but keeps settings_, so the next surface is built in the same way.
        highlight_.Clear();
        first_.reset();
        step_ = Step::FirstRail;
    }

    Step step_ = Step::FirstRail;
    TRuledSurfSettings settings_;
    // A copy of the record as it was picked, not just its address.
    std::optional<TEntityRec> first_;
    Highlight highlight_;
};

}  // namespace

void RegisterRuledSurface() { RegisterState<RuledSurfaceState>(StateId::RuledSurface); }

}  // namespace zk
