// The drawers of lines, markers, cylinders and 3D arcs, and the builders that other drawers share with them.
#pragma once

#include "display/dispatch/drawer.h"
#include "geometry/shapes.h"

namespace zk {

void DrawLineEnt(const DrawContext& context, const TEntityRec& ent);
void Draw3DLineEnt(const DrawContext& context, const TEntityRec& ent);
void DrawPointEnt(const DrawContext& context, const TEntityRec& ent);
void DrawCylinderEnt(const DrawContext& context, const TEntityRec& ent);
void Draw3DArcEnt(const DrawContext& context, const TEntityRec& ent);

// Whether a shape that stands between two elevations must show both; in a plain plan one outline is enough. The matrix
// is the drawer's.
bool ShowsHeights(const DrawPipe& pipe, const Matrix& matrix);
inline bool ShowsHeights(const DrawContext& context) { return ShowsHeights(context.pipe, context.matrix); }

// An upright face: from.z is its base and to.z its top. In a chain, the next face brings the edge at `to`.
enum class FarEdge : bool { Omitted, Drawn };
void LineWithHeight(const Stylus& stylus, Point from, Point to, FarEdge farEdge);

// An arc about the origin of its own space.
struct RoundBody {
    Matrix matrix;
    double radius = 0;
    Sweep sweep;
    int divisions = 0;  // of a full circle
    bool closed = false;

    bool drawGeometry = true;
    bool markDefPoints = false;
    bool markEndPoints = false;
};

// Seen from straight above, the top edge can stand for the whole.
enum class PlanShortcut : bool { Forbidden, Allowed };
void CircularBody(const Stylus& stylus, const RoundBody& body, double height, PlanShortcut shortcut);
void FlatArcBody(const Stylus& stylus, const RoundBody& body);

}  // namespace zk
