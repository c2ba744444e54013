/*
 * Letters dimension texts and stores them as text entities. LetterDimText makes labels in a frame
 * of their own, with x along the base line; DrawDimensionText turns that frame about a start point
 * and hands each label to AddDimTextEntity, which stores and draws it. AddLinearDimensionTexts
 * finds the start by laying out the dimension as a whole and working back from its first label.
 * The dimension record carries font, size and colour from step to step.
 */
#include "dims/parts/dim_texts.h"

#include "display/draw_entity.h"
#include "geometry/angles.h"
#include "kernel/model/dimensions/dimension_parts.h"
#include "kernel/model/dimensions/new_dimension.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/texts/text_box.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// Turns a point of the text's own frame into the plan's directions: (5, 2) at 90 degrees becomes
// (-2, 5).
Point Rotated(Point p, double angle) { return sincos(p.x, angle) + sincos(p.y, angle + HalfPi); }

}  // namespace

int FillDimTextStyle(const Drawing& drawing, DimensionPart& dim) {
    const DimensionTextVars& text = drawing.Vars().dims.text;
    dim.dmtxtsz = text.size;
    dim.txtoff = text.gap;
    dim.dmtxtwt = text.weight;
    dim.dmslnt = text.slant;
    dim.dmaspt = text.aspect;
    dim.dimtad = text.aboveLine;
    dim.dimtih = text.horizontalInside;
    dim.dimtoh = text.horizontalOutside;
    dim.dimfont = text.font;
    // LetterDimText looks the font up again by this flag and the name, so both must be set
    // together.
    dim.dmwinfont = text.fontKind == FontKind::TrueType;
    return FontIndexByName(dim.dimfont, text.fontKind);
}

Point PolarOffsetPoint(const Drawing& drawing, Point from, double distance, double angle) {
    return AtZ(from + sincos(distance, angle), drawing.Vars().z.base);
}

bool AddDimTextEntity(Drawing& drawing, const DimensionPart& dim, const DimensionLabel& label, Point at, double angle) {
    TEntityRec ent = DbInitEntity(drawing, EntityKind::Text);
    drawing.Vars().text.angle = angle;
    ent.weight = static_cast<std::uint8_t>(dim.dmtxtwt);
    DimensionLabel placed = label;
    // The label's own start is an offset within the text, so the place in the drawing replaces it.
    placed.start = at;
    FillDimTextEntity(ent.text, dim, placed, angle);

    TEntityStyleRec style = drawing.Vars().style;
    style.colour = dim.dimtxtclr;
    if (!AddEntityToLayer(drawing, ent, style, drawing.Vars().layers.current)) return false;
    ent_draw_dl(ent, DrawMode::Draw);
    return true;
}

TEntityRec InitDimEntity(Drawing& drawing) { return BuildDimensionRecord(drawing, {}, {}, {}); }

DimensionUnits DrawingDimUnits(const Drawing& drawing) {
    return {drawing.Vars().units.distance, drawing.Vars().dims.rounding};
}

ValueText LetterDimText(const DimensionPart& dim, const DimTextChoice& choice, const DimensionUnits& units) {
    // Typed words stand alone as one label: the prefix, fractions and tolerances are left out.
    if (choice.words) {
        const int slot = FontIndexByName(dim.dimfont, dim.dmwinfont ? FontKind::TrueType : FontKind::Shx);
        const double width = txt_strwidth(*choice.words, slot, 1, dim.dmaspt, dim.dmtxtsz);
        return {.labels = {{*choice.words, {}, dim.dmtxtsz}}, .width = width};
    }
    ValueText text = LetterDimensionValue(dim, choice.value, units);
    if (choice.prefix.empty() || text.labels.empty()) return text;

    const int slot = FontIndexByName(dim.dimfont, dim.dmwinfont ? FontKind::TrueType : FontKind::Shx);
    const double shift = txt_strwidth(choice.prefix, slot, 1, dim.dmaspt, dim.dmtxtsz);
    text.labels.front().string = choice.prefix + text.labels.front().string;
    // The first label keeps its start because its string has grown; the later ones make room. With
    // a prefix 3 wide, labels at 0 and 10 and a width of 14 become 0 and 13 and 17.
    for (std::size_t i = 1; i < text.labels.size(); ++i) text.labels[i].start.x += shift;
    text.width += shift;
    return text;
}

bool DrawDimensionText(Drawing& drawing, const DimensionPart& dim, const ValueText& text, Point start, double angle) {
    // A text with a stacked fraction is a group of its own, so that its pieces move together.
    const lgl_addr layer = drawing.Vars().layers.current;
    if (text.stacked) StopGroupOnLayer(drawing, layer);
    for (const DimensionLabel& label : text.labels) {
        // First along the base line, then a quarter turn left of it: a label at (5, 2) lands 5
        // along and 2 above.
        const Point along = PolarOffsetPoint(drawing, start, label.start.x, angle);
        if (!AddDimTextEntity(drawing, dim, label, PolarOffsetPoint(drawing, along, label.start.y, angle + HalfPi),
                              angle))
            return false;
    }
    if (text.stacked) StopGroupOnLayer(drawing, layer);
    return true;
}

bool AddLinearDimensionTexts(Drawing& drawing, const TEntityRec& dimension, const DimTextChoice& choice) {
    const DimensionUnits units = DrawingDimUnits(drawing);
    const DimensionLayout layout = LayOutDimension(dimension.dim, units);
    const ValueText measured = LetterDimensionValue(dimension.dim, layout.distance, units);
    // With no label there is no place to work back from; nothing is written, and that counts as
    // success.
    if (layout.labels.empty() || measured.labels.empty()) return true;

    // Where the measured text would start, and the chosen one centred in its place.
    const double angle = layout.textAngle;
    const Point origin = layout.labels.front().start - Rotated(measured.labels.front().start, angle);
    const ValueText chosen = LetterDimText(dimension.dim, choice, units);
    // Half the difference in width keeps the middle in place: a chosen text 6 wide for a measured
    // one of 10 starts 2 further along, one of 14 starts 2 earlier.
    const Point start = origin + sincos((measured.width - chosen.width) / 2, angle);
    return DrawDimensionText(drawing, dimension.dim, chosen, start, angle);
}

}  // namespace zk
