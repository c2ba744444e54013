/*
 * Generates the pieces of a whole window: marker, fixed parts, then the units side by side with
 * mullions between them. FrameBuilder gives the zone that is left for the units, Divide splits it,
 * and a UnitBuilder fills each part with the sashes its type calls for. How far the sashes stand
 * open is set apart for model and plan, so the two may show different positions. All pieces go
 * through copies of one emitter into one list.
 */
#include "arch/openings/generators/window_generator.h"

#include "arch/openings/generators/plan_turn.h"
#include "arch/openings/generators/sash.h"
#include "geometry/angles.h"
#include "geometry/space/transforms.h"

namespace zk {
namespace {

constexpr double SwingDashSpacing = DefaultLineSpacing / 6;

double Fraction(int percent) { return percent / 100.0; }
// A percentage of a right angle, in radians: 50 gives 45 degrees.
double OpeningAngle(int percent) { return HalfPi * Fraction(percent); }

// Two jambs stand between neighbouring units.
double MullionWidth(const TWindowStyleRec& style) { return 2 * style.jambs.thickness; }

// The sashes of one unit.
class UnitBuilder {
public:
    // NearTrack() reads style_ and unit_, so sash_ must stay declared after both: members are
    // initialised in the order of their declaration.
    UnitBuilder(const TWindowStyleRec& style, const OpeningFrame& frame, const Emitter& out, const Cuboid& unit)
        : style_(style), frame_(frame), out_(out), unit_(unit), sash_{unit.x, NearTrack(), unit.z} {}

    void Build() const {
        BuildSashes();
        if (style_.symbol2d.on) {
            // The symbol is moved to the unit's corner and then mirrored both ways. Two mirrors
            // make a half turn, so it ends at the opposite corner without being reversed.
            out_.In(style_.glass.look)
                .Moved(settran(AtZ(unit_.Corner(), 0)) * MirrorAcrossWall(unit_.y) * MirrorAcrossOpening(unit_.x))
                .EmitPlanSymbol(style_.symbol2d.name);
        } else if (!style_.sash.inPlan) {
            // With no sashes in plan, the glass is drawn once across the whole unit.
            DrawGlass(style_.glass, out_, unit_.x, unit_.y);
        }
    }

private:
    Interval NearTrack() const {
        const WindowSash& sash = style_.sash;
        const int tracks = style_.type == WindowType::DoubleHung || style_.type == WindowType::Sliding ? 2 : 1;
        // Centring counts all tracks together. In a unit 6 deep, sashes 2 thick lie at 2 to 4 on
        // one track; with two tracks the near one is 1 to 3 and the far one 3 to 5.
        const double offset = sash.centred ? (unit_.y.Length() - tracks * sash.thickness) / 2 : sash.offset;
        return Interval::Starting(unit_.y.from + offset, sash.thickness);
    }
    Interval FarTrack() const { return sash_.y.Shifted(style_.sash.thickness); }

    // Hinged sashes are built as if they opened to the outside.
    Emitter Hinged() const { return out_.MirroredAcrossWallIf(style_.sash.opensIn, sash_.y); }

    void BuildSashes() const {
        switch (style_.type) {
        case WindowType::Fixed: return BuildClosedInPlan(out_, sash_, {});
        case WindowType::Casement:
            BuildCasement(Hinged());
            // The second sash is the first one mirrored about the middle of the unit, so its hinge
            // is at the other end. EmitArc notices the mirror and turns the swing to match.
            return BuildCasement(Hinged().Moved(MirrorAcrossOpening(unit_.x)));
        case WindowType::Awning: return BuildTilting(sash_.z.to, OpeningAngle(frame_.open3d));
        // The sash stands above its hinge here and hangs below it in an awning, so the opposite
        // sign swings both to the same side.
        case WindowType::Hopper: return BuildTilting(sash_.z.from, -OpeningAngle(frame_.open3d));
        case WindowType::DoubleHung: return BuildVerticalSlider();
        case WindowType::Sliding:
            return BuildHorizontalSlider(out_.MirroredAcrossOpeningIf(style_.sash.reversed, unit_.x));
        }
    }

    // The motion applies to the model alone; the plan shows the sash where it stands when closed.
    void BuildClosedInPlan(const Emitter& out, const Cuboid& sash, const Matrix& motion) const {
        if (out.Models()) BuildSash(style_, out.Moved(motion), sash, style_.panes);
        DrawSash(style_, out, sash);
    }

    void BuildCasement(const Emitter& out) const {
        const Cuboid sash{{sash_.x.from, sash_.x.Middle()}, sash_.y, sash_.z};
        // The hinge is on the outside face, so a positive turn carries the sash outwards, clear of
        // the wall's depth.
        const Point hinge{sash.x.from, sash.y.to};
        BuildClosedInPlan(out, sash, PlanTurnAbout(hinge, OpeningAngle(frame_.open3d)));
        if (frame_.open2d == 0 || !style_.sash.inPlan) return;

        TEntityStyleRec dashed = style_.sash.look;
        dashed.lineType = DashedLineType;
        dashed.weight = 1;
        dashed.spacing = SwingDashSpacing;
        dashed.overshoot = 0;
        const double angle = OpeningAngle(frame_.open2d);
        // The arc starts at the free end of the closed sash and ends where the line from the hinge
        // ends, since both use the sash's length and the same angle.
        out.In(dashed).EmitArc(hinge, {sash.x.to, hinge.y}, angle);
        out.In(dashed).EmitLine(hinge, pnt_polar(hinge, angle, sash.x.Length()));
    }

    void BuildTilting(double hingeZ, double angle) const {
        // The axis runs along x, so the x of the point it passes through makes no difference.
        BuildClosedInPlan(Hinged(), sash_, setrot_about({0, sash_.y.to, hingeZ}, Axis::X, angle));
    }

    void BuildVerticalSlider() const {
        // Both sashes include the meeting rail and overlap there: for a height of 0 to 100 and a
        // width of 4 it is 48 to 52, and the lower sash reaches up to 52.
        const Interval meetingRail = Interval::Around(sash_.z.Middle(), style_.sash.width);
        Cuboid lower{sash_.x, sash_.y, {sash_.z.from, meetingRail.to}};
        Cuboid upper{sash_.x, FarTrack(), {style_.symbol3d.on ? meetingRail.Middle() : meetingRail.from, sash_.z.to}};
        // Only the depths change places; the lower sash remains the one that moves.
        if (style_.sash.opensIn) std::swap(lower.y, upper.y);

        // The way left above the lower sash, 48 in that example, so that fully open its top meets
        // the top of the unit.
        const double rise = (sash_.z.to - meetingRail.to) * Fraction(frame_.open3d);
        BuildSash(style_, out_.Moved(settran({.z = rise})), lower, style_.lowerPanes);
        DrawSash(style_, out_, lower);
        BuildSash(style_, out_, upper, style_.panes);
    }

    void BuildHorizontalSlider(const Emitter& out) const {
        const Interval meetingStile = Interval::Around(sash_.x.Middle(), style_.sash.width);
        const Cuboid moving{{sash_.x.from, meetingStile.to}, sash_.y, sash_.z};
        const double travel = sash_.x.Length() / 2 - style_.sash.width;
        // Called with the opening of the model and again with that of the plan, as this sash is
        // also drawn slid.
        const auto slid = [&](int percent) { return out.Moved(settran({.x = travel * Fraction(percent)})); };
        BuildSash(style_, slid(frame_.open3d), moving, style_.panes);
        DrawSash(style_, slid(frame_.open2d), moving);
        BuildClosedInPlan(out, {{meetingStile.from, sash_.x.to}, FarTrack(), sash_.z}, {});
    }

    const TWindowStyleRec& style_;
    const OpeningFrame& frame_;
    Emitter out_;
    Cuboid unit_;
    Cuboid sash_;  // one that fills the unit on the near track
};

}  // namespace

Pieces GenerateWindow(const TWindowStyleRec& style, const OpeningFrame& frame, Pieces room) {
    Pieces pieces = std::move(room);
    // Clearing drops old pieces but keeps the memory, so a caller can hand in a used list to save
    // allocating.
    pieces.clear();
    pieces.reserve(TypicalPieceCount);
    const Emitter out(pieces, frame.placement, frame.planZ, frame.model, frame.modelBox);
    const FrameBuilder parts(style, frame.size, out);
    const Cuboid zone = parts.LeafZone();

    BuildInsertionMarker(style, frame, out.In(style.sash.look));
    if (style.jambs.on) {
        for (const Interval x : {parts.StartJamb(), parts.EndJamb()}) parts.BuildJamb(x, zone.y, zone.z.from);
    }
    parts.BuildHeader();
    parts.BuildSill();
    parts.DrawSill();
    parts.BuildTrim();
    parts.BuildCasing();

    const std::vector<Interval> units = Divide(zone.x, style.quantity, MullionWidth(style));
    for (const Interval& unit : units) {
        UnitBuilder(style, frame, out, {unit, zone.y, zone.z}).Build();
        // A mullion follows each unit but the last. Divide gives at least one unit, so back() is
        // valid.
        if (&unit == &units.back()) break;
        // Splits the mullion into its two jambs: with a thickness of 1 after a unit ending at 4,
        // they are 4 to 5 and 5 to 6.
        for (const Interval x : Divide(Interval::Starting(unit.to, MullionWidth(style)), 2, 0)) {
            parts.BuildJamb(x, parts.Depth(), zone.z.from);
        }
    }
    return pieces;
}

Point WindowSizeAround(const TWindowStyleRec& style, Point sash) {
    const int across = style.type == WindowType::Casement || style.type == WindowType::Sliding ? 2 : 1;
    // Only a double hung window has one sash above another. Header and sill are added once, and
    // the depth passes through as given.
    const int up = style.type == WindowType::DoubleHung ? 2 : 1;
    const double units = style.quantity * sash.x + (style.quantity - 1) * MullionWidth(style);
    return {across * units + 2 * style.jambs.Intrusion(), sash.y, up * sash.z + style.HeaderDrop() + style.SillRise()};
}

}  // namespace zk
