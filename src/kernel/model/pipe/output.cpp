#include "kernel/model/pipe/output.h"

#include <array>
#include <vector>

namespace zk {

// Places the strokes in the entity's coordinates and hands them on as one run, as a character's strokes with their
// repeats have always gone.
void PipeSink::AddGlyph(DrawPipe& pipe, std::span<const Segment> strokes, std::span<const Matrix> placements,
                        const Matrix& xform, const PenStyle& pen, DrawMode mode, Drawing& drawing) {
    constexpr std::size_t SegmentsOnStack = 64;  // a character of a plain font, with a few repeats
    std::array<Segment, SegmentsOnStack> room;
    std::vector<Segment> more;
    const std::size_t count = strokes.size() * placements.size();
    if (count > room.size()) more.resize(count);
    const std::span<Segment> placed = count > room.size() ? std::span(more) : std::span(room).first(count);
    std::size_t next = 0;
    for (const Matrix& placement : placements) {
        for (const Segment& stroke : strokes) {
            placed[next++] = {xform_pnt(stroke.from, placement), xform_pnt(stroke.to, placement)};
        }
    }
    AddSegments(pipe, placed, xform, pen, mode, drawing);
}

}  // namespace zk
