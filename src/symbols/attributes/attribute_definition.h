// One attribute text as its definition dialog edits it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "symbols/attributes/db_link.h"

namespace zk {

enum class AttributeMode { Variable, Preset, Constant };

struct AttributeDefinition {
    std::string tag;
    std::string prompt;
    std::string value;
    std::uint32_t flags = 0;  // AttribField's, and PresetAttribFlag
    TDBLinkInfo link;
};

AttributeMode ModeOf(std::uint32_t flags);
// Sets the mode's bits and the invisible one, and leaves the others.
std::uint32_t WithMode(std::uint32_t flags, AttributeMode mode, bool invisible);

// The first line of a lookup file, as the dialog lists its fields: "1. Type", "2. Wood", ...
std::vector<std::string> LookupFieldNames(const FilePath& file);

}  // namespace zk
