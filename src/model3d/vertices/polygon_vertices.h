// Editing the vertices and edges of polygons and slabs in place, and converting them into closed polylines.
#pragma once

#include <initializer_list>
#include <optional>

#include "kernel/model/search/mode.h"
#include "kernel/records/entity.h"

namespace zk {

// Vertices and edges are counted from 1; edge e runs from vertex e to the next, the last back to the first.

// Of the list: the new vertex comes between vertices e and e + 1, and its edge is shown. False when it is full.
bool InsertVertexAt(PolygonPart& polygon, int edge, Point at);
// A slab keeps its thickness when its first vertex goes. False below four vertices.
bool DeleteVertexAt(PolygonPart& polygon, int vertex);
void MoveVertexTo(PolygonPart& polygon, int vertex, Point to);

// The polygon or slab nearest to the point, and its vertex or edge nearest as the view shows it. A miss is reported.
struct PolygonPart3d {
    TEntityRec entity;
    int index = 0;
};
enum class PartKind : bool { Vertex, Edge };
std::optional<PolygonPart3d> PickPolygonPart(Point at, PartKind part);
std::optional<int> NearestPolyVertex(const TEntityRec& ent, Point at);
std::optional<int> NearestPolyEdge(const TEntityRec& ent, Point at);

// The edits of one entity, each taken off the screen, stored and drawn again. A point is first brought onto the plane
// of the polygon along the line of sight; one whose line of sight runs along the plane is ignored.
void ToggleEdgeVisible(TEntityRec& ent, int edge);
void InsertPolyVertex(TEntityRec& ent, Point at, int edge);
void DeletePolyVertex(TEntityRec& ent, int vertex);
void MovePolyVertex(TEntityRec& ent, int vertex, Point at);

// On the unlocked layers of the selection.
void SetAllEdgesVisible(const TModeRec& selection, bool visible);
int ConvertPolygonsToPolylines(const TModeRec& selection, bool slabs);

// A closed polyline in the plane of the polygon or slab, with a void for each of its voids, on its layer and in its
// style; at the slab's base and top. The entity stays. False when the polyline cannot be added.
bool ConvertToPolyline(const TEntityRec& ent);
// Converts it, and deletes it once it is converted; otherwise it is drawn again as it was.
bool ReplaceByPolyline(TEntityRec& ent);

// Shows the entity without those edges while they follow the cursor, or as it is stored again.
enum class EdgeShown : bool { Hidden, Shown };
void DrawPolyEdge(const TEntityRec& ent, std::initializer_list<int> edges, EdgeShown shown);

// The record of StateId::PolygonEdit.
struct PolygonEditArgs {
    bool slabs = false;  // what the conversion takes: slabs, or else polygons
};

void RegisterPolygonEdit();

}  // namespace zk
