// Points and boxes of a view, without the z that a picture has no use for.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "base/settings/preferences.h"
#include "display/list/growing_row.h"
#include "geometry/box.h"

namespace zk {

template <class Real>
struct Vertex {
    Real x;
    Real y;

    constexpr operator Point() const { return {x, y}; }
};

// Its edges belong to it. The default is empty.
struct PlanBox {
    static constexpr double Far = std::numeric_limits<double>::infinity();

    double left = Far;
    double bottom = Far;
    double right = -Far;
    double top = -Far;

    static constexpr PlanBox Of(const Box& box) { return {box.min.x, box.min.y, box.max.x, box.max.y}; }
    static constexpr PlanBox At(Point p) { return {p.x, p.y, p.x, p.y}; }
    constexpr Box ToBox() const { return {{left, bottom}, {right, top}}; }
    constexpr bool operator==(const PlanBox&) const = default;

    constexpr bool IsEmpty() const { return left > right; }
    constexpr double Width() const { return right - left; }
    constexpr double Height() const { return top - bottom; }

    constexpr void Grow(const PlanBox& other) {
        *this = {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
                 std::max(top, other.top)};
    }
    [[nodiscard]] constexpr PlanBox Inflated(double by) const { return {left - by, bottom - by, right + by, top + by}; }

    constexpr bool Contains(const PlanBox& other) const {
        return left <= other.left && other.right <= right && bottom <= other.bottom && other.top <= top;
    }
    constexpr bool Overlaps(const PlanBox& other) const {
        return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
    }
};

// What a row holds of the heap once it has taken so many more, as a row that grows by doubling would hold at most.
template <class Row>
std::size_t RowBytes(const Row& row, std::size_t more) {
    const std::size_t needed = row.size() + more;
    return (needed <= row.capacity() ? row.capacity() : std::max(needed, 2 * row.capacity())) *
           sizeof(typename Row::value_type);
}

// Vertices in one of the two precisions.
class VertexStore {
public:
    explicit VertexStore(DisplayListPrecision precision = DisplayListPrecision::Double) : precision_(precision) {}

    DisplayListPrecision Precision() const { return precision_; }
    std::uint32_t Count() const { return static_cast<std::uint32_t>(singles_.size() + doubles_.size()); }
    std::size_t MemSize() const { return std::span(singles_).size_bytes() + std::span(doubles_).size_bytes(); }
    // In vertices of either precision.
    std::size_t Capacity() const { return singles_.capacity() + doubles_.capacity(); }
    // What its rows hold of the heap, and would hold once they had taken so many more vertices.
    std::size_t HeldBytes(std::size_t more = 0) const {
        return IsSingle() ? RowBytes(singles_, more) + RowBytes(doubles_, 0)
                          : RowBytes(singles_, 0) + RowBytes(doubles_, more);
    }

    Point operator[](std::uint32_t index) const { return IsSingle() ? Point(singles_[index]) : Point(doubles_[index]); }

    // Calls visit with a span of either kind of vertex.
    void Visit(std::uint32_t first, std::uint32_t count, const auto& visit) const {
        if (IsSingle()) return visit(std::span(singles_).subspan(first, count));
        visit(std::span(doubles_).subspan(first, count));
    }

    // Inline, since every stroke that is recorded adds one or two, and a call would cost as much as the adding.
    [[gnu::always_inline]] void Add(const Point& p) {
        if (IsSingle()) return singles_.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
        doubles_.push_back({p.x, p.y});
    }

    // A point as the store would keep it.
    Vertex<double> Kept(Point p) const {
        if (!IsSingle()) return {p.x, p.y};
        return {ToSingle(p.x), ToSingle(p.y)};
    }

    // Another store's vertices, in this one's precision.
    void Append(const VertexStore& other) {
        if (other.precision_ == precision_) {
            singles_.append(other.singles_.begin(), other.singles_.end());
            doubles_.append(other.doubles_.begin(), other.doubles_.end());
            return;
        }
        other.Visit(0, other.Count(), [this](const auto all) {
            for (const Point p : all) Add(p);
        });
    }

    // Moves so many vertices to an index no higher, over those there; the rest stay as they are.
    void MoveDown(std::uint32_t from, std::uint32_t count, std::uint32_t to) {
        const auto down = [&](auto& row) {
            const auto first = row.begin() + from;
            std::copy(first, first + count, row.begin() + to);
        };
        IsSingle() ? down(singles_) : down(doubles_);
    }
    // Lets go of all but the first so many, keeping the room.
    void KeepFirst(std::uint32_t count) { IsSingle() ? singles_.resize(count) : doubles_.resize(count); }

    void Clear() {
        singles_.clear();
        doubles_.clear();
    }
    // Gives its rows' heap back too.
    void Release() {
        singles_ = {};
        doubles_ = {};
    }

private:
    bool IsSingle() const { return precision_ == DisplayListPrecision::Single; }

    // The compiler's vectorizer, given both coordinates, drops a narrowing that is widened again at once; a volatile
    // narrowing it cannot drop.
    static double ToSingle(double value) {
        const volatile float kept = static_cast<float>(value);
        return kept;
    }

    DisplayListPrecision precision_;
    GrowingRow<Vertex<float>> singles_;
    GrowingRow<Vertex<double>> doubles_;
};

}  // namespace zk
