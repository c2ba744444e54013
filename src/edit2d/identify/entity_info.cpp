/*
 * Describes one entity in two places: its measures go to the coordinate display through
 * ShowCoordText, its style or text values to the report line through WrtReport. ShowEntityInfo
 * tests for a linked wall line first, then for text, then chooses by kind. Many kinds build the
 * start of a text and hand it to ShowInfoTail, which adds Z range, scales and material and shows
 * the result; dimensions, arrows, images and texts call ShowCoordText themselves. Writer formats
 * values with the settings of the entity's own drawing. Where an entity needs an object to be
 * read, it is created on a local copy.
 */
#include "edit2d/identify/entity_info.h"

#include <cmath>
#include <map>
#include <numbers>

#include "base/files/file_path.h"
#include "base/text/code_page.h"
#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "base/units/angle_text.h"
#include "base/units/distance_text.h"
#include "base/units/messages.h"
#include "dims/measures/messages.h"
#include "display/fills/entity_fill.h"
#include "edit2d/identify/messages.h"
#include "edit2d/identify/surface_area.h"
#include "engine/status/coordinates.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/regions/polygons.h"
#include "geometry/space/matrix_analysis.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/measures/measure_text.h"
#include "kernel/model/measures/polyline_measures.h"
#include "kernel/model/measures/solid_measures.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/objects/object_storage.h"
#include "kernel/model/polylines/arrow.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/search/search.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "text/messages.h"
#include "text/objects/text_object.h"

namespace zk {
namespace {

constexpr std::size_t FontNameLength = 80;
// SpanTolerance is in radians and decides whether a sweep is whole; ScaleTolerance decides whether
// two scale factors count as equal.
constexpr double SpanTolerance = 1e-5, ScaleTolerance = 1e-12;
constexpr double TwoPi = 2 * std::numbers::pi;

// The drawing's formats, for one entity.
class Writer {
public:
    explicit Writer(const TEntityRec& ent) : vars_(ent.drawing->Vars()) {}

    std::string Dis(double d) const { return cvdisst(d, vars_.units.distance); }
    std::string Fine(double d) const { return DisToTextFine(d, vars_.units.distance); }
    std::string Full(double d) const { return cvdisst_full(d, vars_.units.distance, vars_.dims.rounding); }
    // The sign is put in front of the formatted absolute value, so Dis never sees a negative
    // number: -3 becomes "-" followed by the text for 3.
    std::string Signed(double d) const { return (d < 0 ? "-" : "") + Dis(std::abs(d)); }
    std::string Ang(double a) const { return FormatAngle(a, AngleKind::Absolute, vars_.units); }
    std::string Area(double a) const {
        return unitmark_replace(cvareast(vars_, a), MapTowards::TrueType, Quantity::Area);
    }
    std::string Volume(double v) const {
        return unitmark_replace(cvvolst(vars_, v), MapTowards::TrueType, Quantity::Volume);
    }
    const TDrawingVars& Vars() const { return vars_; }

private:
    const TDrawingVars& vars_;
};

std::string M(Msg message) { return GetMsg(message); }

// Number 0 on the entity stands for the layer's material, so the layer is looked up in that case.
// The name is empty when no material is found under the resulting number.
std::string MaterialName(const TEntityRec& ent) {
    Drawing& drawing = *ent.drawing;
    MaterialNumber number = ent.material;
    if (number == 0) {
        if (const auto layer = DbGetLayer(drawing, ent.layer)) number = layer->material;
    }
    const auto material = FindMaterialByIndex(drawing, number);
    return material ? std::string(TrimRight(material->name.view())) : std::string();
}

// Tells whether a sweep goes all the way round. A span of about zero counts as whole too, because
// a full turn can have equal start and end angles: 0 to 0 is whole, 0 to half a turn is not.
// Callers pass another value for whole where the full range is not a full turn.
bool FullSpan(double start, double end, double whole = TwoPi) {
    const Sweep sweep = fixangs({start, end});
    const double span = sweep.end - sweep.start;
    return std::abs(span - whole) <= SpanTolerance || std::abs(span) <= SpanTolerance;
}

// Takes the text by value, adds the values that kinds have in common and shows the result, so it
// has to be the last step of its callers. spaced puts a gap before the Z range and the scales.
void ShowInfoTail(std::string text, const TEntityRec& ent, const IdentifyTraits& traits, bool spaced) {
    const Writer w(ent);
    const auto space = [&] {
        if (spaced) text += "    ";
    };
    space();
    // The difference of the two heights, not either of them: a base of 2 and a top of 10 show 8.
    text += M(msg::ZRangeValue) + w.Dis(traits.heightZ - traits.baseZ);
    const double xScale = mat_xscale(ent.matrix), yScale = mat_yscale(ent.matrix), zScale = mat_zscale(ent.matrix);
    const auto threeScales = [&] {
        text += M(msg::XScaleValue) + cvrllst(xScale) + M(msg::YScaleValue) + cvrllst(yScale) + M(msg::ZScaleValue) +
                cvrllst(zScale);
    };
    // Scales are shown for symbols and references only; for other height kinds the text goes
    // straight on to the material.
    if (traits.heightKind == HeightKind::SymbolScales) {
        space();
        threeScales();
    } else if (traits.heightKind == HeightKind::ReferenceScales) {
        space();
        if (std::abs(xScale - yScale) >= ScaleTolerance) {
            threeScales();
        } else {
            text += M(msg::ScaleValue) + cvrllst(xScale);
        }
    }
    text += M(msg::MaterialValue) + MaterialName(ent);
    ShowCoordText(text);
}

// Serves both circles and cylinders. A cylinder's radius is multiplied by the in-plan scale of its
// matrix, while a circle's is shown as stored.
void ShowCircleInfo(const TEntityRec& ent, const IdentifyTraits& traits) {
    const Writer w(ent);
    const bool cylinder = ent.kind == EntityKind::Cylinder;
    const double radius =
        cylinder ? ent.cylinder.radius * mat_scalefactor(ent.matrix, Measured::InPlan) : ent.arc.radius;
    std::string text = M(msg::RadiusValue) + w.Dis(radius);
    // A cylinder that is only partly swept shows its radius without area and volume. A circle has
    // no such condition.
    if (!cylinder || FullSpan(ent.cylinder.startAngle, ent.cylinder.endAngle)) {
        // MeasureSolid can come back empty; the radius and the tail are shown all the same.
        if (const auto measures = MeasureSolid(ent)) {
            text += "   " + M(msg::AreaValue) + w.Area(measures->surface) + "   " + M(msg::VolumeValue) +
                    w.Volume(measures->volume);
        }
    }
    ShowInfoTail(text, ent, traits, true);
}

// A round solid: its radii, and its area and volume while its sweep is whole.
void ShowRoundSolidInfo(const TEntityRec& ent, const IdentifyTraits& traits) {
    const Writer w(ent);
    // One in-plan factor is applied to every radius below, so a stored radius of 2 under a factor
    // of 3 is shown as 6.
    const double factor = mat_scalefactor(ent.matrix, Measured::InPlan);
    std::string text = M(msg::RadiusValue);
    bool whole = false;
    switch (ent.kind) {
    case EntityKind::Cone:
        text += w.Dis(ent.cone.radius * factor);
        whole = FullSpan(ent.cone.startAngle, ent.cone.endAngle);
        break;
    case EntityKind::TruncatedCone:
        text += M(msg::BottomRadius) + w.Dis(ent.truncatedCone.bottomRadius * factor) + "  " + M(msg::TopRadius) +
                w.Dis(ent.truncatedCone.topRadius * factor);
        whole = FullSpan(ent.truncatedCone.startAngle, ent.truncatedCone.endAngle);
        break;
    case EntityKind::Torus:
        text += M(msg::TorusRadii) + w.Dis(ent.torus.radius * factor) + "  " + M(msg::TorusTubeRadius) +
                w.Dis(ent.torus.tubeRadius * factor);
        // A torus is whole only if both sweeps are: the one round its axis and the one round its
        // tube.
        whole = FullSpan(ent.torus.startAngle, ent.torus.endAngle) &&
                FullSpan(ent.torus.tubeStartAngle, ent.torus.tubeEndAngle);
        break;
    // Whatever is not named above is read as a dome, so a further round kind needs its own case
    // before it is sent here.
    default:  // a dome
        text += w.Dis(ent.dome.radius * factor);
        whole = FullSpan(ent.dome.startAngle, ent.dome.endAngle) &&
                FullSpan(ent.dome.startElevation, ent.dome.endElevation, std::numbers::pi);
        break;
    }
    if (whole) {
        if (const auto measures = MeasureSolid(ent)) {
            text += "   " + M(msg::AreaValue) + w.Area(measures->surface) + "   " + M(msg::VolumeValue) +
                    w.Volume(measures->volume);
        }
    }
    ShowInfoTail(text, ent, traits, true);
}

// A slab or a block: its area and volume.
void ShowSolidInfo(const TEntityRec& ent, const IdentifyTraits& traits) {
    const Writer w(ent);
    std::string text;
    // Without measures the text stays empty and the tail is shown alone.
    if (const auto measures = MeasureSolid(ent)) {
        text = M(msg::AreaValue) + w.Area(measures->surface) + "   " + M(msg::VolumeValue) + w.Volume(measures->volume);
    }
    ShowInfoTail(text, ent, traits, true);
}

// Perimeter is called only with two vertices or more; fewer count as length 0.
double ClosedLength(std::span<const Point> vertices) { return vertices.size() < 2 ? 0 : Perimeter(vertices); }

// A polyline brings its own measures, while a polygon's are summed from its vertices and those of
// its voids. Values that cannot be found stay 0, so the text is still complete. Any kind but
// Polyline is read through ent.polygon, so only polygons may take that branch.
void ShowPolygonInfo(const TEntityRec& ent, const IdentifyTraits& traits) {
    const Writer w(ent);
    const bool polyline = ent.kind == EntityKind::Polyline;
    double area = 0, outline = 0, voids = 0, volume = 0;
    int voidCount = 0;
    if (polyline) {
        area = pline_netarea(ent, WithVoids::Yes).value_or(0);
        if (const auto perimeters = pline_perims(ent)) outline = perimeters->outline, voids = perimeters->voids;
        volume = pline_volume(ent, WithVoids::Yes).value_or(0);
        voidCount = void_count(ent);
    } else {
        // SumPolygonAreas works on a selection, so one is made that holds just this entity.
        TModeRec alone = mode_init(*ent.drawing);
        ModeSetSingleEntity(alone, ent);
        const AreaSum sum = SumPolygonAreas(alone);
        area = sum.area;
        // The outline length stays 0 unless the area sum is complete; the voids are added up in
        // either case.
        if (sum.complete) outline = ClosedLength(ent.polygon.Vertices());
        for (const TEntityRec& hole : Voids(ent)) {
            voids += ClosedLength(hole.polygon.Vertices());
            ++voidCount;
        }
    }
    // Area and volume are shown without their sign.
    std::string text = M(msg::NetAreaValue) + w.Area(std::abs(area)) + "   ";
    // An open polyline has a length rather than a perimeter, so the wording changes; polygons
    // always use the perimeter wording.
    text += M(polyline && !ent.polyline.closed ? msg::OpenLengthValue : msg::PerimeterValue);
    // The outline and the voids are listed apart, with the number of voids between them, once the
    // voids have any length. Otherwise the single figure for the outline is enough.
    if (voids > 0) {
        text += " " + M(msg::OutlinePerimeterValue) + w.Full(std::abs(outline)) + "  " + cvintst(voidCount) + " " +
                M(msg::VoidPerimeterValue) + w.Full(voids);
    } else {
        text += w.Full(std::abs(outline));
    }
    if (polyline) text += "   " + M(msg::VolumeValue) + w.Volume(std::abs(volume));
    ShowInfoTail(text, ent, traits, true);
}

// A symbol arrow is described by its file name and fill, the others by size, ratio, kind, scale,
// weight and colour. The length is added to either when the perimeters can be found.
void ShowArrowPolylineInfo(const TEntityRec& ent, const TAttribRec& attribute) {
    const Writer w(ent);
    const Arrowhead head = ArrowheadOf(attribute);
    const std::string fill = M(head.filled ? msg::ArrowFilled : msg::ArrowOpen);
    std::string text;
    if (head.style == ArrowStyle::Symbol) {
        text = M(msg::SymbolArrowFile) + FilePath(std::string(attribute.text)).filename().string() + fill;
    } else {
        // Indexed by the arrow style, so the order has to follow ArrowStyle. The table has no
        // entry for Symbol, which is why that style is dealt with before.
        static constexpr Msg Kinds[] = {msg::ArrowKindOpen, msg::ArrowKindClosed, msg::ArrowKindHalfCircle,
                                        msg::ArrowKindCircle, msg::ArrowKindEndLine};
        // The stored size is relative to the text size: 1.5 with a text size of 2 is shown as 3.
        text = M(msg::ArrowSizeValue) + w.Fine(head.size * head.textSize) + "   " + M(msg::ArrowRatioValue) +
               cvrllst(head.ratio) + "   " + M(msg::ArrowKindValue) + M(Kinds[static_cast<int>(head.style)]) +
               (head.atStart ? M(msg::ArrowAtStart) : std::string()) + fill + "   " + M(msg::ArrowScaleValue) +
               cvrllst(head.scale) + "   " + M(msg::ArrowWeightValue) + cvintst(head.weight) + "   " +
               M(msg::ArrowColourValue) + std::string(Trim(ThePalette().GetPaletteColorName(head.colour)));
    }
    if (const auto perimeters = pline_perims(ent))
        text += "   " + M(msg::ArrowLengthValue) + w.Full(perimeters->outline);
    ShowCoordText(text);
}

void ShowImageInfo(const TEntityRec& ent) {
    const auto image = FindImageAttrib(ent);
    // Returns without touching the coordinate display when the entity has no image attribute.
    if (!image) return;
    ShowCoordText(M(msg::ImageValue) + UpperCase(std::string(image->text)));
}

void ShowArchInfo(const TEntityRec& ent, const IdentifyTraits& traits) {
    const Writer w(ent);
    const std::string style = ArchStyleName(ent);
    std::string text;
    if (ent.kind == EntityKind::Wall) {
        text = M(msg::WallStyleValue) + style + "  ";
        // ent is const and may lack its object, so the object is created on a copy and the
        // caller's entity stays as it was.
        TEntityRec held = ent;
        if (!EntHasObject(held)) CreateObjectForEntity(held);
        // The style is still shown when there is no object or it has fewer than two points; only
        // length and direction are left out.
        if (const TZKEntityObj* wall = ObjectOf(held); wall && wall->Points().Count() >= 2) {
            const Point a = wall->Points().GetPoint(0), b = wall->Points().GetPoint(1);
            text += M(msg::LengthValue) + w.Dis(std::sqrt(dist2sq(a, b))) + M(msg::DirectionValue) +
                    w.Ang(std::atan2(b.y - a.y, b.x - a.x));
        }
    } else {
        text = M(ent.kind == EntityKind::Door ? msg::DoorStyleValue : msg::WindowStyleValue) + style;
    }
    ShowInfoTail(text, ent, traits, true);
}

void ShowDimensionInfo(const TEntityRec& ent) {
    // Indexed by the dimension's unit number less OwnUnits, so the order has to follow those
    // numbers. There are eleven entries, so MaxUnits may be at most OwnUnits + 10.
    static constexpr Label Units[] = {
        lbl::ArchitecturalUnits, lbl::EngineeringUnits,  lbl::DecimalFeet,       lbl::Metres,
        lbl::FractionalInches,   lbl::DecimalInches,     lbl::Millimetres,       lbl::Centimetres,
        lbl::AutomaticMetric,    lbl::MetresMillimetres, lbl::GroupedMillimetres};
    std::string text = M(msg::DimensionUnitsValue);
    const int units = ent.dim.dmunits;
    // Zero means that the dimension follows the drawing's units. A number outside both ranges adds
    // nothing after the heading.
    if (units == 0) {
        text += LblGetText(lbl::DimDrawingUnits);
    } else if (units >= DimensionPart::OwnUnits && units <= DimensionPart::MaxUnits) {
        text += LblGetText(Units[units - DimensionPart::OwnUnits]);
    }
    ShowCoordText(text);
}

// Adds to the report line and leaves the coordinate display alone. The sign of the side gives the
// position: -1 reads as left, 0 as centre and 1 as right. The wall number is shown without its
// sign.
void ShowWallLineInfo(const TEntityRec& ent, std::string& line) {
    const int side = ent.group.side;
    line += M(msg::WallLineOf) + M(msg::WallNumber) + cvintst(std::abs(ent.group.number));
    line += M(side < 0 ? msg::WallLineLeft : side == 0 ? msg::WallLineCentre : msg::WallLineRight);
}

// Brings text records, which hold these values themselves, and plain text, which holds them in its
// object, into one form for ShowTextInfo.
struct TextFacts {
    int weight;
    std::string font;
    FontKind fontKind;
    double aspect, slant, angle, size;
};

// Puts the alignment on the coordinate display, with the paper size where it applies, and adds the
// lettering to line, which the caller reports. facts is taken by value, so cutting the font name
// does not reach the caller.
void ShowTextInfo(const TEntityRec& ent, TextFacts facts, std::string& line) {
    Drawing& drawing = *ent.drawing;
    TDrawingVars& vars = drawing.Vars();
    const Writer w(ent);
    if (facts.font.size() > FontNameLength) facts.font.resize(FontNameLength);
    // Remembered because the branch below overwrites the drawing's own setting; the end of the
    // function puts it back.
    const bool wasOnPaper = vars.text.sizeOnPaper;
    const std::string alignment = AlignmentDescription(ent);
    if (ent.plotSized || wasOnPaper) {
        // The size of a plot-sized text is first converted by the drawing scale; other texts use
        // their size as it stands.
        const double size = ent.plotSized ? ScaleByDrawingScale(drawing, facts.size) : facts.size;
        vars.text.sizeOnPaper = true;
        std::string coords = M(msg::AlignmentValue) + alignment + "     " + M(msg::PaperSizeIs) + w.Fine(size);
        const auto& scales = vars.lists.scales;
        const int scale = vars.view.scaleIndex;
        // scaleIndex counts from 1, so index 3 reads entries[2]. Outside the list, 0 included, the
        // name is left empty instead of reading past the entries.
        const std::string scaleName =
            scale >= 1 && scale <= scales.count ? std::string(Trim(scales.entries[scale - 1].name)) : std::string();
        coords += M(msg::AtDrawingScale) + scaleName + "  " + M(msg::InDrawingOpen) + M(msg::InDrawingValue);
        vars.text.sizeOnPaper = false;
        coords += w.Fine(size) + M(msg::InDrawingClose);
        ShowCoordText(coords);
        line += M(msg::ScaledTextValues);
    } else {
        ShowCoordText(M(msg::AlignmentValue) + alignment);
        line += M(msg::TextSizeIs) + w.Fine(facts.size) + M(msg::WithAngle);
    }
    // The text's angle is formatted as an absolute direction, but its slant as a relative angle,
    // because it is measured from the upright letter and not from the drawing's zero direction.
    line += w.Ang(facts.angle) + M(msg::WithWeight) + cvintst(facts.weight) + M(msg::WithSlant) +
            FormatAngle(facts.slant, AngleKind::Relative, vars.units) + M(msg::WithAspect) + cvrllst(facts.aspect) +
            M(msg::WithFont) + facts.font;
    if (facts.fontKind == FontKind::Shx) line += ".shx";
    if (facts.fontKind == FontKind::TrueType) line += ".ttf";
    // Has to be reached on every path, so a return added further up would leave the drawing with a
    // changed setting.
    vars.text.sizeOnPaper = wasOnPaper;
}

// Reads the lettering from the text object, creating it on a copy if needed.
std::optional<TextFacts> PlainTextFacts(const TEntityRec& ent) {
    TEntityRec held = ent;
    if (!EntHasObject(held)) CreateObjectForEntity(held);
    const auto* text = dynamic_cast<const TZKRTFText*>(ObjectOf(held));
    // A cast from a null pointer gives null, so this one test covers both a missing object and one
    // of another type.
    if (!text) return std::nullopt;
    const TextObjectLettering& lettering = text->Lettering();
    return TextFacts{lettering.weight, text->GetFontName(),      lettering.fontKind, lettering.aspect,
                     lettering.slant,  text->Parameters().angle, lettering.size};
}

}  // namespace

// Joins only the values that the traits say this kind has, so the text can be empty.
// ShowEntityInfo uses it as the report line for everything but wall lines and texts.
std::string StyleValuesText(const TEntityRec& ent, const IdentifyTraits& traits) {
    const Writer w(ent);
    std::string text;
    if (traits.hasSpacing) text += M(msg::SpacingIs) + w.Dis(ent.spacing);
    if (traits.hasWeight) text += M(msg::WeightValue) + cvintst(ent.weight);
    if (traits.hasOvershoot) text += M(msg::OvershootValue) + w.Dis(ent.overshoot);
    // For this height kind the two Z values are labelled as lowest and highest instead of base and
    // height; the numbers come from the same traits.
    const bool extents = traits.heightKind == HeightKind::LowestHighest;
    if (traits.ShowsBase()) text += M(extents ? msg::LowestZValue : msg::BaseZValue) + w.Signed(traits.baseZ);
    if (traits.ShowsHeight()) text += M(extents ? msg::HighestZValue : msg::HeightZValue) + w.Signed(traits.heightZ);
    return text;
}

// Anything but a Line is read as an arc, so only those two kinds may be passed.
void ShowLineInfo(const TEntityRec& ent, const IdentifyTraits& traits) {
    const Writer w(ent);
    std::string text;
    if (ent.kind == EntityKind::Line) {
        const Point a = ent.line.from, b = ent.line.to;
        // dist2sq gives a square, hence the root. From (0, 0) to (3, 4) the length is 5 and the
        // direction about 53.13 degrees.
        text = M(msg::LengthValue) + w.Dis(std::sqrt(dist2sq(a, b))) + M(msg::DirectionValue) +
               w.Ang(std::atan2(b.y - a.y, b.x - a.x)) + M(msg::LinkFlagValue) + cvintst(ent.group.linkCount);
    } else {
        text = M(msg::RadiusValue) + w.Dis(ent.arc.radius);
    }
    ShowInfoTail(text, ent, traits, true);
}

void ShowEntityInfo(const TEntityRec& ent, const IdentifyTraits& traits) {
    using enum EntityKind;
    std::string line;
    // Tested before the kind, so an entity that belongs to a linked wall is described by its place
    // in that wall and by nothing else.
    if (ent.group.kind == GroupWords::LinkedWall) {
        ShowWallLineInfo(ent, line);
    } else if (IsTextKind(ent.kind)) {
        const TextPart& text = ent.text;
        // The font kind comes from a flag in the record: TrueType if it is set, Shx if not. Plain
        // text gets the kind from its object instead.
        ShowTextInfo(ent,
                     {ent.weight, std::string(text.fontName.view()), text.trueType ? FontKind::TrueType : FontKind::Shx,
                      text.aspect, text.slant, text.angle, text.size},
                     line);
    } else if (ent.kind == PlainText) {
        // Without a text object nothing goes to the coordinate display, and the report line below
        // is empty.
        if (const auto facts = PlainTextFacts(ent)) ShowTextInfo(ent, *facts, line);
    } else {
        line = StyleValuesText(ent, traits);
        // The coordinate bar keeps the measures until the cursor's coordinates are wanted again.
        const bool arrow = ent.kind == Polyline && FindArrowAttrib(ent);
        if (!arrow) ent.drawing->Vars().input.coordinateMode = 0;
        switch (ent.kind) {
        case Line:
        case Arc: ShowLineInfo(ent, traits); break;
        case Circle:
        case Cylinder: ShowCircleInfo(ent, traits); break;
        case Line3d: ShowInfoTail({}, ent, traits, true); break;
        case Dimension: ShowDimensionInfo(ent); break;
        case SymbolRef:
            ShowInfoTail(M(msg::SymbolValue) + UpperCase(std::string(ent.symbolRef.name.view())), ent, traits, true);
            break;
        case XRef: ShowInfoTail(M(msg::XRefValue) + XRefDisplayText(ent), ent, traits, true); break;
        case Polygon:
        case Slab:
            // Polygon and Slab share the image step that follows, but a slab is measured as a
            // solid.
            if (ent.kind == Polygon) {
                ShowPolygonInfo(ent, traits);
            } else {
                ShowSolidInfo(ent, traits);
            }
            if (EntHasImage(ent)) ShowImageInfo(ent);
            break;
        case Cone:
        case TruncatedCone:
        case Torus:
        case Dome: ShowRoundSolidInfo(ent, traits); break;
        case Block: ShowSolidInfo(ent, traits); break;
        case Polyline:
            // The order decides what is shown when several apply: an image comes before an arrow,
            // and the area and length measures are used only when there is neither.
            if (EntHasImage(ent)) {
                ShowImageInfo(ent);
            } else if (const auto arrow = FindArrowAttrib(ent)) {
                ShowArrowPolylineInfo(ent, *arrow);
            } else {
                ShowPolygonInfo(ent, traits);
            }
            break;
        case Wall:
        case Door:
        case Window: ShowArchInfo(ent, traits); break;
        // There is no text in front for these kinds, so the tail starts without a gap.
        default: ShowInfoTail({}, ent, traits, false); break;
        }
    }
    // Reached by every branch, so an entity without style values still writes an empty line.
    WrtReport(line);
}

std::string AlignmentDescription(const TTextFlags& alignment) {
    // Both tables are indexed by the alignment numbers, so their order has to match the enums:
    // horizontal 2 with vertical 3 reads right / top.
    static constexpr Msg Horizontal[] = {msg::AlignLeft,    msg::AlignCentre, msg::AlignRight,
                                         msg::AlignAligned, msg::AlignMiddle, msg::AlignFit};
    static constexpr Msg Vertical[] = {msg::AlignBaseline, msg::AlignBottom, msg::AlignHalfway, msg::AlignTop};
    // As an unsigned index a negative value becomes very large, so the one size check below turns
    // it, like any number past the end, into the "unknown" text.
    const auto h = static_cast<std::size_t>(alignment.horizontal), v = static_cast<std::size_t>(alignment.vertical);
    std::string text = M(h < std::size(Horizontal) ? Horizontal[h] : msg::AlignUnknown) + " / " +
                       M(v < std::size(Vertical) ? Vertical[v] : msg::AlignUnknown);
    if (alignment.backwards) text += " / " + M(msg::AlignBackwards);
    if (alignment.upsideDown) text += " / " + M(msg::AlignUpsideDown);
    return text;
}

// Text records carry their flags directly; plain text has them in its object, made on a copy if
// absent. Other kinds, and plain text without a text object, give an empty string.
std::string AlignmentDescription(const TEntityRec& ent) {
    if (IsTextKind(ent.kind)) return AlignmentDescription(ent.text.flags);
    if (ent.kind != EntityKind::PlainText) return {};
    TEntityRec held = ent;
    if (!EntHasObject(held)) CreateObjectForEntity(held);
    const auto* text = dynamic_cast<const TZKRTFText*>(ObjectOf(held));
    return text ? AlignmentDescription(text->Parameters().flags) : std::string();
}

// Gives each reference a name of its own by numbering repeated files in scan order. For three
// references to site.dwg the names are site.dwg, site(1).dwg and site(2).dwg. A DISPNAME attribute
// goes in front with a dash.
std::string XRefDisplayText(const TEntityRec& xref) {
    std::string prefix;
    if (const auto shown = AtrFindInChain(xref, "DISPNAME")) prefix = std::string(shown->text) + " - ";
    // Keys are in capitals, so names that differ only in case count as the same file.
    std::map<std::string, lgl_addr> listed;  // by the name in capitals
    std::string picked;
    TModeRec every = mode_init(*xref.drawing);
    mode_enttype(every, EntityKind::XRef);
    // References on all layers are scanned, so the numbers do not change with the layers that are
    // searched.
    mode_lyr(every, Scan::AllLayers);
    for (const TEntityRec& ent : Entities(every)) {
        const auto file = GetXRefFileName(ent);
        // A reference without a file name takes no part in the numbering; if it is the one asked
        // about, only the prefix is returned.
        if (!file) continue;
        std::string name = file->string();
        if (listed.contains(UpperCase(name))) {
            const FilePath path(name);
            // The folder stays in front of the stem, so the number lands between the file's name
            // and its extension.
            const std::string stem = (path.parent_path() / path.stem()).string(), extension = path.extension().string();
            // Tries 1, 2, 3 and so on until a name is free. A file that is really called
            // site(1).dwg and was listed earlier is therefore skipped over as well.
            for (int counter = 1;; ++counter) {
                name = stem + "(" + cvintst(counter) + ")" + extension;
                if (!listed.contains(UpperCase(name))) break;
            }
        }
        listed.emplace(UpperCase(name), ent.addr);
        // Compared by address, because several references can share a file and only the one asked
        // about gives the answer.
        if (ent.addr == xref.addr) picked = name;
    }
    return prefix + picked;
}

}  // namespace zk
