#include "kernel/model/dimensions/dimension_parts.h"

#include <algorithm>
#include <array>
#include <optional>

#include "kernel/model/dimensions/dimension_scale.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/selection/sets.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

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

class PartMaker {
public:
    explicit PartMaker(const TEntityRec& dimension)
        : dimension_(dimension), dim_(dimension.dim), style_(StyleOfParts(dimension)) {}

    std::vector<GeneratedPart> Make(const DimensionLayout& layout) && {
        parts_.reserve(layout.lines.size() + layout.openArrows.size() + layout.ticks.size() +
                       layout.filledArrows.size() + layout.dots.size() + layout.labels.size());
        for (const Segment& line : layout.lines) AddLine(line, DimensionRole::Line);
        for (const Segment& line : layout.openArrows) AddLine(line, DimensionRole::Terminator);
        for (const Segment& tick : layout.ticks) {
            AddLine(tick, DimensionRole::Terminator).weight = static_cast<std::uint8_t>(dim_.dmticwt);
        }
        for (const ArrowTriangle& arrow : layout.filledArrows) AddArrow(arrow);
        for (const Circle& dot : layout.dots) AddDot(dot);
        for (const DimensionLabel& label : layout.labels) MakeDimTextPart(label, layout);
        return std::move(parts_);
    }

private:
    int ColourOf(DimensionRole role) const {
        if (role == DimensionRole::Line) return dimension_.colour;
        return role == DimensionRole::Text ? dim_.dimtxtclr : dim_.dimticclr;
    }

    // The parts of one kind start alike: the first is formed in full and the others are copies of it.
    const TEntityRec& Blank(EntityKind kind) {
        std::optional<TEntityRec>* free = nullptr;
        for (std::optional<TEntityRec>& blank : blanks_) {
            if (blank && blank->kind == kind) return *blank;
            if (!blank && !free) free = &blank;
        }
        TEntityRec& blank = free->emplace(DbInitEntity(*dimension_.drawing, kind));
        SetEntityStyle(style_, blank);
        blank.layer = dimension_.layer;
        blank.matrix = dimension_.matrix;
        return blank;
    }

    TEntityRec& Add(EntityKind kind, DimensionRole role, bool filled = false) {
        TEntityRec& ent = parts_.emplace_back(Blank(kind), role, filled).ent;
        ent.colour = ColourOf(role);
        return ent;
    }

    TEntityRec& AddLine(const Segment& line, DimensionRole role) {
        TEntityRec& ent = Add(EntityKind::Line, role);
        ent.line = {line.from, line.to};
        return ent;
    }

    void AddArrow(const ArrowTriangle& arrow) {
        PolygonPart& polygon = Add(EntityKind::Polygon, DimensionRole::Terminator, true).polygon;
        polygon.count = static_cast<int>(arrow.size());
        std::ranges::copy(arrow, polygon.vertices.begin());
    }

    void AddDot(const Circle& dot) {
        Add(EntityKind::Circle, DimensionRole::Terminator, dim_.filledarrow).arc = {
            .centre = dot.centre, .radius = dot.radius, .baseZ = dim_.disbase, .heightZ = dim_.disbase};
    }

    void MakeDimTextPart(const DimensionLabel& label, const DimensionLayout& layout) {
        TEntityRec& ent = Add(EntityKind::Text, DimensionRole::Text);
        ent.weight = static_cast<std::uint8_t>(dim_.dmtxtwt);
        ent.matrix = layout.labelFlip * ent.matrix;

        FillDimTextEntity(ent.text, dim_, label, layout.textAngle, layout.fontSlot);
    }

    const TEntityRec& dimension_;
    const DimensionPart& dim_;
    const TEntityStyleRec style_;
    std::vector<GeneratedPart> parts_;
    std::array<std::optional<TEntityRec>, 4> blanks_;  // a line, a polygon, a circle and a text
};

TEntityRec AtDrawingSize(TEntityRec dimension, ScaleOf scale) {
    if (dimension.plotSized) RescaleDimension(dimension, {.scale = scale});
    return dimension;
}

std::vector<GeneratedPart> PartsAtDrawingSize(const TEntityRec& sized, const DimensionUnits& units,
                                              const Matrix& xform) {
    return PartMaker(sized).Make(LayOutDimension(sized.dim, units, sized.matrix * xform));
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
    FillDimTextEntity(text, dim, label, angle,
                      FontIndexByName(dim.dimfont, dim.dmwinfont ? FontKind::TrueType : FontKind::Shx));
}

void FillDimTextEntity(TextPart& text, const DimensionPart& dim, const DimensionLabel& label, double angle,
                       int fontSlot) {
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

std::vector<GeneratedPart> GenerateDimensionParts(Drawing& viewer, const TEntityRec& dimension, const Matrix& xform,
                                                  ScaleOf scale) {
    // Only a plot-sized dimension is copied to be drawn at another size.
    if (!dimension.plotSized) return PartsAtDrawingSize(dimension, UnitsOf(viewer), xform);
    return PartsAtDrawingSize(AtDrawingSize(dimension, scale), UnitsOf(viewer), xform);
}

bool AddDimensionParts(Drawing& drawing, const TEntityRec& dimension, WithTexts texts) {
    for (GeneratedPart& part : GenerateDimensionParts(drawing, dimension)) {
        if (part.role == DimensionRole::Text && texts == WithTexts::No) continue;
        if (!AddPart(drawing, part)) return false;
    }
    return true;
}

void RememberDimensionLayout(TEntityRec& dimension) {
    const DimensionLayout layout =
        LayOutDimension(AtDrawingSize(dimension, ScaleOf::Plot).dim, UnitsOf(*dimension.drawing));
    DimensionPart& dim = dimension.dim;
    dim.dmdis = layout.distance;
    dim.dmangl = layout.lineAngle;
    dim.txtpt = layout.labels.front().start;
    dim.dmtang = layout.textAngle;
    // The line of a plot-sized dimension is stored at its distance on paper.
    if (!dimension.plotSized) dim.pt3 = layout.line.from;
}

}  // namespace zk
