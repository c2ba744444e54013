#include "kernel/store/object_header.h"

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
    header.kind = static_cast<std::uint16_t>(FullObjectKind(header.kind));
    return header;
}

}  // namespace zk
