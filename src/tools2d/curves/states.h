// The states of this folder, which are reached by their numbers alone.
#pragma once

namespace zk {

// The record of StateId::SplineInput.
struct SplineArgs {
    bool bezier = true;  // otherwise a B-spline
};

void RegisterCurvesMenu();
void RegisterSplines();
void RegisterArcTools();
void RegisterArcEntry();
void RegisterEllipse();
void RegisterVerticalArc();
void RegisterTangentArcs();

}  // namespace zk
