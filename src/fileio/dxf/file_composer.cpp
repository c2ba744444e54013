/*
 * Composes a whole DXF text from the tables, blocks and header values held by the composer. The
 * body is written first into a shared writer, in the order tables, blocks, entities, objects, and
 * the header is made last and put in front. That order matters: the tables hand out the handles of
 * text styles and block records that dimension styles, blocks and entities refer to, and the
 * header must state a handle seed beyond all of them. Releases that are not Modern go without
 * block records, objects and several settings.
 */
#include "fileio/dxf/file_composer.h"

#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "fileio/dxf/dim_style_fields.h"

#include <fmt/format.h>

namespace zk {

std::string FileComposer::Compose() {
    body_ = std::make_unique<Writer>(version_);
    Tables();
    Blocks();
    Entities();
    Objects();
    body_->Group(0, "EOF");

    Writer head(version_);
    head.Group(999, fmt::format("Lengths in {}", header_.lengthUnit));
    // Comes after the body is finished, since $HANDSEED is read from the body's writer and has to
    // account for every handle given out there.
    Header(head);
    // The body is by far the larger: the head goes in front of it where it lies, rather than both into a third.
    std::string& text = body_->Text();
    text.insert(0, head.Text());
    // The move is needed because text is a reference into the writer: a plain return would copy
    // the whole drawing. The body's text is spent afterwards.
    return std::move(text);
}

// Each variable is its name under group 9 followed by its value, under a code that depends on the
// variable. The writer passed in is separate from the body's, so nothing here may go through
// Out().
void FileComposer::Header(Writer& head) {
    head.Group(0, "SECTION");
    head.Group(2, "HEADER");
    const auto var = [&](std::string_view name) { head.Group(9, name); };
    var("$ACADVER");
    head.Group(1, DxfVersionName(version_));
    var("$DWGCODEPAGE");
    head.Group(3, "ANSI_1252");
    var("$INSBASE");
    head.Group(10, Point{});
    var("$EXTMIN");
    head.Group(10, header_.extentsMin);
    var("$EXTMAX");
    head.Group(10, header_.extentsMax);
    var("$LIMMIN");
    // Limits are flat, so the extents serve again without their z.
    head.Group2d(10, header_.extentsMin);
    var("$LIMMAX");
    head.Group2d(10, header_.extentsMax);
    var("$ELEVATION");
    head.Real(40, header_.elevation);
    var("$THICKNESS");
    head.Real(40, header_.thickness);
    var("$LUNITS");
    head.Int(70, static_cast<int>(header_.units));
    var("$CLAYER");
    head.Group(8, "0");
    var("$TEXTSTYLE");
    head.Group(7, "STANDARD");
    var("$DIMSTYLE");
    head.Group(2, "STANDARD");
    DimensionVariables(head, header_.dimensions);
    if (Modern()) {
        // Older releases have no word for their units; readers of these take them as they are written.
        var("$MEASUREMENT");
        // Unit 1 is inches and selects the imperial setting 0; every other unit, such as 4 for
        // millimetres, selects metric.
        head.Int(70, header_.insertionUnits == 1 ? 0 : 1);
        var("$INSUNITS");
        head.Int(70, header_.insertionUnits);
        var("$CELTYPE");
        head.Group(6, "BYLAYER");
        var("$HANDSEED");
        head.Group(5, body_->HandleSeed());
    }
    head.Group(0, "ENDSEC");
}

// A reader that draws a dimension from its definition points letters it at these sizes.
void FileComposer::DimensionVariables(Writer& head, const DxfDimStyle& style) {
    const auto real = [&](std::string_view name, double value) {
        head.Group(9, name);
        head.Real(40, value);
    };
    const auto integer = [&](std::string_view name, int value) {
        head.Group(9, name);
        head.Int(70, value);
    };
    // The sizes are written as they are meant to appear, so the overall factor stays 1. DimStyle
    // does the same for the table entry.
    real("$DIMSCALE", 1);
    real("$DIMASZ", style.arrowSize);
    real("$DIMEXO", style.extensionOffset);
    real("$DIMEXE", style.extensionBeyond);
    real("$DIMDLE", style.lineExtension);
    real("$DIMTXT", style.textHeight);
    real("$DIMGAP", style.textGap);
    real("$DIMTSZ", style.tickSize);
    real("$DIMTP", style.plusTolerance);
    real("$DIMTM", style.minusTolerance);
    integer("$DIMTOL", style.tolerances);
    integer("$DIMLIM", style.limits);
    integer("$DIMSE1", style.suppressFirst);
    integer("$DIMSE2", style.suppressSecond);
    integer("$DIMTIH", style.textInsideHorizontal);
    integer("$DIMTOH", style.textOutsideHorizontal);
    integer("$DIMTAD", style.textAbove);
    integer("$DIMCLRD", style.lineColour);
    integer("$DIMCLRE", style.extensionColour);
    integer("$DIMCLRT", style.textColour);
    if (!style.arrowBlock.empty()) {
        head.Group(9, "$DIMBLK");
        head.Group(1, style.arrowBlock);
    }
}

// Starts a table owned by "0", the document itself, and returns the handle that its entries name
// as owner. The caller must write the matching ENDTAB and as many entries as count announces.
std::string FileComposer::OpenTable(std::string_view name, std::size_t count) {
    Out().Group(0, "TABLE");
    Out().Group(2, name);
    std::string handle = Out().Handle("0");
    Out().Subclass("AcDbSymbolTable");
    Out().Int(70, static_cast<long long>(count));
    return handle;
}

// The counterpart of EntryHandle for entries whose handle nobody needs later.
void FileComposer::Entry(std::string_view kind, std::string_view owner, std::string_view subclass, int handleCode) {
    Out().Group(0, kind);
    Out().Handle(owner, handleCode);
    Out().Subclass("AcDbSymbolTableRecord");
    Out().Subclass(subclass);
}

// The sequence of tables carries dependencies: STYLE must precede DIMSTYLE, which looks up text
// style handles, and the block record handles must be stored before Blocks and Entities run.
void FileComposer::Tables() {
    Out().Group(0, "SECTION");
    Out().Group(2, "TABLES");

    std::string table = OpenTable("VPORT", 1);
    Entry("VPORT", table, "AcDbViewportTableRecord");
    Out().Group(2, "*ACTIVE");
    Out().Int(70, 0);
    Out().Group2d(10, {0, 0});
    Out().Group2d(11, {1, 1});
    Out().Group2d(12, header_.viewCentre);
    Out().Group2d(13, {0, 0});
    Out().Group2d(14, {1, 1});
    Out().Group2d(15, {0, 0});
    Out().Group(16, Point{0, 0, 1});
    Out().Group(17, Point{});
    // A view without height could not be shown, so zero or less becomes 1.
    Out().Real(40, header_.viewHeight > 0 ? header_.viewHeight : 1);
    Out().Real(41, 1.5);
    Out().Real(42, 50);
    Out().Real(43, 0);
    Out().Real(44, 0);
    Out().Real(50, 0);
    Out().Real(51, 0);
    for (const auto& [code, value] :
         {std::pair{71, 0}, {72, 100}, {73, 1}, {74, 3}, {75, 0}, {76, 0}, {77, 0}, {78, 0}})
        Out().Int(code, value);
    Out().Group(0, "ENDTAB");

    // Line types name the styles of their shape files, which come later.
    for (const DxfTextStyle& style : styles_)
        if (style.shapes && Modern()) shapeStyleHandles_[UpperCase(style.font)] = Out().NewHandle();
    std::vector<DxfLineType> types = lineTypes_;
    // BYBLOCK and BYLAYER are added below for Modern releases, and the count has to include them:
    // three line types are announced as five.
    table = OpenTable("LTYPE", types.size() + (Modern() ? 2 : 0));
    if (Modern()) {
        for (std::string_view name : {"BYBLOCK", "BYLAYER"}) LineType({.name = std::string(name)}, table);
    }
    for (const DxfLineType& type : types) LineType(type, table);
    Out().Group(0, "ENDTAB");

    table = OpenTable("LAYER", layers_.size());
    for (const DxfLayer& layer : layers_) {
        Entry("LAYER", table, "AcDbLayerTableRecord");
        Out().Group(2, layer.name);
        Out().Int(70, layer.locked ? 4 : 0);
        const int colour = std::clamp(layer.colour, 1, 255);
        // A layer that is off is marked by a negative colour, so 7 becomes -7. The clamp to 1 at
        // the least comes first, since 0 could not carry a sign.
        Out().Int(62, layer.on ? colour : -colour);
        Out().Group(6, layer.lineType);
    }
    Out().Group(0, "ENDTAB");

    table = OpenTable("STYLE", styles_.size());
    for (const DxfTextStyle& style : styles_) {
        // A shape style whose handle was reserved before the line types must be written with that
        // same handle, so its opening groups are spelt out instead of letting EntryHandle draw a
        // new one.
        if (const auto reserved = shapeStyleHandles_.find(UpperCase(style.font));
            style.shapes && reserved != shapeStyleHandles_.end()) {
            Out().Group(0, "STYLE");
            Out().Group(5, reserved->second);
            Out().Group(330, table);
            Out().Subclass("AcDbSymbolTableRecord");
            Out().Subclass("AcDbTextStyleTableRecord");
        } else {
            // Kept under the name in capitals, so that DimStyle finds it whatever the case of its
            // reference.
            styleHandles_[UpperCase(style.name)] = EntryHandle("STYLE", table, "AcDbTextStyleTableRecord");
        }
        Out().Group(2, style.name);
        Out().Int(70, style.shapes ? 1 : 0);
        // Height 0 means not fixed: each text states its own.
        Out().Real(40, 0);
        Out().Real(41, style.widthFactor > 0 ? style.widthFactor : 1);
        Out().Real(50, Degrees(style.oblique));
        Out().Int(71, 0);
        Out().Real(42, 0.2);
        Out().Group(3, style.font);
        Out().Group(4, "");
    }
    Out().Group(0, "ENDTAB");

    OpenTable("VIEW", 0);
    Out().Group(0, "ENDTAB");
    OpenTable("UCS", 0);
    Out().Group(0, "ENDTAB");

    table = OpenTable("APPID", 1);
    Entry("APPID", table, "AcDbRegAppTableRecord");
    Out().Group(2, "ACAD");
    Out().Int(70, 0);
    Out().Group(0, "ENDTAB");

    table = OpenTable("DIMSTYLE", dimStyles_.size());
    if (Modern()) Out().Subclass("AcDbDimStyleTable");
    for (const DxfDimStyle& style : dimStyles_) DimStyle(style, table);
    Out().Group(0, "ENDTAB");

    if (Modern()) {
        table = OpenTable("BLOCK_RECORD", blocks_.size());
        // Taken by reference because the handle is stored in the block itself, where Blocks and
        // Entities pick it up as owner.
        for (BlockRef& block : blocks_) {
            block.recordHandle = EntryHandle("BLOCK_RECORD", table, "AcDbBlockTableRecord");
            Out().Group(2, block.name);
        }
        Out().Group(0, "ENDTAB");
    }
    Out().Group(0, "ENDSEC");
}

// Writes either a pattern with an embedded shape or a plain list of dashes. A type with a shape
// falls back to its dashes in releases that are not Modern.
void FileComposer::LineType(const DxfLineType& type, std::string_view table) {
    Entry("LTYPE", table, "AcDbLinetypeTableRecord");
    Out().Group(2, type.name);
    Out().Int(70, 0);
    Out().Group(3, type.description);
    Out().Int(72, 65);
    if (type.shape && Modern()) {
        // One gap, at whose start the shape draws the whole period.
        Out().Int(73, 1);
        // The period is 1 and the single element -1, a gap of the same length, so the two must
        // change together.
        Out().Real(40, 1);
        Out().Real(49, -1);
        Out().Int(74, 4);
        Out().Int(75, type.shape->number);
        // The handles are keyed by font name in capitals, so the shape's file has to match, apart
        // from case, the font of a style marked as shapes.
        Out().Group(340, shapeStyleHandles_[UpperCase(type.shape->file)]);
        Out().Real(46, type.shape->scale);
        Out().Real(50, 0);
        Out().Real(44, 0);
        Out().Real(45, 0);
        return;
    }
    Out().Int(73, static_cast<long long>(type.dashes.size()));
    double length = 0;
    // Gaps are negative, so the period is the sum of the magnitudes: 6, -3, 0, -3 gives 12.
    for (double dash : type.dashes) length += std::abs(dash);
    Out().Real(40, length);
    for (double dash : type.dashes) {
        Out().Real(49, dash);
        if (Modern()) Out().Int(74, 0);
    }
}

void FileComposer::DimStyle(const DxfDimStyle& style, std::string_view table) {
    using enum DimStyleCode;
    constexpr auto code = [](DimStyleCode setting) { return static_cast<int>(setting); };
    // A dimension style carries its handle under 105, because 5 already names an arrow block
    // setting in this record.
    Entry("DIMSTYLE", table, "AcDbDimStyleTableRecord", 105);
    Out().Group(2, style.name);
    Out().Int(70, 0);
    if (!style.valueSuffix.empty()) Out().Group(code(DimPost), style.valueSuffix);
    Out().Real(code(DimScale), 1);
    Out().Real(code(DimAsz), style.arrowSize);
    Out().Real(code(DimExo), style.extensionOffset);
    Out().Real(code(DimExe), style.extensionBeyond);
    Out().Real(code(DimDle), style.lineExtension);
    Out().Real(code(DimTp), style.plusTolerance);
    Out().Real(code(DimTm), style.minusTolerance);
    Out().Real(code(DimTxt), style.textHeight);
    Out().Real(code(DimTsz), style.tickSize);
    Out().Real(code(DimLfac), style.lengthFactor);
    Out().Real(code(DimGap), style.textGap);
    Out().Int(code(DimTol), style.tolerances);
    Out().Int(code(DimLim), style.limits);
    Out().Int(code(DimTih), style.textInsideHorizontal);
    Out().Int(code(DimToh), style.textOutsideHorizontal);
    Out().Int(code(DimSe1), style.suppressFirst);
    Out().Int(code(DimSe2), style.suppressSecond);
    Out().Int(code(DimTad), style.textAbove);
    if (style.trailingZerosHidden) Out().Int(code(DimZin), DxfDimZinTrailingZeros);
    Out().Int(code(DimClrd), style.lineColour);
    Out().Int(code(DimClre), style.extensionColour);
    Out().Int(code(DimClrt), style.textColour);
    if (!style.arrowBlock.empty()) Out().Group(code(DimBlk), style.arrowBlock);
    if (Modern()) {
        // A value of 0 or less leaves the units unstated. For decimals 0 is a real choice, so only
        // a negative number means unset.
        if (style.linearUnits > 0) Out().Int(code(DimUnit), style.linearUnits);
        if (style.decimals >= 0) Out().Int(code(DimDec), style.decimals);
        // Finds only styles recorded by the STYLE table. For an unknown name the reference is left
        // out rather than pointing nowhere.
        const auto handle = styleHandles_.find(UpperCase(style.textStyle));
        if (handle != styleHandles_.end()) Out().Group(code(DimTxsty), handle->second);
    }
}

void FileComposer::Blocks() {
    Out().Group(0, "SECTION");
    Out().Group(2, "BLOCKS");
    for (const BlockRef& block : blocks_) {
        // Releases without block records do not get the layout blocks either; the model's entities
        // still reach the file through Entities.
        if (!Modern() && IsAnonymousBlockName(block.name) && block.name.size() > 2 &&
            (block.name.starts_with("*MODEL") || block.name.starts_with("*PAPER")))
            continue;
        Out().Group(0, "BLOCK");
        // BLOCK and ENDBLK each draw a handle of their own, and both name the block record as
        // owner.
        Out().Handle(block.recordHandle);
        Out().Subclass("AcDbEntity");
        if (block.paperSpace) Out().Int(67, 1);
        Out().Group(8, "0");
        Out().Subclass("AcDbBlockBegin");
        Out().Group(2, block.name);
        Out().Int(70, block.flags);
        Out().Group(10, block.base);
        Out().Group(3, block.name);
        Out().Group(1, block.file);
        // The model's block is written empty, since Entities writes its contents; doing both would
        // draw everything twice.
        if (block.entities && !block.name.starts_with("*MODEL"))
            for (const DxfEntity& entity : *block.entities) Entity(entity, block.recordHandle);
        Out().Group(0, "ENDBLK");
        Out().Handle(block.recordHandle);
        Out().Subclass("AcDbEntity");
        if (block.paperSpace) Out().Int(67, 1);
        Out().Group(8, "0");
        Out().Subclass("AcDbBlockEnd");
    }
    Out().Group(0, "ENDSEC");
}

void FileComposer::Entities() {
    Out().Group(0, "SECTION");
    Out().Group(2, "ENTITIES");
    // The first block must be the model space, and the list may not be empty, as front() on an
    // empty list is undefined.
    const BlockRef& model = blocks_.front();
    if (model.entities)
        for (const DxfEntity& entity : *model.entities) Entity(entity, model.recordHandle);
    Out().Group(0, "ENDSEC");
}

void FileComposer::Objects() {
    if (!Modern()) return;
    Out().Group(0, "SECTION");
    Out().Group(2, "OBJECTS");
    // Both handles are drawn before either dictionary is written, because the root refers forward
    // to the group dictionary and that one names the root as its owner.
    const std::string root = Out().NewHandle();
    const std::string groups = Out().NewHandle();
    Out().Group(0, "DICTIONARY");
    Out().Group(5, root);
    Out().Group(330, "0");
    Out().Subclass("AcDbDictionary");
    // The root dictionary holds one entry, ACAD_GROUP, which points to an empty dictionary.
    Out().Group(3, "ACAD_GROUP");
    Out().Group(350, groups);
    Out().Group(0, "DICTIONARY");
    Out().Group(5, groups);
    Out().Group(330, root);
    Out().Subclass("AcDbDictionary");
    Out().Group(0, "ENDSEC");
}

}  // namespace zk
