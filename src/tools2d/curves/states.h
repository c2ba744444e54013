// The states of this folder, which are reached by their numbers alone.
#pragma once

namespace zk {

void RegisterCurvesMenu();
void RegisterArcTools();
void RegisterArcEntry();
void RegisterEllipse();
void RegisterVerticalArc();

}  // namespace zk
