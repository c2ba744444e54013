// A record while it is out of the store, and what it takes to put it back.
#pragma once

#include <optional>
#include <vector>

#include "kernel/journal/replay.h"

namespace zk {

// Only what is absent has a snapshot, so a step that adds much costs little memory until it is undone.
class Snapshot {
public:
    // Of a record that is being deleted. Its attributes and voids have gone before it, with records of their own.
    void Keep(Replay& replay, lgl_addr address, ChainImage image, const Shape& shape = {});
    // Takes a record out of the store and out of its chain, with any attributes that it still has.
    void Remove(Replay& replay, lgl_addr address, ChainImage image, ChainEnds& chain, const Shape& shape = {});

    // The address at which the record is back, in no chain yet. Nil when there is no snapshot, or no room.
    lgl_addr Restore(Replay& replay, TrackedAddress subject, const Shape& shape = {});

    const Neighbours& Place() const { return place_; }
    // Whether it holds a record that is out of the store.
    bool Holds() const { return content_ != nullptr; }

private:
    struct Attribute {
        TrackedAddress subject;
        ChainImage image;
    };
    struct Content {
        ChainImage image;
        std::vector<Attribute> attributes;
    };

    std::unique_ptr<Content> content_;
    Neighbours place_;
};

}  // namespace zk
