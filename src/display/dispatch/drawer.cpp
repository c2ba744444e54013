#include "display/dispatch/drawer.h"

#include <array>

#include "display/drawers/simple_drawers.h"

namespace zk {
namespace {

using enum EntityKind;

constexpr std::pair<EntityKind, Drawer> Drawers[] = {
    {Line, DrawLineEnt},          //
    {Line3d, Draw3DLineEnt},      //
    {Marker, DrawPointEnt},       //
    {Arc3d, Draw3DArcEnt},        //
    {Cylinder, DrawCylinderEnt},  //
};

constexpr auto DrawerByKind = [] {
    std::array<Drawer, UINT8_MAX + 1> byKind{};
    for (const auto& [kind, drawer] : Drawers) byKind[static_cast<std::size_t>(kind)] = drawer;
    return byKind;
}();

}  // namespace

Drawer DrawerOf(EntityKind kind) { return DrawerByKind[static_cast<std::size_t>(kind)]; }

Stylus::Stylus(const DrawContext& context, const TEntityRec& ent)
    : DrawContext(context), pen(pipe_penstyle(pipe, ent)), drawing(*ent.drawing) {}

}  // namespace zk
