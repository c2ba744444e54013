// The points that every object entity carries.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "geometry/matrix.h"
#include "kernel/store/streamable.h"
#include "kernel/vars/object_defaults.h"

namespace zk {

#pragma pack(push, 1)
// How a wall ends at one of its points.
struct TWallPointDataObject {
    bool join = true;
    bool cap = false;
    WallJoinMode mode = WallJoinMode::Mitre;
    std::array<std::byte, 5> reserved{};
    double bulge = 0;  // of the segment that leaves the point

    bool operator==(const TWallPointDataObject&) const = default;
};
#pragma pack(pop)

static_assert(sizeof(TWallPointDataObject) == 16);

// The mode's place in a menu, from 0.
int GetWallPointCode(WallJoinMode mode);
WallJoinMode SetWallPointCode(int place);

// The three values in one byte, as the edges of a wall keep them.
inline constexpr std::uint8_t WallPointJoinBit = 2;
inline constexpr std::uint8_t WallPointCapBit = 4;
constexpr std::uint8_t WallPointFlags(const TWallPointDataObject& data) {
    return static_cast<std::uint8_t>(data.mode) | (data.join ? WallPointJoinBit : 0) | (data.cap ? WallPointCapBit : 0);
}
inline constexpr std::uint8_t DefaultWallPointFlags = WallPointFlags({});

// What new points carry.
enum class PointData { None, Wall };

// The bytes of a point's data as they are stored: as many as a wall's within, so that reading an object's points takes
// no room of the heap for each, and any more beside.
class StoredPointData {
public:
    StoredPointData() = default;
    explicit StoredPointData(std::span<const std::byte> bytes) { Assign(bytes); }

    void Assign(std::span<const std::byte> bytes);
    std::span<const std::byte> View() const {
        return size_ <= Within ? std::span(within_).first(size_) : std::span<const std::byte>(beside_);
    }
    operator std::span<const std::byte>() const { return View(); }

private:
    static constexpr std::size_t Within = sizeof(TWallPointDataObject);
    std::uint32_t size_ = 0;
    std::array<std::byte, Within> within_{};
    std::vector<std::byte> beside_;  // only for more than fit within
};

// Indexes count from 0. Reading at one that does not exist throws.
class TZDRKPointList final : public TStreamableObject {
public:
    struct Item {
        Point point;
        StoredPointData data;  // as stored, so that data of a kind unknown here is not lost
    };

    explicit TZDRKPointList(PointData data = PointData::None) : pointData_(data) {}

    int Count() const { return static_cast<int>(items_.size()); }
    const Item& GetItem(int index) const { return items_.at(index); }
    Point GetPoint(int index) const { return GetItem(index).point; }
    std::vector<Point> ToVector() const;
    // Tells the user when there is no such point.
    void SetPoint(int index, Point point);

    TWallPointDataObject GetPointData(int index) const;
    void SetPointData(int index, const TWallPointDataObject& data);

    // Returns the new point's index.
    int Add(Point point);
    void Insert(int index, Point point);
    void InsertCopy(int index, Item item);
    void Delete(int index);
    void Clear() { items_.clear(); }

    bool IsClosed() const { return closable_ && closed_; }
    bool IsClosable() const { return closable_; }
    void SetClosed(bool closed) { closed_ = closed; }
    // A list that cannot be closed is opened.
    void SetClosable(bool closable);

    void Transform(const Matrix& matrix);
    void SetPointListZ(double z);
    void Reverse();

    enum class Compare { InPlan, In3d };
    // Of a run of equal points, the last stays.
    void RemoveDuplicates(Compare compare);

    void SaveToStream(StreamWriter& stream) const override;
    void LoadFromStream(StreamReader& stream) override;

private:
    std::vector<Item> items_;
    PointData pointData_;
    bool closed_ = true;
    bool closable_ = true;
};

}  // namespace zk
