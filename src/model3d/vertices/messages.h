// The messages and labels of the vertex editor of polygons and slabs.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg ChoosePolygonEdit{-427, "Choose what to do with the vertices of polygons and slabs."};
// First of the two clicks of an insertion: this one picks the edge, ClickNewPolygonVertex then
// asks for the place.
inline constexpr Msg ClickEdgeForVertex{-414, "Click the edge of a polygon or slab that is to get a new vertex."};
// One prompt for both directions, since the click toggles the edge.
inline constexpr Msg ClickEdgeToSwitch{-626, "Click the edge of a polygon or slab to show or hide."};
inline constexpr Msg ClickNewPolygonVertex{-451, "Click where the new vertex is to be."};
inline constexpr Msg ClickPolygonVertexToDelete{-429, "Click the vertex of a polygon or slab to delete."};
// The picked vertex is kept and ClickPolygonVertexPlace follows, whereas a deletion needs just the
// one click.
inline constexpr Msg ClickPolygonVertexToMove{-430, "Click the vertex of a polygon or slab to move."};
inline constexpr Msg ClickPolygonVertexPlace{-454, "Click where the vertex is to go."};
// The 36 is written into the text, while the editor tests against MaxPolygonVertices; if that
// limit changes, this sentence must change with it.
inline constexpr Msg PolygonVerticesFull{-455, "A polygon or slab has at most 36 vertices. No vertex was added."};
inline constexpr Msg NoVertexSeen{-12, "No vertex or edge of it can be seen there. Click nearer to one."};
// These end the sentence "Select the entity to ..."
inline constexpr Msg SelectToShowEdges{-759, "show every edge of"};
inline constexpr Msg SelectToHideEdges{-760, "hide every edge of"};
inline constexpr Msg SelectToConvert{-1834, "convert into a closed polyline"};
// The report reads "Converted 3 polygons into polylines." or "Converted 1 slab into a polyline."
inline constexpr Msg ConvertedLead{-1835, "Converted "};
// The leading space belongs to the text, as it parts the noun from the number before it; the same
// holds for the pieces below.
inline constexpr Msg OnePolygon{-1836, " polygon"};
inline constexpr Msg ManyPolygons{-1837, " polygons"};
inline constexpr Msg OneSlab{-1838, " slab"};
inline constexpr Msg ManySlabs{-1839, " slabs"};
// Carries its own full stop, so nothing is to be added after it.
inline constexpr Msg IntoOnePolyline{-1840, " into a polyline."};
inline constexpr Msg IntoPolylines{-1841, " into polylines."};

}  // namespace zk::msg

namespace zk::lbl {

// Title of the editor's first menu. The labels below each serve twice, on a key of that menu and
// as the title of the steps it leads to.
inline constexpr Label PolygonVertices{152, "Vertices", "Polygon Vertices", "Edit the vertices and edges of polygons"};
inline constexpr Label InsertPolygonVertex{-207, "Insert", "Insert Vertex", "Add a vertex to an edge"};
inline constexpr Label DeletePolygonVertex{-208, "Delete", "Delete Vertex", "Delete a vertex"};
inline constexpr Label MovePolygonVertex{-209, "Move", "Move Vertex", "Move a vertex within the plane of its polygon"};
inline constexpr Label SwitchEdge{-214, "Edge", "Show/Hide Edge", "Show a hidden edge, or hide a shown one"};
inline constexpr Label ShowAllEdges{-282, "Show All", "Show All Edges", "Show every edge of what you select"};
inline constexpr Label HideAllEdges{-283, "Hide All", "Hide All Edges", "Hide every edge of what you select"};
inline constexpr Label ToPolylines{-537, "To Pline", "To Polylines", "Convert into closed polylines with their voids"};

}  // namespace zk::lbl
