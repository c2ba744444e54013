// Lets one description of a record's blocks serve for both reading and writing:
//
//     void Layout(auto& io, ArcPart& arc) {
//         io.NextBlock();
//         io.At(8, Xy(arc.centre), arc.radius);  // fields follow each other from a position in the block
//     }
//
// A field is stored as it lies in memory unless it is wrapped in one of the forms below. Bytes that a layout does not
// name keep their value.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>

#include "base/short_string.h"
#include "kernel/store/chains.h"
#include "kernel/store/db_error.h"

namespace zk {

// A form has Encode(), which gives what is stored, and Decode(stored).
template <class T>
concept StoredForm = requires(const T form) {
    form.Decode(form.Encode());
};

// The low byte of an integer or enum.
template <class T>
struct Byte {
    T& value;

    std::uint8_t Encode() const { return static_cast<std::uint8_t>(value); }
    void Decode(std::uint8_t stored) const { value = static_cast<T>(stored); }
};
template <class T>
Byte(T&) -> Byte<T>;

// A byte of which only the lowest bit counts. A plain bool is true for any byte but 0.
struct LowBit {
    bool& value;

    std::uint8_t Encode() const { return value; }
    void Decode(std::uint8_t stored) const { value = (stored & 1) != 0; }
};

// A point without its z.
struct Xy {
    Point& point;

    std::array<double, 2> Encode() const { return {point.x, point.y}; }
    void Decode(std::array<double, 2> stored) const { point = {stored[0], stored[1], point.z}; }
};

// A count or length. One that lies outside 0..limit is not taken over, but raises DbError::CountOutOfRange.
template <class Stored = std::int32_t>
struct Count {
    std::int32_t& value;
    int limit;

    Stored Encode() const { return static_cast<Stored>(value); }
    void Decode(Stored stored) const {
        if (std::cmp_less(stored, 0) || std::cmp_greater(stored, limit)) RaiseDbError(DbError::CountOutOfRange);
        value = stored;
    }
};

// A text without its length, padded with blanks. They read back with the padding.
template <std::size_t Length>
struct Padded {
    ShortString<Length>& text;

    std::array<char, Length> Encode() const {
        std::array<char, Length> stored;
        stored.fill(' ');
        text.view().copy(stored.data(), Length);
        return stored;
    }
    void Decode(const std::array<char, Length>& stored) const { text = std::string_view(stored.data(), Length); }
};

// A value that is written, and ignored on reading.
template <Storable T>
struct Fixed {
    T value;

    T Encode() const { return value; }
    void Decode(T) const {}
};
template <class T>
Fixed(T) -> Fixed<T>;

template <std::size_t Length>
inline constexpr Fixed<std::array<std::byte, Length>> Zeros{};

// What every reader of blocks does with the block in hand: fields are taken over only while every block asked for
// has been there.
class BlockFieldReader {
public:
    void At(std::size_t position, auto&&... fields) {
        if (complete_) ((position += Read(position, fields)), ...);
    }

    // One bit of the byte at a position.
    void BitAt(std::size_t position, int bit, bool& value) {
        if (complete_) value = (block_->Get<std::uint8_t>(position) >> bit & 1) != 0;
    }

    // Whether every block asked for was there.
    bool Complete() const { return complete_; }

protected:
    // Null where the blocks break off.
    void Enter(const Block* block) {
        block_ = complete_ ? block : nullptr;
        complete_ = block_ != nullptr;
    }
    const Block* Current() const { return block_; }

private:
    template <class T>
    std::size_t Read(std::size_t position, T& field) const {
        if constexpr (StoredForm<T>) {
            using Stored = decltype(field.Encode());
            field.Decode(block_->Get<Stored>(position));
            return sizeof(Stored);
        } else if constexpr (std::is_same_v<T, bool>) {
            field = block_->Get<std::uint8_t>(position) != 0;
            return 1;
        } else {
            field = block_->Get<T>(position);
            return sizeof(T);
        }
    }

    const Block* block_ = nullptr;
    bool complete_ = true;
};

// Fills a record from a chain. Where the chain breaks off, the remaining fields are left alone. It reads the blocks in
// place, with the page of the last in hand, so nothing else may use the store while it reads.
class BlockReader : public BlockFieldReader {
public:
    BlockReader(TDrawingStore& store, lgl_addr head) : run_(store), next_(head) {}
    // Goes on from a run that may already hold the head's page.
    BlockReader(const BlockRun& run, lgl_addr head) : run_(run), next_(head) {}

    void NextBlock() {
        Enter(Complete() ? run_.Allocated(next_) : nullptr);
        if (Complete()) next_ = Current()->next;
    }

    // Characters in the blocks that follow, to the end of the record.
    void Text(ShortString<255>& text, int length) {
        const lgl_addr first = next_;
        for (int block = 0; block < BlockCountFor(length); ++block) NextBlock();
        if (Complete()) text = ReadTextChain(run_.Store(), first, length);
        run_.Forget();
    }

private:
    BlockRun run_;
    lgl_addr next_;  // of the block to read next
};

// What every writer of blocks does with the block in hand.
class BlockFieldWriter {
public:
    void At(std::size_t position, const auto&... fields) { ((position += Write(position, fields)), ...); }

    void BitAt(std::size_t position, int bit, bool value) {
        const int others = block_->Get<std::uint8_t>(position) & ~(1 << bit);
        block_->Put(position, static_cast<std::uint8_t>(others | value << bit));
    }

protected:
    void Enter(Block& block) { block_ = &block; }

private:
    template <class T>
    std::size_t Write(std::size_t position, const T& field) {
        if constexpr (StoredForm<T>) {
            return Write(position, field.Encode());
        } else {
            block_->Put(position, field);
            return sizeof(T);
        }
    }

    Block* block_ = nullptr;
};

// Writes a record into a chain, which must be long enough. Nothing else may use the store while it writes a block.
class BlockWriter : public BlockFieldWriter {
public:
    BlockWriter(TDrawingStore& store, lgl_addr head) : store_(store), cursor_(store, head) {}

    void NextBlock() { Enter(cursor_.Write()); }

    void Text(const ShortString<255>& text, int /*length*/) { StoreTextChain(store_, cursor_.Address(), text); }

private:
    TDrawingStore& store_;
    BlockCursor cursor_;
};

// The two of these lay a record out in blocks that lie in memory, as its chain would hold them, and read it back: the
// stored form of a record without a store. Only for a record that keeps all of itself in its own blocks, so neither
// takes a text; both raise DbError::CountOutOfRange past the blocks that they were given.
class ImageWriter : public BlockFieldWriter {
public:
    explicit ImageWriter(std::span<Block> blocks) : blocks_(blocks) {}

    void NextBlock() {
        if (taken_ == blocks_.size()) RaiseDbError(DbError::CountOutOfRange);
        Enter(blocks_[taken_++]);
    }

    void Text(const ShortString<255>&, int) { RaiseDbError(DbError::CountOutOfRange); }

private:
    std::span<Block> blocks_;
    std::size_t taken_ = 0;
};

class ImageReader : public BlockFieldReader {
public:
    explicit ImageReader(std::span<const Block> blocks) : blocks_(blocks) {}

    void NextBlock() {
        if (taken_ == blocks_.size()) RaiseDbError(DbError::CountOutOfRange);
        Enter(&blocks_[taken_++]);
    }

    void Text(ShortString<255>&, int) { RaiseDbError(DbError::CountOutOfRange); }

private:
    std::span<const Block> blocks_;
    std::size_t taken_ = 0;
};

// For the few fields that go one way only: `if constexpr (Reads<decltype(io)>)`.
template <class Io>
inline constexpr bool Reads = std::is_base_of_v<BlockFieldReader, std::remove_reference_t<Io>>;

}  // namespace zk
