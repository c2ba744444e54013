/*
 * Collects the tables, blocks and entities of a drawing in memory and turns them into DXF text on
 * request. Entities go to the innermost open block, or to model space when none is open. Text
 * closes the blocks left open, adds the table entries that entities refer to but nobody defined,
 * and hands everything to a FileComposer; Save writes that text to a file. Names of tables and
 * blocks are compared without regard to case.
 */
#include "fileio/dxf/writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "base/files/safe_writer.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "fileio/dxf/file_composer.h"

namespace zk {

// Held by pointer, so that its address stays the same while the list of blocks grows; the stack of
// open blocks relies on that.
struct DxfWriter::Block {
    std::string name;
    int flags = 0;
    Point base;
    std::vector<DxfEntity> entities;
    bool paperSpace = false;
    std::string file;  // of an external block
};

std::string_view DxfVersionName(DxfVersion version) {
    switch (version) {
    case DxfVersion::R12: return "AC1009";
    case DxfVersion::R13: return "AC1012";
    case DxfVersion::R14: return "AC1014";
    }
    // Reached only by a value outside the enumerators.
    return "AC1014";
}

DxfWriter::DxfWriter(DxfVersion version) : version_(version), modelSpace_(std::make_unique<Block>()) {
    modelSpace_->name = "*MODEL_SPACE";
    // These entries exist from the start, so a later AddLayer for "0" changes nothing; its colour
    // can still be set with SetLayerColour.
    AddLayer({.name = "0", .colour = 7});
    AddLineType({.name = "CONTINUOUS", .description = "Solid line"});
    AddTextStyle({.name = "STANDARD", .font = "txt"});
}

// Defined here, where Block is complete, as its unique_ptr needs for deletion.
DxfWriter::~DxfWriter() = default;

void DxfWriter::AddLayer(const DxfLayer& layer) {
    if (!HasLayer(layer.name)) layers_.push_back(layer);
}

bool DxfWriter::HasLayer(std::string_view name) const {
    return std::ranges::any_of(layers_, [&](const DxfLayer& layer) { return EqualNoCase(layer.name, name); });
}

void DxfWriter::SetLayerColour(std::string_view name, int colour) {
    for (DxfLayer& layer : layers_)
        if (EqualNoCase(layer.name, name)) layer.colour = colour;
}

void DxfWriter::AddLineType(const DxfLineType& lineType) {
    if (HasLineType(lineType.name)) return;
    lineTypes_.push_back(lineType);
    // A line type with a shape also needs its shape file in the text styles, as an entry without a
    // name. Line types that share a file share the entry.
    if (!lineType.shape) return;
    const std::string& file = lineType.shape->file;
    if (std::ranges::none_of(textStyles_, [&](const DxfTextStyle& s) { return s.shapes && EqualNoCase(s.font, file); }))
        textStyles_.push_back({.name = "", .font = file, .shapes = true});
}

bool DxfWriter::HasLineType(std::string_view name) const {
    // These two refer to the layer or the block rather than to a table entry, so they count as
    // present and are never added.
    return EqualNoCase(name, "BYLAYER") || EqualNoCase(name, "BYBLOCK") ||
           std::ranges::any_of(lineTypes_, [&](const DxfLineType& type) { return EqualNoCase(type.name, name); });
}

void DxfWriter::AddTextStyle(const DxfTextStyle& style) {
    if (!HasTextStyle(style.name)) textStyles_.push_back(style);
}

bool DxfWriter::HasTextStyle(std::string_view name) const {
    return std::ranges::any_of(textStyles_, [&](const DxfTextStyle& style) { return EqualNoCase(style.name, name); });
}

// Returns the name to use, which may differ from the one given: a style equal to a known one in
// all but name takes the known name.
std::string DxfWriter::AddDimStyle(const DxfDimStyle& style) {
    const auto named = [&](std::string_view name) {
        return std::ranges::any_of(dimStyles_, [&](const DxfDimStyle& s) { return EqualNoCase(s.name, name); });
    };
    for (const DxfDimStyle& known : dimStyles_) {
        // The copy takes the known name, so that the comparison turns on the other values.
        DxfDimStyle renamed = style;
        renamed.name = known.name;
        if (renamed == known) return known.name;
    }
    DxfDimStyle added = style;
    // With "ISO" and "ISO1" taken by different styles, the next becomes "ISO2"; an empty name
    // becomes "1".
    for (int number = 1; added.name.empty() || named(added.name); ++number)
        added.name = fmt::format("{}{}", style.name, number);
    dimStyles_.push_back(added);
    return added.name;
}

bool DxfWriter::BlockExists(std::string_view name) const {
    return EqualNoCase(name, "*MODEL_SPACE") || EqualNoCase(name, "*PAPER_SPACE") ||
           blockIndex_.contains(UpperCase(name));
}

// Returns the name the block got, or nothing when the name is empty or taken. After a refusal no
// block was opened, so a CloseBlock would close the one around it.
std::optional<std::string> DxfWriter::OpenBlock(std::string_view name, int flags, Point base) {
    std::string taken(name);
    if (name.size() == 2 && IsAnonymousBlockName(name)) {  // "*D", "*U": numbered
        // Each prefix has its own counter, and numbers already in use are passed over: "*D"
        // becomes "*D3" if "*D1" and "*D2" exist.
        int& counter = anonymousCounters_[UpperCase(name)];
        do taken = fmt::format("{}{}", name, ++counter);
        while (BlockExists(taken));
        flags |= DxfAnonymousBlock;
    } else if (name.empty() || BlockExists(name)) {
        return std::nullopt;
    }
    auto block = std::make_unique<Block>();
    block->name = taken;
    block->flags = flags;
    block->base = base;
    // Must come before the push_back below, while the size is still the index of the new block.
    blockIndex_[UpperCase(taken)] = blocks_.size();
    open_.push_back(block.get());
    blocks_.push_back(std::move(block));
    return taken;
}

bool DxfWriter::AddExternalBlock(std::string_view name, std::string_view file) {
    if (!OpenBlock(name, DxfExternalBlock)) return false;
    open_.back()->file = file;
    CloseBlock();
    return true;
}

void DxfWriter::CloseBlock(int flags) {
    if (open_.empty()) return;
    // Added to the flags given at opening, for those known only once the contents are.
    open_.back()->flags |= flags;
    open_.pop_back();
}

DxfWriter::Block& DxfWriter::Target() { return open_.empty() ? *modelSpace_ : *open_.back(); }

void DxfWriter::Add(const DxfCommon& common, DxfShape shape) {
    Target().entities.push_back({common, std::move(shape)});
}

// Counts the entities inside block definitions too, each once, however often the block is
// inserted.
std::size_t DxfWriter::EntityCount() const {
    std::size_t count = modelSpace_->entities.size();
    for (const auto& block : blocks_) count += block->entities.size();
    return count;
}

// Whatever an entity names must be in the tables, or a strict reader refuses the file.
void DxfWriter::CompleteTables() {
    const auto complete = [&](const DxfEntity& entity) {
        if (!HasLayer(entity.common.layer)) AddLayer({.name = entity.common.layer});
        if (!entity.common.lineType.empty() && !HasLineType(entity.common.lineType))
            AddLineType({.name = entity.common.lineType});
        const auto style = [&](const std::string& name) {
            if (!HasTextStyle(name)) AddTextStyle({.name = name});
        };
        if (const auto* text = std::get_if<DxfText>(&entity.shape)) style(text->style);
        if (const auto* definition = std::get_if<DxfAttributeDefinition>(&entity.shape)) style(definition->text.style);
        if (const auto* mtext = std::get_if<DxfMText>(&entity.shape)) style(mtext->style);
        if (const auto* insert = std::get_if<DxfInsert>(&entity.shape))
            for (const DxfAttribute& attribute : insert->attributes) {
                // Attributes travel inside their insert and are not entities of the list, so their
                // styles and layers are checked here.
                style(attribute.text.style);
                if (!HasLayer(attribute.common.layer)) AddLayer({.name = attribute.common.layer});
            }
        if (const auto* dimension = std::get_if<DxfDimension>(&entity.shape)) {
            if (std::ranges::none_of(dimStyles_,
                                     [&](const DxfDimStyle& s) { return EqualNoCase(s.name, dimension->style); }))
                dimStyles_.push_back({.name = dimension->style});
        }
    };
    for (const DxfEntity& entity : modelSpace_->entities) complete(entity);
    for (const auto& block : blocks_)
        for (const DxfEntity& entity : block->entities) complete(entity);
    if (std::ranges::none_of(dimStyles_, [](const DxfDimStyle& s) { return EqualNoCase(s.name, "STANDARD"); }))
        dimStyles_.insert(dimStyles_.begin(), {.name = "STANDARD"});
    // Runs after the dimension styles are complete, since each may bring in a text style or the
    // dot block. Opening that block also adds to the list of blocks, which must not happen during
    // the walk over it above.
    for (const DxfDimStyle& style : dimStyles_) {
        if (!HasTextStyle(style.textStyle)) AddTextStyle({.name = style.textStyle});
        // OpenBlock refuses a name in use, so the dot is drawn once, however many styles ask for
        // it. Its two half circles have radius 0.25, and the width of 0.5 reaches 0.25 to either
        // side, which covers everything from the centre out to 0.5.
        if (EqualNoCase(style.arrowBlock, DxfDotBlock) && OpenBlock(DxfDotBlock)) {
            // A ring as wide as its hole, which fills the circle; its colour is that of the dimension.
            Add({.colour = DxfByBlock},
                DxfPolyline{.vertices = {{.at = {-0.25, 0, 0}, .bulge = 1}, {.at = {0.25, 0, 0}, .bulge = 1}},
                            .closed = true,
                            .constantWidth = 0.5});
            CloseBlock();
        }
    }
    // Last, so that the layers added above have their line types checked too.
    for (const DxfLayer& layer : std::vector(layers_))
        if (!HasLineType(layer.lineType)) AddLineType({.name = layer.lineType});
}

std::string DxfWriter::Text() {
    while (!open_.empty()) CloseBlock();
    // Comes before the list below is built, as it may add the dot block. A second call of Text
    // finds the entries present and adds none again.
    CompleteTables();
    std::vector<FileComposer::BlockRef> blocks;
    // The references point to the entities held by the writer instead of copying them; paper space
    // has none.
    blocks.push_back({"*MODEL_SPACE", 0, {}, &modelSpace_->entities, false, "0"});
    blocks.push_back({"*PAPER_SPACE", 0, {}, nullptr, true, "0"});
    for (const auto& block : blocks_)
        blocks.push_back({block->name, block->flags, block->base, &block->entities, false, "0", block->file});
    if (version_ == DxfVersion::R12) blocks.erase(blocks.begin() + 1);  // R12 keeps model space in ENTITIES only
    return FileComposer(version_, header_, layers_, lineTypes_, textStyles_, dimStyles_, std::move(blocks)).Compose();
}

Result<> DxfWriter::Save(const FilePath& name) {
    // The text is complete before the file is touched, and the outcome reported is that of Commit.
    const std::string text = Text();
    SafeWriter file(name);
    file.Write(text);
    return file.Commit();
}

}  // namespace zk
