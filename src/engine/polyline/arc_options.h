// What whoever starts the curves menu or an arc tool asks of the arcs.
#pragma once

#include "engine/menu/menu.h"

namespace zk {

// The record of StateId::Curves and of the arc and circle tools, all of which can also be started without one.
// The switches belong to the starter, who offers them to the user by giving their address.
struct ArcOptions {
    bool asPolyline = false;  // each arc becomes a polyline of its own
    bool* covered = nullptr;
    bool* closed = nullptr;
};

constexpr bool ArcOptionOn(const bool* option) { return option != nullptr && *option; }

// Adds the keys of the switches that are offered.
void LblsArcOptions(Menu& menu, const ArcOptions& options);

}  // namespace zk
