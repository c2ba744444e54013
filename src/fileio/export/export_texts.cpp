// Texts and attribute texts, with their styles.
#include "base/text/strings.h"
#include "fileio/export/entity_export_state.h"
#include "fileio/import/special_chars.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/ocs.h"
#include "kernel/derived/transforms/text_transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/symbols/instance_values.h"
#include "kernel/model/texts/plot_stamps.h"

namespace zk {

namespace {

// A text that is to stay readable, and that its matrix mirrors or turns upside down, is laid out anew where the matrix
// puts it, reading from the left; its matrix is then the identity.
TEntityRec NormaliseTextMatrix(TEntityRec ent) {
    // Text that need not stay readable keeps its matrix, and FillWriterTextStyle works the matrix
    // into the values it writes.
    if (!ent.keepReadable || mat_isident(ent.matrix)) return ent;
    const Matrix matrix = ent.matrix;
    const double oneDegree = std::numbers::pi / 180;
    const double turn = angnormalize(mat_rotangle(matrix) + ent.text.angle);
    // The margin of one degree keeps upright text from being flipped by rounding: 90 degrees stays
    // as it is, while 120 and 270 count as upside down and 280 does not.
    const bool upsideDown = turn > std::numbers::pi / 2 + oneDegree && turn <= 3 * std::numbers::pi / 2;
    if (!mat_mirrors(matrix) && !upsideDown) return ent;
    // The text is moved from its own coordinates by the matrix saved above. Were the matrix still
    // in the entity, it could take effect twice.
    ent.matrix = {};
    if (mat_mirrors(matrix))
        TransformTextEntity(ent, matrix);
    else
        TransformTextKeepReadable(ent, matrix);
    ent.matrix = {};
    return ent;
}

}  // namespace

std::string EntityExport::State::TextStyleFor(const TEntityRec& ent) {
    return TextStyleOfFont(ent.text.fontName.view(), ent.text.trueType);
}

// The style is handed to the writer before its name is returned, so a text never names a style
// that was not announced. "Arial" as a TrueType font gives the file arial.ttf, but arial.shx for
// release 12; a font without a name gives STANDARD and adds nothing.
std::string EntityExport::State::TextStyleOfFont(std::string_view fontName, bool trueTypeFont) {
    const std::string font(Trim(fontName));
    if (font.empty()) return "STANDARD";
    const bool trueType = trueTypeFont && !Release12();
    const std::string name = CleanName(font);
    run.dxf.AddTextStyle({.name = name, .font = LowerCase(font) + (trueType ? ".ttf" : ".shx")});
    return name;
}

// Fills in the values that texts, attributes and attribute definitions share. The normal is set on
// every path, and the caller must put it into the extrusion when it is not the z axis, because the
// points are given in that plane.
DxfText EntityExport::State::FillWriterTextStyle(const TEntityRec& ent, std::string_view content, Point& normal) {
    const TextPart& t = ent.text;
    DxfText text{.height = Out(t.size),
                 .rotation = t.angle,
                 .widthFactor = t.aspect > 0 ? 1 / t.aspect : 1,
                 .oblique = t.slant,
                 .style = TextStyleFor(ent),
                 .horizontal = static_cast<int>(t.flags.horizontal),
                 .vertical = static_cast<int>(t.flags.vertical),
                 .content = std::string(TrimRight(content))};
    // For a TrueType font the aspect is the width factor itself; zero or less leaves the factor at
    // 1.
    if (ent.text.trueType && t.aspect > 0) text.widthFactor = t.aspect;
    if (!ent.text.trueType) {
        // A stroke font of the file draws its letters at its own height: the font folder's height file says how.
        const FontHeight fitted = ConvertTextHeight(t.fontName.view(), HeightDirection::Export, t.aspect, t.size);
        text.height = Out(fitted.height);
        text.widthFactor = fitted.aspect > 0 ? fitted.aspect : 1;
    }
    Point first = AtZ(t.position, t.baseZ);
    // Only aligned and fitted texts run between two points. The others repeat their position,
    // which then serves as the alignment point below.
    Point second =
        AtZ((t.flags.horizontal == HorizontalAlign::Aligned || t.flags.horizontal == HorizontalAlign::Fit) ? t.second
                                                                                                           : t.position,
            t.baseZ);
    normal = {0, 0, 1};
    if (!mat_isident(ent.matrix)) {
        const OcsPlacement placement = MatrixToOcs(ent.matrix);
        normal = placement.normal;
        first = ToObjectCoordinates(xform_pnt(first, ent.matrix), normal);
        second = ToObjectCoordinates(xform_pnt(second, ent.matrix), normal);
        text.rotation += placement.rotation;
        // The height follows the y scale and the width factor the ratio of the two: scales of 3
        // and 2 turn a height of 10 into 20 and a factor of 1 into 1.5.
        text.height *= std::abs(placement.scales.y);
        if (placement.scales.y != 0) text.widthFactor *= std::abs(placement.scales.x / placement.scales.y);
    }
    text.first = Out(first);
    // The default alignment is fixed by the first point alone; any other is placed by the second.
    if (text.horizontal != 0 || text.vertical != 0) text.second = Out(second);
    return text;
}

void EntityExport::State::ExportText(const TEntityRec& source) {
    const TEntityRec ent = NormaliseTextMatrix(source);
    const std::string content = ExpandStamps(*ent.drawing, ent.text.content.string.view(), StampContext::Export);
    // The test comes after the stamps are expanded, so a text whose stamps yield nothing is left
    // out as well.
    if (ent.text.size == 0 || Trim(content).empty()) return;
    DxfCommon common = Common(ent);
    Point normal;
    DxfText text = FillWriterTextStyle(ent, content, normal);
    if (normal != Point{0, 0, 1}) common.extrusion = normal;
    const auto attDef = AtrFindInChain(AttribChain(ent), "ZK_ATTDEF");
    if (!attDef) return run.dxf.Add(common, text);
    const auto tagAttribute = AtrFindInChain(AttribChain(ent), "ZK_TAG");
    const std::string tag = tagAttribute && tagAttribute->kind == AttribKind::Text
                                ? std::string(tagAttribute->text.view())
                                : std::string(Trim(content));
    DxfAttributeDefinition definition{.text = text, .flags = 2};
    // The integer 1 means that the content is the default text and ZK_TAG holds the tag; otherwise
    // the two change places. With the content ROOM and the tag 101, the first form writes the tag
    // 101 and the text ROOM, the second the tag ROOM and the text 101. Without a ZK_TAG text both
    // are the content.
    if (attDef->kind == AttribKind::Integer && attDef->integer == 1) {
        definition.tag = tag;
    } else {
        definition.tag = std::string(Trim(content));
        definition.text.content = tag;
    }
    run.dxf.Add(common, definition);
}

// Writes the definition with its default value; the value of a single reference is written by
// ExportSymbolReference. Unlike in ExportText, an empty value does not drop the entity, since the
// tag and the prompt still count.
void EntityExport::State::ExportAttributeText(const TEntityRec& ent) {
    if (ent.text.size == 0) return;
    const AttribField& field = ent.text.field;
    DxfCommon common = Common(ent);
    Point normal;
    const std::string value = ReadTextBlock(*ent.drawing, field.defaultValue);
    DxfAttributeDefinition definition{.text = FillWriterTextStyle(ent, value, normal),
                                      .tag = ReadTextBlock(*ent.drawing, field.tag),
                                      .prompt = ReadTextBlock(*ent.drawing, field.prompt),
                                      .flags = static_cast<int>(field.flags & 3)};
    if (normal != Point{0, 0, 1}) common.extrusion = normal;
    run.dxf.Add(common, definition);
}

}  // namespace zk
