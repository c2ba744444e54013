#include "platform/canvas/thin_line.h"

namespace zk {
namespace {

// A pixel of a short line, in steps from its first.
struct Steps {
    int along;
    int upward;
};

using LinePixels = std::array<Steps, ShortLines::Reach + 1>;
constexpr int Side = 2 * ShortLines::Reach + 1;

// Whatever the width of the image: the pixels that InkWholeLine inks of each line from the middle of a scratch picture,
// whose rows run from the top down, and after them the last pixel, which it leaves, to the end of the row.
const std::array<LinePixels, Side * Side>& PixelsOfShortLines() {
    static const auto table = [] {
        constexpr int Reach = ShortLines::Reach;
        std::array<LinePixels, Side * Side> pixels;
        for (int dy = -Reach; dy <= Reach; ++dy) {
            for (int dx = -Reach; dx <= Reach; ++dx) {
                std::array<Pixel, Side * Side> scratch{};
                InkWholeLine(&scratch[Reach * Side + Reach], -Side, dx, dy, 1);
                LinePixels& line = pixels[ShortLines::Entry(dx, dy)];
                line.fill({dx, dy});
                auto next = line.begin();
                for (int index = 0; index < Side * Side; ++index) {
                    if (scratch[index] != 0) *next++ = {index % Side - Reach, Reach - index / Side};
                }
            }
        }
        return pixels;
    }();
    return table;
}

}  // namespace

ShortLines::ShortLines(std::ptrdiff_t up) {
    const auto& pixels = PixelsOfShortLines();
    for (std::size_t entry = 0; entry < pixels.size(); ++entry) {
        std::ranges::transform(pixels[entry], offsets_[entry].begin(), [up](Steps steps) {
            return static_cast<std::int32_t>(steps.along + steps.upward * up);
        });
    }
}

}  // namespace zk
