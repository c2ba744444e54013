/*
 * Reads and writes the strings behind attribute texts, which live in blocks of the drawing's
 * store. The entity holds the block addresses; a reference keeps the values of its fields together
 * in one block, where each is found by its marker.
 */
#include "kernel/model/texts/attribute_values.h"

#include <fmt/format.h>

#include "base/text/strings.h"
#include "kernel/store/blob.h"

namespace zk {

using namespace std::string_view_literals;

std::string ReadTextBlock(Drawing& drawing, lgl_addr block) { return ReadBlobText(drawing.Store(), block); }

bool WriteTextBlock(Drawing& drawing, lgl_addr& block, std::string_view text) {
    return WriteBlobChain(drawing.Store(), block, text);
}

// Hexadecimal in capitals, padded to three digits: 10 gives ~00A~, and 4096 gives the longer
// ~1000~.
std::string FormatAttValueMarker(int number) { return fmt::format("~{:03X}~", static_cast<unsigned>(number)) + '\0'; }

std::optional<std::string> GetInstanceAttValue(Drawing& drawing, int number, lgl_addr valueBlock) {
    const std::string entries = ReadTextBlock(drawing, valueBlock);
    const std::string marker = FormatAttValueMarker(number);
    const std::size_t at = entries.find(marker);
    if (at == entries.npos) return std::nullopt;
    const std::string_view rest = std::string_view(entries).substr(at + marker.size());
    // The value ends at a NUL that the tilde of the next marker follows. In "~001~\0AB
    // \0~002~\0C\0" field 1 leaves "AB ", and so "AB". The last entry has no such pair, and the
    // rest of the block is taken.
    return std::string(TrimRight(rest.substr(0, rest.find("\0~"sv))));
}

std::string GetAttTextValue(const TEntityRec& ent, HiddenValues hidden) {
    if (ent.kind != EntityKind::AttribText) return {};
    Drawing& drawing = *ent.drawing;
    const AttribField& field = ent.text.field;
    if (!field.insideReference && !drawing.Store().IsValidAddr(field.instanceValues)) {
        return ReadTextBlock(drawing, field.tag);
    }
    // Tested after the tag has been dealt with, so the tag of a hidden field still shows outside a
    // reference.
    if (field.flags & AttribField::Hidden && hidden == HiddenValues::Hide) return {};
    if (!(field.flags & AttribField::Constant)) {
        // A field that the reference has no entry for falls through to the default value.
        if (auto own = GetInstanceAttValue(drawing, field.valueNumber, field.instanceValues)) return *std::move(own);
    }
    return ReadTextBlock(drawing, field.defaultValue);
}

std::optional<AttTexts> AttTextStrings(const TEntityRec& ent) {
    if (ent.kind != EntityKind::AttribText) return std::nullopt;
    Drawing& drawing = *ent.drawing;
    const AttribField& field = ent.text.field;
    return AttTexts{.tag = ReadTextBlock(drawing, field.tag),
                    .prompt = ReadTextBlock(drawing, field.prompt),
                    .value = ReadTextBlock(drawing, field.defaultValue)};
}

}  // namespace zk
