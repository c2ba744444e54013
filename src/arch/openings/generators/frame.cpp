/*
 * Places the fixed parts around an opening and works out the zone they leave for its leaves.
 * Measurements are in the opening's own axes: x along its width, y from the inside face at 0 to
 * the outside face at the full depth, and z upwards. The solid parts are skipped when the emitter
 * builds no model, and the plan outlines of jambs and sill give way to a plan symbol.
 */
#include "arch/openings/generators/frame.h"

namespace zk {
namespace {

constexpr double LeastLip = 1e-10;

}  // namespace

Interval FrameBuilder::ZoneOf(bool on, const WallZone& zone) const {
    // A part that is off or flush takes the full depth. In a depth of 200, a zone 80 deep lies at
    // 60 to 140 when centred; with an offset of 20 it lies at 20 to 100 from the inside, or 100 to
    // 180 from the outside.
    if (!on || zone.flush) return Depth();
    if (zone.centred) return Interval::Around(Depth().Middle(), zone.depth);
    return Interval::Starting(zone.fromInside ? zone.offset : size_.y - zone.offset - zone.depth, zone.depth);
}

Cuboid FrameBuilder::LeafZone() const {
    return {Width().Inset(style_.jambs.Intrusion()),
            ZoneOf(style_.jambs.on, style_.jambs.zone),
            {style_.SillRise(), size_.z - style_.HeaderDrop()}};
}

Interval FrameBuilder::StartJamb() const {
    // With an opening 1000 wide and jambs 50 thick, 40 of it inside, the start jamb covers -10 to
    // 40, the end jamb 960 to 1010, and the leaf zone 40 to 960.
    return Interval::Starting(-style_.jambs.Protrusion(), style_.jambs.thickness);
}

Interval FrameBuilder::EndJamb() const {
    return Interval::Starting(size_.x - style_.jambs.Intrusion(), style_.jambs.thickness);
}

void FrameBuilder::BuildJamb(Interval x, Interval y, double bottom) const {
    const Emitter out = out_.In(style_.jambs.look);
    if (out.Models()) out.EmitBox({x, y, {bottom, LeafZone().z.to}});
    if (style_.jambs.inPlan && !style_.symbol2d.on) out.EmitOutline(x, y);
}

void FrameBuilder::BuildHeader() const {
    const OpeningHeader& header = style_.header;
    if (!header.on || !out_.Models()) return;
    out_.In(header.look)
        .EmitBox({Width().Inset(-style_.jambs.Protrusion()), ZoneOf(header.on, header.zone),
                  Interval::Starting(size_.z, -header.thickness)});
}

FrameBuilder::Outline FrameBuilder::SillOutline() const {
    const OpeningSill& sill = style_.sill;
    const Interval body = Width().Inset(-style_.jambs.Protrusion());
    Outline outline;

    const auto addFace = [&](Interval along, double y, double lip, const Board& board) {
        // Brings the horns level with the outer edge of the upright board, which starts at the
        // jamb's inner edge. A board 70 wide on a jamb 50 thick reaches 20 past the jamb.
        const double allowance = board.on ? board.width - (style_.jambs.on ? style_.jambs.thickness : 0) : 0;
        // The outside face is walked from end to start so that both faces form one ring. Its
        // length is then negative, and the sign keeps the horns growing outwards.
        const Interval horns = along.Inset(-std::copysign(1, along.Length()) * (sill.extensionSide + allowance));
        outline.Add({along.from, y});
        if (lip != 0) {
            for (const Point corner : {Point{horns.from, y}, {horns.from, y + lip}, {horns.to, y + lip}, {horns.to, y}})
                outline.Add(corner);
        }
        outline.Add({along.to, y});
    };
    const auto lipOf = [](double extension) { return extension > LeastLip ? extension : 0; };
    addFace(body, 0, -lipOf(sill.extensionIn), style_.trim.jamb);
    addFace({body.to, body.from}, size_.y, lipOf(sill.extensionOut), style_.casing.jamb);
    return outline;
}

void FrameBuilder::BuildSill() const {
    if (style_.sill.on && out_.Models())
        out_.In(style_.sill.look).EmitSlab(SillOutline().Corners(), {.z = style_.sill.thickness});
}

void FrameBuilder::DrawSill() const {
    if (style_.sill.inPlan && !style_.symbol2d.on) out_.In(style_.sill.look).EmitOutline(SillOutline().Corners());
}

void FrameBuilder::BuildCasing() const { BuildSurround(style_.casing, Face::Outside); }
void FrameBuilder::BuildTrim() const { BuildSurround(style_.trim, Face::Inside); }

void FrameBuilder::BuildSurround(const Surround& boards, Face face) const {
    if (!out_.Models()) return;
    const bool outside = face == Face::Outside;
    const auto build = [&](const Board& board, Interval x, Interval z) {
        const Interval y = outside ? Interval::Starting(size_.y, board.thickness) : Interval{0, -board.thickness};
        if (board.on) out_.In(boards.look).EmitBoxSlab({x, y, z});
    };

    const Cuboid clear = LeafZone();
    const Interval overall = clear.x.Inset(-boards.jamb.width);
    // Where the sill extends past this face, the uprights stand on it; otherwise they run down to
    // 0.
    const bool standOnSill = (outside ? style_.sill.extensionOut : style_.sill.extensionIn) > 0;
    const Interval upright{standOnSill ? clear.z.from : 0, clear.z.to};

    build(boards.jamb, {overall.from, clear.x.from}, upright);
    build(boards.jamb, {clear.x.to, overall.to}, upright);
    build(boards.head, overall.Inset(-boards.head.extension), Interval::Starting(upright.to, boards.head.width));
    build(boards.sill, overall.Inset(-boards.sill.extension), {-boards.sill.width, 0});
}

void BuildInsertionMarker(const OpeningStyleRec& style, const OpeningFrame& frame, const Emitter& out) {
    (frame.showMarker ? out.In(style.sill.look) : out).EmitMarker({frame.size.x / 2, frame.size.y}, frame.showMarker);
}

}  // namespace zk
