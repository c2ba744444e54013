#include "arch/openings/piece_entities.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "base/prefetch.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/symbols.h"

namespace zk {
namespace {

void SetVertices(TEntityRec& ent, std::span<const Point> vertices) {
    ent.polygon.count = static_cast<std::int32_t>(vertices.size());
    std::ranges::copy(vertices, ent.polygon.vertices.begin());
}

class PieceAdder {
public:
    PieceAdder(TZKEntityObj& object, const TEntityStyleRec& look) : object_(object), look_(look) {}

    void operator()(const piece::Marker& marker) {
        TEntityRec ent = New(EntityKind::Marker);
        ent.marker.position = marker.at;
        if (!marker.visible) look_.colour = HiddenMarkerColour();
        ent.noPrint = !marker.visible;
        Add(ent);
    }

    void operator()(const piece::PlanLine& line) { AddLine(EntityKind::Line, line); }
    void operator()(const piece::Line3d& line) { AddLine(EntityKind::Line3d, line); }

    void operator()(const piece::PlanArc& arc) {
        TEntityRec ent = New(EntityKind::Arc);
        const Point centre = arc.circle.centre;
        ent.arc = {centre, arc.circle.radius, arc.sweep.start, arc.sweep.end, centre.z, centre.z};
        Add(ent);
    }

    void operator()(const piece::Block& block) {
        TEntityRec ent = New(EntityKind::Block);
        ent.block.corners = block.corners;
        Add(ent);
    }

    void operator()(const piece::Polygon& polygon) {
        TEntityRec ent = New(EntityKind::Polygon);
        SetVertices(ent, polygon.vertices);
        Add(ent);
    }

    void operator()(const piece::Slab& slab) {
        TEntityRec ent = New(EntityKind::Slab);
        SetVertices(ent, slab.vertices);
        ent.polygon.reference = slab.vertices.front() + slab.thickness;
        const bool pierced = !slab.hole.empty();
        if (!Add(ent, pierced ? Completion::Extended : Completion::Finished) || !pierced) return;

        TEntityRec hole = New(EntityKind::Void);
        SetVertices(hole, slab.hole);
        if (void_append(ent, hole)) StoreEntityNoUndo(ent);
    }

    void operator()(const piece::Cylinder& cylinder) {
        TEntityRec ent = New(EntityKind::Cylinder);
        ent.cylinder = {.radius = cylinder.radius, .height = cylinder.length, .closed = true};
        ent.matrix = cylinder.matrix;
        Add(ent);
    }

    void operator()(const piece::Symbol& symbol) {
        TEntityRec ent = New(EntityKind::SymbolRef);
        ent.symbolRef.name = StripSymbolFileExt(symbol.name);
        ent.matrix = symbol.matrix;
        Add(ent);
    }

private:
    TEntityRec New(EntityKind kind) { return DbInitEntity(object_.Geometry().Store(), kind); }
    // Nothing is added to a piece once it is made, but for the hole of a slab.
    bool Add(TEntityRec& ent, Completion completion = Completion::Finished) {
        return object_.AddGeometryEntity(ent, look_, completion);
    }

    void AddLine(EntityKind kind, Segment line) { object_.AddGeometryLine(kind, line, look_); }

    TZKEntityObj& object_;
    TEntityStyleRec look_;
};

// Neighbours are mostly emitted in the very look of the piece before, which their bytes tell at once: the fields are
// compared only where the bytes differ.
bool SameLook(const TEntityStyleRec& a, const TEntityStyleRec& b) {
    return std::memcmp(&a, &b, sizeof a) == 0 || a == b;
}

// Whether the piece goes on the run of lines that `first` begins.
bool ContinuesRun(const Piece& piece, const Piece& first) {
    return piece.shape.index() == first.shape.index() && SameLook(piece.look, first.look);
}

// A run of lines is added in batches that the stack holds, which most runs of a door or window fit in: the heap would
// cost more than the run. A longer run goes on as a run of its own, which adds what the whole would.
constexpr std::size_t LinesABatch = 16;

// How far ahead of the piece being added its successors are asked for: they were worked out on another thread, and a
// door's or window's pieces are too many kilobytes to ask for at once.
constexpr std::size_t PiecesReach = 2048;

// The kind of entity that a piece of a line makes; none for any other piece.
std::optional<EntityKind> LineKindOf(const Piece::Shape& shape) {
    if (std::holds_alternative<piece::PlanLine>(shape)) return EntityKind::Line;
    if (std::holds_alternative<piece::Line3d>(shape)) return EntityKind::Line3d;
    return std::nullopt;
}

const Segment& LineOf(const Piece::Shape& shape) {
    if (const auto* line = std::get_if<piece::PlanLine>(&shape)) return *line;
    return std::get<piece::Line3d>(shape);
}

// A slab with a hole, which the build adds whole since it goes on to add the hole, and so measures as it adds it.
bool IsPierced(const Piece::Shape& shape) {
    const auto* slab = std::get_if<piece::Slab>(&shape);
    return slab && !slab->hole.empty();
}

}  // namespace

// Most pieces are runs of lines of one kind and look, which are added a run at a time. A build measured for the plan
// alone takes the box of each piece of the 3D that it leaves out from the piece's points, where these tell it, in
// place of forming the entity to measure it.
void AddPieces(TZKEntityObj& object, const Pieces& pieces) {
    RowPrefetch<Piece> ahead(pieces, PiecesReach);
    object.Geometry().Expect(pieces.size());
    const bool boxLeftOut = object.MeasuresLeftOut() && !object.Geometry().textureOrigin;
    Box leftOut;
    std::array<Segment, LinesABatch> batch;
    for (std::size_t start = 0; start < pieces.size();) {
        ahead.Before(start);
        const Piece& first = pieces[start];
        if (boxLeftOut && first.look.objectPart == Representation::Only3d && !IsPierced(first.shape) &&
            GrowByPoints(leftOut, first.shape)) {
            ++start;
            continue;
        }
        const std::optional<EntityKind> kind = LineKindOf(first.shape);
        if (!kind) {
            std::visit(PieceAdder(object, first.look), first.shape);
            ++start;
            continue;
        }
        std::size_t count = 0;
        do {
            ahead.Before(start);
            batch[count++] = LineOf(pieces[start++].shape);
        } while (count < batch.size() && start < pieces.size() && ContinuesRun(pieces[start], first));
        object.AddGeometryLines(*kind, std::span(batch).first(count), first.look);
    }
    if (!leftOut.IsEmpty()) object.LeftOutBox(leftOut);
}

namespace {

// Empty but for its room. A build that another began while it lasts finds none, and takes room of its own.
Pieces& SparePieces() {
    thread_local Pieces spare;
    return spare;
}

thread_local std::optional<int> givenHiddenMarkerColour;

}  // namespace

int HiddenMarkerColour() {
    if (givenHiddenMarkerColour) return *givenHiddenMarkerColour;
    return ThePalette().NearestPaletteIndex(ThePalette().Background().value_or(Rgb{}));
}

HiddenMarkersColoured::HiddenMarkersColoured(int colour) : given_(givenHiddenMarkerColour, colour) {}

void AddPieces(TZKEntityObj& object, Pieces&& pieces) {
    AddPieces(object, std::as_const(pieces));
    pieces.clear();
    SparePieces() = std::move(pieces);
}

Pieces PiecesRoom() { return std::move(SparePieces()); }

std::optional<TSymbolRec> FindPartSymbol(Drawing& drawing, const PartSymbol& symbol) {
    if (symbol.name.empty()) return std::nullopt;
    return FindSymbolByName(drawing, StripSymbolFileExt(symbol.name));
}

std::optional<Point> PartSymbolExtent(Drawing& drawing, std::string_view name) {
    const auto symbol = FindPartSymbol(drawing, {true, std::string(name)});
    if (!symbol) return std::nullopt;
    return symbol->maxPnt - symbol->minPnt;
}

void FitToPartSymbols(Drawing& drawing, OpeningStyleRec& style, std::optional<Point> fitted, Point& size) {
    if (fitted) {
        size.x = fitted->x;
        size.z = fitted->z;
    }
    style.symbol3d.on = fitted.has_value();
    style.symbol2d.on = style.symbol2d.on && FindPartSymbol(drawing, style.symbol2d);
}

void VisitPartSymbols(Drawing& drawing, std::span<const PartSymbol* const> parts,
                      FunctionRef<void(const TSymbolRec&)> visit) {
    for (const PartSymbol* part : parts) {
        if (const auto symbol = FindPartSymbol(drawing, *part)) visit(*symbol);
    }
}

}  // namespace zk
