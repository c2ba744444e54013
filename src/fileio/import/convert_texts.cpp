// Texts, attribute definitions, multi-line texts and dimensions.
#include <cmath>

#include "base/text/special_chars.h"
#include "base/text/strings.h"
#include "fileio/import/converter.h"
#include "fileio/import/special_chars.h"
#include "geometry/angles.h"
#include "geometry/space/ocs.h"
#include "kernel/entities/entities.h"
#include "kernel/fonts/font_table.h"
#include "kernel/storage/entity_storage.h"
#include "kernel/symbols/instance_values.h"

namespace zk {
namespace {

constexpr double TrueTypeItalic = 0.2618;  // 15 degrees
constexpr std::int32_t BoldWeight = 3;
constexpr std::size_t TextPiece = 255;   // what one text entity holds
constexpr double LinePitch = 5.0 / 3.0;  // of a multi-line text, in text heights at a line spacing of 1

std::string Adapted(std::string text, bool trueType) {
    const MapTowards towards = trueType ? MapTowards::TrueType : MapTowards::VectorFont;
    return MapTextCharC(MapTextCharB(MapTextCharA(std::move(text), towards), towards), towards);
}

HorizontalAlign HorizontalOf(DxfHorizontal horizontal) { return static_cast<HorizontalAlign>(horizontal); }
VerticalAlign VerticalOf(DxfVertical vertical) { return static_cast<VerticalAlign>(vertical); }

}  // namespace

std::int32_t DxfConverter::SetTextStyle(TEntityRec& ent, std::string_view style, double height, double oblique,
                                        double widthFactor) {
    ImportFont font{DefaultVectorFontName(), false, false, false};
    if (const auto found = options_.fonts.find(std::string(style));
        found != options_.fonts.end() && !found->second.name.empty())
        font = found->second;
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
    const FontHeight converted = ConvertTextHeight(font.name, HeightDirection::Import, text.aspect, L(height));
    text.size = converted.height;
    text.aspect = converted.aspect;
    text.slant = oblique;
    return 1;
}

void DxfConverter::Text(const DxfCommon& common, const DxfText& text) {
    TEntityRec ent = New(EntityKind::Text);
    const std::int32_t weight = SetTextStyle(ent, text.style, text.height, text.oblique, text.widthFactor);
    const Matrix ocs = OcsToWcsMatrix(common.extrusion);
    const bool twoPoints = text.horizontal == DxfHorizontal::Aligned || text.horizontal == DxfHorizontal::Fit;
    const bool leftBase = text.horizontal == DxfHorizontal::Left && text.vertical == DxfVertical::Baseline;
    const Point anchor =
        P(xform_pnt(!leftBase && !twoPoints && text.alignment ? *text.alignment : text.insertion, ocs));
    TextPart& part = ent.text;
    part.angle = text.rotation;
    part.baseZ = anchor.z;
    part.heightZ = anchor.z + L(common.thickness);
    part.flags.horizontal = HorizontalOf(text.horizontal);
    part.flags.vertical = VerticalOf(text.vertical);
    if (text.horizontal == DxfHorizontal::Middle && text.vertical == DxfVertical::Baseline) {
        part.flags.horizontal = HorizontalAlign::Centre;
        part.flags.vertical = VerticalAlign::Middle;
    }
    if (options_.backwardText) {
        part.flags.backwards = text.generation & 2;
        part.flags.upsideDown = text.generation & 4;
    }
    if (twoPoints && text.alignment) part.second = P(xform_pnt(*text.alignment, ocs));

    std::string content(TrimRight(TranslateSpecialChars(text.text)));
    content = Adapted(std::move(content), part.trueType);
    if (content.empty()) return;
    // A long text is laid out in pieces, one after another along its base line.
    Point at = anchor;
    for (std::size_t from = 0; from < content.size(); from += TextPiece) {
        const std::string piece = content.substr(from, TextPiece);
        TEntityRec copy = ent;
        copy.text.position = at;
        copy.text.content.string = piece;
        if (!Add(copy, common, weight)) return;
        const double width = part.size * static_cast<double>(piece.size()) / part.aspect;
        at = pnt_polar(at, part.angle, width);
    }
}

void DxfConverter::AttributeDefinition(const DxfCommon& common, const DxfAttribute& attribute, int number) {
    TEntityRec ent = New(EntityKind::AttribText);
    const DxfText& text = attribute.text;
    const std::int32_t weight = SetTextStyle(ent, text.style, text.height, text.oblique, text.widthFactor);
    const Matrix ocs = OcsToWcsMatrix(common.extrusion);
    const bool leftBase = text.horizontal == DxfHorizontal::Left && text.vertical == DxfVertical::Baseline;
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
    if (attribute.flags & DxfAttribute::Invisible) part.field.flags |= AttribField::Hidden;
    if (attribute.flags & DxfAttribute::Constant) part.field.flags |= AttribField::Constant;
    part.field.valueNumber = number;
    if (!Add(ent, common, weight)) return;
    const bool stored = WriteTextBlock(drawing_, ent.text.field.tag, attribute.tag) &&
                        WriteTextBlock(drawing_, ent.text.field.prompt, attribute.prompt) &&
                        WriteTextBlock(drawing_, ent.text.field.defaultValue,
                                       Adapted(TranslateSpecialChars(text.text), part.trueType)) &&
                        StoreEntityRecord(ent);
    if (!stored) full_ = report_.storeFull = true;
}

void DxfConverter::MText(const DxfCommon& common, const DxfMText& mtext) {
    const std::string plain = PlainMText(mtext.text);
    if (Trim(plain).empty()) return;
    const double rotation = mtext.xDirection ? vec_angle(*mtext.xDirection) : mtext.rotation;
    const int column = (mtext.attachment - 1) % 3;  // 0 left, 1 centre, 2 right
    const int row = (mtext.attachment - 1) / 3;     // 0 top, 1 middle, 2 bottom

    std::vector<std::string> lines;
    for (std::size_t at = 0; at <= plain.size();) {
        const std::size_t end = std::min(plain.find('\n', at), plain.size());
        lines.emplace_back(TrimRight(std::string_view(plain).substr(at, end - at)));
        at = end + 1;
    }
    const double pitch = mtext.height * LinePitch * (mtext.lineSpacing > 0 ? mtext.lineSpacing : 1);
    const double block = mtext.height + pitch * static_cast<double>(lines.size() - 1);
    const double shift = row == 0 ? 0 : row == 1 ? block / 2 : block;
    // Its points are in world coordinates already.
    DxfCommon flat = common;
    flat.extrusion = DxfUnitZ;
    for (std::size_t i = 0; i < lines.size() && !full_; ++i) {
        if (Trim(lines[i]).empty()) continue;
        const double drop = mtext.height + pitch * static_cast<double>(i) - shift;
        const Point at = mtext.insertion + Turned({0, -drop, 0}, rotation);
        DxfText text;
        text.text = lines[i];
        text.style = mtext.style;
        text.height = mtext.height;
        text.rotation = rotation;
        text.horizontal = column == 0   ? DxfHorizontal::Left
                          : column == 1 ? DxfHorizontal::Centre
                                        : DxfHorizontal::Right;
        text.insertion = at;
        text.alignment = at;
        Text(flat, text);
    }
}

void DxfConverter::Dimension(const DxfCommon& common, const DxfDimension& dimension) {
    (void)common;
    const DxfBlock* block = file_.FindBlock(dimension.block);
    if (!block) {
        ++report_.skipped["DIMENSION"];
        return;
    }
    // What the file shows of a dimension is its block, which it places at the insertion point.
    ConvertBlockEntities(*block, dimension.insertion - block->base);
}

}  // namespace zk
