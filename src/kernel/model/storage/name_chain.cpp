/*
 * Stores a name as its length byte and characters, and reads it back.
 */
#include "kernel/model/storage/name_chain.h"

#include "kernel/store/blob.h"

namespace zk {

ChainedName ReadNameChain(TDrawingStore& store, lgl_addr chain) {
    ChainedName name;
    const std::size_t length = ReadBlobInto(store, chain, WritableBytesOf(name));
    // The blob counts its length byte: 6 bytes read give at most 5 characters.
    return length == 0 ? ChainedName() : ChainedName(name.view().substr(0, length - 1));
}

bool StoreNameChain(TDrawingStore& store, lgl_addr& chain, const ChainedName& name) {
    return WriteBlobChain(store, chain, BytesOf(name).first(1 + name.size()));
}

}  // namespace zk
