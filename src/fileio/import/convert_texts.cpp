// Texts, attribute definitions, multi-line texts and dimensions.
#include <algorithm>
#include <cmath>

#include "base/text/messages.h"
#include "base/text/special_chars.h"
#include "base/text/strings.h"
#include "fileio/dxf/dim_style_fields.h"
#include "fileio/dxf/writer.h"
#include "fileio/export/dimension_labels.h"
#include "fileio/import/converter.h"
#include "fileio/import/special_chars.h"
#include "geometry/angles.h"
#include "geometry/space/ocs.h"
#include "kernel/model/dimensions/dimension_frame.h"
#include "kernel/model/dimensions/dimension_parts.h"
#include "kernel/model/dimensions/dimension_points.h"
#include "kernel/model/dimensions/new_dimension.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/objects/class_registry.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/symbols/instance_values.h"
#include "kernel/model/texts/readable.h"
#include "kernel/vars/drawing_vars.h"
#include "text/objects/text_object.h"
#include "text/rich/content_codes.h"

namespace zk {
namespace {

constexpr double TrueTypeItalic = 0.2618;  // 15 degrees
constexpr std::int32_t BoldWeight = 3;
constexpr std::size_t PieceLength = 255;  // what one text entity holds
constexpr double LinePitch = 5.0 / 3.0;   // of a multi-line text, in text heights at a line spacing of 1
constexpr int MaxFileDecimals = 8;        // DIMDEC runs from 0 to 8

HorizontalAlign HorizontalOf(DxfInHorizontal horizontal) { return static_cast<HorizontalAlign>(horizontal); }
VerticalAlign VerticalOf(DxfInVertical vertical) { return static_cast<VerticalAlign>(vertical); }

// The units in which a dimension style speaks, by what it says for an inch and by the kind of units that it names;
// none where they are none of ours.
std::optional<UnitSystem> DimensionStyleUnits(double perInch, int linearUnits) {
    using enum UnitSystem;
    const auto near = [&](double value) { return std::abs(perInch - value) <= value * 1e-6; };
    switch (static_cast<DxfUnitsCode>(linearUnits)) {
    case DxfUnitsCode::Decimal:
        for (const auto& [units, value] :
             {std::pair{Millimetres, 25.4}, std::pair{Centimetres, 2.54}, std::pair{Metres, 0.0254},
              std::pair{DecimalInches, 1.0}, std::pair{DecimalFeet, 1 / 12.0}})
            if (near(value)) return units;
        return std::nullopt;
    case DxfUnitsCode::Engineering: return near(1) ? std::optional{FeetInchesHundredths} : std::nullopt;
    case DxfUnitsCode::Architectural: return near(1) ? std::optional{FeetInchesFractions} : std::nullopt;
    case DxfUnitsCode::Fractional: return near(1) ? std::optional{InchesFractions} : std::nullopt;
    }
    return std::nullopt;  // scientific, or no units that the file names
}

// The terminator that a style's arrow block names, by the names that readers give the blocks of the dot and of the
// ticks, with or without the underscore of their newer names; any other block is taken for an arrow. Above 0, DIMTSZ
// draws ticks whatever the block.
Terminator TerminatorOf(const DxfInDimStyle& style) {
    if (style.tickSize > 0) return Terminator::Tick;
    std::string_view block = Trim(style.separateArrows ? style.firstArrowBlock : style.arrowBlock);
    if (block.starts_with('_')) block.remove_prefix(1);
    for (const std::string_view dot : {"DOT", "DOTSMALL", "DOTBLANK", "SMALL"})
        if (EqualNoCase(block, dot)) return Terminator::Dot;
    for (const std::string_view tick : {"ARCHTICK", "OBLIQUE"})
        if (EqualNoCase(block, tick)) return Terminator::Tick;
    return Terminator::Arrow;
}

}  // namespace

std::string DxfConverter::AdaptSymbolChars(std::string text, bool trueType) {
    if (!symbolCodeChars_) {
        symbolCodeChars_ = std::string{GetMsgChar(msg::DegreeCode),    GetMsgChar(msg::TrueTypeDegreeCode),
                                       GetMsgChar(msg::DiameterCode),  GetMsgChar(msg::TrueTypeDiameterCode),
                                       GetMsgChar(msg::PlusMinusCode), GetMsgChar(msg::TrueTypePlusMinusCode)};
    }
    // A text that holds none of them stays as it is, without the look-ups of their codes.
    if (text.find_first_of(*symbolCodeChars_) == std::string::npos) return text;
    const MapTowards towards = trueType ? MapTowards::TrueType : MapTowards::VectorFont;
    return MapTextCharC(MapTextCharB(MapTextCharA(std::move(text), towards), towards), towards);
}

ImportFont DxfConverter::FindImportFont(std::string_view style) const {
    const auto found = options_.fonts.find(std::string(style));
    if (found == options_.fonts.end() || found->second.name.empty())
        return {DefaultVectorFontName(), false, false, false};
    return found->second;
}

std::int32_t DxfConverter::SetImportTextStyle(TEntityRec& ent, std::string_view style, double height, double oblique,
                                              double widthFactor) {
    const ImportFont font = FindImportFont(style);
    TextPart& text = ent.text;
    text.aspect = widthFactor > 0 ? 1 / widthFactor : 1;
    text.fontName = font.name.substr(0, 80);
    text.trueType = font.trueType;
    if (font.trueType) {
        text.size = L(height);
        text.slant = font.italic ? TrueTypeItalic : 0;
        text.ttf = TTFProperties{};
        return font.bold ? BoldWeight : 1;
    }
    auto rule = heightRules_.find(font.name);
    if (rule == heightRules_.end()) rule = heightRules_.emplace(font.name, HeightRuleOf(font.name)).first;
    const FontHeight converted = ApplyHeightRule(rule->second, HeightDirection::Import, text.aspect, L(height));
    text.size = converted.height;
    text.aspect = converted.aspect;
    text.slant = oblique;
    return 1;
}

void DxfConverter::Text(const DxfInCommon& common, const DxfInText& text) {
    TEntityRec ent = InitConvertedEntity(EntityKind::Text);
    const std::int32_t weight = SetImportTextStyle(ent, text.style, text.height, text.oblique, text.widthFactor);
    const Matrix ocs = OcsToWcsMatrix(common.extrusion);
    const bool twoPoints = text.horizontal == DxfInHorizontal::Aligned || text.horizontal == DxfInHorizontal::Fit;
    const bool leftBase = text.horizontal == DxfInHorizontal::Left && text.vertical == DxfInVertical::Baseline;
    const Point anchor =
        P(xform_pnt(!leftBase && !twoPoints && text.alignment ? *text.alignment : text.insertion, ocs));
    TextPart& part = ent.text;
    part.angle = text.rotation;
    part.baseZ = anchor.z;
    part.heightZ = anchor.z + L(common.thickness);
    part.flags.horizontal = HorizontalOf(text.horizontal);
    part.flags.vertical = VerticalOf(text.vertical);
    if (text.horizontal == DxfInHorizontal::Middle && text.vertical == DxfInVertical::Baseline) {
        part.flags.horizontal = HorizontalAlign::Centre;
        part.flags.vertical = VerticalAlign::Middle;
    }
    if (options_.backwardText) {
        part.flags.backwards = text.generation & 2;
        part.flags.upsideDown = text.generation & 4;
    }
    if (twoPoints && text.alignment) part.second = P(xform_pnt(*text.alignment, ocs));

    std::string content(TrimRight(TranslateSpecialChars(text.text)));
    content = AdaptSymbolChars(std::move(content), part.trueType);
    if (content.empty()) return;
    // A long text is laid out in pieces, one after another along its base line.
    Point at = anchor;
    for (std::size_t from = 0; from < content.size(); from += PieceLength) {
        const std::string piece = content.substr(from, PieceLength);
        TEntityRec copy = ent;
        copy.text.position = at;
        copy.text.content.string = piece;
        if (!AddConvertedEntity(copy, common, weight)) return;
        const double width = part.size * static_cast<double>(piece.size()) / part.aspect;
        at = pnt_polar(at, part.angle, width);
    }
}

void DxfConverter::AttributeDefinition(const DxfInCommon& common, const DxfInAttribute& attribute, int number) {
    TEntityRec ent = InitConvertedEntity(EntityKind::AttribText);
    const DxfInText& text = attribute.text;
    const std::int32_t weight = SetImportTextStyle(ent, text.style, text.height, text.oblique, text.widthFactor);
    const Matrix ocs = OcsToWcsMatrix(common.extrusion);
    const bool leftBase = text.horizontal == DxfInHorizontal::Left && text.vertical == DxfInVertical::Baseline;
    const Point anchor = P(xform_pnt(!leftBase && text.alignment ? *text.alignment : text.insertion, ocs));
    TextPart& part = ent.text;
    part.position = anchor;
    if (text.alignment) part.second = P(xform_pnt(*text.alignment, ocs));
    part.angle = text.rotation;
    part.baseZ = anchor.z;
    part.heightZ = anchor.z + L(common.thickness);
    part.flags.horizontal = HorizontalOf(text.horizontal);
    part.flags.vertical = VerticalOf(text.vertical);
    if (options_.backwardText) {
        part.flags.backwards = text.generation & 2;
        part.flags.upsideDown = text.generation & 4;
    }
    part.field.flags = 0;
    if (attribute.flags & DxfInAttribute::Invisible) part.field.flags |= AttribField::Hidden;
    if (attribute.flags & DxfInAttribute::Constant) part.field.flags |= AttribField::Constant;
    part.field.valueNumber = number;
    if (!AddConvertedEntity(ent, common, weight)) return;
    const bool stored = WriteTextBlock(drawing_, ent.text.field.tag, attribute.tag) &&
                        WriteTextBlock(drawing_, ent.text.field.prompt, attribute.prompt) &&
                        WriteTextBlock(drawing_, ent.text.field.defaultValue,
                                       AdaptSymbolChars(TranslateSpecialChars(text.text), part.trueType));
    if (!stored)
        full_ = report_.storeFull = true;
    else
        RewriteConvertedEntity(ent);
}

void DxfConverter::MText(const DxfInCommon& common, const DxfInMText& mtext) {
    if (mtext.text.size() > MostImportedTextBytes) {
        ++report_.longTexts;
        return;
    }
    if (Trim(PlainMText(mtext.text)).empty()) return;
    const ImportFont font = FindImportFont(mtext.style);
    std::array<int, 256> colours{};
    for (int n = 0; n < 256; ++n) colours[n] = options_.colours[n];
    const std::string content = ConvertContentCodeValues(ContentOfMText(TranslateSpecialChars(mtext.text)),
                                                         Exchange::Inbound, {colours, options_.scale});

    auto object = NewObject(drawing_, EntityKind::RichText);
    auto* text = dynamic_cast<TZKRTFText*>(object.get());
    if (!text) {
        ++report_.skipped["MTEXT"];
        return;
    }
    const int column = (mtext.attachment - 1) % 3;  // left, centre, right
    const int row = (mtext.attachment - 1) / 3;     // top, middle, bottom
    TextObjectParameters& parameters = text->Parameters();
    // The text hangs from its insertion point as the file has it: no frame, and so no gap to one.
    parameters.frame = false;
    parameters.margin = 0;
    parameters.wrap = mtext.width > 0;
    parameters.flags.horizontal = column == 0   ? HorizontalAlign::Left
                                  : column == 1 ? HorizontalAlign::Centre
                                                : HorizontalAlign::Right;
    parameters.flags.vertical = row == 0   ? VerticalAlign::Top
                                : row == 1 ? VerticalAlign::Middle
                                           : VerticalAlign::Bottom;
    parameters.lineFactor = mtext.lineSpacing > 0 ? mtext.lineSpacing : 1;
    parameters.angle = mtext.xDirection ? vec_angle(*mtext.xDirection) : mtext.rotation;
    text->Lettering() = {.size = L(mtext.height),
                         .weight = font.bold ? BoldWeight : 1,
                         .fontKind = font.trueType ? FontKind::TrueType : FontKind::Shx};
    text->SetFontName(font.name);
    text->SetContent(AdaptSymbolChars(content, font.trueType));
    // The width runs from the insertion point to the edge, so a centred text has half of it on each side.
    text->SetWidth(parameters.wrap ? L(mtext.width) / (column == 1 ? 2 : 1) : 0);
    text->AddPoint(P(mtext.insertion));
    TEntityRec ent = DbInitEntity(drawing_, EntityKind::RichText, *text);
    DxfInCommon flat = common;
    flat.extrusion = DxfUnitZ;
    AddConvertedEntity(ent, flat, font.bold ? BoldWeight : 1);
}

void DxfConverter::Dimension(const DxfInCommon& common, const DxfInDimension& dimension) {
    const bool linear = dimension.type == DxfInDimension::Rotated || dimension.type == DxfInDimension::Aligned;
    if (linear) return LinearDimension(common, dimension);
    const DxfInBlock* block = file_.FindBlock(dimension.block);
    if (!block) {
        ++report_.skipped["DIMENSION"];
        return;
    }
    // A block that shows a dimension of itself, or lies too deep, would be walked without end.
    const std::string name(Trim(block->name));
    if (std::find_if(blockPath_.begin(), blockPath_.end(),
                     [&](const std::string& b) { return EqualNoCase(b, name); }) != blockPath_.end()) {
        if (std::find(report_.recursiveBlocks.begin(), report_.recursiveBlocks.end(), name) ==
            report_.recursiveBlocks.end())
            report_.recursiveBlocks.push_back(name);
        return;
    }
    if (blockPath_.size() >= MaxNesting) {
        if (report_.deepBlocks.empty()) report_.deepBlocks = name;
        return;
    }
    // Of the other kinds, what the file shows is the dimension's block, which it places at the insertion point.
    blockPath_.push_back(name);
    ConvertBlockEntities(*block, dimension.insertion - block->base, PlacementOf(common));
    blockPath_.pop_back();
}

void DxfConverter::OwnDimensionUnits(DimensionPart& dim, const DxfInDimStyle& style) const {
    // A style that speaks in other units than the drawing gives its dimensions units of their own.
    const int linearUnits = style.linearUnits > 0                      ? style.linearUnits
                            : std::abs(style.lengthFactor - 1) <= 1e-9 ? file_.header.linearUnits.value_or(0)
                                                                       : static_cast<int>(DxfUnitsCode::Decimal);
    const std::optional<UnitSystem> units = DimensionStyleUnits(style.lengthFactor * 32 / options_.scale, linearUnits);
    // So does one whose decimal values drop their trailing zeros, which the drawing's own format keeps. A decimal value
    // shows a unit after it only where the style's DIMPOST writes one, as the file shows it: the text is then as long
    // as the file's, and fits between the extension lines where the file's fits, rather than being turned to run along
    // them.
    const bool decimal = linearUnits == static_cast<int>(DxfUnitsCode::Decimal);
    const bool zerosHidden = decimal && style.trailingZerosHidden;
    if (units && (*units != drawing_.Vars().units.distance.unitSystem || zerosHidden)) {
        dim.dmunits = DimensionPart::OwnUnits + static_cast<int>(*units);
        dim.dmshowdec = !zerosHidden;
        dim.dmdecimals = std::clamp(style.decimals, 0, MaxFileDecimals);
        const std::string_view suffix = style.valueSuffix;
        const std::size_t value = suffix.find("<>");
        dim.dmunitmark = decimal && Trim(value == std::string_view::npos ? suffix : suffix.substr(value + 2)).empty();
    }
}

void DxfConverter::LinearDimension(const DxfInCommon& common, const DxfInDimension& dimension) {
    TEntityRec ent =
        BuildDimensionRecord(drawing_, P(dimension.points[0]), P(dimension.points[1]), P(dimension.definition));
    DimensionPart& dim = ent.dim;
    if (dimension.type == DxfInDimension::Aligned) {
        dim.dmangmode = DimensionDirection::Aligned;
    } else {
        const double turn = angnormalize(dimension.rotation);
        const auto near = [&](double a) { return std::abs(angnormalize(turn - a + 1e-9) - 1e-9) <= 1e-9; };
        dim.dmangmode = near(0) || near(Pi)              ? DimensionDirection::Horizontal
                        : near(Pi / 2) || near(Pi * 1.5) ? DimensionDirection::Vertical
                                                         : DimensionDirection::Rotated;
        dim.dmangl = turn;
        dim.dmang = turn;  // the line of a rotated dimension runs at its given angle
    }
    const double lineAngle = DimensionLineAngle(dim);
    const Segment line = ProjectOnDimensionLine(dim.pt1, dim.pt2, dim.pt3, lineAngle);
    dim.dmang = angle(line.from, line.to);

    // The style as the file holds it, with what this dimension gives apart from it. A style that the file names but
    // does not hold says nothing: what the dimension leaves unsaid stays as the drawing's own dimension settings have
    // it.
    const auto held = std::ranges::find_if(
        file_.dimStyles, [&](const DxfInDimStyle& each) { return EqualNoCase(each.name, dimension.style); });
    const bool named = held != file_.dimStyles.end();
    DxfInDimStyle style = WithSettings(named ? *held : DxfInDimStyle{}, dimension.overrides);
    using enum DimStyleCode;
    const auto overridden = [&](std::initializer_list<DimStyleCode> codes) {
        return std::ranges::any_of(dimension.overrides, [&](const DxfInStyleOverride& setting) {
            return std::ranges::find(codes, DimStyleCode{setting.code}) != codes.end();
        });
    };
    const auto given = [&](std::initializer_list<DimStyleCode> codes) { return named || overridden(codes); };
    if (overridden({DimTxsty})) style.textStyle = TextStyleName(file_.textStyles, style.textStyle);
    style.arrowBlock = file_.BlockByRecord(style.arrowBlockHandle, style.arrowBlock);
    style.firstArrowBlock = file_.BlockByRecord(style.firstArrowBlockHandle, style.firstArrowBlock);
    const double scale = style.scale > 0 ? style.scale : 1;
    if (given({DimTsz, DimBlk, DimBlk1, DimBlkRecord, DimBlk1Record, DimSah})) dim.dimtic = TerminatorOf(style);
    if (given({DimTxt}) && style.textHeight > 0) dim.dmtxtsz = L(style.textHeight * scale);
    // A terminator's size is kept as a share of the text size: a tick's is its half length, an arrow's its half width,
    // which is its length over its ratio of length to width, and a dot's its radius, where the arrow size is the
    // dot's width across. Ticks that the arrow block names, rather than DIMTSZ, are as large as its arrows.
    if (given({DimAsz, DimTsz, DimTxt}) && dim.dmtxtsz > 0) {
        const double ratio = dim.dimtic == Terminator::Arrow && dim.arratio > 0 ? dim.arratio : 1;
        const double size = dim.dimtic == Terminator::Tick && style.tickSize > 0 ? style.tickSize
                            : dim.dimtic == Terminator::Dot                      ? style.arrowSize / 2
                                                                                 : style.arrowSize;
        dim.dmarrsz = 2 * L(size * scale) / (ratio * dim.dmtxtsz);
    }
    if (given({DimExe})) dim.dmexe = L(style.extensionBeyond * scale);
    if (given({DimExo})) dim.dmexo1 = dim.dmexo2 = L(style.extensionOffset * scale);
    if (given({DimGap})) dim.txtoff = L(style.textGap * scale);
    if (given({DimDle})) dim.dmovr = L(style.lineExtension * scale);
    if (given({DimTol})) dim.dimtol = style.tolerances;
    if (given({DimLim})) dim.dimlim = style.limits;
    if (given({DimTp, DimTol, DimLim})) dim.dmtolp = dim.dimtol || dim.dimlim ? L(style.plusTolerance * scale) : 0;
    if (given({DimTm, DimTol, DimLim})) dim.dmtolm = dim.dimtol || dim.dimlim ? L(style.minusTolerance * scale) : 0;
    if (given({DimTih})) dim.dimtih = style.textInsideHorizontal;
    if (given({DimToh})) dim.dimtoh = style.textOutsideHorizontal;
    if (given({DimSe1})) dim.dimse1 = style.suppressFirst;
    if (given({DimSe2})) dim.dimse2 = style.suppressSecond;
    if (given({DimTad})) dim.dimtad = style.textAbove;
    if (given({DimUnit, DimLunit, DimLfac, DimDec, DimZin, DimPost})) OwnDimensionUnits(dim, style);
    dim.dimticclr = ColourOf(common);
    dim.dimtxtclr = dim.dimticclr;
    if (given({DimTxsty})) {
        const ImportFont font = FindImportFont(style.textStyle.empty() ? "STANDARD" : style.textStyle);
        dim.dimfont = font.name.substr(0, 80);
        dim.dmwinfont = font.trueType;
    }
    // The style may colour the text apart from the lines; any value that names no colour leaves it the dimension's.
    if ((style.textColour >= 1 && style.textColour <= 255) || style.textColour == AciByLayer) {
        DxfInCommon text = common;
        text.colour = style.textColour;
        text.trueColour.reset();
        dim.dimtxtclr = ColourOf(text);
    }
    dim.disbase = dim.dishite = dim.pt3.z;
    (void)ComputeLinearDimensionValue(ent);
    // A text that its author moved stands where the file has the middle of its labels, turned as the file turns it or
    // else as the dimension turns its text by default: it is placed once, and then moved by as far as its labels'
    // middle is from there.
    if (dimension.textMoved) {
        const Point middle = P(dimension.textMiddle);
        dim.dmtxtfix = true;
        dim.dmtang = dimension.textRotation ? angnormalize(*dimension.textRotation)
                     : dim.dimtih           ? 0
                                            : ReadableAngle(DimensionFrame(dim).lineAngle);
        dim.txtpt = AtZ(middle, 0);
        if (const std::optional<Point> drawn = DimensionLabelsMiddle(drawing_, ent))
            dim.txtpt = dim.txtpt + AtZ(middle - *drawn, 0);
    }
    // Where the line and the text go, which the record keeps for its extents, as a dimension drawn here keeps them.
    RememberDimensionLayout(ent);
    AddConvertedEntity(ent, common);
}

}  // namespace zk
