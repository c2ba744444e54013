// What every object entity stores besides its parameters.
#pragma once

#include <cstdint>

#include "geometry/matrix.h"
#include "kernel/records/address.h"
#include "kernel/records/entity_kind.h"

namespace zk {

class TDrawingStore;

#pragma pack(push, 1)
struct ObjectHeader {
    std::uint16_t version = 0;  // of the kind's parameters
    std::uint16_t kind = 0;
    Matrix matrix;  // from the object's coordinates to the drawing's
    lgl_addr data;  // the blob of the parameters; only the stored header has it

    bool operator==(const ObjectHeader&) const = default;
};
#pragma pack(pop)

static_assert(sizeof(ObjectHeader) == 140);

// The version that this program writes.
std::uint16_t DefaultHeaderVersion(EntityKind kind);

// A stored object or style may count its kind from the first object kind.
constexpr int FullObjectKind(int stored) {
    constexpr int First = static_cast<int>(EntityKind::Object);
    return stored < First ? stored + First : stored;
}

// What the blob lacks, or all when there is none, is taken from `defaults`.
ObjectHeader ReadObjectHeader(TDrawingStore& store, lgl_addr blob, ObjectHeader defaults = {});
// The link to the blob of the parameters that ReadObjectHeader gives, read without the rest of the header: all that
// freeing an object's chains needs of it.
lgl_addr ReadObjectDataLink(TDrawingStore& store, lgl_addr blob);

}  // namespace zk
