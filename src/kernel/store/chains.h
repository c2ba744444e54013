// Chains of blocks, and the plain things that they hold: bytes, texts, pairs of points and matrices.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/matrix.h"
#include "kernel/store/store.h"

namespace zk {

// The blocks that so many bytes fill.
constexpr int BlockCountFor(std::size_t length) {
    return static_cast<int>((length + BlockDataSize - 1) / BlockDataSize);
}

// Links `count` zeroed blocks in front of `tail`, and returns the new head. A full store says so on the error line,
// and is left as it was.
[[nodiscard]] std::optional<lgl_addr> AllocBlockChain(TDrawingStore& store, int count, lgl_addr tail = {});
// The same for a chain of its own with the data of the image's blocks, in their order.
[[nodiscard]] std::optional<lgl_addr> AllocBlockChain(TDrawingStore& store, std::span<const Block> image);
// So many chains of their own, each as the one above makes it, in turn: each takes the same blocks as it would, but
// the store is asked for room once a run of blocks rather than once a chain. Fewer where the store is full, which is
// said on the error line once; the chain that did not fit takes nothing.
[[nodiscard]] std::vector<lgl_addr> AllocBlockChains(TDrawingStore& store, std::span<const Block> image,
                                                     std::size_t count);

// Grows or cuts a chain at its end. A chain that cannot grow is left as it was.
[[nodiscard]] bool ResizeBlockChain(TDrawingStore& store, lgl_addr& head, int count);

void FreeBlockChain(TDrawingStore& store, lgl_addr head);
// Stops without an error at a link that leads to no block in use, and leaves `head` nil.
void FreeChainChecked(TDrawingStore& store, lgl_addr& head);
// Frees the first `count` blocks, and returns the rest.
lgl_addr FreeBlocks(TDrawingStore& store, lgl_addr head, int count);

// The blocks of a chain, in order.
std::vector<lgl_addr> ChainBlocks(TDrawingStore& store, lgl_addr head);
int ChainLength(TDrawingStore& store, lgl_addr head);

// Moves through the blocks of one chain. Going past its end raises DbError::NilAddress.
class BlockCursor {
public:
    BlockCursor(TDrawingStore& store, lgl_addr at) : store_(&store), at_(at) {}

    // The block that the next call works on.
    lgl_addr Address() const { return at_; }
    bool AtValidBlock() const { return store_->IsValidAddr(at_); }

    // Each moves on by one block. The reference is good until the store is next used.
    const Block& Read() { return MovePast(*store_->GetBlockPtr(at_)); }
    Block& Write() { return MovePast(*store_->GetBlockPtr(at_, ForWriting)); }

private:
    template <class B>
    B& MovePast(B& block) {
        at_ = block.next;
        return block;
    }

    TDrawingStore* store_;
    lgl_addr at_;
};

// The bytes from `from` up to `to` of what the chain's blocks hold, or up to its end where it holds less, in one walk
// that checks every block of the chain as ChainLength does.
std::vector<std::byte> ReadChainBytes(TDrawingStore& store, lgl_addr head, std::size_t from, std::size_t to);
// The same into `into`, from `from` on: returns how many bytes it got.
std::size_t ReadChainBytesInto(TDrawingStore& store, lgl_addr head, std::size_t from, std::span<std::byte> into);
// Whether ReadChainBytes would give just `bytes`, in the same walk and without a copy.
bool ChainBytesAre(TDrawingStore& store, lgl_addr head, std::size_t from, std::size_t to,
                   std::span<const std::byte> bytes);

// Bytes without a prefix, 56 to a block. The chain must be long enough.
void ReadChainData(TDrawingStore& store, lgl_addr head, std::span<std::byte> bytes);
void WriteChainData(TDrawingStore& store, lgl_addr head, std::span<const std::byte> bytes);

// The same for a text whose length its owner keeps. It is read without its trailing blanks, and only as far as
// `capacity`; a negative length raises DbError::CountOutOfRange.
std::string ReadTextChain(TDrawingStore& store, lgl_addr head, int length, int capacity = 255);
void StoreTextChain(TDrawingStore& store, lgl_addr head, std::string_view text);

#pragma pack(push, 1)
struct PointPair {
    Point first;
    Point second;
    std::uint8_t firstFlag = 0;
    std::uint8_t secondFlag = 0;
};
#pragma pack(pop)

PointPair ReadPointPairBlock(BlockCursor& cursor);
void WritePointPairBlock(BlockCursor& cursor, const PointPair& pair);

enum class MatrixForm {
    Affine,   // two blocks; the fourth column reads as 0, 0, 0, 1
    General,  // three blocks
};

Matrix ReadMatrixBlocks(BlockCursor& cursor, MatrixForm form);
void WriteMatrixBlocks(BlockCursor& cursor, const Matrix& matrix, MatrixForm form);

}  // namespace zk
