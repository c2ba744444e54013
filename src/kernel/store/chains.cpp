#include "kernel/store/chains.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "base/text/lines.h"
#include "kernel/store/chain_range.h"
#include "kernel/store/db_error.h"
#include "kernel/store/messages.h"

namespace zk {
namespace {

constexpr std::size_t DataStart = offsetof(Block, data);

using MatrixColumn = std::array<double, 4>;

void ForEachBlock(TDrawingStore& store, lgl_addr head, const auto& visit) {
    ChainGuard guard(store);
    for (lgl_addr at = head; at; at = store.GetBlockPtr(at)->next) {
        guard.Visit(at);
        visit(at);
    }
}

// Hands `take` each block's share of the bytes from `from` up to `to`, in order. It walks the whole chain as
// ForEachBlock does, with one look at each block.
void TakeChainBytes(TDrawingStore& store, lgl_addr head, std::size_t from, std::size_t to, const auto& take) {
    std::size_t start = 0;  // of the present block's data
    ChainGuard guard(store);
    for (lgl_addr at = head; at;) {
        guard.Visit(at);
        const Block& block = *store.GetBlockPtr(at);
        const std::size_t first = std::max(start, from), last = std::min(start + BlockDataSize, to);
        if (first < last) take(std::span(block.data).subspan(first - start, last - first));
        start += BlockDataSize;
        at = block.next;
    }
}

lgl_addr FreeFirstBlock(TDrawingStore& store, lgl_addr head) {
    const lgl_addr rest = store.GetBlockPtr(head)->next;
    store.FreeBlock(head);
    return rest;
}

Point RowOf(const Matrix& matrix, int row) { return {matrix.cell[row][0], matrix.cell[row][1], matrix.cell[row][2]}; }

void SetRow(Matrix& matrix, int row, Point values) {
    matrix.cell[row][0] = values.x;
    matrix.cell[row][1] = values.y;
    matrix.cell[row][2] = values.z;
}

// The rows that each of a matrix's first two blocks holds.
constexpr std::pair<int, int> StoredRows[] = {{3, 0}, {1, 2}};

}  // namespace

namespace {

// The block that comes to lie at place i of the new chain takes the data of block i of the image, if one is given.
std::optional<lgl_addr> LinkNewBlocks(TDrawingStore& store, int count, lgl_addr tail, std::span<const Block> image) {
    lgl_addr head = tail;
    // Small, since every call fills it afresh and most records take a few blocks; a longer chain takes more runs.
    std::array<lgl_addr, 8> run;
    for (int taken = 0; taken < count;) {
        // A run lies in one page, whose image the store hands over with it: each block is written there whole.
        const TDrawingStore::WrittenRun got =
            store.AllocBlockRunToWrite(std::span(run).first(std::min<std::size_t>(count - taken, run.size())));
        if (got.count == 0) {
            FreeBlocks(store, head, taken);
            wrterri(msg::DrawingFull);
            return std::nullopt;
        }
        for (const lgl_addr block : std::span(run).first(got.count)) {
            Block& written = got.image[block.offset / BlockSize];
            written.next = head;
            // Each is linked in front of the last, so the last taken comes first.
            if (image.empty()) {
                written.data = {};
            } else {
                written.data = image[static_cast<std::size_t>(count - 1 - taken)].data;
            }
            head = block;
            ++taken;
        }
    }
    return head;
}

}  // namespace

std::optional<lgl_addr> AllocBlockChain(TDrawingStore& store, int count, lgl_addr tail) {
    return LinkNewBlocks(store, count, tail, {});
}

std::optional<lgl_addr> AllocBlockChain(TDrawingStore& store, std::span<const Block> image) {
    return LinkNewBlocks(store, static_cast<int>(image.size()), {}, image);
}

std::vector<lgl_addr> AllocBlockChains(TDrawingStore& store, std::span<const Block> image, std::size_t count) {
    std::vector<lgl_addr> heads;
    if (image.empty()) return heads;
    heads.reserve(count);
    // A run lies in one page, as LinkNewBlocks's do; this one may hold the blocks of several chains.
    std::array<lgl_addr, 64> run;
    lgl_addr head;           // of the chain being linked
    std::size_t linked = 0;  // of its blocks
    for (std::size_t left = count * image.size(); left > 0;) {
        const TDrawingStore::WrittenRun got =
            store.AllocBlockRunToWrite(std::span(run).first(std::min(left, run.size())));
        if (got.count == 0) {
            FreeBlocks(store, head, static_cast<int>(linked));
            wrterri(msg::DrawingFull);
            return heads;
        }
        for (const lgl_addr block : std::span(run).first(got.count)) {
            Block& written = got.image[block.offset / BlockSize];
            written.next = head;
            written.data = image[image.size() - 1 - linked].data;
            head = block;
            if (++linked < image.size()) continue;
            heads.push_back(head);
            head = {};
            linked = 0;
        }
        left -= static_cast<std::size_t>(got.count);
    }
    return heads;
}

bool ResizeBlockChain(TDrawingStore& store, lgl_addr& head, int count) {
    int length = 0;
    lgl_addr lastKept;  // the block whose link ends what stays; nil where that link is `head`
    ForEachBlock(store, head, [&](lgl_addr block) {
        if (length++ < count) lastKept = block;
    });
    const auto linkAfterKept = [&](lgl_addr rest) {
        (lastKept ? store.GetBlockPtr(lastKept, ForWriting)->next : head) = rest;
    };

    if (const int missing = count - length; missing > 0) {
        const std::optional<lgl_addr> more = AllocBlockChain(store, missing);
        if (!more) return false;
        linkAfterKept(*more);
    } else if (missing < 0) {
        const lgl_addr cut = lastKept ? store.GetBlockPtr(lastKept)->next : head;
        linkAfterKept({});
        FreeBlockChain(store, cut);
    }
    return true;
}

// A circle ends in DbError::BlockAlreadyFree.
void FreeBlockChain(TDrawingStore& store, lgl_addr head) {
    while (head) head = store.FreeRunInPage(head);
}

void FreeChainChecked(TDrawingStore& store, lgl_addr& head) {
    for (lgl_addr at = std::exchange(head, {}); store.IsAllocated(at);) at = store.FreeRunInPage(at, true);
}

lgl_addr FreeBlocks(TDrawingStore& store, lgl_addr head, int count) {
    for (int freed = 0; freed < count; ++freed) head = FreeFirstBlock(store, head);
    return head;
}

std::vector<lgl_addr> ChainBlocks(TDrawingStore& store, lgl_addr head) {
    std::vector<lgl_addr> blocks;
    ForEachBlock(store, head, [&](lgl_addr block) { blocks.push_back(block); });
    return blocks;
}

int ChainLength(TDrawingStore& store, lgl_addr head) {
    int length = 0;
    ForEachBlock(store, head, [&](lgl_addr) { ++length; });
    return length;
}

std::vector<std::byte> ReadChainBytes(TDrawingStore& store, lgl_addr head, std::size_t from, std::size_t to) {
    // A length from the file may claim far more than the chain holds: room is taken for no more than a page's worth
    // before the blocks show that there is more.
    constexpr std::size_t MostTakenAhead = BlocksPerPage * BlockDataSize;
    std::vector<std::byte> bytes;
    bytes.reserve(std::min(to > from ? to - from : 0, MostTakenAhead));
    TakeChainBytes(store, head, from, to,
                   [&](std::span<const std::byte> part) { bytes.insert(bytes.end(), part.begin(), part.end()); });
    return bytes;
}

std::size_t ReadChainBytesInto(TDrawingStore& store, lgl_addr head, std::size_t from, std::span<std::byte> into) {
    std::size_t filled = 0;
    TakeChainBytes(store, head, from, from + into.size(), [&](std::span<const std::byte> part) {
        std::memcpy(into.data() + filled, part.data(), part.size());
        filled += part.size();
    });
    return filled;
}

bool ChainBytesAre(TDrawingStore& store, lgl_addr head, std::size_t from, std::size_t to,
                   std::span<const std::byte> bytes) {
    std::size_t taken = 0;
    bool same = true;
    TakeChainBytes(store, head, from, to, [&](std::span<const std::byte> part) {
        same =
            same && taken + part.size() <= bytes.size() && std::ranges::equal(part, bytes.subspan(taken, part.size()));
        taken += part.size();
    });
    return same && taken == bytes.size();
}

void ReadChainData(TDrawingStore& store, lgl_addr head, std::span<std::byte> bytes) {
    for (BlockCursor cursor(store, head); !bytes.empty();) {
        const std::size_t part = std::min<std::size_t>(bytes.size(), BlockDataSize);
        std::copy_n(cursor.Read().data.begin(), part, bytes.begin());
        bytes = bytes.subspan(part);
    }
}

void WriteChainData(TDrawingStore& store, lgl_addr head, std::span<const std::byte> bytes) {
    for (BlockCursor cursor(store, head); !bytes.empty();) {
        const std::size_t part = std::min<std::size_t>(bytes.size(), BlockDataSize);
        std::copy_n(bytes.begin(), part, cursor.Write().data.begin());
        bytes = bytes.subspan(part);
    }
}

std::string ReadTextChain(TDrawingStore& store, lgl_addr head, int length, int capacity) {
    if (length < 0) RaiseDbError(DbError::CountOutOfRange);
    std::string text(std::min(length, capacity), ' ');
    ReadChainData(store, head, std::as_writable_bytes(std::span(text)));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

void StoreTextChain(TDrawingStore& store, lgl_addr head, std::string_view text) {
    WriteChainData(store, head, std::as_bytes(std::span(text)));
}

PointPair ReadPointPairBlock(BlockCursor& cursor) { return cursor.Read().Get<PointPair>(DataStart); }

void WritePointPairBlock(BlockCursor& cursor, const PointPair& pair) { cursor.Write().Put(DataStart, pair); }

Matrix ReadMatrixBlocks(BlockCursor& cursor, MatrixForm form) {
    Matrix matrix;
    for (const auto& [first, second] : StoredRows) {
        const PointPair rows = ReadPointPairBlock(cursor);
        SetRow(matrix, first, rows.first);
        SetRow(matrix, second, rows.second);
    }
    if (form == MatrixForm::General) {
        const auto column = cursor.Read().Get<MatrixColumn>(DataStart);
        for (int row = 0; row < 4; ++row) matrix.cell[row][3] = column[row];
    }
    return matrix;
}

void WriteMatrixBlocks(BlockCursor& cursor, const Matrix& matrix, MatrixForm form) {
    for (const auto& [first, second] : StoredRows) {
        WritePointPairBlock(cursor, {RowOf(matrix, first), RowOf(matrix, second)});
    }
    if (form == MatrixForm::General) {
        const auto& cell = matrix.cell;
        cursor.Write().Put(DataStart, MatrixColumn{cell[0][3], cell[1][3], cell[2][3], cell[3][3]});
    }
}

}  // namespace zk
