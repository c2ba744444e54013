// The parts of the entity record for entities whose geometry lives elsewhere: in a symbol, a drawing or an object.
#pragma once

#include <cstdint>

#include "base/short_string.h"
#include "kernel/records/address.h"
#include "kernel/records/handle.h"
#include "kernel/records/stamp.h"

namespace zk {

class TZKEntityObj;

#pragma pack(push, 1)

// The entity's matrix places the symbol.
struct SymbolRefPart {
    ShortString<255> name;
    lgl_addr nameChain;   // where the name is stored
    lgl_addr valueBlock;  // this reference's values for the symbol's attribute texts
    lgl_addr symbol;
};

// The entity's matrix places the drawing; its file, layers and clipping are attributes.
struct XRefPart {
    static constexpr std::int32_t Unbound = 0;
    static constexpr std::int32_t Circular = -1;  // of a nested xref, whose file is open further up already
    static constexpr std::int32_t HostDrawing = -2;
    static constexpr std::int32_t NestingRefused = -3;
    static constexpr std::int32_t NoFileName = -4;  // of a nested xref
    static constexpr std::int32_t Skipped = -10;    // the drawing was opened without its xrefs

    ShortString<255> name;
    lgl_addr nameChain;
    std::int32_t space = Unbound;  // when positive, the number of the loaded drawing
};

struct ObjectPart {
    std::int32_t reserved = 0;
    Stamp stamp;
    lgl_addr header;                // nil until the object first saves itself
    Handle<TZKEntityObj> instance;  // never stored
};

#pragma pack(pop)

}  // namespace zk
