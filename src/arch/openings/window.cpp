/*
 * Hands a window's style and frame to the window generator, along with the kept room for its
 * pieces.
 */
#include "arch/openings/window.h"

#include "arch/openings/generators/window_generator.h"
#include "arch/openings/piece_entities.h"

namespace zk {

Pieces WindowKind::Generate(const Style& style, const OpeningFrame& frame) {
    return GenerateWindow(style, frame, PiecesRoom());
}

Point WindowKind::SizeAround(const Style& style, Point sash) { return WindowSizeAround(style, sash); }

}  // namespace zk
