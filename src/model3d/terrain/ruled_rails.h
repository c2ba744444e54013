// The rails of a ruled surface as lists of points, and the settings that say how they are cut and joined.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/terrain/ruled_surface.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"

namespace zk {

// Where the point of a point rail lies in height.
enum class PointZMode : std::uint8_t { Base = 1, FirstHeight = 2, SecondHeight = 3, Top = 4, Typed = 6 };

#pragma pack(push, 1)
struct TRuledSurfSettings {
    double divSize = 0;           // the distance between the points of a rail
    bool evenTracking = true;     // the triangles are shared evenly, instead of walking by the shorter diagonal
    double arcAngleStep = 0;      // kept, and not used
    std::uint8_t cleared = 0;     // kept at 0
    std::uint8_t pointZMode = 0;  // a PointZMode; any other value keeps the height that was clicked
    std::array<std::uint8_t, 3> unused{};
};
#pragma pack(pop)
static_assert(sizeof(TRuledSurfSettings) == 22);

TRuledSurfSettings ReadRuledSurfSettings(Drawing& drawing);
void StoreRuledSurfSettings(Drawing& drawing, const TRuledSurfSettings& settings);

// A polyline with its closed flag, or a 3D curve that is closed.
bool IsClosedRail(const TEntityRec& rail);

// A 3D curve sampled and evened out to the division size, or a polyline with its arcs divided by it. A closed
// polyline ends with its first point again. Without a division size, curves keep their own chords.
RailPoints RailToPoints(const TEntityRec& rail, double divisionSize);

// Two polylines of the same build, joined segment by segment; nothing when they differ.
std::optional<std::vector<RuledTriangle>> JoinStructuredPolylines(const TEntityRec& first, const TEntityRec& second,
                                                                  double divisionSize, bool evenTracking);

}  // namespace zk
