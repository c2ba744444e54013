/*
 * Measures a picture's shapes and stores them as entities on the current layer. PasteMetafile
 * takes the box from MeasurePicture, gives it to a Placer with the placement, and adds the shapes
 * in their order; Placer moves each point from the picture's y-down units into the drawing with
 * Map, and each angle with MapAngle. Colours go through the palette on the way, and elevations and
 * the remaining style come from the drawing's current settings. The running count of what was
 * stored is kept in the Placer's result.
 */
#include "symbols/clipboard/picture_entities.h"

#include <cmath>
#include <numbers>

#include "engine/polyline/vertex_list.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/entities/text_settings.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/polylines/void_transfer.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/boxes.h"
#include "symbols/clipboard/messages.h"

namespace zk {

namespace {

// In drawing units, since Lines compares it with the length after mapping.
constexpr double ShortestLine = 0.001;
constexpr double ItalicSlant = 15 * std::numbers::pi / 180;
constexpr std::uint8_t BoldWeight = 3;

Rgb RgbOf(PictureColour colour) { return {colour.red, colour.green, colour.blue}; }

// A pen keeps to the palette; white on a white sheet would vanish, so the background takes entry 1.
std::int32_t PenColour(PictureColour colour) { return ThePalette().NearestColorNum(RgbOf(colour)); }

// A fill keeps its own colour unless the palette has it exactly.
std::int32_t FillColour(PictureColour colour) {
    const Rgb rgb = RgbOf(colour);
    const int nearest = ThePalette().NearestPaletteIndex(rgb);
    // The nearest entry is used only on an exact match; any other colour is encoded as its own RGB
    // value, so a fill is not shifted to a neighbouring shade.
    if (ThePalette().GetColorRGB(nearest) == rgb) return nearest;
    return RGBtoZDRKRGB(rgb);
}

// The picture's corners, arcs sampled at their ends and quarter points, which is enough for a box.
void Widen(PictureExtents& box, bool& started, Point p) {
    if (!started) {
        box.min = box.max = p;
        started = true;
        return;
    }
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), 0};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), 0};
}

// Gives points whose box covers the shape, not points on its outline. A curve gives its control
// points, which enclose it but may reach further out. Holes are left out, as they lie within their
// outline.
std::vector<Point> ShapePoints(const PictureShape& shape) {
    switch (shape.kind) {
    case PictureShapeKind::Lines:
    case PictureShapeKind::Polyline:
    case PictureShapeKind::Curve: return shape.points;
    case PictureShapeKind::Circle:
    case PictureShapeKind::Arc:
    case PictureShapeKind::Ellipse:
        // Two opposite corners of the full figure, so an arc counts as its whole circle, however
        // short it is.
        return {{shape.centre.x - shape.radii.x, shape.centre.y - shape.radii.y, 0},
                {shape.centre.x + shape.radii.x, shape.centre.y + shape.radii.y, 0}};
    case PictureShapeKind::Text: {
        // An estimate without font metrics: 0.6 of the height for each byte, and in Windows-1252 a
        // byte is a letter. Four letters of height 10 at (0, 100) with angle 0 give a width of 24
        // and a box from (0, 90) to (24, 100).
        const double width = shape.height * 0.6 * static_cast<double>(shape.text.size());
        // The angle is anticlockwise with y up while these points have y down, hence the negated
        // sine.
        const Point along{std::cos(shape.angle), -std::sin(shape.angle), 0};
        const Point up{-along.y, along.x, 0};  // y down: up is towards smaller y
        const Point a = shape.at;
        const Point b{a.x + along.x * width, a.y + along.y * width, 0};
        // At angle 0 the vector `up` is (0, 1), so subtracting it moves towards smaller y, from
        // the base line to the top of the letters.
        return {a,
                b,
                {a.x - up.x * shape.height, a.y - up.y * shape.height, 0},
                {b.x - up.x * shape.height, b.y - up.y * shape.height, 0}};
    }
    }
    return {};
}

class Placer {
public:
    Placer(const PictureExtents& extents, const PicturePlacement& placement)
        : extents_(extents), placement_(placement), drawing_(CurrentDrawing()) {}

    // Scales about the centre of the extents and puts that centre at placement_.at. With centre
    // (50, 40), target (1000, 1000) and scale 2, the point (60, 30) lands on (1020, 1020), or on
    // (1020, 980) when the orientation is kept.
    Point Map(Point p) const {
        const double flip = placement_.keepOrientation ? 1 : -1;
        return {placement_.at.x + (p.x - extents_.centre.x) * placement_.scale,
                placement_.at.y + flip * (p.y - extents_.centre.y) * placement_.scale, 0};
    }

    // An angle of the picture, given with y up, as the drawing sees it.
    double MapAngle(double angle) const { return placement_.keepOrientation ? -angle : angle; }

    void Add(const PictureShape& shape) {
        switch (shape.kind) {
        case PictureShapeKind::Lines: return Lines(shape);
        case PictureShapeKind::Polyline: return Polyline(shape);
        case PictureShapeKind::Curve: return Curves(shape);
        case PictureShapeKind::Circle: return CircleOrArc(shape, false);
        case PictureShapeKind::Arc: return CircleOrArc(shape, true);
        case PictureShapeKind::Ellipse: return Ellipse(shape);
        case PictureShapeKind::Text: return Text(shape);
        }
    }

    PastedPicture result;

private:
    const ElevationVars& Z() const { return drawing_.Vars().z; }

    // Stores on the current layer in the current style with only the colour replaced. The count
    // goes up only on success, and callers draw only what was stored.
    bool Store(TEntityRec& ent, std::int32_t colour) {
        TEntityStyleRec style = drawing_.Vars().style;
        style.colour = colour;
        if (!AddEntityToLayer(drawing_, ent, style, drawing_.Vars().layers.current)) return false;
        ++result.entities;
        return true;
    }

    // Joins each point to the next, so n points give at most n - 1 lines; the last is not joined
    // to the first.
    void Lines(const PictureShape& shape) {
        for (std::size_t i = 1; i < shape.points.size(); ++i) {
            const Point from = Map(shape.points[i - 1]), to = Map(shape.points[i]);
            if (std::hypot(to.x - from.x, to.y - from.y) < ShortestLine) continue;
            TEntityRec line = InitEntity(EntityKind::Line);
            // A line has no separate elevation fields here: its start carries the base and its end
            // the height.
            line.line.from = {from.x, from.y, Z().base};
            line.line.to = {to.x, to.y, Z().height};
            if (Store(line, PenColour(shape.pen))) DrawOnScreen(line, Redraw::Yes);
        }
    }

    // Stores the polyline but leaves drawing to the caller, who may still cut holes or set a fill.
    // The vertices are stored first because the entity refers to them through its chain.
    std::optional<TEntityRec> Outline(const std::vector<Point>& points, bool closed, PictureColour pen) {
        VertexList vertices;
        for (const Point& p : points) {
            const Point at = Map(p);
            vertices.push_back({{at.x, at.y, Z().base}});
        }
        const std::optional<ChainEnds> chain = StoreVertices(vertices);
        if (!chain) return std::nullopt;
        TEntityRec polyline = InitEntity(EntityKind::Polyline);
        polyline.polyline.vertices = *chain;
        polyline.polyline.closed = closed;
        polyline.polyline.baseZ = Z().base;
        polyline.polyline.heightZ = Z().height;
        if (!Store(polyline, PenColour(pen))) return std::nullopt;
        return polyline;
    }

    void Polyline(const PictureShape& shape) {
        if (shape.points.size() < 2) return;
        std::optional<TEntityRec> outline = Outline(shape.points, shape.closed, shape.pen);
        if (!outline) return;
        for (const std::vector<Point>& hole : shape.holes) {
            if (hole.size() < 3) continue;
            if (std::optional<TEntityRec> cut = Outline(hole, true, shape.pen)) {
                // Outline has counted the hole as an entity of its own; once it is a void of the
                // outer polyline that count is taken back. An outline with two holes goes 1, 2, 1,
                // 2, 1.
                if (AddPolylineAsVoid(*outline, *cut)) --result.entities;
            }
        }
        if (shape.closed && shape.fill) {
            const bool hatched = shape.hatch > 0;
            const std::int32_t colour = FillColour(*shape.fill);
            // A solid fill passes its colour first and 0 last; a hatch passes 0 first and its
            // colour last, after the pattern. The hatch number is cast to FillPattern as it
            // stands, so the two numberings must agree.
            const TAttribRec fill = InitSolidFillAttribute(
                drawing_, hatched ? 0 : colour, hatched ? static_cast<FillPattern>(shape.hatch) : FillPattern::Solid,
                hatched ? colour : 0);
            (void)SetEntityFill(*outline, fill);
        }
        // Drawn last, so that the screen shows the polyline with its holes and fill.
        DrawOnScreen(*outline, Redraw::Yes);
    }

    void Curves(const PictureShape& shape) {
        // Neighbouring segments share an end point, hence the step of 3. Seven points give two
        // curves, from points 0 to 3 and 3 to 6; points left over that do not complete a segment
        // are dropped.
        for (std::size_t i = 0; i + 3 < shape.points.size(); i += 3) {
            TEntityRec curve = InitEntity(EntityKind::Bezier);
            curve.curve.count = 4;
            for (std::size_t k = 0; k < 4; ++k) {
                const Point p = Map(shape.points[i + k]);
                curve.curve.points[k] = {p.x, p.y, Z().base};
            }
            curve.curve.baseZ = Z().base;
            curve.curve.heightZ = Z().height;
            if (Store(curve, PenColour(shape.pen))) DrawOnScreen(curve, Redraw::Yes);
        }
    }

    void CircleOrArc(const PictureShape& shape, bool arc) {
        TEntityRec ent = InitEntity(arc ? EntityKind::Arc : EntityKind::Circle);
        const Point centre = Map(shape.centre);
        ent.arc.centre = {centre.x, centre.y, 0};
        // Only the x radius is used, as the entity has a single one.
        ent.arc.radius = shape.radii.x * placement_.scale;
        ent.arc.baseZ = Z().base;
        ent.arc.heightZ = Z().height;
        if (arc) {
            // Keeping the orientation mirrors the arc, which reverses its sense, so the ends are
            // swapped as well as negated. An arc from 0 to 90 degrees becomes -90 to 0 and still
            // runs anticlockwise.
            ent.arc.startAngle = MapAngle(placement_.keepOrientation ? shape.endAngle : shape.startAngle);
            ent.arc.endAngle = MapAngle(placement_.keepOrientation ? shape.startAngle : shape.endAngle);
        }
        if (Store(ent, PenColour(shape.pen))) DrawOnScreen(ent, Redraw::Yes);
    }

    void Ellipse(const PictureShape& shape) {
        TEntityRec ent = InitEntity(EntityKind::Ellipse);
        const Point centre = Map(shape.centre);
        ent.ellipse.centre = {centre.x, centre.y, 0};
        ent.ellipse.radii = {shape.radii.x * placement_.scale, shape.radii.y * placement_.scale, 0};
        ent.ellipse.baseZ = Z().base;
        ent.ellipse.heightZ = Z().height;
        if (Store(ent, PenColour(shape.pen))) DrawOnScreen(ent, Redraw::Yes);
    }

    // Adds the entity itself and not through Store, because bold text changes the weight of the
    // style as well as the colour.
    void Text(const PictureShape& shape) {
        TEntityRec ent = InitEntity(EntityKind::Text);
        const Point at = Map(shape.at);
        ent.text.position = {at.x, at.y, Z().base};
        ent.text.baseZ = Z().base;
        ent.text.heightZ = Z().height;
        ent.text.content.string = shape.text;
        ent.text.size = shape.height * placement_.scale;
        ent.text.angle = MapAngle(shape.angle);
        ent.text.slant = shape.italic ? ItalicSlant : 0;
        // Runs after the string, size, angle and slant are set and before the entity is stored, so
        // the stored record includes what it works out.
        calctext(ent);
        TEntityStyleRec style = drawing_.Vars().style;
        style.colour = PenColour(shape.pen);
        if (shape.bold) style.weight = BoldWeight;
        if (!AddEntityToLayer(drawing_, ent, style, drawing_.Vars().layers.current)) return;
        ++result.entities;
        result.anyText = true;
        DrawOnScreen(ent, Redraw::Yes);
    }

    PictureExtents extents_;
    PicturePlacement placement_;
    Drawing& drawing_;
};

}  // namespace

// The scale must not be 0, as the centre is divided by it. Points from 0 to 100 at scale 2 give
// min 0 and max 200, but a centre of 50.
PictureExtents MeasurePicture(const Picture& picture, double scale) {
    PictureExtents box{{192, 192, 192}, {0, 0, 0}, {384, 384, 384}};
    bool started = false;
    for (const PictureShape& shape : picture.shapes) {
        for (const Point& p : ShapePoints(shape)) Widen(box, started, {p.x * scale, p.y * scale, 0});
    }
    // The default box leaves here as it is, with its centre not divided by the scale.
    if (!started) return box;
    box.centre = {(box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2, 0};
    // In the picture's own units, so that placing can scale about the centre.
    box.centre = {box.centre.x / scale, box.centre.y / scale, 0};
    return box;
}

PastedPicture PasteMetafile(const Picture& picture, const PicturePlacement& placement) {
    if (!picture.anyRecord) {
        (void)ShowMsgDlg(GetMsg(msg::UnknownPasteError), BoxKind::Error);
        return {};
    }
    Drawing& drawing = CurrentDrawing();
    const lgl_addr layer = drawing.Vars().layers.current;
    // Ends any group still open on the layer, so the picture does not join entities added earlier;
    // the call after the loop keeps later ones out of it.
    StopGroupOnLayer(drawing, layer);
    // Measured at scale 1, because Map subtracts the centre in picture units and applies the
    // placement's scale itself.
    Placer placer(MeasurePicture(picture, 1), placement);
    for (const PictureShape& shape : picture.shapes) placer.Add(shape);
    StopGroupOnLayer(drawing, layer);
    return placer.result;
}

}  // namespace zk
