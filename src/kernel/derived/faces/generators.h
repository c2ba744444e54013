// The polygon generators of the plain kinds. Each picks its form by the options of the generation.
#pragma once

#include "kernel/derived/faces/face_writer.h"

namespace zk {

void LinePolyGen(const Generation& generation, const TEntityRec& ent);
void Line3DPolyGen(const Generation& generation, const TEntityRec& ent);
void CurvePolyGen(const Generation& generation, const TEntityRec& ent);
void ContourPolyGen(const Generation& generation, const TEntityRec& ent);
void PolylinePolyGen(const Generation& generation, const TEntityRec& ent);

void SlabPolyGen(const Generation& generation, const TEntityRec& ent);  // polygons too
void BlockPolyGen(const Generation& generation, const TEntityRec& ent);

void ArcPolyGen(const Generation& generation, const TEntityRec& ent);  // circles and ellipses too
void Arc3DPolyGen(const Generation& generation, const TEntityRec& ent);
void ConePolyGen(const Generation& generation, const TEntityRec& ent);  // cylinders and truncated cones too

void TorusPolyGen(const Generation& generation, const TEntityRec& ent);
void DomePolyGen(const Generation& generation, const TEntityRec& ent);
void RevSurfPolyGen(const Generation& generation, const TEntityRec& ent);
void MeshSurfPolyGen(const Generation& generation, const TEntityRec& ent);

}  // namespace zk
