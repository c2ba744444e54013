// The stored form of voids: two head blocks, then the blocks of a polygon or a polyline.
#include "kernel/model/polylines/voids.h"
#include "kernel/model/storage/part_layouts.h"

namespace zk {
namespace {

using namespace layout;

// What a database error names as the operation under way.
enum Operation { Resizing = 734, Writing = 735, Reading = 736 };

void LayoutHead(auto& io, TEntityRec& hole) {
    io.NextBlock();
    io.At(8, hole.next, hole.prev, hole.kind, Byte(hole.colour), Byte(hole.lineType), hole.weight);
    io.At(32, hole.tag, hole.objectPart);
    io.At(40, hole.overshoot, hole.spacing);

    io.NextBlock();
    io.At(8, hole.layer, hole.group, hole.selectionBits);
    io.At(40, hole.attributes);
}

void LayoutBody(auto& io, TEntityRec& hole) {
    if (hole.kind == EntityKind::Void) return Layout(io, hole.polygon);
    io.At(56, hole.scratch);
    Layout(io, hole.polyline);
    io.At(26, Zeros<2>);
}

std::optional<TEntityRec> ReadVoid(Drawing& drawing, lgl_addr address, EntityKind kind) {
    if (!address) return std::nullopt;
    SetLastOperationCode(Reading);
    TEntityRec hole;
    hole.drawing = drawing;
    hole.addr = address;

    BlockReader reader(drawing.Store(), address);
    LayoutHead(reader, hole);
    if (hole.kind != kind) return std::nullopt;
    LayoutBody(reader, hole);
    if (!reader.Complete()) return std::nullopt;
    return hole;
}

}  // namespace

int VoidBlockCount(const TEntityRec& hole) {
    constexpr int FixedBlocks = 3;
    if (hole.kind != EntityKind::Void) return FixedBlocks;
    return FixedBlocks + (static_cast<int>(hole.polygon.Vertices().size()) + 1) / 2;
}

std::optional<TEntityRec> void_load(Drawing& drawing, lgl_addr address) {
    return ReadVoid(drawing, address, EntityKind::Void);
}

std::optional<TEntityRec> plvoid_load(Drawing& drawing, lgl_addr address) {
    return ReadVoid(drawing, address, EntityKind::Polyline);
}

bool void_write(TEntityRec& hole) {
    TDrawingStore& store = hole.drawing->Store();
    SetLastOperationCode(Resizing);
    if (!ResizeBlockChain(store, hole.addr, VoidBlockCount(hole))) return false;

    SetLastOperationCode(Writing);
    if (hole.kind == EntityKind::Polyline) hole.polyline.hasVoids = !hole.polyline.voids.empty();
    BlockWriter writer(store, hole.addr);
    LayoutHead(writer, hole);
    LayoutBody(writer, hole);
    return true;
}

}  // namespace zk
