// A style describes its values in one table. The stored block, the style file and comparison all walk it:
//
//     return {{0, "General", "Door Type", &door.type, {0, 6}},
//             {8, "General", "DoorHeight", &door.height},
//             {33, "Casing", "", &door.casing.look},
//             {864, "Door", "Symbol Name 3D", SymbolField{&door.leaf, 1120, "User Defined"}}};
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "arch/styles/loaded_files.h"
#include "base/settings/ini_file.h"

namespace zk {

// A symbol that stands in for a generated part.
struct StyleSymbol {
    bool on = false;
    std::string name;

    bool operator==(const StyleSymbol&) const = default;
};

// The row's own offset and key are those of the name.
struct SymbolField {
    StyleSymbol* symbol;
    std::size_t switchOffset;
    std::string_view switchKey;
};

// An enumeration, stored in 32 bits like an int.
struct EnumField {
    void* value;
    int (*get)(const void*);
    void (*set)(void*, int);

    template <class Enum>
    explicit EnumField(Enum* e)
        : value(e),
          get([](const void* p) { return static_cast<int>(*static_cast<const Enum*>(p)); }),
          set([](void* p, int v) { *static_cast<Enum*>(p) = static_cast<Enum>(v); }) {}
};

// A number beyond them is read as the nearer one, from a block and from a file alike.
struct FieldLimits {
    double lowest = -2e9;
    double highest = 2e9;
};

struct StyleField {
    // An int is stored in 32 bits. A look has seven keys, named after the section.
    using Value = std::variant<bool*, std::int8_t*, int*, double*, TEntityStyleRec*, SymbolField, EnumField>;

    std::size_t offset;  // in the stored record
    std::string section;
    std::string_view key;
    Value value;
    FieldLimits limits = {};
    const bool* unless = nullptr;  // while this earlier field is on, a style file has no use for the row
};

// The rows point into one style, and are in the order of its file.
using StyleFields = std::vector<StyleField>;

void PackFields(const StyleFields& fields, std::span<std::byte> record);
// Fields that the record is too short for keep their values, and so do those whose stored value is no number.
void UnpackFields(const StyleFields& fields, std::span<const std::byte> record);

// Missing keys keep their values. Line types and materials are loaded into the drawing and noted in `loaded`; symbols
// are read only without it.
void ReadFields(const StyleFields& fields, const TZKIniFile& ini, Drawing& drawing, TExternalLoadedFiles* loaded);
void WriteFields(const StyleFields& fields, TZKIniFile& ini, Drawing& drawing);

bool SameValues(const StyleFields& a, const StyleFields& b);

}  // namespace zk
