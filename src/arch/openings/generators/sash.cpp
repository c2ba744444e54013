/*
 * Builds one sash in the model and draws it in plan. In the model the work goes from the outside
 * in: the frame leaves an opening, muntins divide it, and each field gets a pane, with every step
 * placed in depth within the one that holds it. A 3D symbol replaces all of this, and then nothing
 * is drawn in plan either.
 */
#include "arch/openings/generators/sash.h"

#include "arch/openings/generators/plan_turn.h"
#include "geometry/angles.h"
#include "geometry/space/transforms.h"

namespace zk {
namespace {

// The depth of muntins or glass within what holds them.
Interval Within(Interval holder, const auto& part) {
    // In a holder from 0 to 6, a part 2 thick lies at 2 to 4 when centred, and at 1 to 3 with an
    // offset of 1.
    return part.centred ? Interval::Around(holder.Middle(), part.thickness)
                        : Interval::Starting(holder.from + part.offset, part.thickness);
}

void BuildPane(const WindowGlass& glass, const Emitter& out, Cuboid pane) {
    if (!glass.on) return;
    pane.y = Within(pane.y, glass);
    // Glass without thickness becomes a flat polygon, since a slab would have no depth.
    glass.thickness > 0 ? out.In(glass.look).EmitBoxSlab(pane) : out.In(glass.look).EmitPolygon(pane);
}

void BuildMuntinGrid(const TWindowStyleRec& style, const Emitter& out, const Cuboid& area, PaneCounts panes) {
    const WindowMuntins& muntins = style.muntins;
    // Muntins shown as lines take no room, so neighbouring panes meet at the line.
    const double barWidth = muntins.slabs ? muntins.width : 0;
    const auto buildBar = [&, bars = out.In(muntins.look)](Interval x, Interval z) {
        if (muntins.slabs) return bars.EmitBoxSlab({x, area.y, z});
        bars.Emit3DLine({x.from, area.y.Middle(), z.from}, {x.to, area.y.Middle(), z.to});
    };

    const std::vector<Interval> columns = Divide(area.x, panes.across, barWidth);
    const std::vector<Interval> rows = Divide(area.z, panes.up, barWidth);
    for (const Interval& row : rows) {
        for (const Interval& column : columns) {
            // Upright bars are cut to the height of their row, while those between rows run the
            // full width, so the two never overlap. Comparing addresses finds the last column,
            // which needs the loop to go by reference.
            if (&column != &columns.back()) buildBar(Interval::Starting(column.to, barWidth), row);
            BuildPane(style.glass, out, {column, area.y, row});
        }
        if (&row != &rows.back()) buildBar(area.x, Interval::Starting(row.to, barWidth));
    }
}

double EdgeWidth(const WindowMuntins& muntins) {
    if (muntins.edge == MuntinEdge::Full) return muntins.width;
    return muntins.edge == MuntinEdge::Half ? muntins.width / 2 : 0;
}

void BuildMuntins(const TWindowStyleRec& style, const Emitter& out, Cuboid opening, PaneCounts panes) {
    const WindowMuntins& muntins = style.muntins;
    // From here on the muntins are the holder, so the glass is placed within their depth and not
    // the sash's.
    opening.y = Within(opening.y, muntins);
    const double edge = EdgeWidth(muntins);
    if (edge > 0) out.In(muntins.look).EmitFrameSlab(opening, edge);

    const Cuboid area = opening.Inset(edge);
    // Four panes need three bars; at a width of 2 these take 6, too much for an area 5 wide.
    // Neither bars nor panes are then built, as Divide would give negative lengths.
    const bool crowded =
        (panes.across - 1) * muntins.width > area.x.Length() || (panes.up - 1) * muntins.width > area.z.Length();
    if (!crowded) BuildMuntinGrid(style, out, area, panes);
}

}  // namespace

void BuildSash(const TWindowStyleRec& style, const Emitter& out, const Cuboid& sash, PaneCounts panes) {
    if (!out.Models()) return;
    if (style.symbol3d.on) {
        const Matrix aboutFace = PlanTurnAbout({sash.x.Middle(), sash.y.Middle()}, Pi);
        // The symbol's origin first goes to the sash's corner, then half a turn about the middle
        // takes it to the opposite corner in plan.
        return out.In(style.sash.look).Moved(settran(sash.Corner()) * aboutFace).EmitSymbol(style.symbol3d.name);
    }
    const double stile = style.sash.width;
    // Stiles of 3 in a sash 5 wide would leave a hole turned inside out.
    if (2 * stile > std::min(sash.x.Length(), sash.z.Length())) return;

    if (style.sash.on) out.In(style.sash.look).EmitFrameSlab(sash, stile);
    const Cuboid opening = style.sash.on ? sash.Inset(stile) : sash;
    style.muntins.on ? BuildMuntins(style, out, opening, panes) : BuildPane(style.glass, out, opening);
}

void DrawSash(const TWindowStyleRec& style, const Emitter& out, const Cuboid& sash) {
    if (!style.sash.inPlan || style.symbol3d.on) return;
    const Emitter lines = out.In(style.sash.look);
    const Interval glazed = sash.x.Inset(style.sash.width);
    lines.EmitOutline(sash.x, sash.y);
    for (const double x : {glazed.from, glazed.to}) lines.EmitLine({x, sash.y.from}, {x, sash.y.to});
    DrawGlass(style.glass, out, glazed, sash.y);
}

void DrawGlass(const WindowGlass& glass, const Emitter& out, Interval x, Interval y) {
    if (!glass.inPlan) return;
    const Interval faces = Interval::Around(glass.centred ? y.Middle() : y.from + glass.offset, glass.thickness);
    const Emitter lines = out.In(glass.look);
    lines.EmitLine({x.from, faces.from}, {x.to, faces.from});
    // Without thickness the second line would fall on the first.
    if (glass.thickness > 0) lines.EmitLine({x.from, faces.to}, {x.to, faces.to});
}

}  // namespace zk
