// A copy of a stored record, block for block. The journal keeps these rather than decoded records, so what comes back
// is exactly what was there, and putting it back sets off none of the side effects of writing a record.
#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "kernel/store/entity_fields.h"

namespace zk {

using LinkField = EntityField<lgl_addr>;

// Where the journal keeps its records and what they hold of records that are out of the store: their blocks, and the
// rows and snapshots that hold them. An erase, its undo and its redo give these back and take them by the thousand,
// mostly of a few blocks each, for which the heap finds room slowly: the room that goes is kept, by its size, for the
// next of that size on the same thread, up to 64 MB.
void* TakeJournalRoom(std::size_t bytes);
void GiveJournalRoom(void* room, std::size_t bytes) noexcept;

template <class T>
struct JournalRoom {
    using value_type = T;

    JournalRoom() = default;
    template <class U>
    JournalRoom(const JournalRoom<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(TakeJournalRoom(count * sizeof(T))); }
    void deallocate(T* room, std::size_t count) noexcept { GiveJournalRoom(room, count * sizeof(T)); }
    template <class U>
    bool operator==(const JournalRoom<U>&) const {
        return true;
    }
};

class ChainImage {
public:
    // Stops at a link that leads to no block in use.
    ChainImage(TDrawingStore& store, lgl_addr head, int limit = std::numeric_limits<int>::max());

    // Adds the chain that a link leads to and that the record owns, and returns its image.
    ChainImage& TakeAlong(TDrawingStore& store, LinkField link);

    int BlockCount() const { return static_cast<int>(blocks_.size()); }

    template <class T>
    T Get(EntityField<T> field) const {
        return blocks_.at(field.block).template Get<T>(field.position);
    }
    template <class T>
    void Set(EntityField<T> field, std::type_identity_t<T> value) {
        blocks_.at(field.block).Put(field.position, value);
    }

    // The head of a record is its first so many blocks. Its body is the rest, with the chains taken along.
    bool SameHead(const ChainImage& other, int headBlocks) const;
    bool SameBody(const ChainImage& other, int headBlocks) const;
    ChainImage WithHeadOf(const ChainImage& other, int headBlocks) const;

    // Gives up the blocks from which the image has just been taken.
    void Free(TDrawingStore& store) const;
    // Stores the image, in the blocks it came from as far as they are free: that keeps good the addresses which
    // saved views, attributes and macros hold. A full store says so, and is left as it was.
    [[nodiscard]] std::optional<lgl_addr> Recreate(TDrawingStore& store) const;
    // Puts the image in the place of one that has just been taken, at the same address.
    [[nodiscard]] bool Replace(TDrawingStore& store, const ChainImage& present);

private:
    struct Branch;

    enum class Order { OwnFirst, BranchesFirst };

    // Its own and those of the chains taken along.
    int AllBlockCount() const;
    // Lists where each of those blocks came from, from `listed` on.
    void ListHomes(std::span<lgl_addr> homes, std::size_t& listed, Order order) const;
    void Write(TDrawingStore& store, std::span<const lgl_addr> room, std::size_t& written) const;

    lgl_addr head_;
    std::vector<Block, JournalRoom<Block>> blocks_;
    std::vector<Branch, JournalRoom<Branch>> branches_;
};

struct ChainImage::Branch {
    LinkField link;
    ChainImage chain;
};

}  // namespace zk
