/*
 * Reads an object's stored header from its blob, whole or only its data link, and tells which
 * header version goes with a kind.
 */
#include "kernel/store/object_header.h"

#include <cstddef>

#include "kernel/store/blob.h"

namespace zk {

std::uint16_t DefaultHeaderVersion(EntityKind kind) {
    using enum EntityKind;
    if (IsTextObjectKind(kind)) return 4;
    if (kind == Door) return 2;
    return IsOneOf(kind, Object, Spreadsheet, Wall, Window, CutOut) ? 1 : 0;
}

ObjectHeader ReadObjectHeader(TDrawingStore& store, lgl_addr blob, ObjectHeader defaults) {
    ObjectHeader header = defaults;
    ReadBlobInto(store, blob, WritableBytesOf(header));
    // A kind below EntityKind::Object gets Object added, even where it came from `defaults`.
    header.kind = static_cast<std::uint16_t>(FullObjectKind(header.kind));
    return header;
}

lgl_addr ReadObjectDataLink(TDrawingStore& store, lgl_addr blob) {
    lgl_addr data;
    ReadBlobInto(store, blob, offsetof(ObjectHeader, data), WritableBytesOf(data));
    return data;
}

}  // namespace zk
