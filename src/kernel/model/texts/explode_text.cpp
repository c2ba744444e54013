/*
 * Replaces a TrueType text with a closed polyline made of its glyph contours. The contours are
 * computed first from a copy of the text; then the polyline is added to the layer, given vertices,
 * voids and fill, and deleted again if a step fails. The text itself is erased last, once the
 * polyline is complete.
 */
#include "kernel/model/texts/explode_text.h"

#include <algorithm>

#include "kernel/model/colors/palette.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/texts/glyphs.h"
#include "kernel/model/texts/plot_sized.h"
#include "kernel/model/texts/text_box.h"

namespace zk {
namespace {

// The text comes by value, because the plot scale is applied to it and the caller's record must
// keep its size. The scaling precedes the layout, which works from the converted size.
Contours OutlinesOf(TEntityRec text) {
    ApplyPlotScaleToEnt(*text.drawing, text, ScaleOf::Plot);
    const std::string shown = ShownText(text);
    Point pen = LayOutText(text, shown).baseStart;
    const std::optional<TrueTypeSetup> setup = TrueTypeSetup::PrepareTTFText(text);
    if (!setup) return {};

    Contours outlines;
    for (const char code : shown) {
        std::ranges::move(setup->Outline(code, pen), std::back_inserter(outlines));
        pen = setup->Advance(code, pen);
    }
    return outlines;
}

bool AddVertices(TEntityRec& polyline, std::span<const Point> points) {
    // Stops at the first vertex that finds no room.
    return std::ranges::all_of(points, [&](Point point) {
        TPolyvertRec vertex = polyvert_init(*polyline.drawing);
        vertex.point = point;
        return DbPolyvertAdd(*polyline.drawing, vertex, polyline.polyline.vertices);
    });
}

bool AddVoid(TEntityRec& polyline, std::span<const Point> points) {
    TEntityRec hole = plvoid_init(polyline);
    if (!plvoid_add(polyline, hole)) return false;
    const bool whole = AddVertices(hole, points);
    // The void is written back even when some of its vertices are missing; the result is still
    // false then.
    return void_update(hole) && whole;
}

bool Complete(TEntityRec& polyline, const Contours& outlines, const TTFProperties& paint) {
    // Taking the first contour needs at least one, which the caller has made sure of.
    const bool drawn = AddVertices(polyline, outlines.front()) &&
                       std::all_of(outlines.begin() + 1, outlines.end(), [&](auto& c) { return AddVoid(polyline, c); });
    // The update stands first in the condition, so the polyline is written back whether or not all
    // contours went in.
    if (!ent_update(polyline) || !drawn) return false;
    return !paint.filled || SetEntityFill(polyline, InitSolidFillAttribute(*polyline.drawing, paint.fillColour,
                                                                           FillPattern::Solid, paint.fillColour));
}

int EdgeColour(const TEntityRec& text, const TTFProperties& paint) {
    // Without an outline the edge takes the colour of the fill, but just where that lies below
    // FirstDirectColor; otherwise it takes the text's colour.
    if (paint.outline) return paint.outlineColour;
    return paint.fillColour < FirstDirectColor ? paint.fillColour : text.colour;
}

}  // namespace

std::optional<TEntityRec> ExplodeTTFText(TEntityRec& text, const TextExplosion& how) {
    if (text.kind != EntityKind::Text || !text.text.trueType || !MayChangeEntity(text)) return std::nullopt;
    const Contours outlines = OutlinesOf(text);
    // A text of blanks has nothing to become a polyline, and neither has one whose font cannot be
    // used.
    if (outlines.empty()) return std::nullopt;

    const TTFProperties paint = GetEntityTTFProps(text);
    TEntityStyleRec style = GetEntityStyle(text);
    style.colour = EdgeColour(text, paint);

    TEntityRec polyline = DbInitEntity(*text.drawing, EntityKind::Polyline);
    polyline.matrix = text.matrix;
    polyline.polyline.closed = true;
    polyline.polyline.baseZ = polyline.polyline.heightZ = text.text.baseZ;
    if (!AddEntityToLayer(*text.drawing, polyline, style, text.layer)) return std::nullopt;
    if (!Complete(polyline, outlines, paint)) {
        // The polyline is in the drawing by now and has to be taken out, so that a failure leaves
        // the drawing as it was.
        ent_del(polyline);
        return std::nullopt;
    }

    if (how.joinSet) ssAdd(*how.joinSet, polyline);
    if (how.deleteText) {
        EraseFromScreen(text, how.redraw);
        ent_del(text);
    }
    DrawOnScreen(polyline, how.redraw);
    return polyline;
}

}  // namespace zk
