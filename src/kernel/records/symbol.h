// The record of a symbol definition. Macros see it byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/short_string.h"
#include "geometry/point.h"
#include "kernel/records/address.h"
#include "kernel/records/handle.h"

namespace zk {

class Drawing;

// All but Normal come from converted symbol files.
enum class SymbolMode : std::int32_t {
    Normal = 0,
    ReferenceOnly = 1,    // never exploded; its references are left out of reports
    MarksEntities = 2,    // entities exploded from it are left out of reports
    MeasureExtents = 10,  // the stored extents are not to be trusted
};

#pragma pack(push, 1)
struct TSymbolRec {
    lgl_addr addr;
    Handle<Drawing> drawing;
    ShortString<255> name;
    lgl_addr nameAddr;
    ChainEnds entities;
    ChainEnds attributes;
    lgl_addr auxAddr;  // stored, and otherwise left alone
    Point minPnt;      // the extents, in the symbol's own coordinates
    Point maxPnt;
    std::int32_t refCount = 0;   // as last counted by sym_count
    bool used = false;           // as last marked by sym_ref
    std::uint8_t spareFlag = 0;  // from a converted symbol file; never stored
    std::int32_t entCount = 0;
    SymbolMode extState = SymbolMode::Normal;
    lgl_addr next;
    lgl_addr prev;

    bool operator==(const TSymbolRec&) const = default;
};
#pragma pack(pop)

static_assert(sizeof(TSymbolRec) == 394 && std::is_trivially_copyable_v<TSymbolRec>);
static_assert(offsetof(TSymbolRec, nameAddr) == 268 && offsetof(TSymbolRec, next) == 378);

}  // namespace zk
