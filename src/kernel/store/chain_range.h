// Walks along linked records. A damaged file can link them in a circle, so every walk is watched.
#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <ranges>
#include <vector>

#include "kernel/records/address.h"
#include "kernel/records/drawing.h"

namespace zk {

// Told each address of a walk, it raises DbError::ChainLoops soon after the walk has begun to repeat itself.
class ChainGuard {
public:
    explicit ChainGuard(const TDrawingStore& store) : store_(&store) {}

    void Visit(lgl_addr address);

private:
    const TDrawingStore* store_;
    lgl_addr landmark_;
    std::uint64_t freedAtLandmark_ = 0;
    std::uint64_t steps_ = 0;
};

// The records of a chain, read one at a time, up to a nil link or a record that cannot be read:
//
//     ChainRange<TLayerRec> Layers(Drawing& drawing) { return {drawing, first, DbGetLayer, &TLayerRec::next}; }
//
// The loop works on a copy of the record, so its body may delete the stored one.
template <class Record, class Reader = std::optional<Record> (*)(Drawing&, lgl_addr)>
class ChainRange : public std::ranges::view_base {
public:
    using Link = lgl_addr Record::*;

    class Iterator {
    public:
        using value_type = Record;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(const ChainRange& chain) : chain_(chain), guard_(chain.drawing_->Store()) {
            MoveTo(chain.first_);
        }

        const Record& operator*() const { return *record_; }
        const Record* operator->() const { return &*record_; }
        Iterator& operator++() {
            MoveTo((*record_).*chain_.link_);
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !record_; }

    private:
        void MoveTo(lgl_addr address) {
            if (!address) return record_.reset();
            guard_.Visit(address);
            record_ = chain_.read_(*chain_.drawing_, address);
        }

        ChainRange chain_;
        ChainGuard guard_;
        std::optional<Record> record_;
    };

    ChainRange(Drawing& drawing, lgl_addr first, Reader read, Link link)
        : drawing_(&drawing), first_(first), read_(read), link_(link) {}

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    int Count() const { return static_cast<int>(std::ranges::distance(begin(), end())); }

    // The first record that passes the test.
    std::optional<Record> Find(const auto& test) const {
        for (const Record& record : *this) {
            if (test(record)) return record;
        }
        return std::nullopt;
    }

    std::vector<Record> ToVector() const {
        std::vector<Record> records;
        for (const Record& record : *this) records.push_back(record);
        return records;
    }

private:
    Drawing* drawing_;
    lgl_addr first_;
    Reader read_;
    Link link_;
};

}  // namespace zk

template <class Record, class Reader>
inline constexpr bool std::ranges::enable_borrowed_range<zk::ChainRange<Record, Reader>> = true;
