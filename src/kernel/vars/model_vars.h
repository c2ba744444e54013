// The settings of the 3D modelling and editing commands.
#pragma once

#include <numbers>

#include "geometry/point.h"
#include "kernel/records/solid_parts.h"

namespace zk {

// `z.base`, one of the two preset heights, or `z.height`.
enum class HeightChoice { Base, First, Second, Top };

enum class Line3dHeights { Base, First, Second, Top, BaseToTop, Typed };
enum class ArcHeight { Base = 1, Top };
enum class MarkerHeight { Base, Top, Typed };
enum class PolyMode { Polygons = 1, Slabs };
enum class SlabMode { FromBase = 1, FromTop, BaseToTop };
enum class BlockHeightMode { FromBase, FromTop, BaseToTop };
enum class VerticalSpan { BaseToTop, FirstToSecond };
enum class SlabAlignment { Left = 1, Centre, Right };

struct ModelVars {
    double firstHeight = 1280;
    double secondHeight = 2560;
    double heightStep = 3840;
    HeightChoice pointHeight = HeightChoice::Base;  // of the points of meshes and curves
    Line3dHeights lineHeights = Line3dHeights::Base;
    ArcHeight arcHeight = ArcHeight::Base;
    MarkerHeight markerHeight = MarkerHeight::Base;
    bool chainPieces = true;  // lines and vertical polygons continue from the last point
    double pointFuzz = 1e-5;  // picked points that are closer count as one

    int divisions = DefaultDivisions;        // of a full circle
    int secondDivisions = DefaultDivisions;  // across the first: a dome's latitude, a torus's tube
    int minDivisions = 4;
    int arcMethod = 0;
    bool arcCounterClockwise = true;
    bool closeArcs = true;

    bool operator==(const ModelVars&) const = default;
};

// Polygons, slabs and blocks.
struct SlabVars {
    PolyMode family = PolyMode::Polygons;  // what the shared commands build
    HeightChoice polygonHeight = HeightChoice::Base;
    bool flipNormal = false;
    SlabMode mode = SlabMode::BaseToTop;
    double thickness = 384;
    bool alongNormal = false;  // an inclined slab is extruded square to its face, not straight up
    VerticalSpan verticalSpan = VerticalSpan::BaseToTop;
    SlabAlignment alignment = SlabAlignment::Centre;  // of a vertical slab to its base line
    int inclineMethod = 0;
    BlockHeightMode blockHeight = BlockHeightMode::FromBase;
    bool blockByThreePoints = false;

    bool operator==(const SlabVars&) const = default;
};

struct SolidVars {
    double cylinderRadius = 384;  // of horizontal cylinders, like the angles
    double cylinderStart = 0;
    double cylinderEnd = 2 * std::numbers::pi;
    bool vertical = true;                      // the top of a cone or block stands straight above its base
    double domeStart = -std::numbers::pi / 2;  // latitudes
    double domeEnd = std::numbers::pi / 2;
    double tubeRadius = 384;  // of a torus
    double tubeStart = 0;
    double tubeEnd = 2 * std::numbers::pi;

    bool operator==(const SolidVars&) const = default;
};

struct SurfaceVars {
    int meshDivisions = 12;
    int secondMeshDivisions = 12;
    ContourEnds curveType = ContourEnds::Natural;
    int curveDivisions = 10;  // of one span
    double curveFactor = 0.5;
    bool flattenCurves = false;
    RevProfile profile = RevProfile::Closed;
    double revolveStart = 0;
    double revolveEnd = 2 * std::numbers::pi;

    bool operator==(const SurfaceVars&) const = default;
};

struct Edit3dVars {
    bool moveCopies = false;
    bool mirrorCopies = false;
    bool rotateCopies = false;
    bool enlargeCopies = false;
    bool stretchCopies = false;
    Point enlargeFactors{1, 1, 1};
    Point rotateAngles;  // about x, y and z
    int rotateAxis = 2;  // 0 is x

    bool operator==(const Edit3dVars&) const = default;
};

}  // namespace zk
