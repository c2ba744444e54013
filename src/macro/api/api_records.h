// The program's records as the public header spells them. Entities, points, matrices and addresses are byte mirrors
// of the kernel's, checked here; the search mode is a record of the header's own, converted on every call.
#pragma once

#include <bit>
#include <cstddef>
#include <cstring>

#include "geometry/matrix.h"
#include "geometry/point.h"
#include "kernel/model/search/mode.h"
#include "kernel/records/address.h"
#include "kernel/records/attribute.h"
#include "kernel/records/entity.h"
#include "kernel/records/layer.h"
#include "kernel/records/saved_view.h"
#include "kernel/records/symbol.h"
#include "kernel/records/vertex.h"
#include "macro/api/zandrik_api.h"

namespace zk::api {

// A check that fails from here on means that a kernel record and its mirror have drifted apart,
// and both have to change together. Equal sizes alone would not show two fields that changed
// places, so offsets are compared as well.
static_assert(sizeof(ZkAddr) == sizeof(lgl_addr) && offsetof(ZkAddr, offset) == offsetof(lgl_addr, offset));
// FromC takes a single point field by field, but the points inside an entity are copied as bytes
// with it, so their layout matters too.
static_assert(sizeof(ZkPoint) == sizeof(Point) && offsetof(ZkPoint, z) == offsetof(Point, z));
// The size does not show the order of the elements, so a change of that order in Matrix has to be
// carried over to ZkMatrix by hand.
static_assert(sizeof(ZkMatrix) == sizeof(Matrix));
static_assert(sizeof(ZkEntityRec) == sizeof(TEntityRec));
// A field moves when anything before it changes size, so each offset also guards the total length
// of the fields ahead of it.
static_assert(offsetof(ZkEntityRec, colour) == offsetof(TEntityRec, colour));
static_assert(offsetof(ZkEntityRec, addr) == offsetof(TEntityRec, addr));
static_assert(offsetof(ZkEntityRec, drawing) == offsetof(TEntityRec, drawing));
static_assert(offsetof(ZkEntityRec, layer) == offsetof(TEntityRec, layer));
static_assert(offsetof(ZkEntityRec, selectionBits) == offsetof(TEntityRec, selectionBits));
// The two sides name this field differently, firstAttribute and attributes; the check ties them by
// their place.
static_assert(offsetof(ZkEntityRec, firstAttribute) == offsetof(TEntityRec, attributes));
static_assert(offsetof(ZkEntityRec, material) == offsetof(TEntityRec, material));
static_assert(offsetof(ZkEntityRec, matrix) == offsetof(TEntityRec, matrix));
static_assert(offsetof(ZkEntityRec, penStyle) == offsetof(TEntityRec, penStyle));
static_assert(offsetof(ZkEntityRec, plotSized) == offsetof(TEntityRec, plotSized));
static_assert(offsetof(ZkEntityRec, openOutline) == offsetof(TEntityRec, openOutline));
// The fields that depend on the kind begin here. The header reaches them through part and the
// kernel directly, so part.line.to is compared with line.to. If this offset differs, the checks of
// the kinds below fail with it.
static_assert(offsetof(ZkEntityRec, part) == offsetof(TEntityRec, part));
static_assert(offsetof(ZkEntityRec, part.line.to) == offsetof(TEntityRec, line.to));
static_assert(offsetof(ZkEntityRec, part.arc.baseZ) == offsetof(TEntityRec, arc.baseZ));
static_assert(offsetof(ZkEntityRec, part.arc.heightZ) == offsetof(TEntityRec, arc.heightZ));
// The size of the whole record follows its largest kind, so a field that moves within a smaller
// one may leave the size as it was. That is why the fields of the kinds are compared one by one.
static_assert(offsetof(ZkEntityRec, part.ellipse.rotation) == offsetof(TEntityRec, ellipse.rotation));
static_assert(offsetof(ZkEntityRec, part.ellipse.heightZ) == offsetof(TEntityRec, ellipse.heightZ));
static_assert(offsetof(ZkEntityRec, part.polyline.baseZ) == offsetof(TEntityRec, polyline.baseZ));
static_assert(offsetof(ZkEntityRec, part.polyline.heightZ) == offsetof(TEntityRec, polyline.heightZ));
static_assert(offsetof(ZkEntityRec, part.polyline.voids) == offsetof(TEntityRec, polyline.voids));
static_assert(offsetof(ZkEntityRec, part.polyline.spare) == offsetof(TEntityRec, polyline.spare));
static_assert(offsetof(ZkEntityRec, part.text.second) == offsetof(TEntityRec, text.second));
// The kernel groups some text fields one level deeper, in flags, ttf and content, where the header
// lists them flat. Moving a field between such groups is harmless as long as its offset stays.
static_assert(offsetof(ZkEntityRec, part.text.horizontal) == offsetof(TEntityRec, text.flags.horizontal));
static_assert(offsetof(ZkEntityRec, part.text.size) == offsetof(TEntityRec, text.size));
static_assert(offsetof(ZkEntityRec, part.text.aspect) == offsetof(TEntityRec, text.aspect));
static_assert(offsetof(ZkEntityRec, part.text.heightZ) == offsetof(TEntityRec, text.heightZ));
static_assert(offsetof(ZkEntityRec, part.text.fontName) == offsetof(TEntityRec, text.fontName));
static_assert(offsetof(ZkEntityRec, part.text.fillColour) == offsetof(TEntityRec, text.ttf.fillColour));
static_assert(offsetof(ZkEntityRec, part.text.trueType) == offsetof(TEntityRec, text.trueType));
static_assert(offsetof(ZkEntityRec, part.text.fontSlot) == offsetof(TEntityRec, text.fontSlot));
static_assert(offsetof(ZkEntityRec, part.text.overline) == offsetof(TEntityRec, text.content.overline));
static_assert(offsetof(ZkEntityRec, part.text.string) == offsetof(TEntityRec, text.content.string));
// A ShortString takes one byte more than its capacity, 81 for 80 characters. These strings lie
// inside copied records, so any padding would shift the fields behind them.
static_assert(sizeof(ShortString<80>) == 81 && sizeof(ShortString<255>) == 256);
static_assert(offsetof(ZkEntityRec, part.symbolRef.name) == offsetof(TEntityRec, symbolRef.name));
static_assert(offsetof(ZkEntityRec, part.symbolRef.symbol) == offsetof(TEntityRec, symbolRef.symbol));
static_assert(offsetof(ZkEntityRec, part.polygon.reference) == offsetof(TEntityRec, polygon.reference));
static_assert(offsetof(ZkEntityRec, part.polygon.vertices) == offsetof(TEntityRec, polygon.vertices));
static_assert(offsetof(ZkEntityRec, part.polygon.edgeVisible) == offsetof(TEntityRec, polygon.edgeVisible));
static_assert(offsetof(ZkEntityRec, part.polygon.voids) == offsetof(TEntityRec, polygon.voids));
// The limits have to agree, or one side could allow a polygon with more vertices than the other
// provides for.
static_assert(ZK_POLYGON_POINTS == MaxPolygonVertices);
// The kinds, each against the kernel's.
static_assert(ZK_LINE == static_cast<int>(EntityKind::Line) && ZK_CIRCLE == static_cast<int>(EntityKind::Circle));
// The kind crosses as a bare number within the copied entity, with no table between. A value
// inserted in the middle of EntityKind would give later kinds new numbers, which libraries already
// built would misread.
static_assert(ZK_BEZIER == static_cast<int>(EntityKind::Bezier) && ZK_ARC == static_cast<int>(EntityKind::Arc));
static_assert(ZK_MARKER == static_cast<int>(EntityKind::Marker) && ZK_ELLIPSE == static_cast<int>(EntityKind::Ellipse));
static_assert(ZK_TEXT == static_cast<int>(EntityKind::Text) && ZK_LINE3D == static_cast<int>(EntityKind::Line3d));
static_assert(ZK_BSPLINE == static_cast<int>(EntityKind::BSpline));
static_assert(ZK_DIMENSION == static_cast<int>(EntityKind::Dimension));
static_assert(ZK_SYMBOL_REF == static_cast<int>(EntityKind::SymbolRef) &&
              ZK_XREF == static_cast<int>(EntityKind::XRef));
static_assert(ZK_ARC3D == static_cast<int>(EntityKind::Arc3d) && ZK_POLYGON == static_cast<int>(EntityKind::Polygon));
static_assert(ZK_ATTRIB_TEXT == static_cast<int>(EntityKind::AttribText));
static_assert(ZK_CYLINDER == static_cast<int>(EntityKind::Cylinder) && ZK_CONE == static_cast<int>(EntityKind::Cone));
static_assert(ZK_CONTOUR == static_cast<int>(EntityKind::Contour) && ZK_TORUS == static_cast<int>(EntityKind::Torus));
static_assert(ZK_DOME == static_cast<int>(EntityKind::Dome));
static_assert(ZK_MESH_SURFACE == static_cast<int>(EntityKind::MeshSurface));
static_assert(ZK_BLOCK == static_cast<int>(EntityKind::Block) && ZK_SLAB == static_cast<int>(EntityKind::Slab));
static_assert(ZK_TRUNCATED_CONE == static_cast<int>(EntityKind::TruncatedCone));
static_assert(ZK_POLYLINE == static_cast<int>(EntityKind::Polyline));
static_assert(ZK_REV_SURFACE == static_cast<int>(EntityKind::RevSurface));
static_assert(ZK_VOID == static_cast<int>(EntityKind::Void) && ZK_WALL == static_cast<int>(EntityKind::Wall));
// A new kind needs its ZK_ constant and a check here; nothing in this list notices a kind that has
// neither.
static_assert(ZK_DOOR == static_cast<int>(EntityKind::Door) && ZK_WINDOW == static_cast<int>(EntityKind::Window));
// Layers, symbols and attributes have no FromC or ToC below. Copy can convert them, but it
// compares sizes alone, so their offsets have to be held here.
static_assert(sizeof(ZkLayerRec) == sizeof(TLayerRec));
static_assert(offsetof(ZkLayerRec, attributes) == offsetof(TLayerRec, attributes));
static_assert(offsetof(ZkLayerRec, colour) == offsetof(TLayerRec, colour));
static_assert(offsetof(ZkLayerRec, name) == offsetof(TLayerRec, name));
static_assert(offsetof(ZkLayerRec, grid.angle) == offsetof(TLayerRec, grid.angle));
static_assert(offsetof(ZkLayerRec, lock) == offsetof(TLayerRec, lock));
static_assert(offsetof(ZkLayerRec, gridOrigin) == offsetof(TLayerRec, gridOrigin));
static_assert(offsetof(ZkLayerRec, material) == offsetof(TLayerRec, material));
static_assert(sizeof(ZkSymbolRec) == sizeof(TSymbolRec));
static_assert(offsetof(ZkSymbolRec, name) == offsetof(TSymbolRec, name));
static_assert(offsetof(ZkSymbolRec, nameAddr) == offsetof(TSymbolRec, nameAddr));
static_assert(offsetof(ZkSymbolRec, minPnt) == offsetof(TSymbolRec, minPnt));
// Called mode in the header and extState in the kernel; only the place has to match.
static_assert(offsetof(ZkSymbolRec, mode) == offsetof(TSymbolRec, extState));
static_assert(offsetof(ZkSymbolRec, next) == offsetof(TSymbolRec, next));
static_assert(sizeof(ZkAttribRec) == sizeof(TAttribRec));
static_assert(offsetof(ZkAttribRec, name) == offsetof(TAttribRec, name));
static_assert(offsetof(ZkAttribRec, colour) == offsetof(TAttribRec, colour));
static_assert(offsetof(ZkAttribRec, display.aspect) == offsetof(TAttribRec, display.aspect));
static_assert(offsetof(ZkAttribRec, value) == offsetof(TAttribRec, value));
// In the kernel article stands beside value, while the header has it inside value. Both have to
// start at the same byte for the description to be found.
static_assert(offsetof(ZkAttribRec, value.article.description) == offsetof(TAttribRec, article.description));
static_assert(sizeof(ZkPolyvertRec) == sizeof(TPolyvertRec));
static_assert(sizeof(ZkViewRec) == sizeof(SavedViewRec));
static_assert(offsetof(ZkViewRec, entityMatrix) == offsetof(SavedViewRec, entityMatrix));
static_assert(offsetof(ZkViewRec, clipOn) == offsetof(SavedViewRec, clipOn));
static_assert(offsetof(ZkViewRec, scaleIndex) == offsetof(SavedViewRec, scaleIndex));
static_assert(offsetof(ZkViewRec, layers) == offsetof(SavedViewRec, layers));
static_assert(offsetof(ZkViewRec, coneAngle) == offsetof(SavedViewRec, coneAngle));
static_assert(offsetof(ZkViewRec, name) == offsetof(SavedViewRec, name));
static_assert(offsetof(ZkPolyvertRec, segment) == offsetof(TPolyvertRec, segment));
static_assert(offsetof(ZkPolyvertRec, point) == offsetof(TPolyvertRec, point));
static_assert(offsetof(ZkPolyvertRec, nextPoint) == offsetof(TPolyvertRec, nextPoint));
static_assert(offsetof(ZkPolyvertRec, hidden) == offsetof(TPolyvertRec, hidden));

// Copies, so that neither side's alignment or aliasing rules are bent.
template <class To, class From>
To Copy(const From& from) {
    // Bytes may be copied only from a trivially copyable type, and unequal sizes would run past
    // the end of one record. Both are settled when a pair of types is first used, so a wrong pair
    // does not build.
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<From>);
    To to;
    // The cast to void* keeps compilers from warning about writing over a class that has
    // initializers of its own. What the constructor put there is overwritten entirely.
    std::memcpy(static_cast<void*>(&to), &from, sizeof(To));
    return to;
}
// Addresses and points go by field, the larger mirrors by bytes. As overloads they share two
// names, so code that converts a record needs no knowledge of which way is used.
inline lgl_addr FromC(ZkAddr a) { return {a.page, a.offset}; }
inline ZkAddr ToC(lgl_addr a) { return {a.page, a.offset}; }
inline Point FromC(ZkPoint p) { return {p.x, p.y, p.z}; }
inline ZkPoint ToC(Point p) { return {p.x, p.y, p.z}; }
inline Matrix FromC(const ZkMatrix& m) { return Copy<Matrix>(m); }
inline ZkMatrix ToC(const Matrix& m) { return Copy<ZkMatrix>(m); }
// The whole record crosses unchanged, with its kind, addresses and drawing handle, so ToC followed
// by FromC gives back the same bytes. Views and search modes differ in this, as their FromC
// adjusts what it receives.
inline TEntityRec FromC(const ZkEntityRec& e) { return Copy<TEntityRec>(e); }
inline ZkEntityRec ToC(const TEntityRec& e) { return Copy<ZkEntityRec>(e); }
inline TPolyvertRec FromC(const ZkPolyvertRec& v) { return Copy<TPolyvertRec>(v); }
inline ZkPolyvertRec ToC(const TPolyvertRec& v) { return Copy<ZkPolyvertRec>(v); }
// The library's copy of a view, which belongs to the active drawing whatever handle it carries.
SavedViewRec FromC(const ZkViewRec& view);

// The search mode both ways, with the position of its walk. A fence of more than the header's points is dropped.
TModeRec FromC(const ZkModeRec& mode);
// The result is a separate record. After a search has moved on in a TModeRec, its mode has to be
// converted again, or the C side keeps the old position and the next call repeats the step.
ZkModeRec ToC(const TModeRec& mode);

}  // namespace zk::api
