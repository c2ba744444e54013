/*
 * Stores styles as blobs whose addresses are listed in a chain of index blocks. WriteStyleBlobs
 * reads the old list, makes room in the index, frees surplus blobs, writes the styles over the
 * rest and then writes the list back. The index grows before any blob is touched and is cut only
 * at the end.
 */
#include "kernel/model/styles/style_index.h"

#include <array>

#include "kernel/store/blob.h"
#include "kernel/store/chains.h"

namespace zk {
namespace {

using IndexSlots = std::array<lgl_addr, BlockDataSize / sizeof(lgl_addr)>;

// With seven addresses to a block, 7 styles need one block and 8 need two.
int IndexBlocksFor(std::size_t styles) { return BlockCountFor(styles * sizeof(lgl_addr)); }

// The index is long enough, and is cut to fit.
bool WriteIndex(TDrawingStore& store, lgl_addr& index, std::vector<lgl_addr> blobs) {
    const int blocks = IndexBlocksFor(blobs.size());
    if (blocks == 0) {
        FreeChainChecked(store, index);
        return true;
    }
    // Fills the last block with nil addresses, so that no old address survives behind the new
    // ones. For 8 styles the list grows to 14 slots, the last six nil, which StyleBlobs skips.
    blobs.resize(blocks * IndexSlots().size());
    WriteChainData(store, index, std::as_bytes(std::span(blobs)));
    return ResizeBlockChain(store, index, blocks);
}

}  // namespace

std::vector<lgl_addr> StyleBlobs(TDrawingStore& store, lgl_addr index) {
    std::vector<lgl_addr> blobs;
    if (!store.IsAllocated(index)) return blobs;
    for (const lgl_addr block : ChainBlocks(store, index)) {
        for (const lgl_addr blob : store.GetBlockPtr(block)->Get<IndexSlots>(offsetof(Block, data))) {
            if (store.IsAllocated(blob)) blobs.push_back(blob);
        }
    }
    return blobs;
}

bool WriteStyleBlobs(TDrawingStore& store, lgl_addr& index, std::span<const Bytes> styles) {
    // An address that is not allocated counts as no index, and a new chain is begun.
    if (!store.IsAllocated(index)) index = {};
    std::vector<lgl_addr> blobs = StyleBlobs(store, index);
    const int needed = IndexBlocksFor(styles.size());
    // If this fails, no old blob has yet been freed or written over.
    if (needed > ChainLength(store, index) && !ResizeBlockChain(store, index, needed)) return false;

    for (; blobs.size() > styles.size(); blobs.pop_back()) FreeChainChecked(store, blobs.back());
    blobs.resize(styles.size());
    bool written = true;
    // A failure ends the loop, but the index is still written below, since the blobs handled so
    // far may have changed their addresses. The entries not reached keep their old address or stay
    // nil.
    for (std::size_t i = 0; written && i < styles.size(); ++i) written = WriteBlobChain(store, blobs[i], styles[i]);
    return WriteIndex(store, index, std::move(blobs)) && written;
}

}  // namespace zk
