// Dimensions, with the blocks of their arrowheads, ticks and dots.
#include "fileio/export/entity_export_state.h"

#include "base/units/distance_text.h"
#include "fileio/export/dimension_labels.h"
#include "geometry/plan/distance.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/vectors.h"
#include "kernel/model/dimensions/dimension_parts.h"

namespace zk {
namespace {

// What a dimension says for an inch, and how the file's units name its kind, in units of its own.
struct OwnDimensionUnits {
    double perInch;
    DxfUnitsCode code;
};
// Fractional and foot-and-inch systems count in inches and need no conversion, so they return at
// once with their own code. The others leave the switch and share the decimal result.
OwnDimensionUnits OwnUnitsOf(UnitSystem system) {
    using enum UnitSystem;
    switch (system) {
    case FeetInchesFractions: return {1, DxfUnitsCode::Architectural};
    case FeetInchesHundredths: return {1, DxfUnitsCode::Engineering};
    case InchesFractions: return {1, DxfUnitsCode::Fractional};
    case DecimalInches: return {1, DxfUnitsCode::Decimal};
    case DecimalFeet:
    case Metres:
    case Centimetres:
    case Millimetres:
    case AutomaticMetric:
    case MetresMillimetres:
    case GroupedMillimetres: break;
    }
    // Both terms are in drawing units, so the quotient is what one inch reads in the system: for a
    // unit twelve times as long as an inch it is 1/12.
    return {UnitsPerInch / UnitFactor(system), DxfUnitsCode::Decimal};
}

// A decimal value of a dimension in units of its own, as a DIMPOST writes it: with the unit that the dimension shows
// after it, which a reader of decimal units adds only from there. Empty where it shows none.
std::string ValueSuffixOf(const DimensionPart& d, UnitSystem system) {
    if (d.dmunitmark || OwnUnitsOf(system).code != DxfUnitsCode::Decimal) return {};
    // The unit's text is found by formatting zero twice, with and without unit marks, and keeping
    // what the first has beyond the second. With "0 m" and "0" the suffix would be " m" and the
    // result "<> m", where <> stands for the measured value.
    const DistanceFormat marked{.unitSystem = system, .fixedDecimals = true, .decimalPlaces = 0};
    DistanceFormat bare = marked;
    bare.hideUnitMarks = true;
    const std::string withUnit = cvdisst_dim(0, static_cast<int>(system), marked, {}).main;
    const std::string without = cvdisst_dim(0, static_cast<int>(system), bare, {}).main;
    // A mark that adds nothing, or that does not simply follow the number, cannot be written as a
    // suffix, so the value goes out bare.
    if (withUnit.size() <= without.size() || !withUnit.starts_with(without)) return {};
    return "<>" + withUnit.substr(without.size());
}

}  // namespace

// Turns the lengths of the dimension into the file's unit with Out, except the arrow size, which
// DimArrowSize has already divided and which must not be divided again. The text style is left for
// the caller to fill in, since finding it may add one to the file and this method is const.
DxfDimStyle EntityExport::State::DimStyleOf(const TEntityRec& ent) const {
    const DimensionPart& d = ent.dim;
    const double arrowSize = DimArrowSize(d);
    // To the standard, the extension lines start at a fixed distance short of the dimension line.
    const double extensionOffset = d.dinstd ? distance3(d.pt1, d.pt3) - d.dmexe : d.dmexo1;
    // Values from OwnUnits to MaxUnits mean that the dimension has units of its own, and the
    // offset from OwnUnits is the UnitSystem. Outside that range the style keeps a factor of 1 and
    // 0 for its linear units.
    const bool ownUnits = d.dmunits >= DimensionPart::OwnUnits && d.dmunits <= DimensionPart::MaxUnits;
    const OwnDimensionUnits own = OwnUnitsOf(UnitSystem{d.dmunits - DimensionPart::OwnUnits});
    // The dot block is one unit across, and a style's arrow size is the size of its block.
    return {.name = "ZK_DIM",
            .arrowSize = d.dimtic == Terminator::Dot ? 2 * arrowSize : arrowSize,
            .extensionOffset = Out(extensionOffset),
            .extensionBeyond = Out(d.dmexe),
            .lineExtension = Out(d.dmovr),
            .textHeight = Out(d.dmtxtsz),
            .textGap = Out(d.txtoff),
            .tickSize = d.dimtic == Terminator::Tick ? arrowSize : 0,
            .plusTolerance = d.dimtol || d.dimlim ? Out(d.dmtolp) : 0,
            .minusTolerance = d.dimtol || d.dimlim ? Out(d.dmtolm) : 0,
            .tolerances = d.dimtol,
            .limits = d.dimlim,
            .suppressFirst = d.dimse1,
            .suppressSecond = d.dimse2,
            .textInsideHorizontal = d.dimtih,
            .textOutsideHorizontal = d.dimtoh,
            .textAbove = d.dimtad,
            .lineColour = MapColour(ent.colour),
            .textColour = MapColour(d.dimtxtclr > 0 ? d.dimtxtclr : ent.colour),
            .arrowBlock = d.dimtic == Terminator::Dot ? std::string(DxfDotBlock) : "",
            .lengthFactor = ownUnits ? own.perInch / run.units.metricFactor : 1,
            .linearUnits = ownUnits ? static_cast<int>(own.code) : 0,
            .decimals = ownUnits ? d.dmdecimals : -1,
            .trailingZerosHidden = ownUnits && !d.dmshowdec && own.code == DxfUnitsCode::Decimal,
            .valueSuffix = ownUnits ? ValueSuffixOf(d, UnitSystem{d.dmunits - DimensionPart::OwnUnits}) : ""};
}

// Writes a dimension in three steps that depend on each other: the style, whose returned name the
// arrow blocks use; a block holding the drawn picture; and last the dimension entity, which refers
// to both by name.
void EntityExport::State::ExportDimension(const TEntityRec& ent) {
    const DimensionPart& d = ent.dim;
    DxfDimStyle dimStyle = DimStyleOf(ent);
    dimStyle.textStyle = TextStyleOfFont(d.dimfont.view(), d.dmwinfont);
    // The name that comes back is the one to use from here on, as it can differ from ZK_DIM when
    // another dimension has other settings.
    const std::string style = run.dxf.AddDimStyle(dimStyle);

    run.dxf.AddLayer({.name = "DEFPOINTS", .colour = 7});
    const std::optional<std::string> block = run.dxf.OpenBlock("*D");
    // Without a block there is no picture to refer to, so no dimension is written either.
    if (!block) return;
    LabelsMiddle labels;
    {
        // Raised while the parts go into the block and put back at the end of this scope, as is
        // the merging of symbol layers, which is switched off for them.
        const Override deeper(nesting, nesting + 1);
        const Override merge(run.options.mergeSymbolLayers, false);
        for (GeneratedPart& part : GenerateDimensionParts(run.drawing, ent)) {
            part.ent.layer = ent.layer;
            // Every part is offered to the collector, terminators too, because the middle of the
            // text is asked for only after the loop.
            labels.Add(part);
            // A terminator goes out as a block reference if it can. When DwgEmitDimArrows returns
            // false it has added nothing, and the part is converted like any other.
            if (part.role != DimensionRole::Terminator || !DwgEmitDimArrows(part.ent, style, d.dimtic))
                EmitPlaced(part.ent);
        }
        DxfCommon defpoints{.layer = "DEFPOINTS", .colour = MapColour(ent.colour)};
        // The three points that define the dimension are also put into its block as point
        // entities, at the height of its base and through its matrix, just as the entity below
        // gets them.
        for (Point p : {d.pt1, d.pt2, d.pt3})
            run.dxf.Add(defpoints, DxfPoint{Out(xform_pnt(AtZ(p, d.disbase), ent.matrix))});
    }
    run.dxf.CloseBlock();

    const bool aligned = d.dmangmode == DimensionDirection::Aligned;
    // An aligned dimension takes its direction from its points, so its rotation stays 0, as does
    // that of a horizontal one. A vertical one gets a quarter turn.
    const double rotation = d.dmangmode == DimensionDirection::Vertical  ? std::numbers::pi / 2
                            : d.dmangmode == DimensionDirection::Rotated ? d.dmangl
                                                                         : 0;
    const auto place = [&](Point p) { return Out(xform_pnt(AtZ(p, d.disbase), ent.matrix)); };
    run.dxf.Add(Common(ent), DxfDimension{.block = *block,
                                          .style = style,
                                          .type = aligned ? DxfDimensionType::Aligned : DxfDimensionType::Rotated,
                                          .textMoved = d.dmtxtfix,
                                          .definition = place(d.pt3),
                                          .textMiddle = labels.Middle() ? Out(*labels.Middle()) : place(d.txtpt),
                                          .first = place(d.pt1),
                                          .second = place(d.pt2),
                                          .rotation = rotation,
                                          .textRotation = d.dmtxtfix ? std::optional(d.dmtang) : std::nullopt,
                                          .measurement = Out(d.dmdis)});
}

double EntityExport::State::DimArrowSize(const DimensionPart& d) const {
    // Half of the product, in the file's unit. With a size factor of 1, a text size of 8 and a
    // divisor of 1, a tick or dot gets 4, and an arrow of ratio 2 gets 8. DimStyleOf doubles the
    // dot's 4 because its block is measured across.
    return (d.dimtic == Terminator::Arrow ? d.arratio : 1.0) * d.dmarrsz * d.dmtxtsz / (2 * Divisor());
}

// Runs while the dimension's own block is open, so a shape block that is missing is opened and
// closed inside it before the reference is added. The shapes are drawn ByBlock and take the colour
// of the reference, which is on layer 0 and so follows the layer of the dimension.
bool EntityExport::State::DwgEmitDimArrows(const TEntityRec& part, std::string_view style, zk::Terminator shape) {
    // A reference here has one rotation about z and cannot show a shape that is tilted out of the
    // plan.
    if (mat_tilted(part.matrix)) return false;
    const auto at = [&](Point p) { return Out(xform_pnt(p, part.matrix)); };
    const int colour = MapColour(part.colour);
    DxfCommon common{.layer = "0", .lineType = "CONTINUOUS", .colour = colour};
    if (shape == zk::Terminator::Arrow && part.kind == EntityKind::Polygon && part.polygon.count == 3) {
        const auto corners = part.polygon.Vertices();
        const Point tip = at(corners[0]);
        const Point base = (at(corners[1]) + at(corners[2])) / 2;
        // The direction runs from the middle of the base to the tip, so the first corner of the
        // triangle must be the tip.
        const double angle = std::atan2(tip.y - base.y, tip.x - base.x);
        const std::string name = fmt::format("_ARROWS_{}", style);
        // The first arrow of a style defines the shape, and later ones only place and turn it.
        // That holds because arrows of one style share their size.
        if (!run.dxf.BlockExists(name) && run.dxf.OpenBlock(name)) {
            // Pointing along x, with its tip at the origin.
            const auto local = [&](Point p) {
                // Turns the corner back by the arrow's angle. With the tip at (10, 5) and a base
                // from (9, 2) to (11, 2), the angle is a quarter turn and (9, 2) becomes (-3, 1):
                // three behind the tip, one to the side.
                const Point d = p - tip;
                return Point{d.x * std::cos(angle) + d.y * std::sin(angle),
                             d.y * std::cos(angle) - d.x * std::sin(angle), 0};
            };
            const Point left = local(at(corners[1]));
            const Point right = local(at(corners[2]));
            // A solid has four corners, so a triangle repeats its last one.
            run.dxf.Add({.colour = DxfByBlock}, DxfSolid{.corners = {Point{}, left, right, right}});
            run.dxf.CloseBlock();
        }
        run.dxf.Add(common, DxfInsert{.block = name, .at = tip, .rotation = angle});
        return true;
    }
    if (shape == zk::Terminator::Dot && part.kind == EntityKind::Circle) {
        const std::string name = fmt::format("_DOTS_{}", colour);
        if (!run.dxf.BlockExists(name) && run.dxf.OpenBlock(name)) {
            run.dxf.Add({.colour = DxfByBlock}, DxfCircle{{}, 0.5});
            run.dxf.CloseBlock();
        }
        // The block is a circle of diameter 1, so the scale is the diameter itself: a radius of 3
        // gives 6, and 0.5 * 6 is 3 again. The matrix counts by its scale along x alone.
        const double diameter = 2 * Out(part.arc.radius) * mat_xscale(part.matrix);
        run.dxf.Add(common, DxfInsert{.block = name,
                                      .at = at(AtZ(part.arc.centre, part.arc.baseZ)),
                                      .scale = {diameter, diameter, diameter}});
        return true;
    }
    return shape == zk::Terminator::Tick && TickMark(part, common);
}

bool EntityExport::State::TickMark(const TEntityRec& part, const DxfCommon& common) {
    if (part.kind != EntityKind::Line && part.kind != EntityKind::Line3d) return false;
    const Point from = Out(xform_pnt(part.line.from, part.matrix));
    const Point to = Out(xform_pnt(part.line.to, part.matrix));
    // Measured in plan. A line from (0, 0) to (3, 4) has length 5, so the unit line of the block
    // is placed at (1.5, 2), scaled by 5 and turned to the slope. A line without length in plan
    // has no direction and is refused.
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    if (length <= 0) return false;
    const std::string name = fmt::format("_TICKMARKS_{}", common.colour);
    if (!run.dxf.BlockExists(name) && run.dxf.OpenBlock(name)) {
        run.dxf.Add({.colour = DxfByBlock}, DxfLine{{-0.5, 0, 0}, {0.5, 0, 0}});
        run.dxf.CloseBlock();
    }
    run.dxf.Add(common, DxfInsert{.block = name,
                                  .at = (from + to) / 2,
                                  .scale = {length, length, length},
                                  .rotation = std::atan2(to.y - from.y, to.x - from.x)});
    return true;
}

// An entity with an identity matrix loses nothing in the plain conversion, and the kinds listed
// here go there with their matrix still on them. Anything else would lose its placement, so it is
// drawn as segments and gives up its kind: a circle under a matrix becomes lines.
void EntityExport::State::EmitPlaced(const TEntityRec& ent) {
    if (mat_isident(ent.matrix) ||
        IsOneOf(ent.kind, EntityKind::Text, EntityKind::AttribText, EntityKind::SymbolRef, EntityKind::Arc3d) ||
        EntKindTranOkForExport(ent.kind))
        return EmitEntity(ent);
    DrawAsLines(ent);
}

bool EntityExport::State::EntKindTranOkForExport(EntityKind kind) {
    using enum EntityKind;
    return IsOneOf(kind, Cylinder, Cone, Torus, Dome, MeshSurface, TruncatedCone, RevSurface, Slab);
}

}  // namespace zk
