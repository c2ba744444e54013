// A run of walls drawn as plain lines: each segment's lines are added with their wall tags, its corner is joined with
// the segment before, a run that comes back to its start closes, and the run's free ends are joined or capped.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "arch/linewalls/wall_faces.h"
#include "kernel/records/address.h"
#include "kernel/records/style.h"

namespace zk {

using WallLineAddresses = std::array<std::optional<lgl_addr>, WallLineSlots>;

// The base tag that each line of a wall of this kind carries; the face in the side style of a two-line wall has its
// own.
inline constexpr std::uint8_t TwoLineSideFaceTag = 100;
StyleTag WallLineTag(WallKind kind);

// The wall kind that a line's tag names, if any.
std::optional<WallKind> WallKindOfLine(std::uint8_t tag);

// The style of each line of a segment, from the current style and the drawing's wall settings.
std::array<TEntityStyleRec, WallLineSlots> MakeWallLineStyles(const WallVars& walls, const TEntityStyleRec& current);

class LineWallChain {
public:
    enum class Result { Added, Closed, Refused };

    // The layout is that of the run's first segment: its side and face order hold for the whole run.
    explicit LineWallChain(const WallFaceLayout& layout) : layout_(layout) {}

    Result BuildLineWallSegment(Point from, Point to);

    // Treats the end of the latest segment as `WallEnds` says, when the run is ended by the user.
    void FinishLineWallChain();

    // After segments were undone, the run goes on from the last of the first `count` (at least one), whose lines the
    // next corner joins.
    void KeepSegments(std::size_t count);

    bool HasSegment() const { return latest_[0].has_value(); }
    Point Start() const { return start_; }

private:
    void TreatWallEnd(const WallLineAddresses& lines, bool atStart);
    bool JoinWallEnd(const WallLineAddresses& lines, bool atStart);
    void CapWallEnd(const WallLineAddresses& lines, bool atStart);
    bool CloseOnto();
    void JoinCorners(const WallLineAddresses& before, const WallLineAddresses& after);

    WallFaceLayout layout_;
    WallLineAddresses first_, latest_;
    // Each segment's lines and end, in the order of the run.
    struct Placed {
        WallLineAddresses lines;
        Point to;
    };
    std::vector<Placed> placed_;
    Point start_, startCentre_, last_;
    bool startTreated_ = false;
};

}  // namespace zk
