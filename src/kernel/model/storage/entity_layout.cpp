#include "kernel/model/storage/entity_layout.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/part_layouts.h"
#include "kernel/store/entity_fields.h"

namespace zk {
namespace {

using namespace layout;

constexpr double SmallestPenFactor = 1e-6;

// A slot number, stored from 0.
struct LessOne {
    std::uint8_t& value;

    std::uint8_t Encode() const { return value - 1; }
    void Decode(std::uint8_t stored) const { value = stored + 1; }
};

// The first three cells of a matrix row.
struct Row {
    Matrix& matrix;
    int row;

    Point Encode() const { return {matrix.cell[row][0], matrix.cell[row][1], matrix.cell[row][2]}; }
    void Decode(Point stored) const {
        matrix.cell[row][0] = stored.x;
        matrix.cell[row][1] = stored.y;
        matrix.cell[row][2] = stored.z;
    }
};

void LayoutHead(auto& io, TEntityRec& ent) {
    io.NextBlock();
    if constexpr (Reads<decltype(io)>) {
        io.At(stored::Next.position, ent.next, ent.prev);
        io.BitAt(EntityMark::Flags.position, stored::GroupEnd.bit, ent.groupEnd);
    }
    io.At(24, ent.colour, ent.selectionBits, ent.kind, Byte(ent.lineType), ent.weight, ent.tag, ent.objectPart);
    io.At(37, LowBit(ent.clipExempt), ent.material, ent.overshoot, ent.spacing, Zeros<4>);
    io.BitAt(EntityMark::Flags.position, stored::Hatched.bit, ent.hatched);

    io.NextBlock();
    io.At(8, ent.layer, ent.group, ent.attributes);
    io.At(48, ent.keepReadable, ent.hatchFollows, LessOne(ent.penStyle), ent.noSnap, ent.noPrint);
    io.At(53, LowBit(ent.plotSized), ent.fixedText, ent.nestingOff, LowBit(ent.reversed), ent.referenceFlags, Zeros<6>);

    io.NextBlock();
    io.At(8, Row(ent.matrix, 0), Row(ent.matrix, 1), ent.penFactor);

    io.NextBlock();
    io.At(8, Row(ent.matrix, 2), Row(ent.matrix, 3), Zeros<8>);
}

void LayoutPart(auto& io, TEntityRec& ent) {
    using enum EntityKind;
    switch (ent.kind) {
    case Line: return LayoutLine(io, ent.line);
    case Line3d: return LayoutLine3d(io, ent.line);
    case Circle: return LayoutCircle(io, ent.arc);
    case Arc: return LayoutArc(io, ent.arc);
    case Bezier:
    case BSpline: return LayoutCurve(io, ent.curve, ent.kind);
    case Marker: return Layout(io, ent.marker);
    case Ellipse: return Layout(io, ent.ellipse);
    case Polyline: return Layout(io, ent.polyline);
    case Text: return LayoutText(io, ent.text, ent.weight);
    case AttribText: return LayoutAttribText(io, ent.text);
    case Dimension: return Layout(io, ent.dim);
    case SymbolRef: return Layout(io, ent.symbolRef);
    case XRef: return Layout(io, ent.xref);
    case Arc3d: return Layout(io, ent.arc3d);
    case Cylinder: return Layout(io, ent.cylinder);
    case Cone: return Layout(io, ent.cone);
    case TruncatedCone: return Layout(io, ent.truncatedCone);
    case Torus: return Layout(io, ent.torus);
    case Dome: return Layout(io, ent.dome);
    case RevSurface: return Layout(io, ent.revSurface);
    case Polygon:
    case Slab:
    case Void: return Layout(io, ent.polygon);
    case Contour: return Layout(io, ent.contour);
    case MeshSurface: return Layout(io, ent.mesh);
    case Block: return LayoutPointPairs(io, ent.block.corners);
    default: return LayoutObject(io, ent.object, ent.kind);
    }
}

void PutAtZ(std::span<Point> points, double z) {
    for (Point& point : points) point.z = z;
}

void CompleteText(TextPart& text) {
    text.position.z = text.second.z = text.baseZ;
    if (text.flags.horizontal == HorizontalAlign::Middle && text.flags.vertical == VerticalAlign::BaseLine) {
        text.flags.horizontal = HorizontalAlign::Centre;
        text.flags.vertical = VerticalAlign::Middle;
    }
}

void CompleteDimension(DimensionPart& dim) {
    constexpr double Largest = std::numeric_limits<double>::max();
    dim.pt1.z = dim.pt2.z = dim.pt3.z = dim.txtpt.z = dim.frstpt.z = dim.disbase;
    PutAtZ(dim.LeaderPoints(), dim.disbase);
    if (dim.dmunits < 0 || dim.dmunits > DimensionPart::MaxUnits) dim.dmunits = 0;
    if (!(dim.dmaccur >= 0 && dim.dmaccur <= Largest)) dim.dmaccur = 1;
}

// With a length that it cannot see, the compiler leaves the copy to the library, which is several times as fast.
void Blank(TEntityRec& ent) {
    static const std::vector<TEntityRec> blank(1);
    std::memcpy(&ent, blank.data(), std::span(blank).size_bytes());
}

// Gives a head that was just read what the file does not hold.
void CompleteHead(TEntityRec& ent) {
    if (!(ent.penFactor >= SmallestPenFactor)) ent.penFactor = DefaultPenFactor;
    if (ent.kind == EntityKind::Line && ent.tag == 0) ent.tag = TwoLineWallTag;
}

// The same for a whole record.
void Complete(TEntityRec& ent) {
    CompleteHead(ent);

    using enum EntityKind;
    switch (ent.kind) {
    case Circle: ent.arc.endAngle = TwoPi; [[fallthrough]];
    case Arc: ent.arc.centre.z = ent.arc.baseZ; break;
    case Bezier: ent.curve.order = CurvePart().order; [[fallthrough]];
    case BSpline: PutAtZ(ent.curve.Points(), ent.curve.baseZ); break;
    case Ellipse: ent.ellipse.centre.z = ent.ellipse.baseZ; break;
    case AttribText: ent.text.field.instanceValues = {}; [[fallthrough]];
    case Text: CompleteText(ent.text); break;
    case Dimension: CompleteDimension(ent.dim); break;
    case Polygon:
    case Slab:
    case Void:
        ent.polygon.slab = ent.kind == Slab;
        if (ent.polygon.count < 1) ent.polygon.reference = {};
        break;
    case Polyline:
        if (!ent.polyline.voids.first || !ent.polyline.voids.last) ent.polyline.voids = {};
        break;
    default: break;
    }
}

// The blocks that hold so many points, and at least one.
int TripleBlocks(std::span<const Point> points) { return (static_cast<int>(points.size()) - 1) / 3 + 1; }
int PairBlocks(std::span<const Point> points) { return (static_cast<int>(points.size()) + 1) / 2; }

int PartBlockCount(const TEntityRec& ent) {
    using enum EntityKind;
    switch (ent.kind) {
    case Bezier:
    case BSpline: return 1 + TripleBlocks(ent.curve.Points());
    case Ellipse:
    case Block:
    case TruncatedCone: return 2;
    case Text: return 2 + BlockCountFor(ent.text.content.string.size());
    case AttribText: return 3;
    case Dimension: return 6 + (ent.dim.dmleader ? TripleBlocks(ent.dim.LeaderPoints()) : 0);
    case Polygon:
    case Slab:
    case Void: return 1 + PairBlocks(ent.polygon.Vertices());
    case Contour: return 2 + PairBlocks(ent.contour.Points());
    case MeshSurface: return 1 + PairBlocks(ent.mesh.points);
    default: return 1;
    }
}

// The kind of the image that begins at block `like`.
EntityKind KindOfImageAt(const std::vector<Block>& blocks, std::size_t like) {
    if (like + EntityHeadBlocks > blocks.size()) RaiseDbError(DbError::CountOutOfRange);
    return blocks[like].Get<EntityKind>(stored::Kind.position);
}

bool ReadWhole(auto& reader, TEntityRec& ent) {
    Blank(ent);
    LayoutHead(reader, ent);
    if (!reader.Complete() || !IsValidKind(ent.kind)) return false;
    LayoutPart(reader, ent);
    Complete(ent);
    return reader.Complete() && IsValidKind(ent.kind);
}

// The bytes of the part of a kind whose records are read over one another's (ReadSmallPartOver), or 0 for any other
// kind: lines, 3D lines, markers, circles and arcs, most of what objects generate, and the objects themselves, whose
// parts each take a block.
std::size_t SmallPartBytes(EntityKind kind) {
    using enum EntityKind;
    if (IsOneOf(kind, Line, Line3d)) return sizeof(LinePart);
    if (kind == Marker) return sizeof(MarkerPart);
    if (IsOneOf(kind, Circle, Arc)) return sizeof(ArcPart);
    if (IsObjectEntityKind(kind)) return sizeof(ObjectPart);
    return 0;
}

// Whether the record is one that a read of those kinds left, or the blank record of no kind that a reader begins with,
// which has laid out no part.
bool HoldsSmallPart(const TEntityRec& ent) { return ent.kind == EntityKind::None || SmallPartBytes(ent.kind) != 0; }

// Over a record that HoldsSmallPart, where the blocks hold one of those kinds. What the blocks do not hold stays as
// that read left it, as a blank record has it: the part that a read of another kind laid out is cleared first, a few
// words where blanking the record would copy all of it, and so is an object's, which also holds what is never stored.
bool ReadSmallPartOver(auto& reader, TEntityRec& ent, EntityKind kind) {
    static const TEntityRec blank;
    ent.exportOwner = blank.exportOwner;
    ent.scratch = blank.scratch;
    ent.faceRole = blank.faceRole;
    ent.openOutline = blank.openOutline;
    ent.unused = blank.unused;
    // One of the same kind lays out the same fields, as a circle leaves its start as the blank has it.
    if (kind != ent.kind || IsObjectEntityKind(ent.kind)) std::memset(ent.part.data(), 0, SmallPartBytes(ent.kind));
    LayoutHead(reader, ent);
    if (kind == EntityKind::Line) {
        LayoutLine(reader, ent.line);
    } else {
        LayoutPart(reader, ent);
    }
    Complete(ent);
    // An object's part may name a kind of its own.
    return reader.Complete() && IsValidKind(ent.kind);
}

}  // namespace

int EntBlockCount(const TEntityRec& ent) {
    if (!IsValidKind(ent.kind)) RaiseDbError(DbError::SizingInvalidKind);
    return EntityHeadBlocks + PartBlockCount(ent);
}

bool ReadEntityBlocks(TDrawingStore& store, lgl_addr address, TEntityRec& ent) {
    BlockReader reader(store, address);
    return ReadWhole(reader, ent);
}

bool ReadEntityHeadBlocks(TDrawingStore& store, lgl_addr address, TEntityRec& ent) {
    BlockReader reader(store, address);
    LayoutHead(reader, ent);
    CompleteHead(ent);
    return reader.Complete() && IsValidKind(ent.kind);
}

bool ReadEntityBlocksOver(TDrawingStore& store, lgl_addr address, TEntityRec& ent) {
    if (!HoldsSmallPart(ent)) return ReadEntityBlocks(store, address, ent);
    BlockRun run(store);
    const Block* head = run.Allocated(address);
    BlockReader reader(run, address);
    if (!head) return ReadWhole(reader, ent);
    const auto kind = head->Get<EntityKind>(stored::Kind.position);
    return SmallPartBytes(kind) != 0 ? ReadSmallPartOver(reader, ent, kind) : ReadWhole(reader, ent);
}

void WriteEntityImage(TEntityRec& ent, std::vector<Block>& onto) {
    const std::size_t at = onto.size();
    onto.resize(at + EntBlockCount(ent));
    WriteEntityImageOver(ent, std::span<Block>(onto).subspan(at));
}

void WriteEntityImageOver(TEntityRec& ent, std::span<Block> over) {
    // Copied from a constant: a blank made on the stack for each block is read back whole before its narrower writes
    // have landed, and the processor waits for them each time.
    static constexpr Block Blank{};
    std::ranges::fill(over, Blank);
    ImageWriter writer(over);
    LayoutHead(writer, ent);
    LayoutPart(writer, ent);
    // As an entity alone in its chain has them.
    over.front().Put(stored::Next.position, lgl_addr{});
    over.front().Put(stored::Prev.position, lgl_addr{});
}

void WritePartLike(std::vector<Block>& blocks, std::size_t like, LinePart line) {
    const Segment only{line.from, line.to};
    WritePartsLike(blocks, like, std::span(&only, 1));
}

void WritePartsLike(std::vector<Block>& blocks, std::size_t like, std::span<const Segment> lines) {
    const EntityKind kind = KindOfImageAt(blocks, like);
    if (kind != EntityKind::Line && kind != EntityKind::Line3d) RaiseDbError(DbError::WritingInvalidKind);
    const std::size_t at = blocks.size();
    blocks.resize(at + lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ImageWriter writer(std::span<Block>(blocks).subspan(at + i, 1));
        LinePart line{lines[i].from, lines[i].to};
        kind == EntityKind::Line ? LayoutLine(writer, line) : LayoutLine3d(writer, line);
    }
}

namespace {

// Appends a copy of an image's head that names another layer, and an empty block for the part.
void AppendHeadOnLayer(std::vector<Block>& blocks, std::span<const Block> like, lgl_addr layer) {
    if (like.size() < EntityHeadBlocks) RaiseDbError(DbError::CountOutOfRange);
    const std::size_t at = blocks.size();
    blocks.insert(blocks.end(), like.begin(), like.begin() + EntityHeadBlocks);
    blocks.emplace_back();
    blocks[at + static_cast<std::size_t>(stored::Layer.block)].Put(stored::Layer.position, layer);
}

}  // namespace

void WriteImageOnLayer(std::vector<Block>& blocks, std::span<const Block> like, lgl_addr layer, LinePart line) {
    const EntityKind kind = like.empty() ? EntityKind{} : like.front().Get<EntityKind>(stored::Kind.position);
    if (kind != EntityKind::Line && kind != EntityKind::Line3d) RaiseDbError(DbError::WritingInvalidKind);
    AppendHeadOnLayer(blocks, like, layer);
    ImageWriter writer(std::span<Block>(blocks).last(1));
    kind == EntityKind::Line ? LayoutLine(writer, line) : LayoutLine3d(writer, line);
}

void WriteImageOnLayer(std::vector<Block>& blocks, std::span<const Block> like, lgl_addr layer, MarkerPart marker) {
    if (like.empty() || like.front().Get<EntityKind>(stored::Kind.position) != EntityKind::Marker)
        RaiseDbError(DbError::WritingInvalidKind);
    AppendHeadOnLayer(blocks, like, layer);
    ImageWriter writer(std::span<Block>(blocks).last(1));
    Layout(writer, marker);
}

void WritePartLike(std::vector<Block>& blocks, std::size_t like, MarkerPart marker) {
    if (KindOfImageAt(blocks, like) != EntityKind::Marker) RaiseDbError(DbError::WritingInvalidKind);
    blocks.emplace_back();
    ImageWriter writer(std::span<Block>(blocks).last(1));
    Layout(writer, marker);
}

bool ReadEntityImageOver(std::span<const Block> image, TEntityRec& ent) {
    ImageReader reader(image);
    const auto kind = image.front().Get<EntityKind>(stored::Kind.position);
    const bool small = SmallPartBytes(kind) != 0 && HoldsSmallPart(ent);
    return small ? ReadSmallPartOver(reader, ent, kind) : ReadWhole(reader, ent);
}

// The record holds what a read of the same head left in it, with a blank where ReadWhole blanks it, and with all of the
// kind's completion that the head tells.
bool ReadPartOver(std::span<const Block> part, TEntityRec& ent) {
    using enum EntityKind;
    if (!IsOneOf(ent.kind, Line, Line3d, Marker) || part.size() != 1) return false;
    ImageReader reader(part);
    if (ent.kind == Line) {
        LayoutLine(reader, ent.line);
    } else if (ent.kind == Line3d) {
        LayoutLine3d(reader, ent.line);
    } else {
        Layout(reader, ent.marker);
    }
    return reader.Complete();
}

bool WritePartOver(const TEntityRec& ent, std::span<Block> part) {
    const EntityKind kind = ent.kind;
    if (!IsOneOf(kind, EntityKind::Line, EntityKind::Line3d, EntityKind::Marker) || part.size() != 1) return false;
    part.front() = Block{};
    ImageWriter writer(part);
    LinePart line = ent.line;
    MarkerPart marker = ent.marker;
    if (kind == EntityKind::Line) {
        LayoutLine(writer, line);
    } else if (kind == EntityKind::Line3d) {
        LayoutLine3d(writer, line);
    } else {
        Layout(writer, marker);
    }
    return true;
}

void WriteEntityBlocks(TDrawingStore& store, TEntityRec& ent) {
    BlockWriter writer(store, ent.addr);
    LayoutHead(writer, ent);
    LayoutPart(writer, ent);
}

void WriteEntityHead(TDrawingStore& store, TEntityRec& ent) {
    BlockWriter writer(store, ent.addr);
    LayoutHead(writer, ent);
}

}  // namespace zk
