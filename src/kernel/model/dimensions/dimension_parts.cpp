/*
 * Turns a dimension into line, polygon, circle and text entities. A plot-sized dimension is first
 * rescaled in a copy, then the layout is computed, and PartMaker walks its rows and hands each
 * part to a visitor. Drawing can use the parts as they pass, while GenerateDimensionParts copies
 * them into a vector, from which AddDimensionParts stores them in the drawing.
 * RememberDimensionLayout takes the same layout but makes no parts: it writes the measures back
 * into the record.
 */
#include "kernel/model/dimensions/dimension_parts.h"

#include <algorithm>
#include <optional>

#include "base/in_place_row.h"
#include "base/scoped.h"
#include "kernel/model/dimensions/dimension_scale.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/selection/sets.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// With keepCurrentStyle off, the parts take the dimension's own style. With it on, they take the
// style in the drawing's variables, except that line type, weight and spacing come from a default
// record, so that a dashed style there does not dash the parts.
TEntityStyleRec StyleOfParts(const TEntityRec& dimension) {
    const TDrawingVars& vars = dimension.drawing->Vars();
    if (!vars.dims.keepCurrentStyle) return GetEntityStyle(dimension);

    constexpr TEntityStyleRec Plain;
    TEntityStyleRec style = vars.style;
    style.lineType = Plain.lineType;
    style.weight = Plain.weight;
    style.spacing = Plain.spacing;
    return style;
}

// Each part is formed where the last of its kind was, over a blank of that kind that is formed in full once: only what
// differs from one part to the next is set.
class PartMaker {
public:
    PartMaker(const TEntityRec& dimension, FunctionRef<void(const GeneratedPart&)> visit)
        : dimension_(dimension), dim_(dimension.dim), style_(StyleOfParts(dimension)), visit_(visit) {}

    // The && allows the call only on a temporary or a moved maker. A maker holds references to the
    // dimension and its visitor, and its blanks fit that one dimension, so it should not outlive
    // the statement that makes it.
    void Make(const DimensionLayout& layout) && {
        for (const Segment& line : layout.lines) AddLine(line, DimensionRole::Line);
        for (const Segment& line : layout.openArrows) AddLine(line, DimensionRole::Terminator);
        for (const Segment& tick : layout.ticks) {
            // Ticks bring their own weight, whereas the lines of open arrows keep that of the
            // style.
            AddLine(tick, DimensionRole::Terminator, static_cast<std::uint8_t>(dim_.dmticwt));
        }
        for (const ArrowTriangle& arrow : layout.filledArrows) AddArrow(arrow);
        for (const Circle& dot : layout.dots) AddDot(dot);
        for (const DimensionLabel& label : layout.labels) MakeDimTextPart(label, layout);
    }

private:
    int ColourOf(DimensionRole role) const {
        if (role == DimensionRole::Line) return dimension_.colour;
        return role == DimensionRole::Text ? dim_.dimtxtclr : dim_.dimticclr;
    }

    // The blank is formed where it stays: a record is too large to be formed elsewhere and copied for each dimension.
    struct Room {
        Room(Drawing& drawing, EntityKind kind) : part{DbInitEntity(drawing, kind)} {}

        GeneratedPart part;
        // Kept apart because Start overwrites the weight in the record, and a later part without
        // its own weight needs the style's again.
        std::uint8_t blankWeight = 0;
    };

    Room& RoomFor(EntityKind kind) {
        // The kind in the record serves as the key, so a blank is formed on the first request for
        // its kind and found again on later ones.
        for (Room& room : rooms_.Items()) {
            if (room.part.ent.kind == kind) return room;
        }
        Room& room = rooms_.Emplace(*dimension_.drawing, kind);
        TEntityRec& blank = room.part.ent;
        SetEntityStyle(style_, blank);
        blank.layer = dimension_.layer;
        blank.matrix = dimension_.matrix;
        // Read after SetEntityStyle, so that it is the weight of the style and not that of the
        // fresh record.
        room.blankWeight = blank.weight;
        return room;
    }

    // With the weight of its blank unless it has its own.
    GeneratedPart& Start(EntityKind kind, DimensionRole role, bool filled, std::optional<std::uint8_t> weight = {}) {
        Room& room = RoomFor(kind);
        GeneratedPart& part = room.part;
        // All four are set every time, because the record still holds the previous part. A line of
        // an open arrow follows the dimension line in the same record, and would otherwise keep
        // the role Line and the dimension's colour.
        part.role = role;
        part.filled = filled;
        part.ent.colour = ColourOf(role);
        part.ent.weight = weight.value_or(room.blankWeight);
        return part;
    }

    void AddLine(const Segment& line, DimensionRole role, std::optional<std::uint8_t> weight = {}) {
        GeneratedPart& part = Start(EntityKind::Line, role, false, weight);
        part.ent.line = {line.from, line.to};
        visit_(part);
    }

    void AddArrow(const ArrowTriangle& arrow) {
        GeneratedPart& part = Start(EntityKind::Polygon, DimensionRole::Terminator, true);
        part.ent.polygon.count = static_cast<int>(arrow.size());
        std::ranges::copy(arrow, part.ent.polygon.vertices.begin());
        visit_(part);
    }

    void AddDot(const Circle& dot) {
        GeneratedPart& part = Start(EntityKind::Circle, DimensionRole::Terminator, dim_.filledarrow);
        // The whole arc is replaced, so whatever is not named here goes back to its default.
        part.ent.arc = {.centre = dot.centre, .radius = dot.radius, .baseZ = dim_.disbase, .heightZ = dim_.disbase};
        visit_(part);
    }

    void MakeDimTextPart(const DimensionLabel& label, const DimensionLayout& layout) {
        const auto weight = static_cast<std::uint8_t>(dim_.dmtxtwt);
        GeneratedPart& part = Start(EntityKind::Text, DimensionRole::Text, false, weight);
        // The flip stands first in the product and so acts in the dimension's own coordinates,
        // before its matrix. Start leaves the matrix alone, and the blank has only the
        // dimension's.
        part.ent.matrix = layout.labelFlip * dimension_.matrix;
        FillDimTextEntity(part.ent.text, dim_, label, layout.textAngle, layout.fontSlot);
        visit_(part);
    }

    const TEntityRec& dimension_;
    const DimensionPart& dim_;
    const TEntityStyleRec style_;
    FunctionRef<void(const GeneratedPart&)> visit_;
    // A further kind of part calls for a larger number here.
    InPlaceRow<Room, 4> rooms_;  // a line, a polygon, a circle and a text, as each is first wanted
};

// Takes the record by value, so rescaling leaves the caller's dimension as it was. One that is not
// plot-sized comes back unchanged, whatever the scale.
TEntityRec AtDrawingSize(TEntityRec dimension, ScaleOf scale) {
    if (dimension.plotSized) RescaleDimension(dimension, {.scale = scale});
    return dimension;
}

void PartsAtDrawingSize(const TEntityRec& sized, const DimensionUnits& units, const Matrix& xform,
                        FunctionRef<void(const GeneratedPart&)> visit) {
    // A redraw lays out thousands of dimensions one after another, each in the rows that the last left. A visit that
    // draws another dimension lays that one out in rows of its own.
    thread_local DimensionLayout kept;
    thread_local bool keptInUse = false;
    // Laying out into `kept` here would empty the rows that the outer Make is still walking. The
    // temporary layout lives until the end of this statement, and so through the whole of Make.
    if (keptInUse) return PartMaker(sized, visit).Make(LayOutDimension(sized.dim, units, sized.matrix * xform));
    // Has to hold until Make returns, because it is during Make that a visit may come back into
    // this function.
    const Override inUse(keptInUse, true);
    LayOutDimension(sized.dim, units, sized.matrix * xform, kept);
    PartMaker(sized, visit).Make(kept);
}

DimensionUnits UnitsOf(const Drawing& drawing) { return {drawing.Vars().units.distance, drawing.Vars().dims.rounding}; }

bool AddPart(Drawing& drawing, GeneratedPart& part) {
    TEntityRec& ent = part.ent;
    if (!AddEntityToLayer(drawing, ent, GetEntityStyle(ent), drawing.Vars().layers.current)) return false;
    if (part.filled &&
        !SetEntityFill(ent, InitSolidFillAttribute(drawing, ent.colour, FillPattern::Solid, ent.colour))) {
        return false;
    }
    return ssAdd(SelectionSet::Unused, ent);
}

}  // namespace

void FillDimTextEntity(TextPart& text, const DimensionPart& dim, const DimensionLabel& label, double angle) {
    // The lookup needs the kind as well as the name. PartMaker skips it by passing the slot that
    // came with the layout.
    FillDimTextEntity(text, dim, label, angle,
                      FontIndexByName(dim.dimfont, dim.dmwinfont ? FontKind::TrueType : FontKind::Shx));
}

void FillDimTextEntity(TextPart& text, const DimensionPart& dim, const DimensionLabel& label, double angle,
                       int fontSlot) {
    // The record may still hold an earlier label, so what all labels share is set again too, not
    // only the string and its position.
    text.content.string = label.string;
    text.position = label.start;
    text.flags = {};
    text.size = label.size;
    text.angle = angle;
    text.slant = dim.dmslnt;
    text.aspect = dim.dmaspt;
    text.baseZ = text.heightZ = dim.disbase;
    text.fontName = dim.dimfont;
    text.trueType = dim.dmwinfont;
    text.ttf = dim.dmttfprops;
    text.fontSlot = fontSlot;
}

void ForEachDimensionPart(Drawing& viewer, const TEntityRec& dimension, const Matrix& xform, ScaleOf scale,
                          FunctionRef<void(const GeneratedPart&)> visit) {
    // Only a plot-sized dimension is copied to be drawn at another size.
    if (!dimension.plotSized) return PartsAtDrawingSize(dimension, UnitsOf(viewer), xform, visit);
    // The rescaled copy lasts until this statement ends, which is as long as PartMaker refers to
    // it.
    PartsAtDrawingSize(AtDrawingSize(dimension, scale), UnitsOf(viewer), xform, visit);
}

std::vector<GeneratedPart> GenerateDimensionParts(Drawing& viewer, const TEntityRec& dimension, const Matrix& xform,
                                                  ScaleOf scale) {
    std::vector<GeneratedPart> parts;
    // The copy is needed: the next part of the same kind is written over this record.
    ForEachDimensionPart(viewer, dimension, xform, scale, [&](const GeneratedPart& part) { parts.push_back(part); });
    return parts;
}

bool AddDimensionParts(Drawing& drawing, const TEntityRec& dimension, WithTexts texts) {
    // Works on the copies in the vector, since AddPart changes the part it stores and a visitor is
    // given only const ones.
    for (GeneratedPart& part : GenerateDimensionParts(drawing, dimension)) {
        if (part.role == DimensionRole::Text && texts == WithTexts::No) continue;
        if (!AddPart(drawing, part)) return false;
    }
    return true;
}

void RememberDimensionLayout(TEntityRec& dimension) {
    // The layout holds values and no references, so the rescaled copy may go at the end of this
    // statement, and the record can be changed below without disturbing what is read from it.
    const DimensionLayout layout =
        LayOutDimension(AtDrawingSize(dimension, ScaleOf::Plot).dim, UnitsOf(*dimension.drawing));
    DimensionPart& dim = dimension.dim;
    dim.dmdis = layout.distance;
    dim.dmangl = layout.lineAngle;
    // Relies on the layout having at least one label, the first being the value.
    dim.txtpt = layout.labels.front().start;
    dim.dmtang = layout.textAngle;
    // The line of a plot-sized dimension is stored at its distance on paper.
    if (!dimension.plotSized) dim.pt3 = layout.line.from;
}

}  // namespace zk
