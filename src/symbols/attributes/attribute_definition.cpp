/*
 * Translates between the flag bits of an attribute and the three modes, and numbers the fields of
 * a lookup file for display.
 */
#include "symbols/attributes/attribute_definition.h"

#include "kernel/records/annotation_parts.h"
#include "platform/number_marks.h"
#include "symbols/attributes/instance_attributes.h"

namespace zk {

AttributeMode ModeOf(std::uint32_t flags) {
    // Constant is tested first, so it wins when both mode bits are set.
    if (flags & AttribField::Constant) return AttributeMode::Constant;
    if (flags & PresetAttribFlag) return AttributeMode::Preset;
    return AttributeMode::Variable;
}

std::uint32_t WithMode(std::uint32_t flags, AttributeMode mode, bool invisible) {
    // Both mode bits go first, or the old mode could outlive the change; Variable is simply the
    // absence of both.
    flags &= ~(AttribField::Hidden | AttribField::Constant | PresetAttribFlag);
    if (invisible) flags |= AttribField::Hidden;
    switch (mode) {
    case AttributeMode::Variable: break;
    case AttributeMode::Preset: flags |= PresetAttribFlag; break;
    case AttributeMode::Constant: flags |= AttribField::Constant; break;
    }
    return flags;
}

std::vector<std::string> LookupFieldNames(const FilePath& file) {
    std::vector<std::string> names;
    const std::optional<DelimitedTable> table = LoadDelimitedTable(file, LocaleNumberMarks().listSeparator, 1);
    if (!table || table->empty()) return names;
    // The size before the push is the field's index, so adding 1 numbers the first field "1. ".
    for (const std::string& field : table->front()) names.push_back(std::to_string(names.size() + 1) + ". " + field);
    return names;
}

}  // namespace zk
