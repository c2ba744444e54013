/*
 * Turns a door style and the hole it fills into a list of pieces for both the solid model and the
 * plan. A short-lived builder sets out the surrounding parts through the shared frame code, then
 * places the leaves in the zone that the frame leaves clear. Leaves are laid out for one hand, and
 * mirrored or moved emitters carry them to the other hand and to their open position. Model and
 * plan each have their own opening angle.
 */
#include "arch/openings/generators/door_generator.h"

#include "arch/openings/generators/plan_turn.h"
#include "geometry/angles.h"
#include "geometry/scalar.h"
#include "geometry/space/transforms.h"

namespace zk {
namespace {

constexpr double PocketClearance = 6;  // on each side of the leaf
constexpr double PocketOverrun = 64;
constexpr double OverheadDashSpacing = DefaultLineSpacing / 2;

// Whether a knob symbol is turned left to right on its leaf.
enum class Hand { AsDrawn, Reversed };

// The part of its travel that a sliding leaf has gone, in whole per cent.
double SlideFraction(int degreesOpen) {
    // Opening past square counts as fully open. With SquareOpen at 90, 30 degrees is 33.3 per
    // cent, which becomes the whole number 33 and returns 0.33.
    return real_to_int32(std::min(degreesOpen, SquareOpen) * 100.0 / SquareOpen) / 100.0;
}

// Towards the inside, about the start of the near face.
Matrix Turn(const Cuboid& leaf, int degreesOpen) { return PlanTurnAbout(leaf.Corner(), -radians(degreesOpen)); }

Matrix Slide(double travel, int degreesOpen) { return settran({.x = travel * SlideFraction(degreesOpen)}); }

// Builds every leaf as if it hung at the start and opened to the inside; the emitter mirrors it as needed.
class DoorBuilder {
public:
    // The style and frame are held by reference and must outlive the builder. zone_ is worked out
    // from parts_, so parts_ has to stay declared before it. Only parts_ gets the width reduced by
    // the jamb overlap; frame_.size keeps the full width.
    DoorBuilder(const TDoorStyleRec& style, const OpeningFrame& frame, const Emitter& out)
        : style_(style),
          frame_(frame),
          out_(out.In(style.leaf.look)),
          parts_(style, frame.size - Point{.x = DoorJambOverlap(style)}, out),
          zone_(parts_.LeafZone()) {}

    void Build() const {
        BuildInsertionMarker(style_, frame_, out_);
        parts_.BuildCasing();
        // An overhead leaf can hang in front of the inside face, over the jambs, where trim would
        // stand.
        if (style_.type != DoorType::Overhead) parts_.BuildTrim();
        parts_.BuildHeader();
        parts_.BuildSill();
        if (style_.sill.on) parts_.DrawSill();
        if (style_.jambs.on) BuildJambs();
        // A style without leaves ends here, so its plan symbol is not drawn either.
        if (!style_.leaf.on) return;
        BuildLeaves(out_.MirroredAcrossWallIf(frame_.mirrored, zone_.y));
        if (style_.symbol2d.on) DrawSymbol();
    }

private:
    double Thickness() const { return style_.leaf.thickness; }
    double Offset() const { return style_.leaf.flush ? 0 : style_.leaf.offset; }
    bool LeavesInPlan() const { return !style_.symbol2d.on || style_.leaf.besideSymbol; }

    Cuboid Leaf(Interval x) const { return {x, Interval::Starting(zone_.y.from + Offset(), Thickness()), zone_.z}; }
    Interval FirstHalf() const { return {zone_.x.from, zone_.x.Middle()}; }
    Interval PocketTrack(double offset) const { return Interval::Around(zone_.y.Middle() + offset, Thickness()); }
    Emitter OtherHand(const Emitter& out, bool other = true) const {
        return out.MirroredAcrossOpeningIf(other, zone_.x);
    }

    TEntityStyleRec SwingLook() const {
        TEntityStyleRec look = style_.leaf.look;
        if (!style_.swing.matchesLeaf) look.colour = style_.swing.colour;
        return look;
    }

    void BuildJambs() const {
        const bool pocket = style_.type == DoorType::Pocket;
        // The pocket lies past the start jamb unless the hinge is flipped, in step with how
        // BuildLeaves mirrors the pocket door.
        BuildJamb(parts_.StartJamb(), pocket && !frame_.hingeFlipped);
        BuildJamb(parts_.EndJamb(), pocket && frame_.hingeFlipped);
    }

    void BuildJamb(Interval x, bool slotted) const {
        const double floor = -style_.sillHeight;
        if (!slotted) return parts_.BuildJamb(x, zone_.y, floor);
        // Jambs go out unmirrored while leaves are mirrored about the middle of the zone, so the
        // offset changes sign to keep the slot on the leaf. With a zone from 0 to 200, a leaf 40
        // thick and no offset, the slot is 74 to 126 and the jamb splits into 0 to 74 and 126 to
        // 200.
        const Interval slot = PocketTrack(frame_.mirrored ? -Offset() : Offset()).Inset(-PocketClearance);
        parts_.BuildJamb(x, {zone_.y.from, slot.from}, floor);
        parts_.BuildJamb(x, {slot.to, zone_.y.to}, floor);
    }

    void DrawSymbol() const {
        out_.MirroredAcrossOpeningIf(frame_.hingeFlipped, parts_.Width())
            .Moved(MirrorAcrossWall(parts_.Depth()))
            .EmitPlanSymbol(style_.symbol2d.name);
    }

    void BuildLeaves(const Emitter& out) const {
        if (style_.stop.on && (IsHinged(style_.type) || style_.type == DoorType::Overhead)) BuildStops(out);
        switch (style_.type) {
        case DoorType::Hinged: return BuildSwingLeaf(OtherHand(out, frame_.hingeFlipped), Leaf(zone_.x));
        case DoorType::DoubleHinged:
            BuildSwingLeaf(out, Leaf(FirstHalf()));
            return BuildSwingLeaf(OtherHand(out), Leaf(FirstHalf()));
        case DoorType::Folding: return BuildFoldingPair(OtherHand(out, frame_.hingeFlipped), zone_.x);
        case DoorType::DoubleFolding:
            BuildFoldingPair(out, FirstHalf());
            return BuildFoldingPair(OtherHand(out), FirstHalf());
        // Sliding leaves are laid out to move towards the end, so they are mirrored when the hinge
        // is not flipped, the reverse of the hinged types.
        case DoorType::Bypass: return BuildBypassDoor(OtherHand(out, !frame_.hingeFlipped));
        case DoorType::Pocket: return BuildPocketDoor(OtherHand(out, !frame_.hingeFlipped));
        case DoorType::Overhead: return BuildPanelDoor(out);
        }
    }

    void BuildStops(const Emitter& leafOut) const {
        if (!leafOut.Models()) return;
        const Emitter out = leafOut.In(style_.stop.look);
        const auto& [x, leafY, z] = Leaf(zone_.x);
        const Interval y = Interval::Starting(leafY.to, style_.stop.width);
        const double strip = style_.stop.thickness;
        // A strip is built only where there is a jamb or header to carry it.
        if (style_.jambs.on) {
            out.EmitBoxSlab({{x.from, x.from + strip}, y, z});
            out.EmitBoxSlab({{x.to - strip, x.to}, y, z});
        }
        if (style_.header.on) out.EmitBoxSlab({x, y, {z.to - strip, z.to}});
    }

    void BuildLeaf(const Emitter& out, const Cuboid& leaf) const {
        if (!out.Models()) return;
        if (!style_.symbol3d.on) return out.EmitBoxSlab(leaf);
        out.Moved(settran(leaf.Corner())).EmitSymbol(style_.symbol3d.name);
    }

    void DrawLeaf(const Emitter& out, const Cuboid& leaf) const {
        if (LeavesInPlan()) out.EmitOutline(leaf.x, leaf.y);
    }

    void BuildKnobs(const Emitter& leafOut, double x, Interval faces, Hand hand) const {
        const DoorKnob& knob = style_.knob;
        if (!knob.on || !leafOut.Models()) return;
        const auto build = [&](const Emitter& side) {
            // The quarter turn lays the knob across the leaf. The knob on the other face is this
            // one mirrored between the two faces.
            const Emitter out = side.Moved(setrotate(HalfPi, Axis::X) * settran({x, faces.from, knob.height}));
            if (!knob.symbol.on) return out.EmitCylinder(knob.diameter / 2, knob.extension);
            out.MirroredAcrossOpeningIf(hand == Hand::Reversed, {}).EmitSymbol(knob.symbol.name);
        };
        if (knob.outside) build(leafOut.In(knob.look));
        if (knob.inside) build(leafOut.In(knob.look).Moved(MirrorAcrossWall(faces)));
    }

    void BuildSwingLeaf(const Emitter& out, const Cuboid& leaf) const {
        if (out.Models()) {
            const Emitter model = out.Moved(Turn(leaf, frame_.open3d));
            BuildLeaf(model, leaf);
            BuildKnobs(model, leaf.x.to - style_.knob.offset, leaf.y, Hand::AsDrawn);
        }
        DrawLeaf(out.Moved(Turn(leaf, frame_.open2d)), leaf);
        // The swing goes to the unturned emitter, since it links the closed position to the open
        // one.
        if (style_.swing.on && frame_.open2d != 0 && LeavesInPlan()) DrawSwing(out.In(SwingLook()), leaf);
    }

    void DrawSwing(const Emitter& out, const Cuboid& leaf) const {
        const Point strike{leaf.x.to, leaf.y.from};
        if (style_.swing.shape == SwingShape::Arc) return out.EmitArc(leaf.Corner(), strike, -radians(frame_.open2d));
        out.EmitLine(strike, xform_pnt(strike, Turn(leaf, frame_.open2d)));
    }

    // The follower is the mirror image of the hinged leaf across the fold, so its start runs on the track.
    void BuildFoldingPair(const Emitter& out, Interval span) const {
        const Cuboid leaf = Leaf({span.from, span.Middle()});
        const auto follower = [&](int degreesOpen) {
            const double angle = radians(degreesOpen);
            // The fold is the far corner of the turned leaf, at half the span times the cosine
            // plus the thickness times the sine, and the reach is twice that. For a span of 800
            // and a thickness of 40, a closed pair reaches 800; at 90 degrees it reaches 80, the
            // two leaves edge on side by side.
            const double reach = span.Length() * std::cos(angle) + 2 * Thickness() * std::sin(angle);
            return out.Moved(Turn(leaf, degreesOpen) * MirrorAcrossOpening(Interval::Starting(span.from, reach)));
        };
        if (out.Models()) {
            BuildLeaf(out.Moved(Turn(leaf, frame_.open3d)), leaf);
            BuildLeaf(follower(frame_.open3d), leaf);
            BuildKnobs(follower(frame_.open3d), span.from + style_.knob.offset, leaf.y, Hand::Reversed);
        }
        DrawLeaf(out.Moved(Turn(leaf, frame_.open2d)), leaf);
        DrawLeaf(follower(frame_.open2d), leaf);
    }

    void BuildBypassDoor(const Emitter& out) const {
        // Each leaf passes the middle by its thickness, so the two overlap when closed. With a
        // zone from 0 to 1000 and a thickness of 40, the leaf covers 0 to 540 and can travel 460,
        // which brings it in front of the fixed leaf at 460 to 1000.
        const Cuboid leaf = Leaf({zone_.x.from, zone_.x.Middle() + Thickness()});
        const double travel = zone_.x.to - leaf.x.to;
        if (out.Models()) {
            const Emitter model = out.Moved(Slide(travel, frame_.open3d));
            BuildLeaf(model, leaf);
            BuildKnobs(model, leaf.x.from + style_.knob.offset, leaf.y, Hand::Reversed);
        }
        DrawLeaf(out.Moved(Slide(travel, frame_.open2d)), leaf);

        // One thickness deeper, so that the sliding leaf can pass in front.
        const Emitter fixed = OtherHand(out).Moved(settran({.y = Thickness()}));
        BuildLeaf(fixed, leaf);
        DrawLeaf(fixed, leaf);
    }

    void BuildPocketDoor(const Emitter& out) const {
        const Cuboid leaf{zone_.x, PocketTrack(Offset()), zone_.z};
        if (out.Models()) {
            const Emitter model = out.Moved(Slide(leaf.x.Length(), frame_.open3d));
            // Mirroring across the leaf's own width leaves a plain slab where it was and only
            // turns a symbol left to right.
            BuildLeaf(OtherHand(model), leaf);
            BuildKnobs(model, leaf.x.from + style_.knob.offset, leaf.y, Hand::Reversed);
        }
        DrawLeaf(out.Moved(Slide(leaf.x.Length(), frame_.open2d)), leaf);

        // Three sides are drawn, and the one towards the leaf stays open. A frame 1000 wide gives
        // a pocket 1064 long, more than the leaf slides.
        const Interval x = Interval::Starting(zone_.x.to, frame_.size.x + PocketOverrun);
        const Interval y = leaf.y.Inset(-PocketClearance);
        const Emitter pocket = out.In(style_.jambs.look);
        pocket.EmitLine({x.from, y.from}, {x.to, y.from});
        pocket.EmitLine({x.from, y.to}, {x.to, y.to});
        pocket.EmitLine({x.to, y.from}, {x.to, y.to});
    }

    void BuildPanelDoor(const Emitter& out) const {
        // The leaf is widened to cover the jambs where they stick out beyond the opening. It is
        // built closed whatever the opening angles, which are not read here.
        Cuboid leaf = Leaf(parts_.Width().Inset(-style_.jambs.Protrusion()));
        leaf.y = leaf.y.Shifted(-Thickness());
        style_.symbol3d.on ? BuildLeaf(out, leaf) : BuildPanels(out, leaf);

        const Interval onJambs{zone_.y.from - Thickness(), zone_.y.from};
        BuildKnobs(out, leaf.x.Middle(), onJambs, Hand::Reversed);
        DrawLeaf(out, {leaf.x, onJambs});
        if (!style_.swing.on || !LeavesInPlan()) return;

        TEntityStyleRec dashed = SwingLook();
        dashed.lineType = DashedLineType;
        dashed.spacing = OverheadDashSpacing;
        // The dashed outline shows the leaf raised flat overhead, as deep as it is tall: a leaf
        // 2100 high gives 2100. The negative length runs towards the inside.
        out.In(dashed).EmitOutline(leaf.x, Interval::Starting(leaf.y.from, -leaf.z.Length()));
    }

    void BuildPanels(const Emitter& out, const Cuboid& leaf) const {
        // At least one panel, since the pitch divides by the count.
        const int count = std::max(style_.panels.count, 1);
        const double pitch = frame_.size.z / count;
        for (int i = 0; i < count; ++i) {
            out.EmitBoxSlab(
                {leaf.x, leaf.y, Interval::Starting(leaf.z.from + i * pitch, pitch - style_.panels.spacing)});
        }
    }

    const TDoorStyleRec& style_;
    const OpeningFrame& frame_;
    Emitter out_;
    FrameBuilder parts_;
    Cuboid zone_;
};

int LeafCount(DoorType type) {
    using enum DoorType;
    if (type == DoubleFolding) return 4;
    return type == DoubleHinged || type == Folding || type == Bypass ? 2 : 1;
}

}  // namespace

Pieces GenerateDoor(const TDoorStyleRec& style, const OpeningFrame& frame, Pieces room) {
    Pieces pieces = std::move(room);
    pieces.clear();
    pieces.reserve(TypicalPieceCount);
    DoorBuilder(style, frame, Emitter(pieces, frame.placement, frame.planZ, frame.model, frame.modelBox)).Build();
    return pieces;
}

Point DoorSizeAround(const TDoorStyleRec& style, Point leaf) {
    // Adds back what the frame takes from the leaf zone: two folding leaves 400 wide, between
    // jambs that each take 30, need a width of 860.
    return {leaf.x * LeafCount(style.type) + 2 * style.jambs.Intrusion(), leaf.y,
            leaf.z + style.HeaderDrop() + style.SillRise()};
}

double DoorJambOverlap(const TDoorStyleRec& style) {
    // Makes the leaf come out at the symbol's own width. For a symbol 2400 wide and jambs 50
    // thick, 40 of it in the opening and 10 beyond, DoorSizeAround gives 2480, the frame narrows
    // to 2380, and BuildPanelDoor adds 10 on each side, back to 2400.
    return style.type == DoorType::Overhead && style.jambs.on && style.symbol3d.on ? 2 * style.jambs.thickness : 0;
}

}  // namespace zk
