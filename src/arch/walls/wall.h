// The wall object: points on a reference line, a style that gives it two to four lines, and a height.
#pragma once

#include <optional>
#include <span>
#include <typeinfo>
#include <vector>

#include "arch/objects/arch_object.h"
#include "arch/styles/wall_style.h"
#include "arch/walls/wall_follow.h"
#include "arch/walls/wall_lines.h"

namespace zk {

#pragma pack(push, 1)
struct WallRecord {
    std::uint8_t side = 0;  // the drawing tool's own note; it turns over with `flip` in a mirror
    std::uint8_t flip = 0;
    WallJustification justification = WallJustification::LastLine;
    double height = 0;  // above the first point
};
#pragma pack(pop)

static_assert(sizeof(WallRecord) == 11);

enum class SnapVertex : bool { No, Yes };
enum class EdgeSearch { Near, Anywhere };

class TZKWalls final : public TZKArch {
public:
    // With the drawing's current wall style.
    explicit TZKWalls(const ObjectOrigin& origin);

    WallRecord& Record() { return record_.value; }
    const WallRecord& Record() const { return record_.value; }
    double Height() const { return Record().height; }
    void ToggleFlip() { Record().flip = !Record().flip; }

    TWallStyleObj& WallStyle();
    // The stored one, as far as the style has lines for it.
    WallJustification Justification();
    WallJustification JustificationIn(const TWallStyleObj& style) const;
    WallLines ComputeLines(const Segment& along);

    // Both return the new point's index. AddPoint does not snap, and joins and caps as the drawing's toggles say.
    int AddVertex(Point point, const TWallPointDataObject& data, SnapVertex snap = SnapVertex::No);
    int AddPoint(Point point) override;

    // The number of the nearest segment beside which the point lies. Near is within the width and the pick distance;
    // Anywhere also takes points before the start and beyond the end.
    std::optional<int> NearestEdge(Point point, EdgeSearch search = EdgeSearch::Near);
    // The same among the edges that BuildEdgesFromPoints gives it now.
    std::optional<int> NearestEdge(Point point, EdgeSearch search, std::span<const EdgeShape> edges);
    // The same, with the pick distance given: WallPickDistance reads the view, which only the thread of the walk may.
    std::optional<int> NearestEdge(Point point, EdgeSearch search, std::span<const EdgeShape> edges,
                                   double pickDistance);

    // Its build on a thread beside the walk, which gives it what it worked out for it (walls_ahead.h).
    void BuildAlongside() { BuildGeometry(); }
    bool AwaitBuildApart(const TEntityRec& owner) override;

    void Changed(const TEntityRec& ent) override;
    void JoinNetwork() override { RebuildEdges(); }
    void EdgesMoved() override;
    void Transform(const Matrix& matrix) override;
    void FillContextMenu(TZDRKMenuList& items) override;

protected:
    bool FollowsMoves() const override { return true; }
    bool FollowRetired() override;
    bool JoinsLater() override;

private:
    void RebuildEdges();
    void BuildGeometry() override;

    TStreamableRecordObject<WallRecord> record_;
    std::optional<WallSurroundings> builtAmong_;  // since the generated entities were last built or moved
};

// The class is final, so its type alone tells, without the search of a cast: the network asks this of every pair of
// objects that might join.
inline TZKWalls* AsWall(TZKEntityObj* object) {
    return object && typeid(*object) == typeid(TZKWalls) ? static_cast<TZKWalls*>(object) : nullptr;
}
inline TZKWalls* WallOf(const TEntityRec& ent) { return AsWall(ObjectOf(ent)); }

// The drawing's pick aperture in drawing units.
double WallPickDistance(Drawing& drawing);

// Every wall with a line within `reach` of the segment, and perhaps some more, in the order of their addresses.
// Those inside symbols are among them: compare GroupStamp, or ask CanJoin.
std::vector<TZKWalls*> WallsNear(Drawing& drawing, const Segment& place, double reach = 0);

// A point on or near a wall of the current layer goes to its reference line, along the line from `last`.
Point SnapWallPoint(Drawing& drawing, Point point, Point last);

// The lines of a wall's first segment; none for any other entity.
WallLines WallFaceLines(const TEntityRec& ent);

}  // namespace zk
