// Where the lines of a wall lie beside its reference line.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>
#include <type_traits>

#include "geometry/shapes.h"

namespace zk {

// What lies on the reference line. A value k above 0 is the style's line k + 1.
enum class WallJustification : std::int8_t { FirstLine = -2, Centre, LastLine, SecondLine, ThirdLine };

// The two faces, which are the style's first and last line, and then its inner lines. All run one way. Kept in place,
// since a build works out the lines of every edge and its neighbours many times over; the room of a line is set only
// when the line is added, as a wall has as many lines as its style and no one reads beyond them.
class WallLines {
public:
    static constexpr std::size_t MostLines = 4;  // as a wall style has

    WallLines() = default;
    WallLines(std::initializer_list<Segment> lines) {
        for (const Segment& line : lines) push_back(line);
    }

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    Segment* data() { return std::launder(reinterpret_cast<Segment*>(room_)); }
    const Segment* data() const { return std::launder(reinterpret_cast<const Segment*>(room_)); }
    Segment* begin() { return data(); }
    Segment* end() { return data() + count_; }
    const Segment* begin() const { return data(); }
    const Segment* end() const { return data() + count_; }
    Segment& operator[](std::size_t position) { return data()[position]; }
    const Segment& operator[](std::size_t position) const { return data()[position]; }

    Segment& emplace_back(const Segment& line) {
        if (count_ == MostLines) throw std::length_error("A wall has more lines than a style can give it.");
        return *std::construct_at(reinterpret_cast<Segment*>(room_) + count_++, line);
    }
    void push_back(const Segment& line) { emplace_back(line); }

    friend bool operator==(const WallLines& a, const WallLines& b) { return std::ranges::equal(a, b); }

private:
    static_assert(std::is_trivially_copyable_v<Segment>);  // so that a copy of the room copies the lines in it
    alignas(Segment) std::byte room_[MostLines * sizeof(Segment)];
    std::size_t count_ = 0;
};
inline constexpr std::size_t FirstFace = 0, SecondFace = 1, FirstInnerLine = 2, SecondInnerLine = 3;

// The style's line, from 0, at a position in WallLines.
constexpr std::size_t StyleLineAt(std::size_t position, std::size_t count) {
    return position == FirstFace ? 0 : position == SecondFace ? count - 1 : position - 1;
}

// `depths` has each line's distance from the first. The wall runs from its first line to the right, unless flipped.
WallLines OffsetWallLines(const Segment& along, std::span<const double> depths, WallJustification justification,
                          bool flip);

}  // namespace zk
