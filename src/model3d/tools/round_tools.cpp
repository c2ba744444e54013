// Cylinders upright and lying, cones, truncated cones, domes and tori, stored by their measures and placed by their
// matrix. All but the lying cylinder take their base from the arc input.
#include <cmath>
#include <optional>

#include "base/text/lines.h"
#include "engine/cursor/cursor.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/preview.h"
#include "engine/drags/temporary_figure.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "engine/prompts/view_plane.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/space/transforms.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/current_view.h"
#include "model3d/common/add_solid.h"
#include "model3d/common/arc_input.h"
#include "model3d/tools/messages.h"
#include "model3d/tools/states.h"
#include "model3d/tools/tool_settings.h"

namespace zk {
namespace {

// The settings are read at the time of the call, so the arc height keys count up to the last
// click.
double ArcZ() {
    const TDrawingVars& vars = ModelSettings();
    return vars.model.arcHeight == ArcHeight::Top ? vars.z.height : vars.z.base;
}

Sweep Normalised(Sweep sweep) { return chkangs(fixangs(sweep)); }
// There is no tolerance: only ends that are exactly equal count as empty, so a very thin sweep
// still passes.
bool Empty(Sweep sweep) { return std::abs(sweep.end - sweep.start) <= 0; }

// The keys that every round tool has: views, and exit at the first step.
void AddCommonKeys(Menu& menu) { menu.Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer); }

// The 3D arc that previews a base, drawn but never stored.
TEntityRec BasePreview(const DefinedArc& arc, double z) {
    TEntityRec ent = InitEntity(EntityKind::Arc3d);
    ent.matrix = settran(AtZ(arc.centre, z));
    ent.arc3d.divisions = ModelSettings().model.divisions;
    ent.arc3d.radius = arc.radius;
    ent.arc3d.startAngle = arc.sweep.start;
    ent.arc3d.endAngle = arc.sweep.end;
    return ent;
}

// Builds from a single question: the arc gives centre, radius and sweep, the slab settings give
// base and height. No step is kept, so after a cylinder or a refusal Prompt asks for another arc.
// The handler reads the settings afresh, so that keys pressed during the question count.
class VerticalCylinderState final : public Command {
    Next Prompt() override {
        TDrawingVars& vars = ModelSettings();
        Menu menu(lbl::Cylinder);
        menu.Toggle(Key::F9, lbl::CloseCylinder, vars.model.closeArcs);
        const std::tuple<Key, Label, SlabMode> modes[] = {{Key::ShiftF1, lbl::SlabOnBase, SlabMode::FromBase},
                                                          {Key::ShiftF2, lbl::SlabOnTop, SlabMode::FromTop},
                                                          {Key::ShiftF3, lbl::BaseToTop, SlabMode::BaseToTop}};
        SlabVars& slabs = vars.slabs;
        for (const auto& [key, label, mode] : modes) {
            menu.Act(
                key, label,
                [&slabs, mode] {
                    slabs.mode = mode;
                    ReportSlabMode();
                },
                SwitchLook(slabs.mode == mode));
        }
        menu.Act(Key::ShiftF4, lbl::CylinderHeight, [&slabs] {
            return AskDistance(msg::EnterCylinderHeight, slabs.thickness, [&slabs](double height) {
                // A height within 1e-12 of zero is dropped and the old one kept, while a negative
                // height is accepted. The report comes either way, to show which height is in
                // force.
                if (std::abs(height) > 1e-12) slabs.thickness = height;
                ReportSlabMode();
            });
        });
        menu.Act(Key::ShiftF7, lbl::Facets, [&vars] { return AskDivisions(msg::EnterFacets, vars.model.divisions); });
        AddCommonKeys(menu);
        menu.Exit();
        return AskArc(menu, msg::CylinderWord, construction_, [](DefinedArc arc) {
            const TDrawingVars& vars = ModelSettings();
            const SlabSpan span = SlabSpanOf(vars.slabs.mode);
            TEntityRec ent = InitEntity(EntityKind::Cylinder);
            ent.matrix = PlacementFromViewPlane(settran(AtZ(arc.centre, span.base)));
            const Sweep sweep = Normalised(arc.sweep);
            ent.cylinder = {vars.model.divisions, arc.radius, span.thickness,
                            sweep.start,          sweep.end,  vars.model.closeArcs};
            AddCylinder(ent);
        });
    }

    ArcConstruction construction_;

public:
    // Shared by the upright and the lying cylinder, so that both keep the same limits: at least 4
    // divisions, and a radius, a height and a sweep that differ from zero. The signs are not
    // tested. The caller must have filled in the matrix and the cylinder part before.
    static void AddCylinder(TEntityRec& ent) {
        const CylinderPart& c = ent.cylinder;
        const bool valid = std::abs(c.radius) > 0 && std::abs(c.height) > 0 &&
                           std::abs(c.endAngle - c.startAngle) > 0 && c.divisions > 3;
        if (!valid) return wrterri(msg::CylinderRefused);
        (void)AddSolid(ent);
    }
};

// Takes two clicks, the ends of the cylinder's axis, with radius and sweep from the settings.
// Whether from_ holds a value tells which of the two clicks is due.
class LyingCylinderState final : public Command {
    Next Prompt() override {
        TDrawingVars& vars = ModelSettings();
        SolidVars& solids = vars.solids;
        Menu menu(lbl::LyingCylinder);
        // Both references lead into the settings and not to locals of Prompt, so the handler can
        // run later. The pair is normalised after a change of either angle, because Build uses it
        // as it stands.
        const auto setAngle = [&solids](double& angle, Msg prompt) {
            return AskAngle(prompt, angle, [&solids, &angle](double typed) {
                angle = typed;
                NormaliseSweep(solids);
            });
        };
        menu.Act(Key::F1, lbl::StartAngle,
                 [&solids, setAngle] { return setAngle(solids.cylinderStart, msg::EnterCylinderStart); });
        menu.Act(Key::F2, lbl::EndAngle,
                 [&solids, setAngle] { return setAngle(solids.cylinderEnd, msg::EnterCylinderEnd); });
        menu.Act(Key::F3, lbl::Radius,
                 [&solids] { return AskLength(msg::EnterCylinderRadius, solids.cylinderRadius); });
        const std::tuple<Key, Label, Sweep, Msg> presets[] = {
            {Key::F5, lbl::WholeTurn, {0, TwoPi}, msg::WholeCylinder},
            {Key::F6, lbl::UpperHalf, {0, Pi}, msg::UpperHalfCylinder},
            {Key::F7, lbl::LowerHalf, {Pi, TwoPi}, msg::LowerHalfCylinder},
            {Key::F8, lbl::SideHalf, {HalfPi, -HalfPi}, msg::SideHalfCylinder}};
        for (const auto& [key, label, sweep, report] : presets) {
            menu.Act(key, label, [&solids, sweep, report] {
                solids.cylinderStart = sweep.start;
                solids.cylinderEnd = sweep.end;
                NormaliseSweep(solids);
                WrtReport(report);
            });
        }
        menu.Toggle(Key::F9, lbl::CloseCylinder, vars.model.closeArcs);
        AddArcHeightKeys(menu, Key::ShiftF2, Key::ShiftF3);
        menu.Act(Key::ShiftF7, lbl::Facets, [&vars] { return AskDivisions(msg::EnterFacets, vars.model.divisions); });
        AddCommonKeys(menu);
        if (!from_) {
            menu.Exit();
            return AskPoint(menu, msg::LyingCylinderFrom, [this](Point p) { from_ = p; });
        }
        menu.Exit([this] { from_.reset(); });
        SetRubberLine(*from_);
        return AskPoint(menu, msg::LyingCylinderTo, [this](Point p) {
            // The height is taken at the second click, so the arc height keys still count after
            // the first. The point is copied and from_ emptied before Build, so that a refused
            // cylinder also starts again with its first point.
            const Point from = AtZ(*from_, ArcZ());
            from_.reset();
            Build(from, p);
        });
    }

    static void NormaliseSweep(SolidVars& solids) {
        const Sweep sweep = Normalised({solids.cylinderStart, solids.cylinderEnd});
        solids.cylinderStart = sweep.start;
        solids.cylinderEnd = sweep.end;
    }

    static void Build(Point from, Point to) {
        const TDrawingVars& vars = ModelSettings();
        TEntityRec ent = InitEntity(EntityKind::Cylinder);
        // The cylinder's own axis is Z. The quarter turn about X lays it along -Y, which is why a
        // further quarter turn is added to the direction. From (0,0) to (4,0) the direction is 0:
        // the turn about Z is π/2 and swings -Y onto +X, and the height is 4. Two clicks on one
        // spot give height 0, which AddCylinder refuses.
        Matrix matrix = catrotate(setrotate(HalfPi, Axis::X), angle(from, to) + HalfPi, Axis::Z);
        ent.matrix = PlacementFromViewPlane(cattran(matrix, from));
        ent.cylinder = {vars.model.divisions,      vars.solids.cylinderRadius, distance2(from, to),
                        vars.solids.cylinderStart, vars.solids.cylinderEnd,    vars.model.closeArcs};
        VerticalCylinderState::AddCylinder(ent);
    }

    std::optional<Point> from_;
};

// Takes the base from the arc input, then either puts the apex straight above its centre at once
// or asks for it. base_ holds a value only while the apex is awaited, and so also decides whether
// the preview shows and what the exit does.
class ConeState final : public Command {
    Next Prompt() override {
        LeaveDistortedProjection();
        TDrawingVars& vars = ModelSettings();
        Menu menu(lbl::Cone);
        menu.Toggle(Key::F9, lbl::CloseCone, vars.model.closeArcs);
        menu.Toggle(Key::F10, lbl::TopAbove, vars.solids.vertical);
        menu.Act(Key::ShiftF7, lbl::Facets, [&vars] { return AskDivisions(msg::EnterFacets, vars.model.divisions); });
        AddCommonKeys(menu);
        if (!base_) {
            preview_.Clear();
            menu.Exit();
            return AskArc(menu, msg::ConeWord, construction_, [this](DefinedArc arc) {
                const double z = ModelSettings().z.base;
                // base_ stays empty here, so there is no second question and Prompt asks for the
                // next base. The apex is relative to the base centre: with base 1 and height 5 it
                // is (0,0,4).
                if (ModelSettings().solids.vertical) return Build(arc, {0, 0, ModelSettings().z.height - z});
                base_ = arc;
            });
        }
        menu.Exit([this] { base_.reset(); });
        preview_.Show({BasePreview(*base_, ModelSettings().z.base)});
        SetRubberLine(base_->centre);
        return AskPoint(menu, msg::ConeApex, [this](Point apex) {
            const DefinedArc arc = *base_;
            base_.reset();
            preview_.Clear();
            const TDrawingVars& vars = ModelSettings();
            Build(arc, {apex.x - arc.centre.x, apex.y - arc.centre.y, vars.z.height - vars.z.base});
        });
    }

    // The apex is an offset from the base centre and not a point of the drawing, since the matrix
    // already carries the centre. Only an apex on the centre itself is refused: (0,0,0) fails,
    // while (3,0,0) passes.
    static void Build(const DefinedArc& arc, Point apex) {
        const TDrawingVars& vars = ModelSettings();
        TEntityRec ent = InitEntity(EntityKind::Cone);
        ent.matrix = PlacementFromViewPlane(settran(AtZ(arc.centre, vars.z.base)));
        ent.cone = {vars.model.divisions, arc.radius, apex, arc.sweep.start, arc.sweep.end, vars.model.closeArcs};
        const bool valid = arc.radius > 0 && vec_dot(apex, apex) > 0 && std::abs(arc.sweep.end - arc.sweep.start) > 0;
        if (!valid) return wrterri(msg::ConeRefused);
        (void)AddSolid(ent);
    }

    ArcConstruction construction_;
    std::optional<DefinedArc> base_;
    TemporaryFigure preview_;
};

// Asks for the base arc, the centre of the top and a point on the top's rim; with the vertical
// setting on, the middle question is left out. An exit after the base goes back to the start and
// not by one step.
class TruncatedConeState final : public Command {
    enum class Step { Base, TopCentre, TopRadius };

    Next Prompt() override {
        TDrawingVars& vars = ModelSettings();
        Menu menu(lbl::TruncatedCone);
        menu.Toggle(Key::F9, lbl::CloseTruncatedCone, vars.model.closeArcs);
        menu.Toggle(Key::F10, lbl::TopAbove, vars.solids.vertical);
        menu.Act(Key::ShiftF7, lbl::Facets, [&vars] { return AskDivisions(msg::EnterFacets, vars.model.divisions); });
        AddCommonKeys(menu);
        if (step_ == Step::Base) {
            preview_.Clear();
            menu.Exit();
            return AskArc(menu, msg::TruncatedConeWord, construction_, [this](DefinedArc arc) {
                base_ = arc;
                // Set in both cases, because the vertical path skips the step that would set it,
                // and the rim is measured from it.
                topCentre_ = arc.centre;
                step_ = ModelSettings().solids.vertical ? Step::TopRadius : Step::TopCentre;
            });
        }
        LeaveDistortedProjection();
        menu.Exit([this] { step_ = Step::Base; });
        preview_.Show({BasePreview(base_, vars.z.base)});
        if (step_ == Step::TopCentre) {
            SetRubberLine(base_.centre);
            return AskPoint(menu, msg::TopCentrePoint, [this](Point p) {
                topCentre_ = p;
                step_ = Step::TopRadius;
            });
        }
        // The last point and the rubber line both start from the top's centre, since the radius is
        // the distance from there to the next click. On the vertical path that centre was not
        // clicked in a step of its own.
        SetLastPoint(CurrentDrawing(), topCentre_);
        SetRubberLine(topCentre_);
        return AskPoint(menu, msg::TopRimPoint, [this](Point p) {
            // The step goes back before Build, so that a refusal also leads to a new base. base_
            // and topCentre_ keep their values, which Build still reads.
            step_ = Step::Base;
            preview_.Clear();
            Build(distance2(topCentre_, p));
        });
    }

    void Build(double topRadius) const {
        const TDrawingVars& vars = ModelSettings();
        TEntityRec ent = InitEntity(EntityKind::TruncatedCone);
        ent.matrix = PlacementFromViewPlane(settran(AtZ(base_.centre, vars.z.base)));
        const Sweep sweep = Normalised(base_.sweep);
        // Relative to the base centre, which the matrix already carries: centres (2,3) and (5,3)
        // with base 1 and height 5 give (3,0,4). On the vertical path the first two are 0.
        const Point offset = AtZ(topCentre_ - base_.centre, vars.z.height - vars.z.base);
        ent.truncatedCone = {vars.model.divisions, offset,    base_.radius,        topRadius,
                             sweep.start,          sweep.end, vars.model.closeArcs};
        if (base_.radius <= 0 || topRadius <= 0 || sweep.end == sweep.start) return wrterri(msg::ConeRefused);
        (void)AddSolid(ent);
    }

    Step step_ = Step::Base;
    ArcConstruction construction_;
    DefinedArc base_;
    Point topCentre_;
    TemporaryFigure preview_;
};

// A typed latitude, as the dome takes it: a turn beyond three quarters counts from below.
double StartLatitude(double typed) {
    // 350 degrees becomes -10. What then lies beyond a quarter turn either way is cut to it, so
    // 200 degrees gives 90.
    if (typed > 3 * HalfPi) typed -= TwoPi;
    return std::clamp(typed, -HalfPi, HalfPi);
}
double EndLatitude(double typed) {
    if (typed > 3 * HalfPi) typed -= TwoPi;
    // The subtraction above leaves more than -90 degrees, so only an angle typed below that, such
    // as -100, ends here and gives 0. At the upper side the limit is 180 degrees and not 90: 200
    // gives 180.
    if (typed < -HalfPi) return 0;
    return std::min(typed, Pi);
}

// The arc gives the centre, the radius and the sweep around the upright axis; the settings give
// the sweep in latitude, which runs from -π/2 at the bottom through 0 at the equator to π/2 at the
// top.
class DomeState final : public Command {
    Next Prompt() override {
        LeaveDistortedProjection();
        TDrawingVars& vars = ModelSettings();
        SolidVars& solids = vars.solids;
        Menu menu(lbl::Dome);
        menu.Act(Key::F9, lbl::StartAngle, [&solids] {
            return AskTurn(msg::EnterStartLatitude, solids.domeStart,
                           [&solids](double typed) { solids.domeStart = StartLatitude(typed); });
        });
        menu.Act(Key::F10, lbl::EndAngle, [&solids] {
            return AskTurn(msg::EnterEndLatitude, solids.domeEnd,
                           [&solids](double typed) { solids.domeEnd = EndLatitude(typed); });
        });
        const std::tuple<Key, Label, Sweep, Msg> presets[] = {
            {Key::ShiftF1, lbl::WholeTurn, {-HalfPi, HalfPi}, msg::WholeSphere},
            {Key::ShiftF2, lbl::UpperHalf, {0, HalfPi}, msg::UpperHemisphere},
            {Key::ShiftF3, lbl::LowerHalf, {-HalfPi, 0}, msg::LowerHemisphere}};
        // The preset values already lie within the limits that StartLatitude and EndLatitude set,
        // so they are stored directly.
        for (const auto& [key, label, sweep, report] : presets) {
            menu.Act(key, label, [&solids, sweep, report] {
                solids.domeStart = sweep.start;
                solids.domeEnd = sweep.end;
                WrtReport(report);
            });
        }
        AddArcHeightKeys(menu, Key::ShiftF5, Key::ShiftF6);
        AddFacetKeys(menu, Key::ShiftF7, Key::ShiftF8);
        AddCommonKeys(menu);
        menu.Exit();
        return AskArc(menu, msg::DomeWord, construction_, [](DefinedArc arc) {
            const TDrawingVars& vars = ModelSettings();
            TEntityRec ent = InitEntity(EntityKind::Dome);
            ent.matrix = PlacementFromViewPlane(settran(AtZ(arc.centre, ArcZ())));
            const Sweep around = Normalised(arc.sweep);
            const Sweep latitude = fixangs({vars.solids.domeStart, vars.solids.domeEnd});
            // The divisions in latitude are raised to minDivisions where they fall below it. The
            // values alternate between the two sweeps, both starts first and then both ends, so
            // their order matters.
            ent.dome = {vars.model.divisions, std::max(vars.model.secondDivisions, vars.model.minDivisions),
                        arc.radius,           around.start,
                        latitude.start,       around.end,
                        latitude.end};
            if (arc.radius <= 0 || Empty(around) || Empty(latitude)) return wrterri(msg::DomeRefused);
            (void)AddSolid(ent);
        });
    }

    ArcConstruction construction_;
};

// choosingTube_ swaps the torus menu for the list of tube sweeps. It stays on after a preset is
// chosen, until the exit from that list, so another can be taken at once. The choice lives in the
// settings and is used for the next arc.
class TorusState final : public Command {
    Next Prompt() override {
        LeaveDistortedProjection();
        if (choosingTube_) return AskTubePreset();
        TDrawingVars& vars = ModelSettings();
        SolidVars& solids = vars.solids;
        Menu menu(lbl::Torus);
        menu.Act(Key::F9, lbl::Radius, [&solids] { return AskLength(msg::EnterTubeRadius, solids.tubeRadius); });
        menu.Act(Key::F10, lbl::StartAngle, [&solids] {
            return AskTurn(msg::EnterTubeStart, solids.tubeStart, [&solids](double typed) {
                solids.tubeStart = typed;
                NormaliseTube(solids);
            });
        });
        menu.Act(Key::ShiftF1, lbl::EndAngle, [&solids] {
            return AskTurn(msg::EnterTubeEnd, solids.tubeEnd, [&solids](double typed) {
                solids.tubeEnd = typed;
                NormaliseTube(solids);
            });
        });
        menu.Act(Key::ShiftF2, lbl::TubePresets, [this] { choosingTube_ = true; });
        AddArcHeightKeys(menu, Key::ShiftF4, Key::ShiftF5);
        AddFacetKeys(menu, Key::ShiftF7, Key::ShiftF8);
        AddCommonKeys(menu);
        menu.Exit();
        return AskArc(menu, msg::TorusWord, construction_, [](DefinedArc arc) {
            const TDrawingVars& vars = ModelSettings();
            TEntityRec ent = InitEntity(EntityKind::Torus);
            ent.matrix = PlacementFromViewPlane(settran(AtZ(arc.centre, ArcZ())));
            const Sweep around = Normalised(arc.sweep);
            const Sweep tube = Normalised({vars.solids.tubeStart, vars.solids.tubeEnd});
            const double tubeRadius = vars.solids.tubeRadius;
            ent.torus = {vars.model.divisions, vars.model.secondDivisions,
                         arc.radius,           tubeRadius,
                         around.start,         tube.start,
                         around.end,           tube.end,
                         vars.model.closeArcs};
            // The tube must be strictly thinner than the ring: with a ring radius of 5, a tube of
            // 4.9 passes, and one of 5, which would reach the centre, is refused.
            const bool valid =
                arc.radius > 0 && tubeRadius > 0 && tubeRadius < arc.radius && !Empty(around) && !Empty(tube);
            if (!valid) return wrterri(msg::TorusRefused);
            (void)AddSolid(ent);
        });
    }

    // Works on both angles together, so a preset has to assign both before the call; normalising a
    // new start with the old end would give a mixed pair.
    static void NormaliseTube(SolidVars& solids) {
        const Sweep tube = Normalised({solids.tubeStart, solids.tubeEnd});
        solids.tubeStart = tube.start;
        solids.tubeEnd = tube.end;
    }

    Next AskTubePreset() {
        SolidVars& solids = ModelSettings().solids;
        Menu menu(lbl::Torus);
        // Tube angle 0 points away from the centre of the torus, so the inner half lies around π
        // and the outer half around 0. The outer pair therefore starts at 3π/2 and ends at π/2;
        // swapping the two would give the inner half.
        const std::tuple<Key, Label, Sweep, Msg> presets[] = {
            {Key::F1, lbl::WholeTurn, {0, TwoPi}, msg::WholeTube},
            {Key::F2, lbl::UpperHalf, {0, Pi}, msg::UpperTube},
            {Key::F3, lbl::LowerHalf, {Pi, TwoPi}, msg::LowerTube},
            {Key::F4, lbl::InnerHalf, {HalfPi, 3 * HalfPi}, msg::InnerTube},
            {Key::F5, lbl::OuterHalf, {3 * HalfPi, HalfPi}, msg::OuterTube}};
        for (const auto& [key, label, sweep, report] : presets) {
            menu.Act(key, label, [&solids, sweep, report] {
                solids.tubeStart = sweep.start;
                solids.tubeEnd = sweep.end;
                NormaliseTube(solids);
                WrtReport(report);
            });
        }
        menu.Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer);
        menu.Exit([this] { choosingTube_ = false; });
        return AskKey(menu, msg::ChooseTube);
    }

    ArcConstruction construction_;
    bool choosingTube_ = false;
};

}  // namespace

// The classes are local to this file, so the StateId given here is how the rest of the program
// reaches them.
void RegisterRoundTools() {
    RegisterState<VerticalCylinderState>(StateId::CylinderVertical);
    RegisterState<LyingCylinderState>(StateId::CylinderHorizontal);
    RegisterState<ConeState>(StateId::Cone);
    RegisterState<TruncatedConeState>(StateId::TruncatedCone);
    RegisterState<DomeState>(StateId::Dome);
    RegisterState<TorusState>(StateId::Torus);
}

}  // namespace zk
