// The list of one selection set's members, as a chain of blocks with seven slots each. It knows nothing of entities.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "kernel/records/set_number.h"
#include "kernel/store/store.h"

namespace zk {

class MemberList {
public:
    MemberList(TDrawingStore& store, SelectionSetHead& head) : store_(store), head_(head) {}

    int Count() const { return head_.count; }
    SetIterator Start() const { return {head_.first}; }
    std::vector<lgl_addr> Members() const;
    bool Contains(lgl_addr member) { return Indexed().places.contains(member); }

    // Takes the next slot of the last block; slots that were given up are not used again. False in a full store.
    [[nodiscard]] bool Append(lgl_addr member);
    // Frees a block with its last member. One that is not listed is a database error.
    void Remove(lgl_addr member);

    void Clear();
    // Leaves the blocks allocated.
    void Forget();

private:
    // The blocks link only forwards, so the first removal notes where everything is.
    struct Index {
        std::unordered_map<lgl_addr, SetIterator> places;
        std::unordered_map<lgl_addr, lgl_addr> previousBlocks;
    };

    Index& Indexed();
    bool AppendBlock();
    void RemoveBlock(lgl_addr block);

    TDrawingStore& store_;
    SelectionSetHead& head_;
    std::optional<Index> index_;
};

// The member at or after a position, or nil. The position moves on to the member after that, so it never rests in a
// block that would be freed with the one returned.
lgl_addr TakeMember(TDrawingStore& store, SetIterator& position);

}  // namespace zk
