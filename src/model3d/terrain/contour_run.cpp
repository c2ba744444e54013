/*
 * Slices terrain into contour polylines and writes a height label on each when the settings ask
 * for it. RunContours gathers triangles, either from three-cornered polygons or by triangulating
 * marker positions, and feeds them all into one ContourLevels before any line is chained. Each
 * chained line then goes through AddContour, which picks the colour with ContourColour, stores and
 * draws the polyline, and hands over to AddLabel. Everything lands on the drawing's current layer
 * in its current style, apart from the colour and the label's own settings.
 */
#include "model3d/terrain/contour_run.h"

#include <cmath>
#include <numbers>

#include "base/text/lines.h"
#include "base/units/distance_text.h"
#include "display/draw_entity.h"
#include "geometry/angles.h"
#include "geometry/terrain/contour_slicing.h"
#include "geometry/terrain/triangulation.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/texts/text_box.h"
#include "kernel/vars/drawing_vars.h"
#include "model3d/terrain/messages.h"
#include "platform/desktop.h"

namespace zk {
namespace {

constexpr int TriangleCorners = 3;
constexpr double HiliteSpread = 2.001;  // a contour within increment / this of an interval is highlighted
constexpr double BandMargin = 99;       // a contour just above a band's start, by increment / this, lies in it
constexpr int ClosedLabelModes = 4;     // a closed contour has no ends, so its labels go to its extreme points
constexpr double LabelAlong = 1.0 / 3;  // of the text size, the gap from an end along the contour
constexpr double LabelAside = 0.5;      // and beside it
constexpr double LabelLift = 0.2;       // of the text's height, above the contour

lgl_addr CurrentLayer() { return CurrentDrawing().Vars().layers.current; }

bool IsSourceTriangle(const TEntityRec& ent) {
    return ent.kind == EntityKind::Polygon && ent.polygon.count == TriangleCorners;
}

// Brings an angle into one turn from 0. fmod keeps the sign of its argument, so a negative
// remainder needs a full turn added: -90 degrees becomes 270.
double Normalised(double angle) {
    angle = std::fmod(angle, 2 * std::numbers::pi);
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

// Places the text in steps, each measured from the label as it stands after the one before, so the
// order of the shifts and of the angle changes matters. The contour must have at least two points
// for a direction to exist.
void AddLabel(const std::vector<Point>& contour, bool closed, double height, std::int32_t colour,
              const TContourSettings& settings) {
    // The end positions 0 to 3 become 4 to 7 on a closed contour: position 2, the left end, turns
    // into 6, the leftmost point.
    const int mode =
        settings.labelPosition + (closed && settings.labelPosition < ClosedLabelModes ? ClosedLabelModes : 0);
    const auto [at, toward] = ContourLabelPlace(contour, mode);
    TEntityRec label = InitEntity(EntityKind::Text);
    TextPart& text = label.text;
    const DistanceFormat& format = CurrentDrawing().Vars().units.distance;
    text.content.string = SignedDisText(height, format);
    text.size = settings.labelSize;
    text.slant = settings.labelSlant;
    text.aspect = settings.labelAspect;
    text.fontName = settings.font.view();
    text.trueType = settings.trueType;
    text.ttf = {.outline = settings.trueTypeOutline,
                .filled = settings.trueTypeFill,
                .outlineColour = settings.trueTypeOutlineColour,
                .fillColour = settings.trueTypeFillColour};
    text.baseZ = settings.base;
    text.heightZ = settings.base;
    label.weight = static_cast<std::uint8_t>(settings.labelWeight);
    text.position = at;
    double angle = settings.fixedAngle ? settings.labelAngle : zk::angle(at, toward);
    text.angle = angle;
    // Measured anew at each call, because the box moves with the position and angle set so far.
    const auto corners = [&] { return txt_corners(label).Ring(); };
    if (mode >= ClosedLabelModes) {
        const auto c = corners();
        text.position += c[0] - c[1];
    } else {
        // The gap along follows the contour even when the label's angle is fixed; the gap aside is
        // square to the label. With size 12, an end at (0, 0) and both directions along x, the
        // text moves to (4, -6).
        const double along = zk::angle(at, toward);
        text.position += Point{std::cos(along), std::sin(along)} * (settings.labelSize * LabelAlong);
        text.position += Point{std::cos(angle - std::numbers::pi / 2), std::sin(angle - std::numbers::pi / 2)} *
                         (settings.labelSize * LabelAside);
    }
    angle = Normalised(angle);
    text.angle = angle;
    // Text that would read upside down is turned by half a turn: 120 degrees becomes 300, and 200
    // becomes 20.
    if (angle > std::numbers::pi / 2 && angle < 3 * std::numbers::pi / 2) {
        if (mode >= ClosedLabelModes) {
            const auto c = corners();
            text.position += c[0] - c[3];
        }
        // The opposite corner becomes the new origin, so the turned text covers the same box. It
        // has to be read before the angle changes.
        text.position = corners()[2];
        text.angle = angle > std::numbers::pi ? angle - std::numbers::pi : angle + std::numbers::pi;
    }
    if (mode >= ClosedLabelModes) {
        const auto c = corners();
        text.position += (c[3] - c[0]) * LabelLift;
    }
    text.position.z = height;
    label.colour = settings.textColour < 1 ? colour : settings.textColour;
    // Works on a copy, so the drawing's current style keeps its own colour and weight.
    const TEntityStyleRec style = [&] {
        TEntityStyleRec s = CurrentDrawing().Vars().style;
        s.colour = label.colour;
        s.weight = settings.labelWeight;
        return s;
    }();
    if (AddEntityToLayer(label, style, CurrentLayer())) ent_draw_dl(label, DrawMode::Draw);
}

// Returns false when there is no line to make or the polyline can't be added. A vertex that fails
// ends the loop with a beep, but the polyline keeps the vertices it has and still counts.
bool AddContour(const ContourLine& line, const TContourSettings& settings) {
    if (line.points.size() < 2) return false;
    const double height = line.points.front().z;
    TEntityRec polyline = InitEntity(EntityKind::Polyline);
    polyline.polyline.closed = line.closed;
    polyline.polyline.baseZ = height;
    polyline.polyline.heightZ = height;
    TEntityStyleRec style = CurrentDrawing().Vars().style;
    const std::int32_t colour = ContourColour(height, settings).value_or(style.colour);
    style.colour = colour;
    if (!AddEntityToLayer(polyline, style, CurrentLayer())) return false;
    // One update for all the vertices: each would measure the polyline afresh.
    for (const Point p : line.points) {
        TPolyvertRec vertex = polyvert_init();
        // The height is already held by the polyline's baseZ and heightZ, so the vertices are
        // flattened to z 0.
        vertex.point = AtZ(p, 0);
        if (!polyvert_add(vertex, polyline.polyline.vertices)) {
            Beep();
            break;
        }
    }
    if (!ent_update(polyline)) Beep();
    ent_draw_dl(polyline, DrawMode::Draw);
    if (settings.labelContours) AddLabel(line.points, line.closed, height, colour, settings);
    return true;
}

}  // namespace

// Stops at the first match. Its tests must stay the same as those RunContours uses to pick
// entities, or a run could start with nothing to slice.
bool HasContourSource(const TModeRec& selection, const TContourSettings& settings) {
    for (const TEntityRec& ent : Entities(selection)) {
        if (settings.fromPoints ? ent.kind == EntityKind::Marker : IsSourceTriangle(ent)) return true;
    }
    return false;
}

std::optional<std::int32_t> ContourColour(double height, const TContourSettings& settings) {
    if (settings.doHilite && settings.hiliteInterval > SmallestContourStep) {
        // Finds the nearest multiple of the interval. The tolerance is just under half an
        // increment, so a level midway is left out: with base 0, increment 10 and interval 25,
        // levels 20 and 30 both lie 5 from 25, beyond 4.998, while 50 is highlighted.
        const double k = std::round((height - settings.base) / settings.hiliteInterval);
        if (std::abs(height - (settings.base + k * settings.hiliteInterval)) <= settings.increment / HiliteSpread)
            return settings.hiliteColour;
    }
    if (settings.doColourSlice && settings.sliceSize > SmallestContourStep && settings.numSliceColours >= 1) {
        // The small margin puts a contour on a boundary into the band below. With base 0,
        // increment 10 and size 50, height 50 gives band 0 and height 60 gives band 1.
        const double bands =
            std::floor((height - settings.increment / BandMargin - settings.base) / settings.sliceSize);
        const int count = std::min(settings.numSliceColours, MostBandColours);
        long long band = static_cast<long long>(bands) % count;
        // The remainder keeps the sign of the band, so bands below the base wrap round from the
        // end: with 8 colours, band -2 takes index 6.
        if (band < 0) band += count;
        return settings.sliceColours[band];
    }
    return std::nullopt;
}

std::pair<Point, Point> ContourLabelPlace(std::span<const Point> contour, int mode) {
    const std::size_t n = contour.size();
    // A single point is returned as both place and neighbour, and an empty contour gives two
    // default points, so callers get no direction from either.
    if (n < 2) return {n ? contour[0] : Point{}, n ? contour[0] : Point{}};
    const Point first = contour.front();
    const Point last = contour.back();
    const auto atFirst = std::make_pair(first, contour[1]);
    const auto atLast = std::make_pair(last, contour[n - 2]);
    switch (mode) {
    case 0: return first.y > last.y ? atFirst : atLast;
    case 1: return first.y < last.y ? atFirst : atLast;
    case 2: return first.x < last.x ? atFirst : atLast;
    case 3: return first.x > last.x ? atFirst : atLast;
    default: break;
    }
    // The coordinate that is sought, made larger for the better.
    const auto score = [mode](Point p) {
        switch (mode) {
        case 4: return p.y;
        case 5: return -p.y;
        case 6: return -p.x;
        default: return p.x;
        }
    };
    std::size_t best = 0;
    // The strict comparison keeps the first of several equally good points.
    for (std::size_t i = 1; i < n; ++i) {
        if (score(contour[i]) > score(contour[best])) best = i;
    }
    if (best == 0) return atFirst;
    if (best == n - 1) return atLast;
    const Point before = contour[best - 1];
    const Point after = contour[best + 1];
    // The neighbour with the better score gives the direction, and a tie goes to the one after. In
    // mode 4, a peak between neighbours at y 8 and y 3 points toward the 8.
    return {contour[best], score(before) > score(after) ? before : after};
}

int RunContours(const TModeRec& selection, const TContourSettings& settings) {
    wrtmsgi(msg::MakingContours);
    StopGroupOnLayer(CurrentLayer());
    ContourLevels levels;
    if (settings.fromPoints) {
        std::vector<Point> points;
        for (const TEntityRec& ent : Entities(selection)) {
            if (ent.kind == EntityKind::Marker) points.push_back(ent.marker.position);
        }
        for (const TerrainTriangle& triangle : TriangulatePoints(points)) {
            (void)levels.SliceTriangle(triangle, settings.base, settings.increment);
        }
    } else {
        for (const TEntityRec& ent : Entities(selection)) {
            if (!IsSourceTriangle(ent)) continue;
            // A polygon that can't be sliced costs a beep, and the rest are still worked through.
            if (!levels.SliceTriangle(ent.polygon.Vertices(), settings.base, settings.increment)) Beep();
        }
    }
    int made = 0;
    // Chaining waits until all triangles are sliced, since one contour may cross many of them.
    for (const ContourLevel& level : levels.Levels()) {
        for (const ContourLine& line : ChainContours(level)) made += AddContour(line, settings) ? 1 : 0;
    }
    StopGroupOnLayer(CurrentLayer());
    return made;
}

}  // namespace zk
