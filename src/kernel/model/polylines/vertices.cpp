/*
 * Keeps the vertices of an outline as a doubly linked chain of blocks in the drawing's store, one
 * block to a vertex, with the addresses of the first and last in the owner's ChainEnds. A block
 * holds only the start of its segment, so DbPolyvertGet also reads the following vertex to find
 * the end. Adds, changes and deletions are journalled; a neighbour that is merely relinked gets no
 * record of its own. Functions that take a ChainEnds change it in memory only, so the owner's
 * record has to be stored separately.
 */
#include "kernel/model/polylines/vertices.h"

#include <cmath>

#include "kernel/journal/journal.h"
#include "kernel/store/block_layout.h"

namespace zk {
namespace {

// What a database error names as the operation under way.
enum Operation {
    Inserting = 71,
    Allocating = 72,
    Reading = 73,
    ReadingFollowingPoint = 74,
    Writing = 75,
    UnlinkingFromPrevious = 76,
    UnlinkingFromNext = 77,
    ReadingClosingPoint = 79,
};

constexpr double SmallestBulge = 1e-10;

// Any stored value but 1 is off.
struct ExactlyOne {
    bool& value;

    std::uint8_t Encode() const { return value; }
    void Decode(std::uint8_t stored) const { value = stored == 1; }
};

// This one list of fields serves reader and writer alike, so that both agree on the layout. The
// nextPoint and last of a vertex are not stored; DbPolyvertGet derives them.
void LayoutVertex(auto& io, TPolyvertRec& vertex) {
    io.NextBlock();
    io.At(8, vertex.next, vertex.prev, Byte(vertex.segment), Zeros<1>, ExactlyOne(vertex.hidden), Zeros<1>);
    io.At(32, vertex.bulge, vertex.point);
}

// What the block holds, without the end of the segment.
std::optional<TPolyvertRec> ReadVertex(Drawing& drawing, lgl_addr address, Operation operation) {
    if (!address) return std::nullopt;
    SetLastOperationCode(operation);
    TPolyvertRec vertex = polyvert_init(drawing);
    vertex.addr = address;
    BlockReader reader(drawing.Store(), address);
    LayoutVertex(reader, vertex);
    if (!reader.Complete()) return std::nullopt;
    return vertex;
}

void WriteVertex(TPolyvertRec vertex) {
    SetLastOperationCode(Writing);
    BlockWriter writer(vertex.drawing->Store(), vertex.addr);
    LayoutVertex(writer, vertex);
}

// Points one link of a neighbour somewhere else. The record of the add or delete covers this in the journal.
void Relink(Drawing& drawing, lgl_addr neighbour, lgl_addr TPolyvertRec::*link, lgl_addr target, Operation operation) {
    auto vertex = ReadVertex(drawing, neighbour, operation);
    if (!vertex) RaiseDbError(DbError::VertexUnreadable);
    (*vertex).*link = target;
    WriteVertex(*vertex);
}

}  // namespace

std::optional<TPolyvertRec> DbPolyvertGet(Drawing& drawing, lgl_addr address, lgl_addr first) {
    auto vertex = ReadVertex(drawing, address, Reading);
    if (!vertex) return std::nullopt;

    vertex->last = !vertex->next;
    const auto end = vertex->last ? ReadVertex(drawing, first, ReadingClosingPoint)
                                  : ReadVertex(drawing, vertex->next, ReadingFollowingPoint);
    // The last segment ends at the first vertex. When the caller gives no first address, it ends
    // where it starts.
    vertex->nextPoint = end ? end->point : vertex->point;

    // So slight an arc is practically straight, and PvertBulgeToArc divides by the bulge. Only the
    // copy in memory is changed, not the block.
    if (vertex->segment == SegmentKind::Arc && std::abs(vertex->bulge) < SmallestBulge) {
        vertex->segment = SegmentKind::Straight;
        vertex->bulge = 0;
    }
    return vertex;
}

TPolyvertRec DbPolyvertGetOrFail(Drawing& drawing, lgl_addr address, lgl_addr first) {
    const auto vertex = DbPolyvertGet(drawing, address, first);
    if (!vertex) RaiseDbError(DbError::VertexUnreadable);
    return *vertex;
}

VertexRange Vertices(const TEntityRec& ent) {
    const ChainEnds* chain = VertexChainOf(ent);
    return Vertices(*ent.drawing, chain ? chain->first : lgl_addr{});
}

void polyvert_update(const TPolyvertRec& vertex) {
    // Journalled while the block still holds the old values.
    vertex.drawing->Journal().RecordChangePvert(vertex);
    WriteVertex(vertex);
}

namespace {

// Stores a new vertex after `previous`, as its block was read, or first when there is none.
bool InsertAfter(Drawing& drawing, TPolyvertRec& vertex, std::optional<TPolyvertRec> previous, ChainEnds& chain) {
    const lgl_addr next = previous ? previous->next : chain.first;
    SetLastOperationCode(Allocating);
    // Nothing is linked until the block is there, so when the store is full the chain stays as it
    // was.
    const auto address = AllocBlockChain(drawing.Store(), 1);
    if (!address) return false;

    vertex.drawing = drawing;
    vertex.addr = *address;
    vertex.prev = previous ? previous->addr : lgl_addr{};
    vertex.next = next;
    WriteVertex(vertex);

    // When B goes between A and C, it already points to both; now A's next and C's prev are set to
    // B. Where a neighbour is missing, the chain's first or last address is set instead.
    if (previous) {
        previous->next = vertex.addr;
        WriteVertex(*previous);
    } else {
        chain.first = vertex.addr;
    }
    if (next) {
        Relink(drawing, next, &TPolyvertRec::prev, vertex.addr, Inserting);
    } else {
        chain.last = vertex.addr;
    }
    drawing.Journal().RecordAddPvert(vertex);
    return true;
}

}  // namespace

// The last vertex is read once: a polyline is mostly built by adding one vertex after another.
bool DbPolyvertAdd(Drawing& drawing, TPolyvertRec& vertex, ChainEnds& chain) {
    if (chain.empty()) return InsertAfter(drawing, vertex, std::nullopt, chain);
    std::optional<TPolyvertRec> last = ReadVertex(drawing, chain.last, Reading);
    if (!last) RaiseDbError(DbError::LastVertexUnreadable);
    return InsertAfter(drawing, vertex, std::move(last), chain);
}

// The first goes in as DbPolyvertAdd puts it; each after it is written once, when the block of the one after it is
// known, rather than written and then linked to the next.
bool DbPolyvertAddAll(Drawing& drawing, std::span<TPolyvertRec> vertices, ChainEnds& chain) {
    if (vertices.empty()) return true;
    if (!DbPolyvertAdd(drawing, vertices.front(), chain)) return false;
    std::size_t added = 1;
    for (; added < vertices.size(); ++added) {
        SetLastOperationCode(Allocating);
        const auto address = AllocBlockChain(drawing.Store(), 1);
        if (!address) break;
        TPolyvertRec& previous = vertices[added - 1];
        TPolyvertRec& vertex = vertices[added];
        vertex.drawing = drawing;
        vertex.addr = *address;
        vertex.prev = previous.addr;
        vertex.next = {};
        previous.next = vertex.addr;
        // For A, B and C: A is written again once B has an address, B once C has one, and C after
        // the loop. A is not recorded here, because DbPolyvertAdd has done that.
        WriteVertex(previous);
        if (added > 1) drawing.Journal().RecordAddPvert(previous);
        chain.last = vertex.addr;
    }
    // After a break this also ends the shorter chain: the last vertex that got a block is written
    // without a successor, and stays in the chain although the result is false.
    if (added > 1) {
        WriteVertex(vertices[added - 1]);
        drawing.Journal().RecordAddPvert(vertices[added - 1]);
    }
    return added == vertices.size();
}

bool DbPolyvertInsert(Drawing& drawing, TPolyvertRec& vertex, lgl_addr previous, ChainEnds& chain) {
    // Without a previous vertex the new one goes to the front, and the old first vertex becomes
    // its successor.
    if (!previous) return InsertAfter(drawing, vertex, std::nullopt, chain);
    std::optional<TPolyvertRec> read = ReadVertex(drawing, previous, Inserting);
    if (!read) RaiseDbError(DbError::VertexUnreadable);
    return InsertAfter(drawing, vertex, std::move(read), chain);
}

bool polyvert_del(const TPolyvertRec& vertex, ChainEnds& chain) {
    Drawing& drawing = *vertex.drawing;
    const auto stored = DbPolyvertGet(drawing, vertex.addr);  // the caller's copy may have had other neighbours
    if (!stored) return false;

    // Recorded before the links change and the block is freed, with the neighbours the vertex
    // still has.
    drawing.Journal().RecordDelPvert(*stored);
    if (stored->prev) {
        Relink(drawing, stored->prev, &TPolyvertRec::next, stored->next, UnlinkingFromPrevious);
    } else {
        chain.first = stored->next;
    }
    if (stored->next) {
        Relink(drawing, stored->next, &TPolyvertRec::prev, stored->prev, UnlinkingFromNext);
    } else {
        chain.last = stored->prev;
    }
    drawing.Store().FreeBlock(stored->addr);
    return true;
}

void DbPolyvertClear(Drawing& drawing, ChainEnds& chain) {
    // Each deletion takes the vertex at the front, so chain.first moves along with the loop.
    for (const TPolyvertRec& vertex : Vertices(drawing, chain.first)) polyvert_del(vertex, chain);
    chain = {};
}

std::optional<ChainEnds> DbPolyvertCopy(Drawing& source, lgl_addr first, Drawing& target) {
    ChainEnds copy;
    for (TPolyvertRec vertex : Vertices(source, first)) {
        // The loop variable is a copy, in which DbPolyvertAdd replaces the drawing, the address
        // and the links by those in the target.
        if (DbPolyvertAdd(target, vertex, copy)) continue;
        // A partial copy is deleted again, so the caller gets the whole chain or nothing. An empty
        // source gives an empty chain, not nullopt.
        DbPolyvertClear(target, copy);
        return std::nullopt;
    }
    return copy;
}

}  // namespace zk
