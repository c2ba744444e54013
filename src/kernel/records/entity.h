// The record in which every entity travels: a head common to all kinds, then the part of its kind.
// Macros and plug-ins see it byte for byte. It is a copy of what is stored, and belongs to whoever filled it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "geometry/matrix.h"
#include "kernel/records/annotation_parts.h"
#include "kernel/records/entity_kind.h"
#include "kernel/records/plan_parts.h"
#include "kernel/records/reference_parts.h"
#include "kernel/records/solid_parts.h"
#include "kernel/records/style.h"

namespace zk {

class Drawing;

// Which of an entity's transforms its hatch follows.
enum HatchFollowBit : std::uint8_t { HatchFollowsOrigin = 2, HatchFollowsAngle = 4, HatchFollowsScale = 8 };

// What a polygon made by the 3D conversion stands for.
enum class FaceRole : std::uint8_t { Edges = 0, Face = 1, VoidOfNextFace = 2 };

#pragma pack(push, 1)

// Ties together the lines and arcs of a wall drawn in linked mode.
struct GroupWords {
    static constexpr std::int32_t LinkedWall = 100;

    std::int32_t kind = 0;    // LinkedWall, or 0
    std::int32_t number = 0;  // from the layer's group counter
    std::int32_t side = 0;    // its sign tells the side of the wall; 0 is unlinked
    std::int32_t linkCount = 0;

    bool operator==(const GroupWords&) const = default;
};

struct TEntityRec {
    static constexpr std::size_t HeadSize = 278;
    static constexpr std::size_t PartSize = 946;

    // A record of no kind, with a part of zeros. InitEntity makes one that is ready to add.
    TEntityRec() : part() {}

    EntityKind kind = EntityKind::None;
    std::int32_t lineType = 1;  // the style fields are described in TEntityStyleRec
    std::uint8_t weight = 1;
    double spacing = DefaultLineSpacing;
    double overshoot = 0;
    std::uint8_t tag = 0;  // StyleTag
    std::int32_t colour = 1;
    Representation objectPart = Representation::Both;

    lgl_addr addr;  // nil until the entity is added
    Handle<Drawing> drawing;
    lgl_addr next;  // neighbours on the layer, or among the voids of one owner
    lgl_addr prev;
    lgl_addr layer;
    GroupWords group;
    std::uint32_t selectionBits = 0;  // bit n: a member of selection set n
    ChainEnds attributes;

    lgl_addr exportOwner;      // the owning block during an export; never stored
    std::int32_t scratch = 0;  // free for the routine that holds the record; stored only by a polyline void
    bool groupEnd = false;     // a mirror of the stored mark, which only DbSetGroupEnd changes
    bool hatched = false;      // its attributes hold a hatch definition
    std::uint16_t material = 0;
    Matrix matrix;  // the fourth column is not stored

    bool keepReadable = false;      // texts in it are turned so that they read from the left
    std::uint8_t hatchFollows = 0;  // HatchFollowBit
    bool clipExempt = false;        // the clip cube leaves it whole
    bool noSnap = false;
    bool noPrint = false;
    std::uint8_t penStyle = 1;
    double penFactor = DefaultPenFactor;
    std::uint8_t reserved = 0;

    bool plotSized = false;  // its sizes are sizes on paper, and follow the drawing scale
    bool fixedText = false;  // texts in it keep their angle whatever turns them
    union {
        bool nestingOff = false;  // of an xref: the xrefs within it are neither loaded nor drawn
        bool temporary;           // of a symbol reference: made for an export, and deleted after it
    };
    bool reversed = false;            // its faces are wound the other way
    std::uint8_t referenceFlags = 0;  // of a symbol reference: what its symbol carries

    FaceRole faceRole = FaceRole::Edges;  // these two describe a polygon of the 3D conversion, and are never stored
    bool openOutline = false;             // its last vertex is not joined to its first
    std::array<std::byte, 12> unused{};

    union {
        std::array<std::byte, PartSize> part;
        LinePart line;    // Line, Line3d
        ArcPart arc;      // Circle, Arc
        CurvePart curve;  // Bezier, BSpline
        MarkerPart marker;
        EllipsePart ellipse;
        PolylinePart polyline;
        TextPart text;  // Text, AttribText
        DimensionPart dim;
        SymbolRefPart symbolRef;
        XRefPart xref;
        Arc3dPart arc3d;
        CylinderPart cylinder;
        ConePart cone;
        TruncatedConePart truncatedCone;
        TorusPart torus;
        DomePart dome;
        RevSurfacePart revSurface;
        PolygonPart polygon;  // Polygon, Slab, Void
        ContourPart contour;
        MeshSurfacePart mesh;
        BlockPart block;
        ObjectPart object;  // every object kind
    };
};

#pragma pack(pop)

static_assert(sizeof(TEntityRec) == 1224 && std::is_trivially_copyable_v<TEntityRec>);
static_assert(offsetof(TEntityRec, colour) == 23 && offsetof(TEntityRec, drawing) == 36);
static_assert(offsetof(TEntityRec, attributes) == 84 && offsetof(TEntityRec, matrix) == 116);
static_assert(offsetof(TEntityRec, penStyle) == 249 && offsetof(TEntityRec, plotSized) == 259);
static_assert(offsetof(TEntityRec, reversed) == 262 && offsetof(TEntityRec, part) == TEntityRec::HeadSize);

static_assert(offsetof(TEntityRec, arc.heightZ) == 334 && offsetof(TEntityRec, ellipse.heightZ) == 358);
static_assert(offsetof(TEntityRec, marker.style) == 326 && offsetof(TEntityRec, polyline.voids) == 314);
static_assert(offsetof(TEntityRec, text.fontName) == 378 && offsetof(TEntityRec, text.content.string) == 476);
static_assert(offsetof(TEntityRec, text.field.tag) == 482 && offsetof(TEntityRec, text.field.instanceValues) == 507);
static_assert(offsetof(TEntityRec, dim.dmunits) == 514 && offsetof(TEntityRec, dim.dimfont) == 605);
static_assert(offsetof(TEntityRec, dim.dmldrpt) == 715 && offsetof(TEntityRec, symbolRef.valueBlock) == 542);
static_assert(offsetof(TEntityRec, cone.closed) == 330 && offsetof(TEntityRec, truncatedCone.closed) == 338);
static_assert(offsetof(TEntityRec, torus.closed) == 334 && offsetof(TEntityRec, contour.stiffness) == 1202);
static_assert(offsetof(TEntityRec, mesh.uDivisions) == 662 && offsetof(TEntityRec, object.instance) == 298);

}  // namespace zk
