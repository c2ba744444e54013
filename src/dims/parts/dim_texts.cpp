#include "dims/parts/dim_texts.h"

#include "display/draw_entity.h"
#include "geometry/angles.h"
#include "kernel/model/dimensions/dimension_parts.h"
#include "kernel/model/dimensions/new_dimension.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/texts/text_box.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

TEntityRec DimTextEntity(Drawing& drawing, const DimensionPart& dim, DimensionLabel label, Point at, double angle) {
    TEntityRec ent = DbInitEntity(drawing, EntityKind::Text);
    ent.weight = static_cast<std::uint8_t>(dim.dmtxtwt);
    label.start = AtZ(at, dim.disbase);
    FillDimTextEntity(ent.text, dim, label, angle);
    return ent;
}

Point Rotated(Point p, double angle) { return sincos(p.x, angle) + sincos(p.y, angle + HalfPi); }

}  // namespace

TEntityRec InitDimEntity(Drawing& drawing) { return BuildDimensionRecord(drawing, {}, {}, {}); }

DimensionUnits DrawingDimUnits(const Drawing& drawing) {
    return {drawing.Vars().units.distance, drawing.Vars().dims.rounding};
}

ValueText LetterDimText(const DimensionPart& dim, const DimTextChoice& choice, const DimensionUnits& units) {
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
    for (std::size_t i = 1; i < text.labels.size(); ++i) text.labels[i].start.x += shift;
    text.width += shift;
    return text;
}

bool DrawDimensionText(Drawing& drawing, const DimensionPart& dim, const ValueText& text, Point start, double angle) {
    TEntityStyleRec style = drawing.Vars().style;
    style.colour = dim.dimtxtclr;
    const lgl_addr layer = drawing.Vars().layers.current;
    for (const DimensionLabel& label : text.labels) {
        TEntityRec ent = DimTextEntity(drawing, dim, label, start + Rotated(label.start, angle), angle);
        if (!AddEntityToLayer(drawing, ent, style, layer)) return false;
        ent_draw_dl(ent, DrawMode::Draw);
    }
    return true;
}

bool AddLinearDimensionTexts(Drawing& drawing, const TEntityRec& dimension, const DimTextChoice& choice) {
    const DimensionUnits units = DrawingDimUnits(drawing);
    const DimensionLayout layout = LayOutDimension(dimension.dim, units);
    const ValueText measured = LetterDimensionValue(dimension.dim, layout.distance, units);
    if (layout.labels.empty() || measured.labels.empty()) return true;

    // Where the measured text would start, and the chosen one centred in its place.
    const double angle = layout.textAngle;
    const Point origin = layout.labels.front().start - Rotated(measured.labels.front().start, angle);
    const ValueText chosen = LetterDimText(dimension.dim, choice, units);
    const Point start = origin + sincos((measured.width - chosen.width) / 2, angle);
    return DrawDimensionText(drawing, dimension.dim, chosen, start, angle);
}

}  // namespace zk
