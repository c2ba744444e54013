/*
 * Keeps an object's points in order, each with a record of raw bytes beside it, and carries them
 * to and from a stream. The bytes are decoded as wall data only on request, so a point that is
 * loaded and saved again keeps bytes that mean nothing here. Two flags tell whether the outline is
 * closed, and the closed one counts only while the closable one is set. Saving and loading must go
 * through the same blocks in the same order.
 */
#include "kernel/model/objects/point_list.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "geometry/plan/distance.h"
#include "kernel/store/db_error.h"
#include "platform/boxes.h"

namespace zk {
namespace {

constexpr double SamePointTolerance = 1e-6;
// Each point takes at least its two 4-byte lengths, so 80 remaining bytes can hold no more than 10
// points.
constexpr std::size_t LeastStoredPointSize = 2 * sizeof(std::int32_t);  // two empty blocks

// Stored as its raw bytes, so the order and width of the fields are part of the file format.
struct StoredClosure {
    std::uint8_t closed;
    std::uint8_t closable;
    std::uint8_t reserved = 0;
};

StoredPointData Encoded(const TWallPointDataObject& data) { return StoredPointData(BytesOf(data)); }

}  // namespace

// View chooses the buffer by size_ alone: 16 bytes stay within, 17 go beside, and what an earlier
// call left in the other buffer is not seen.
void StoredPointData::Assign(std::span<const std::byte> bytes) {
    size_ = static_cast<std::uint32_t>(bytes.size());
    if (bytes.size() <= Within) {
        // std::byte is no integer, so a copy of them goes byte by byte; every point of a wall comes here as it loads.
        if (!bytes.empty()) std::memcpy(within_.data(), bytes.data(), bytes.size());
        beside_.clear();
    } else {
        beside_.assign(bytes.begin(), bytes.end());
    }
}

int GetWallPointCode(WallJoinMode mode) { return mode == WallJoinMode::Mitre ? 0 : mode == WallJoinMode::Butt ? 1 : 2; }

// Any place but 0 and 1 gives Unjoined, a negative one too.
WallJoinMode SetWallPointCode(int place) {
    return place == 0 ? WallJoinMode::Mitre : place == 1 ? WallJoinMode::Butt : WallJoinMode::Unjoined;
}

std::vector<Point> TZDRKPointList::ToVector() const {
    std::vector<Point> points(items_.size());
    std::ranges::transform(items_, points.begin(), &Item::point);
    return points;
}

void TZDRKPointList::SetPoint(int index, Point point) {
    if (index < 0 || index >= Count()) return ShowMsgText("Exception : Point object missing");
    items_[index].point = point;
}

TWallPointDataObject TZDRKPointList::GetPointData(int index) const {
    TWallPointDataObject data;
    const auto bytes = WritableBytesOf(data);
    Overlay(bytes, GetItem(index).data);
    // A file may hold any byte where the two switches are.
    for (std::byte& flag : bytes.first<2>()) flag = std::byte{flag != std::byte{0}};
    return data;
}

void TZDRKPointList::SetPointData(int index, const TWallPointDataObject& data) {
    items_.at(index).data = Encoded(data);
}

int TZDRKPointList::Add(Point point) {
    Insert(Count(), point);
    return Count() - 1;
}

void TZDRKPointList::Insert(int index, Point point) {
    InsertCopy(index, {point, pointData_ == PointData::Wall ? Encoded({}) : StoredPointData()});
}

void TZDRKPointList::InsertCopy(int index, Item item) {
    // An index equal to Count() appends; beyond that the iterator arithmetic below would be
    // undefined.
    if (index < 0 || index > Count()) throw std::out_of_range("A point cannot be inserted there.");
    items_.insert(items_.begin() + index, std::move(item));
}

void TZDRKPointList::Delete(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("There is no such point to delete.");
    items_.erase(items_.begin() + index);
}

void TZDRKPointList::SetClosable(bool closable) {
    closable_ = closable;
    // The flag is cleared, not just masked, so making the list closable again does not close it
    // again.
    closed_ = closed_ && closable;
}

void TZDRKPointList::Transform(const Matrix& matrix) {
    for (Item& item : items_) item.point = xform_pnt(item.point, matrix);
}

void TZDRKPointList::SetPointListZ(double z) {
    for (Item& item : items_) item.point.z = z;
}

void TZDRKPointList::Reverse() { std::ranges::reverse(items_); }

void TZDRKPointList::RemoveDuplicates(Compare compare) {
    const auto same = compare == Compare::In3d ? samepnt3 : samepnt2;
    // Walking backwards makes the last of a run the one that unique keeps: A, A', B leaves A' and
    // B at the back, and the one slot before them is erased.
    const auto kept = std::unique(items_.rbegin(), items_.rend(), [&](const Item& a, const Item& b) {
        return same(a.point, b.point, SamePointTolerance);
    });
    items_.erase(items_.begin(), kept.base());
}

void TZDRKPointList::SaveToStream(StreamWriter& stream) const {
    stream.WriteBlock(BytesOf(StoredClosure{closed_, closable_}));
    stream.Write<std::int32_t>(Count());
    for (const Item& item : items_) {
        stream.WriteBlock(BytesOf(item.point));
        stream.WriteBlock(item.data);
    }
}

void TZDRKPointList::LoadFromStream(StreamReader& stream) {
    StoredClosure closure{closed_, closable_};
    stream.ReadBlock(WritableBytesOf(closure));
    const auto count = stream.Read<std::uint32_t>();
    // Checked before the allocation, so a damaged count cannot ask for huge room; a negative one
    // reads as a large unsigned number and fails too.
    if (count > stream.Remaining() / LeastStoredPointSize) RaiseDbError(DbError::CountOutOfRange);

    std::vector<Item> items(count);
    for (Item& item : items) {
        Overlay(WritableBytesOf(item.point), stream.Take(stream.Read<std::uint32_t>()));
        const auto data = stream.Take(stream.Read<std::uint32_t>());
        item.data.Assign(data);
    }
    // The list changes only from here on, so an exception while reading leaves its points and
    // flags as they were.
    items_ = std::move(items);
    closed_ = closure.closed != 0;
    closable_ = closure.closable != 0;
}

}  // namespace zk
