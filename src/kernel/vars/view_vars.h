// The current view, the views that the drawing remembers, and the settings of the 3D view commands.
#pragma once

#include <array>
#include <numbers>
#include <string>

#include "geometry/point.h"
#include "kernel/records/address.h"
#include "kernel/records/projection.h"

namespace zk {

struct CurrentViewVars {
    ProjectionKind projection = ProjectionKind::Plan;
    double originX = 0;  // the point at the window's lower left corner
    double originY = 0;
    double zoom = 0.0625;  // pixels per drawing unit
    int scaleIndex = 0;    // the entry of the scale list that `zoom` came from; 0 is a free zoom
    double panStep = 0.2;  // the part of the window that one key pans
    bool clipOn = false;
    bool clipIgnoresZ = false;
    Point clipMin;
    Point clipMax;
    Point centre;  // side views turn about it

    bool operator==(const CurrentViewVars&) const = default;
};

// A plan view kept under a number.
struct QuickView {
    double originX = 0;
    double originY = 0;
    int scaleIndex = 0;  // below 1 the slot is empty
    std::string name;
    int layerPosition = -1;  // where the current layer stood in the layer chain; -1 is none

    bool operator==(const QuickView&) const = default;
};

inline constexpr int QuickViewCount = 10;
inline constexpr int QuickViewNameLength = 11;

// Plan, parallel, oblique and perspective each remember where the user left them.
inline constexpr int ProjectionSlotCount = 4;

struct SavedViewVars {
    std::array<QuickView, QuickViewCount> quick;
    ChainEnds saved;
    ChainEnds multiViews;  // what the multi-view windows show
    std::array<lgl_addr, ProjectionSlotCount> ofProjection{};
    std::array<bool, ProjectionSlotCount> notSetUp{false, true, true, true};
    lgl_addr perspectiveSetup;  // the view that the perspective command works in
    bool restoreLayers = true;  // going to a view switches its layers on and all others off
    bool linkDetails = false;   // details follow the view that they were made from

    bool operator==(const SavedViewVars&) const = default;
};

struct PerspectiveVars {
    Point eye{0, -7680, 2048};
    Point target{0, 0, 2048};
    double eyeHeight = 2048;
    double targetHeight = 2048;
    double coneAngle = std::numbers::pi / 3;  // the field of view
    double distance = 384;                    // from the eye to the picture plane
    double scale = 1;
    bool byConeAngle = true;   // a new perspective is framed by `coneAngle`, not by the distance of the eye
    bool keysPan = false;      // the scroll keys pan the picture and do not walk
    bool keepTarget = true;    // the target stays while the eye walks
    bool orbitTarget = false;  // with `keepTarget`, sideways steps circle it

    bool operator==(const PerspectiveVars&) const = default;
};

// The steps of a walk through a perspective.
struct WalkVars {
    double step = 1536;
    double turnAngle = std::numbers::pi / 12;
    double shift = 384;  // up, down or sideways
    double tiltAngle = std::numbers::pi / 36;
    double dragScale = 32;  // drawing units for each pixel of a mouse drag

    bool operator==(const WalkVars&) const = default;
};

enum class ObliqueType { Plan, Elevation };

struct ObliqueVars {
    ObliqueType type = ObliqueType::Plan;
    double angle = std::numbers::pi / 4;  // the turn of the plan, or the direction of the depth axis
    double ratio = 1;                     // the shortening of the depth axis

    bool operator==(const ObliqueVars&) const = default;
};

// The globe with which a parallel view is chosen, in fractions of the window.
struct ViewMarkerVars {
    double x = 0.5;
    double y = 0.5;
    double radius = 0.25;

    bool operator==(const ViewMarkerVars&) const = default;
};

// Hidden-line removal.
struct HideVars {
    bool clipToWindow = true;
    bool tiled = false;  // the window is worked through in tiles
    int tilesX = 4;
    int tilesY = 3;
    double tolerance = 1e-5;
    bool capArcs = false;  // arcs and circles with a height become closed solids
    bool capEllipses = false;

    bool operator==(const HideVars&) const = default;
};

// The 3D object viewer.
struct ViewerVars {
    bool objectsByMaterial = true;  // and not by layer
    bool useXRefLights = false;
    double smoothDistance = 0;
    double smoothAngle = 30;  // degrees
    bool groundPlane = false;
    bool groundPlaneAtBase = true;  // and not at `groundPlaneHeight`
    double groundPlaneHeight = 0;
    double groundPlaneEnlargement = 1.5;
    std::string groundPlaneMaterialFile = "Materials\\default.ini";
    int backgroundColour = 0;
    std::string backgroundBitmap;
    int lights = 31;  // one bit for each lamp
    bool rememberLastView = false;
    lgl_addr lastView;
    lgl_addr materialsByColour;  // the blob of the material that each colour gives, for entities that have none

    bool operator==(const ViewerVars&) const = default;
};

}  // namespace zk
