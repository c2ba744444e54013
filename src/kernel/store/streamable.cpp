/*
 * Turns objects into bytes and back. Records and strings are each written as a 32-bit length and
 * their bytes, end to end with no tag or count, so loading must visit them in the order of saving.
 * The reader hands out views of the caller's bytes, which must outlive them, and moves past what
 * it gave.
 */
#include "kernel/store/streamable.h"

#include <algorithm>
#include <cstdint>

#include "kernel/store/db_error.h"

namespace zk {

// Doubles the room, as the vector would grow by itself.
void StreamWriter::MakeRoom(std::size_t more) { bytes_.resize(std::max(2 * bytes_.size(), used_ + more)); }

void StreamWriter::WriteBlock(std::span<const std::byte> bytes) {
    Write(static_cast<std::int32_t>(bytes.size()));
    Append(bytes);
}

std::span<const std::byte> StreamReader::Take(std::size_t count) {
    if (count > Remaining()) RaiseDbError(DbError::CountOutOfRange);
    return TakeUpTo(count);
}

std::span<const std::byte> StreamReader::TakeUpTo(std::size_t count) {
    const auto taken = rest_.first(std::min(count, Remaining()));
    rest_ = rest_.subspan(taken.size());
    return taken;
}

std::span<const std::byte> StreamReader::TakeBlock() {
    // A tail of one to three bytes cannot hold a length and stays unread.
    if (Remaining() < sizeof(std::int32_t)) return {};
    const auto length = Read<std::int32_t>();
    if (length < 0) RaiseDbError(DbError::CountOutOfRange);
    // A length of 10 with 6 bytes left gives those 6.
    return TakeUpTo(length);
}

void StreamReader::ReadBlock(std::span<std::byte> area) { Overlay(area, TakeBlock()); }

void Overlay(std::span<std::byte> area, std::span<const std::byte> bytes) {
    std::copy_n(bytes.begin(), std::min(area.size(), bytes.size()), area.begin());
}

void TStoreString::SaveToStream(StreamWriter& stream) const { stream.WriteBlock(std::as_bytes(std::span(value))); }

void TStoreString::LoadFromStream(StreamReader& stream) {
    // Unlike a record's block, a text cut short raises, and before the old value is touched.
    const auto text = stream.Take(stream.Read<std::uint32_t>());
    value.assign(reinterpret_cast<const char*>(text.data()), text.size());
}

void TStreamObjectList::SaveToStream(StreamWriter& stream) const {
    for (const TStreamableObject* item : Items()) item->SaveToStream(stream);
}

void TStreamObjectList::LoadFromStream(StreamReader& stream) {
    for (TStreamableObject* item : Items()) {
        // Asked anew for each item, since the one before may have used up the stream.
        if (stream.Remaining() > 0) item->LoadFromStream(stream);
    }
}

Bytes Serialize(const TStreamableObject& streamable) {
    StreamWriter stream;
    streamable.SaveToStream(stream);
    return stream.Finish();
}

}  // namespace zk
