/*
 * Gathers the separate registrations of the 3D edits into one call, so that a new edit needs its
 * line here.
 */
#include "model3d/edit/register.h"

#include "model3d/vertices/polygon_vertices.h"
#include "model3d/voids/voids.h"

namespace zk {

void RegisterModel3dEdits() {
    RegisterErase3d();
    RegisterMove3d();
    RegisterCopy3d();
    RegisterMirror3d();
    RegisterRotate3d();
    RegisterEnlarge3d();
    RegisterStretch3d();
    RegisterChange3d();
    RegisterVoids();
    RegisterPolygonEdit();
}

}  // namespace zk
