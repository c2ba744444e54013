/*
 * Keeps a drawing's own line types in its store as a linked chain of records, each a head block
 * followed by blocks of segments, with the name in a separate blob. Saving frees the old chain and
 * writes the custom line types anew. Loading puts the records into empty slots of the drawing's
 * table, and turns to the old line type file when the chain is missing or breaks off. Stored data
 * may be damaged, so addresses, slots and coordinates are checked and the records before the first
 * bad one are kept.
 */
#include "kernel/model/header/line_type_storage.h"

#include <cmath>

#include "base/files/file_system.h"
#include "base/text/lines.h"
#include "kernel/model/header/line_type_hooks.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/linetypes/old_line_type_file.h"
#include "kernel/model/linetypes/win_line_type_storage.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/store/blob.h"
#include "kernel/store/chains.h"
#include "kernel/store/links.h"

namespace zk {
namespace {

#pragma pack(push, 1)
// The first block of a record. Each further one holds three segments.
struct StoredHead {
    lgl_addr next;
    lgl_addr prev;
    std::int32_t slot = 0;
    std::uint16_t segmentCount = 0;
    std::uint16_t endCorrection = 0;
    double factor = 0;
    lgl_addr name;
};
#pragma pack(pop)

constexpr std::size_t DataPosition = sizeof(lgl_addr);
constexpr std::size_t SegmentsPerBlock = 3;
constexpr std::size_t MostRecords = 256;  // no sound chain is as long

static_assert(DataPosition + offsetof(StoredHead, name) == 40);

constexpr int BlocksFor(std::size_t segments) {
    // The head has a block to itself and the division rounds up: 3 segments take 2 blocks, 4 take
    // 3.
    return 1 + static_cast<int>((segments + SegmentsPerBlock - 1) / SegmentsPerBlock);
}
constexpr std::size_t SegmentPosition(std::size_t index) {
    // The place within a block, after the link to the next one: segment 4 is the second in its
    // block, one segment size past DataPosition.
    return DataPosition + index % SegmentsPerBlock * sizeof(LineTypeSegment);
}

struct MemLine_Desc {
    lgl_addr addr;
    StoredHead head;
    line_desc desc;
};

std::optional<MemLine_Desc> ReadStoredLineType(TDrawingStore& store, lgl_addr address) {
    if (!store.IsAllocated(address)) return std::nullopt;
    BlockCursor cursor(store, address);
    const auto head = cursor.Read().Get<StoredHead>(DataPosition);
    if (head.slot < 1 || head.slot > LastLineTypeSlot || head.segmentCount == 0) return std::nullopt;

    line_desc desc{.slot = head.slot,
                   .endCorrection = head.endCorrection != 0,
                   .factor = UsableFactor(head.factor),
                   .name = ReadBlobText(store, head.name).substr(0, MaxLineTypeName)};
    Block block;
    for (std::size_t i = 0; i < head.segmentCount; ++i) {
        if (i % SegmentsPerBlock == 0) {
            // The cursor has already moved on to the next block by its link, which is checked
            // before it is followed. A chain of blocks shorter than segmentCount makes the whole
            // record unreadable.
            if (!store.IsAllocated(cursor.Address())) return std::nullopt;
            block = cursor.Read();
        }
        const auto segment = block.Get<LineTypeSegment>(SegmentPosition(i));
        if (!std::isfinite(segment.x) || !std::isfinite(segment.y)) return std::nullopt;
        desc.segments.push_back(segment);
    }
    return MemLine_Desc{address, head, std::move(desc)};
}

bool AppendStoredLineType(TDrawingStore& store, const line_desc& desc) {
    const std::size_t count = std::min<std::size_t>(desc.segments.size(), UINT16_MAX);
    if (count == 0) return true;  // it would end the chain for every reader
    const std::optional<lgl_addr> record = AllocBlockChain(store, BlocksFor(count));
    if (!record) return false;
    lgl_addr name;
    if (!WriteBlobChain(store, name, desc.name)) {
        // The record is not linked yet, so nothing else would ever free its blocks.
        FreeBlockChain(store, *record);
        return false;
    }

    BlockCursor cursor(store, *record);
    cursor.Write().Put(DataPosition, StoredHead{.slot = desc.slot,
                                                .segmentCount = static_cast<std::uint16_t>(count),
                                                .endCorrection = desc.endCorrection,
                                                .factor = desc.factor,
                                                .name = name});
    Block* block = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        if (i % SegmentsPerBlock == 0) block = &cursor.Write();
        block->Put(SegmentPosition(i), desc.segments[i]);
    }
    // Linked last, when the head, name and segments are all in place, so that the chain never
    // leads to a half-written record.
    LinkRecordAfter(store, store.heads.lineTypes, store.heads.lineTypes.last, *record);
    return true;
}

// Damage must not keep a drawing from opening, nor from being saved.
void AsFarAsReadable(FunctionRef<void()> read) {
    const QuietDbErrors quiet;
    try {
        read();
    } catch (const EZandrikInvalidOperation&) {
    }
}

// The records up to the first that is damaged.
std::vector<MemLine_Desc> ReadChain(TDrawingStore& store) {
    std::vector<MemLine_Desc> records;
    AsFarAsReadable([&] {
        // An address that is not allocated ends the loop, and the limit stops a chain that runs in
        // a circle. The vector lies outside the guarded call, so a database error keeps the
        // records read before it.
        for (lgl_addr at = store.heads.lineTypes.first; records.size() < MostRecords; at = records.back().head.next) {
            std::optional<MemLine_Desc> record = ReadStoredLineType(store, at);
            if (!record) break;
            records.push_back(*std::move(record));
        }
    });
    return records;
}

void FreeStoredLineTypes(TDrawingStore& store) {
    // ReadChain has collected all the addresses before the first block is freed, so no link is
    // read from a freed block.
    for (MemLine_Desc& record : ReadChain(store)) {
        FreeChainChecked(store, record.head.name);
        FreeChainChecked(store, record.addr);
    }
    store.heads.lineTypes = {};
}

void ImportUsedLineTypes(Drawing& drawing, const LineTypeLoad& options) {
    if (!FileExists(DefaultOldLineTypeFile())) return;
    Set256 used = options.usedSlots;
    // `used` starts with the caller's slots and keeps those added before a database error, so the
    // import still goes ahead with them.
    AsFarAsReadable([&] { LineTypeFloorHooks().markUsed(drawing, options.entityChain, used); });
    const Result<> imported = ImportOldLineTypeFile({.drawing = &drawing, .wanted = used});
    if (!imported) wrterr(imported.error().text);
}

void RebuildObjects(Drawing& drawing) { ObjectIndex(drawing).InvalidateGeometry(); }

}  // namespace

bool StoreLineTypes(Drawing& drawing) {
    TDrawingStore& store = drawing.Store();
    FreeStoredLineTypes(store);
    bool whole = true;
    // The append stands first in the condition, so that one failure does not keep the later line
    // types from being tried. The return below puts StoreWinLineTypes first for the same reason.
    for (const line_desc* desc : LineTypes(drawing).Custom()) whole = AppendStoredLineType(store, *desc) && whole;
    return StoreWinLineTypes(drawing) && whole;
}

void LoadLineTypesOfDrawing(Drawing& drawing, const LineTypeLoad& options) {
    TDrawingStore& store = drawing.Store();
    if (options.clear) {
        FreeStoredLineTypes(store);
        LineTypes(drawing).FreeAll();
    }
    const std::vector<MemLine_Desc> records = ReadChain(store);
    for (const MemLine_Desc& record : records) LineTypes(drawing).PutIfEmpty(record.desc.slot, record.desc);
    // A last record that still names a next one means that reading stopped early, through damage
    // or at MostRecords. The chain is then given up in the store, while the line types already
    // read stay in their slots, and geometry built before the import is made invalid.
    if (records.empty() || records.back().head.next) {
        store.heads.lineTypes = {};
        ImportUsedLineTypes(drawing, options);
        RebuildObjects(drawing);
    }
    AsFarAsReadable([&] { LoadWinLineTypes(drawing); });
}

// Gives the address of the name's blob, not its text. `record` must be the first block of a
// record, for the head is taken from it without the checks of ReadStoredLineType.
lgl_addr StoredLineTypeName(TDrawingStore& store, lgl_addr record) {
    return store.GetBlockPtr(record)->Get<StoredHead>(DataPosition).name;
}

}  // namespace zk
