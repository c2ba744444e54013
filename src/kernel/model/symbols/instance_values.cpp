/*
 * Reads the attribute values of symbol references, and keeps each value with its field when a
 * symbol's fields are renumbered. A reference holds its values in one text block, each entry led
 * by a marker with the field's number. Fields are matched by tag: RenumberingOf pairs old numbers
 * with new, ValuesRenumbered builds the new block, and RenumberValuesByTag applies it to the
 * references in a drawing. CollectSymbolAttribTree only reads.
 */
#include "kernel/model/symbols/instance_values.h"

#include <algorithm>

#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "kernel/journal/journal.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/symbols/symbols.h"

namespace zk {

using namespace std::string_view_literals;

AttTexts ReadAttTexts(const TEntityRec& attributeText, const TEntityRec& reference) {
    std::optional<AttTexts> texts = AttTextStrings(attributeText);
    if (!texts || reference.kind != EntityKind::SymbolRef) return {};
    // A blank prompt is replaced by the tag, so that the user has something to go by.
    if (Trim(texts->prompt).empty()) texts->prompt = texts->tag;
    const int number = attributeText.text.field.valueNumber;
    // The reference's own value wins; where it has none for this number, the value in the symbol's
    // attribute text stands.
    texts->value =
        GetInstanceAttValue(*reference.drawing, number, reference.symbolRef.valueBlock).value_or(texts->value);
    return *std::move(texts);
}

std::optional<InstanceValues> ReadInstanceValues(const TEntityRec& reference) {
    const std::optional<TSymbolRec> symbol = SymbolOf(reference);
    // No symbol gives nothing at all, whereas a symbol without attribute texts gives an instance
    // with no lines.
    if (!symbol) return std::nullopt;
    InstanceValues instance{symbol->name.str(), {}};
    for (const TEntityRec& ent : SymbolEntities(*symbol)) {
        if (ent.kind != EntityKind::AttribText) continue;
        const AttTexts texts = ReadAttTexts(ent, reference);
        // Tags and values alternate, so two attributes make four lines.
        instance.lines.insert(instance.lines.end(), {texts.tag, texts.value});
    }
    return instance;
}

FieldTags SymbolFieldTags(const TSymbolRec& symbol) {
    FieldTags tags;
    for (const TEntityRec& ent : SymbolEntities(symbol)) {
        if (const auto texts = AttTextStrings(ent)) tags.emplace_back(ent.text.field.valueNumber, texts->tag);
    }
    return tags;
}

namespace {

// The block without the entry of that number, which ends with its NUL where the "~" of the next one begins.
std::string WithoutEntry(std::string block, int number) {
    const std::string marker = FormatAttValueMarker(number);
    if (const std::size_t at = block.find(marker); at != block.npos) {
        // A NUL ends the entry only if "~" follows, so one inside a value does not cut it short.
        // With the marker at 0 and that NUL at 9, ten characters go and the next "~" moves to 0.
        // The last entry has no follower and is erased to the end of the block. The sv suffix
        // matters: as a plain C string, "\0~" would be empty.
        const std::size_t nul = block.find("\0~"sv, at + marker.size());
        block.erase(at, nul == block.npos ? block.npos : nul + 1 - at);
    }
    return block;
}

// The number that each old number's value moves to; none for one that goes.
using Renumbering = std::vector<std::pair<int, std::optional<int>>>;

Renumbering RenumberingOf(const FieldTags& before, const FieldTags& after) {
    const auto numberOf = [&after](std::string_view tag) -> std::optional<int> {
        // Tags match without regard to case, and the first field with the tag is taken.
        const auto field = std::ranges::find_if(after, [&](const auto& each) { return EqualNoCase(each.second, tag); });
        return field == after.end() ? std::nullopt : std::optional(field->first);
    };
    const auto taken = [&after](int number) {
        return std::ranges::any_of(after, [&](const auto& each) { return each.first == number; });
    };
    Renumbering renumbering;
    for (const auto& [number, tag] : before) {
        std::optional<int> to = numberOf(tag);
        // A tag that has gone keeps its number while no field uses it. From 1:A, 2:B to 3:B, A
        // stays at 1 and B moves to 3; from 1:A, 2:B to 1:B, number 1 is taken, so A's value is
        // dropped and B moves to 1.
        if (!to && !taken(number)) to = number;
        renumbering.emplace_back(number, to);
    }
    return renumbering;
}

}  // namespace

std::string ValuesRenumbered(const TEntityRec& reference, const FieldTags& before, const FieldTags& after) {
    Drawing& drawing = *reference.drawing;
    std::string block = ReadTextBlock(drawing, reference.symbolRef.valueBlock);
    // Old and new numbers are both cleared before anything is added, so no number ends up with two
    // entries. Entries whose number is in neither list stay as they are.
    for (const auto& [number, tag] : before) block = WithoutEntry(block, number);
    for (const auto& [number, tag] : after) block = WithoutEntry(block, number);
    for (const auto& [from, to] : RenumberingOf(before, after)) {
        // Reads the stored block, not the string being built. So when 1:A, 2:B becomes 1:B, 2:A,
        // both values are still found under their old numbers and change places.
        const auto value = GetInstanceAttValue(drawing, from, reference.symbolRef.valueBlock);
        // A field without a value of its own gets no entry, and goes on showing the symbol's.
        if (value && to) block += FormatAttValueMarker(*to) + *value + '\0';
    }
    return block;
}

void RenumberValuesByTag(Drawing& drawing, const TSymbolRec& symbol, const FieldTags& before) {
    // The symbol must already have its new fields here, and the caller must have taken the old
    // tags before changing them.
    const FieldTags after = SymbolFieldTags(symbol);
    const Renumbering renumbering = RenumberingOf(before, after);
    // Spares the scan of all layers when no value would move or go.
    if (std::ranges::all_of(renumbering, [](const auto& each) { return each.second == each.first; })) return;

    const Unrecorded pause(drawing);
    TModeRec mode = mode_init(drawing);
    mode_lyr(mode, Scan::AllLayers);
    mode.kinds = KindSet{EntityKind::SymbolRef};
    std::vector<lgl_addr> references;
    for (const TEntityRec& ent : Entities(mode)) {
        // References are only noted during the scan and rewritten afterwards, so nothing is stored
        // while it runs. One without a value block has nothing to move.
        if (ent.symbolRef.valueBlock && SymbolNamesMatch(ent.symbolRef.name.str(), symbol.name.str()))
            references.push_back(ent.addr);
    }
    for (const lgl_addr address : references) {
        std::optional<TEntityRec> reference = DbGetEntity(drawing, address);
        if (!reference) continue;
        const std::string block = ValuesRenumbered(*reference, before, after);
        if (block == ReadTextBlock(drawing, reference->symbolRef.valueBlock)) continue;
        // WriteTextBlock may put the block elsewhere and change the address in the record. The
        // entity is stored only then; a block rewritten in place leaves the record as it was.
        const lgl_addr was = reference->symbolRef.valueBlock;
        if (WriteTextBlock(drawing, reference->symbolRef.valueBlock, block) && reference->symbolRef.valueBlock != was)
            StoreEntityNoUndo(*reference);
    }
}

std::vector<InstanceValues> CollectSymbolAttribTree(TModeRec mode, WithLayer withLayer) {
    // The mode is a copy, so the caller's own keeps its kinds. Its other limits still apply to the
    // scan.
    mode.kinds = KindSet{EntityKind::SymbolRef};
    std::vector<InstanceValues> instances;
    for (const TEntityRec& reference : Entities(mode)) {
        std::optional<InstanceValues> instance = ReadInstanceValues(reference);
        // A reference whose symbol is not found is left out of the result.
        if (!instance) continue;
        // The layer's name comes after the pairs as one extra line, so two attributes make five
        // lines. A reference without attributes gets none and keeps its empty list.
        if (withLayer == WithLayer::Yes && !instance->lines.empty()) {
            instance->lines.push_back(GetLayerNameAt(*reference.drawing, reference.layer));
        }
        instances.push_back(*std::move(instance));
    }
    return instances;
}

}  // namespace zk
