/*
 * Turns the kind of an entity into the function that draws it. A readable list of pairs is spread
 * at compile time into a table with one slot for each value of a byte, so that a lookup is a
 * single array access. The pen that a drawer works with is added to the plain context here too,
 * from the entity's record.
 */
#include "display/dispatch/drawer.h"

#include <array>

#include "display/annotation/dimension_drawer.h"
#include "display/annotation/text_drawer.h"
#include "display/drawers/arc_drawers.h"
#include "display/drawers/curve_drawers.h"
#include "display/drawers/polygon_drawers.h"
#include "display/drawers/polyline_drawer.h"
#include "display/drawers/reference_drawers.h"
#include "display/drawers/simple_drawers.h"

namespace zk {
namespace {

using enum EntityKind;

// Kinds may share a drawer, as Circle and Arc do. The order does not matter, but if a kind were
// listed twice the later pair would win.
constexpr std::pair<EntityKind, Drawer> Drawers[] = {
    {Line, DrawLineEnt},               //
    {Line3d, Draw3DLineEnt},           //
    {Marker, DrawPointEnt},            //
    {Arc3d, Draw3DArcEnt},             //
    {Cylinder, DrawCylinderEnt},       //
    {Circle, DrawArcEnt},              //
    {Arc, DrawArcEnt},                 //
    {Ellipse, DrawEllipseEnt},         //
    {Bezier, DrawCurveEnt},            //
    {BSpline, DrawCurveEnt},           //
    {Contour, contour_segs},           //
    {Polyline, DrawPolylineEnt},       //
    {Polygon, poly_segs_voids},        //
    {Slab, slab_segs},                 //
    {Block, box_segs},                 //
    {Cone, DrawRevolvedEnt},           //
    {TruncatedCone, DrawRevolvedEnt},  //
    {Torus, DrawRevolvedEnt},          //
    {Dome, DrawRevolvedEnt},           //
    {RevSurface, DrawRevolvedEnt},     //
    {MeshSurface, DrawMeshSurfEnt},    //
    {Text, DrawTextEntity},            //
    {AttribText, DrawTextEntity},      //
    {Dimension, DrawDimension},        //
    {SymbolRef, DrawSymbolEnt},        //
    {XRef, DrawXrefEnt},               //
};

// The braces start every slot as null, so a kind without a pair gives null.
constexpr auto DrawerByKind = [] {
    std::array<Drawer, UINT8_MAX + 1> byKind{};
    for (const auto& [kind, drawer] : Drawers) byKind[static_cast<std::size_t>(kind)] = drawer;
    return byKind;
}();

}  // namespace

// The index is not checked, so the kind's value must lie within 0 to 255; callers test the result
// for null before they call it.
Drawer DrawerOf(EntityKind kind) { return DrawerByKind[static_cast<std::size_t>(kind)]; }

// The base is set up first, since the pen is worked out from its pipe. The pen is fixed at this
// moment: a later change to the pipe's settings does not reach it.
Stylus::Stylus(const DrawContext& context, const TEntityRec& ent)
    : DrawContext(context), pen(pipe_penstyle(pipe, ent)), drawing(*ent.drawing) {}

}  // namespace zk
