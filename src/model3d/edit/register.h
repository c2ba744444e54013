// The 3D edits, the voids of polygons and slabs, and their vertex editor.
#pragma once

namespace zk {

void RegisterModel3dEdits();

void RegisterMove3d();
void RegisterCopy3d();
void RegisterErase3d();
void RegisterMirror3d();
void RegisterRotate3d();
void RegisterEnlarge3d();
void RegisterStretch3d();
void RegisterChange3d();

}  // namespace zk
