// The pieces that an object's parameters are stored as, and the stream that they are stored in.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/scoped.h"
#include "kernel/store/block.h"

namespace zk {

using Bytes = std::vector<std::byte>;

// Whether two runs of bytes are alike, compared a word at a time: std::byte is no integer, so a plain compare of
// them goes byte by byte.
inline bool SameBytes(std::span<const std::byte> a, std::span<const std::byte> b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

class StreamWriter {
public:
    // Room for the parameters of most objects, which would otherwise move several times as they grow.
    StreamWriter() : bytes_(UsualRoom) {}

    // Copied into room that is there already: inserting a range would take the vector's general path, some sixty
    // instructions for the few bytes that most calls add.
    void Append(std::span<const std::byte> bytes) {
        if (bytes.size() > bytes_.size() - used_) MakeRoom(bytes.size());
        if (!bytes.empty()) std::memcpy(bytes_.data() + used_, bytes.data(), bytes.size());
        used_ += bytes.size();
    }
    void Write(const Storable auto& value) { Append(BytesOf(value)); }
    // A 32-bit length, then the bytes.
    void WriteBlock(std::span<const std::byte> bytes);

    Bytes Finish() {
        bytes_.resize(std::exchange(used_, 0));
        return std::move(bytes_);
    }

private:
    static constexpr std::size_t UsualRoom = 512;
    void MakeRoom(std::size_t more);

    Bytes bytes_;           // the first `used_` are written
    std::size_t used_ = 0;  // the rest is room
};

// Take and Read raise DbError::CountOutOfRange where the stream ends too soon.
class StreamReader {
public:
    explicit StreamReader(std::span<const std::byte> bytes) : rest_(bytes) {}

    std::size_t Remaining() const { return rest_.size(); }
    std::span<const std::byte> Take(std::size_t count);
    std::span<const std::byte> TakeUpTo(std::size_t count);

    template <Storable T>
    T Read() {
        T value;
        std::memcpy(static_cast<void*>(&value), Take(sizeof(T)).data(), sizeof(T));
        return value;
    }

    // As much of the next block as the stream holds; nothing at its end.
    std::span<const std::byte> TakeBlock();
    // This is what lets records grow: a short block leaves the rest of the area alone, and a long one is cut.
    void ReadBlock(std::span<std::byte> area);

private:
    std::span<const std::byte> rest_;
};

// Copies as much as both have room for.
void Overlay(std::span<std::byte> area, std::span<const std::byte> bytes);

class TStreamableObject {
public:
    virtual ~TStreamableObject() = default;

    virtual void SaveToStream(StreamWriter& stream) const = 0;
    virtual void LoadFromStream(StreamReader& stream) = 0;
};

// A packed record, stored as a block.
template <Storable Record>
struct TStreamableRecordObject final : TStreamableObject {
    void SaveToStream(StreamWriter& stream) const override { stream.WriteBlock(BytesOf(value)); }
    void LoadFromStream(StreamReader& stream) override { stream.ReadBlock(WritableBytesOf(value)); }

    Record value{};
};

struct TStoreString final : TStreamableObject {
    void SaveToStream(StreamWriter& stream) const override;
    void LoadFromStream(StreamReader& stream) override;

    std::string value;
};

// The streamables of one owner, in their stored order. Those that come after the end of a stream stay as they are.
// They are members of the owner, each added as one of its classes is made, so their number is the classes' and not the
// file's: they are kept within, since a drawing's open makes an owner for each of its objects.
class TStreamObjectList final : public TStreamableObject, Pinned {
public:
    static constexpr std::size_t MostItems = 8;

    // A class that would add more is refused as it is made.
    void AddStreamObject(TStreamableObject& item) {
        if (count_ == items_.size()) throw std::length_error("An object keeps at most eight streamed parts.");
        items_[count_++] = &item;
    }

    void SaveToStream(StreamWriter& stream) const override;
    void LoadFromStream(StreamReader& stream) override;

private:
    std::span<TStreamableObject* const> Items() const { return std::span(items_).first(count_); }

    std::array<TStreamableObject*, MostItems> items_{};
    std::size_t count_ = 0;
};

Bytes Serialize(const TStreamableObject& streamable);

}  // namespace zk
