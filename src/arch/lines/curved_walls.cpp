/*
 * Turns one drawn arc into a wall, either as concentric arcs or as one wall object with bulged
 * segments. For a wall of lines, WallArcRadii works out the radii, FirstFaceIsExterior picks the
 * face that takes the side style, and AddWallArcs adds an entity for each radius above 0 with the
 * style from WallArcStyle. AddCurvedWallObject builds vertices instead. Both paths read the
 * current drawing's variables and add to its current layer.
 */
#include "arch/lines/curved_walls.h"

#include "arch/walls/split_walls.h"
#include "arch/walls/wall.h"
#include "arch/walls/wall_run.h"
#include "display/draw_entity.h"
#include "geometry/angles.h"
#include "kernel/model/articles/articles.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/polylines/segments.h"
#include "kernel/model/storage/new_entity.h"

namespace zk {
namespace {

// A four-line wall ignores `width`: leaves of 4 and 6 with a cavity of 2 make 12.
double TotalWidth(const WallVars& walls) {
    return walls.kind == WallKind::FourLine ? walls.outerLeaf + walls.innerLeaf + walls.cavity : walls.width;
}

StyleTag TagOf(WallKind kind) {
    switch (kind) {
    case WallKind::TwoLine: return TwoLineWallTag;
    case WallKind::ThreeLine: return ThreeLineWallTag;
    case WallKind::FourLine: return FourLineWallTag;
    }
    return TwoLineWallTag;
}

}  // namespace

std::vector<WallArc> WallArcRadii(const WallVars& walls, double radius, WallArcIs drawn, bool outside) {
    const double width = TotalWidth(walls);
    double first = 0, second = 0;
    if (drawn == WallArcIs::Centre) {
        // Half the width puts the drawn arc midway between the faces. A four-line wall not
        // justified to its centre has the arc in the middle of its cavity instead: with radius
        // 100, outer leaf 4, inner leaf 6, cavity 2 and `outside` true, the offset is 1 + 6 = 7
        // and the faces lie at 107 and 95.
        double offset = width / 2;
        if (walls.kind == WallKind::FourLine && walls.justify != WallJustify::Centre)
            offset = walls.cavity / 2 + (outside ? walls.innerLeaf : walls.outerLeaf);
        first = radius + offset;
        second = first - width;
    } else {
        // The first face has the larger radius here too: radius 100 and width 12 give 112 and 100
        // outside, 100 and 88 inside.
        first = outside ? radius + width : radius;
        second = outside ? radius : radius - width;
    }

    std::vector<WallArc> arcs{{first, WallLine::FirstFace}, {second, WallLine::SecondFace}};
    if (walls.kind == WallKind::ThreeLine)
        arcs.push_back({drawn == WallArcIs::Centre ? radius : first - width / 2, WallLine::Inner});
    if (walls.kind == WallKind::FourLine) {
        const bool fromFirst = drawn == WallArcIs::Centre ? outside
                                                          : (outside && walls.justify == WallJustify::Outside) ||
                                                                (!outside && walls.justify == WallJustify::Inside);
        // `near` lies one inner leaf from the face on that leaf's side, and `far` lies across the
        // cavity. For faces at 107 and 95, counted from the first, that is 101 and 99, which
        // leaves 4 for the outer leaf.
        const double near = fromFirst ? first - walls.innerLeaf : second + walls.innerLeaf;
        const double far = fromFirst ? near - walls.cavity : near + walls.cavity;
        arcs.push_back({far, WallLine::Inner});
        arcs.push_back({near, WallLine::Inner});
    }
    return arcs;
}

bool FirstFaceIsExterior(const WallVars& walls, WallArcIs drawn, bool outside) {
    const bool flip = walls.side.outside;
    if (drawn == WallArcIs::Centre) return outside != flip;
    // With centre justification `turned` stays false, so the flip has no effect on a wall drawn by
    // its face.
    const bool turned =
        (walls.justify == WallJustify::Outside && flip) || (walls.justify == WallJustify::Inside && !flip);
    return outside != turned;
}

TEntityStyleRec WallArcStyle(const TDrawingVars& vars, WallLine line, bool firstFaceIsExterior) {
    const WallVars& walls = vars.walls;
    TEntityStyleRec style = vars.style;
    style.penStyle = 1;
    style.tag = TagOf(walls.kind);
    if (line == WallLine::Inner) {
        const WallLineVars& inner = walls.kind == WallKind::ThreeLine ? walls.centreLine : walls.innerLines;
        style.colour = inner.colour;
        style.weight = inner.weight;
        style.lineType = inner.lineType;
        style.spacing = inner.spacing;
        return style;
    }
    // The comparison also picks the second face: when the first is not the exterior one, both
    // sides are false for SecondFace and therefore equal. The spacing stays the current one.
    if (walls.side.on && (line == WallLine::FirstFace) == firstFaceIsExterior) {
        style.colour = walls.side.colour;
        style.weight = walls.side.weight;
        style.lineType = walls.side.lineType;
    }
    return style;
}

bool AddWallArcs(const TEntityRec& arc, WallArcIs drawn, bool outside) {
    const TDrawingVars& vars = CurrentDrawing().Vars();
    const bool exterior = FirstFaceIsExterior(vars.walls, drawn, outside);
    for (const WallArc& line : WallArcRadii(vars.walls, arc.arc.radius, drawn, outside)) {
        // On a tight arc the inner lines can vanish: radius 5 and width 12 to the inside give a
        // second face at -7, which is skipped while the others are still added.
        if (line.radius <= 0) continue;
        TEntityRec ent = arc;
        ent.arc.radius = line.radius;
        ent.arc.baseZ = vars.z.base;
        ent.arc.heightZ = vars.z.height;
        if (!AddEntityToLayer(ent, WallArcStyle(vars, line.line, exterior), vars.layers.current)) return false;
        ent_draw_dl(ent, DrawMode::Draw);
        if (vars.article.active) SetEntArticleFromActive(ent);
    }
    return true;
}

bool AddCurvedWallObject(const TEntityRec& arc, bool inside) {
    Drawing& drawing = CurrentDrawing();
    const TDrawingVars& vars = drawing.Vars();
    TZKWalls wall(ObjectOrigin{drawing, EntityKind::Wall});
    wall.SetStyleName(vars.walls.style);
    // The justification comes from the wall style, so the style name has to be set before this.
    const auto justification = static_cast<WallJustification>(wall.WallStyle().GetWallSide());
    wall.Record() = {inside, inside != (justification == WallJustification::LastLine), justification,
                     vars.z.height - vars.z.base};

    const Circle circle{AtZ(arc.arc.centre, vars.z.base), arc.arc.radius};
    TWallPointDataObject data = CurrentWallToggles(drawing);
    const auto add = [&](Point point, double bulge) {
        data.bulge = bulge;
        wall.AddVertex(AtZ(point, vars.z.base), data);
    };
    // A full circle starts and ends at the same point, which leaves one bulged segment no chord,
    // so it is built from two halves over three vertices. The last vertex has bulge 0, as no
    // segment follows it.
    if (std::abs(arc.arc.endAngle - arc.arc.startAngle - TwoPi) < 1e-12) {
        // A half turn has the bulge tan(pi / 4).
        add(pnt_polar(circle.centre, 0, circle.radius), 1);
        add(pnt_polar(circle.centre, Pi, circle.radius), 1);
        add(pnt_polar(circle.centre, 0, circle.radius), 0);
    } else {
        const BulgeSegment segment = ArcToPvertBulge({circle, {arc.arc.startAngle, arc.arc.endAngle}});
        add(segment.from, segment.bulge);
        add(segment.to, 0);
    }

    TEntityRec ent = DbInitEntity(drawing, EntityKind::Wall, wall);
    if (!AddEntityToLayer(drawing, ent, vars.style, vars.layers.current)) return false;
    // An arc has two vertices and is drawn as it is. A circle has three, and its split works from
    // the entity's address, so it comes after the add.
    if (wall.Points().Count() <= 2) {
        ent_draw_dl(ent, DrawMode::Draw);
    } else {
        SplitWallSegments(ent.addr);
    }
    return true;
}

}  // namespace zk
