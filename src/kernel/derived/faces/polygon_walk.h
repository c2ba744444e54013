// Any entity as flat polygons, for hidden lines, shading, exports and the conversion into 3D polygons.
#pragma once

#include <span>

#include "kernel/model/pipe/pipe.h"
#include "kernel/records/entity.h"

namespace zk {

// Nothing in it outlives the call that it is handed to.
struct GeneratedPolygon {
    const TEntityRec& polygon;       // in the source's style; its faceRole and openOutline say what it stands for
    const TEntityRec& source;        // the plain entity that it was made from
    const Matrix& matrix;            // which its points must go through
    lgl_addr layer;                  // of the walked drawing, that the face is shown on: see poly3_ent
    std::span<const Point> normals;  // one for each vertex, of any length; or none
    bool oriented = false;           // the order of its vertices is settled, and must not be changed
    bool sideFace = false;           // a facet of a curved surface
};

// Whether an entity yields faces or bare edges.
enum class SourceSlot { Faces, Edges };

class PolygonConsumer {
public:
    virtual ~PolygonConsumer() = default;

    virtual void AddPolygon(DrawPipe& pipe, const GeneratedPolygon& generated) = 0;

    // While the pipe converts to 3D, these bracket the polygons of each plain entity.
    virtual void SetPendingSource(const TEntityRec&, SourceSlot) {}
    virtual void FlushPendingSource(SourceSlot) {}
};

struct FaceOptions {
    bool normals = false;

    // For hidden lines, where a kind has such a form. The second comes first.
    bool cullFaces = false;  // closed bodies give only the faces that look at the eye
    bool outlines = false;   // curved surfaces show their rims and silhouettes, and not their facets
};

// Looks into symbols, xrefs and objects. Markers, texts and dimensions give nothing.
// Each face comes with the layer of the entity's drawing that it is shown on: a part of that drawing, inside a symbol
// too, is shown on its own layer; what an object generates and what a referenced drawing holds lie on layers of
// another store, whose addresses mean nothing here, and are shown on the layer of the object or the reference that
// holds them in the drawing, however deeply it lies in symbols.
void poly3_ent(DrawPipe& pipe, const TEntityRec& ent, const Matrix& matrix, PolygonConsumer& consumer,
               FaceOptions options = {});

}  // namespace zk
