// What the 3D viewer shows: the faces of a list of entities, made once in the drawing's coordinates and in the
// colours of their materials, so that each picture of them only projects, lights and fills.
#pragma once

#include <span>
#include <vector>

#include "base/rgb.h"
#include "geometry/box.h"
#include "kernel/records/entity.h"

namespace zk {

struct ModelTriangle {
    Point a, b, c;  // drawing units
    Point normal;   // of the face that it is part of, of length 1
    Rgb colour;     // of its material, before it is lit
    Point litAt;    // where a lamp lights the face, the same for each of its triangles
};

struct ModelEdge {
    Point a, b;
};

struct FaceModel {
    std::vector<ModelTriangle> triangles;
    std::vector<ModelEdge> edges;  // the visible edges of the faces' outlines
    Box box{{}, {}};               // of every corner; empty while there are none

    bool Empty() const { return triangles.empty(); }
};

struct ModelOptions {
    bool materials = true;     // each face in the colour of its material, as shading resolves it; else of its entity
    bool groundPlane = false;  // under the model, as the drawing's viewer settings place and size it
};

FaceModel CollectFaces(Drawing& drawing, std::span<const TEntityRec> entities, ModelOptions options = {});
// As the drawing's viewer settings ask.
ModelOptions ViewerModelOptions(Drawing& drawing);

// What the viewer shows of a drawing: the entities of the layers that are on and seen in 3D views.
std::vector<TEntityRec> DrawingEntities(Drawing& drawing);

}  // namespace zk
