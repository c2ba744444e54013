// Writes an enhanced metafile of thin and wide lines and single pixels, in hundredths of a millimetre with y up: the
// picture of a selection that goes to the clipboard.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "base/rgb.h"

namespace zk {

// A point of the metafile's own space: x to the right, y up from the top edge, so that y is 0 or less inside.
struct MetafilePoint {
    int x = 0;
    int y = 0;

    bool operator==(const MetafilePoint&) const = default;
};

// What was written, kept for those who paint the same picture in other formats.
struct MetafileMark {
    enum class Kind { Pixel, Line, Fill };
    Kind kind = Kind::Line;
    MetafilePoint from, to;  // a pixel lies at `from`
    Rgb colour;
    int width = 1;                                     // of the pen, in the units of the metafile
    std::vector<std::vector<MetafilePoint>> outlines;  // of a fill, which covers where an odd number of them do
};

class EmfWriter {
public:
    // The size is that of the frame, in hundredths of a millimetre.
    EmfWriter(int width, int height);

    // Lines that follow on from each other are one path: the pen moves only when a line starts elsewhere.
    void Line(MetafilePoint from, MetafilePoint to, Rgb colour, int width);
    void Pixel(MetafilePoint at, Rgb colour);
    // Without an edge of its own.
    void Fill(const std::vector<std::vector<MetafilePoint>>& outlines, Rgb colour);

    const std::vector<MetafileMark>& Marks() const { return marks_; }
    // The whole file. Nothing may be added afterwards.
    std::vector<std::byte> Finish();

private:
    void Record(std::uint32_t type, std::initializer_list<std::int32_t> fields);
    void RecordFields(std::uint32_t type, std::span<const std::int32_t> fields);
    void UsePen(Rgb colour, int width);

    int width_, height_;
    std::vector<std::int32_t> words_;
    int records_ = 0;
    std::vector<MetafileMark> marks_;
    std::optional<MetafilePoint> penAt_;
    std::optional<std::pair<Rgb, int>> pen_;
    int penHandle_ = 0;  // 1 or 2 once a pen is made; the other one is free
};

}  // namespace zk
