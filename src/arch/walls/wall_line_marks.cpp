#include "arch/walls/wall_line_marks.h"

#include "arch/linewalls/line_wall_chain.h"

namespace zk {

std::optional<WallKind> WallLineClass(const TEntityRec& line) {
    switch (line.tag) {
    case TwoLineWallTag:
    case TwoLineSideFaceTag: return WallKind::TwoLine;
    case ThreeLineWallTag: return WallKind::ThreeLine;
    case FourLineWallTag: return WallKind::FourLine;
    default: return std::nullopt;  // a tag is a byte of the file, and may be anything
    }
}

}  // namespace zk
