/*
 * Breaks a polyline with an arrowhead into plain parts and sends each part one of four ways: to a
 * layer of the host drawing, to an export hook, to the current layer of another drawing, or to the
 * pipe's output. The parts come in the polyline's own coordinates. The first three ways transform
 * the part itself, while drawing leaves that to the context. A head's symbol may come from a
 * borrowed file, so a part can belong to another drawing than its polyline.
 */
#include "display/drawers/arrow_drawer.h"

#include <map>

#include "display/annotation/painting.h"
#include "display/dispatch/draw_ent.h"
#include "display/drawers/arrow_shape.h"
#include "display/drawers/pipe_copy.h"
#include "display/hooks.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/transforms.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/outlines/annotation_outline.h"
#include "kernel/model/outlines/edges.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/symbol_copy.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/xrefs/address_spaces.h"

namespace zk {
namespace {

// A drawing's slot: the symbols that its arrowheads name and it lacks. They are kept apart, because being drawn must
// not change a drawing.
class BorrowedSymbols {
public:
    // A loaded file stays in the map, so a later head of that name takes its symbol from there. A
    // failed load leaves no entry, and the next call for the name tries again.
    std::optional<TSymbolRec> Find(const std::string& name) {
        if (!files_.contains(name)) {
            Result<SymbolFile> file = LoadSymbolFile(name);
            if (!file) return std::nullopt;
            files_.emplace(name, *std::move(file));
        }
        return files_.at(name).symbol;
    }

private:
    std::map<std::string, SymbolFile> files_;
};

std::optional<TSymbolRec> HeadSymbol(Drawing& drawing, const TAttribRec& arrow) {
    if (ArrowheadOf(arrow).style != ArrowStyle::Symbol) return std::nullopt;
    const std::string name(arrow.text);
    const std::optional<TSymbolRec> own = FindSymbolByName(drawing, name);
    return own ? own : drawing.Get<BorrowedSymbols>().Find(name);
}

Arrowhead ShownHead(const DrawPipe& pipe, const TEntityRec& polyline, const TAttribRec& arrow) {
    Arrowhead head = ArrowheadOf(arrow);
    if (polyline.plotSized) {
        // The scale is set first because the text size is multiplied by it: a shown size of 50
        // turns a text size of 2.5 into 125. Symbol heads are sized by the scale and the others by
        // the text size, so both must change.
        head.scale = ShownSize(HostOf(*polyline.drawing), pipe, polyline, 1);
        head.textSize *= head.scale;
    }
    return head;
}

void DrawPart(const DrawContext& context, const ArrowPart& part) {
    if (part.filled && VisiblePicture(context.pipe)) {
        std::vector<Point> corners;
        // The edges of a filled part run round one closed contour, so their starts alone give each
        // corner once. The fill is painted first, and the outline then goes over it.
        ForEachEdge(context.pipe, part.ent, [&](const Segment& edge) { corners.push_back(edge.from); });
        const Stylus stylus(context, part.ent);
        PaintContours(stylus, std::span(&corners, 1), stylus.pen.colour);
    }
    draw_ent(context, part.ent, Listing::Listed);
}

// Lines and arcs of the plan cannot be tilted.
TEntityRec SpatialFormOf(TEntityRec ent) {
    if (ent.kind == EntityKind::Line) ent.kind = EntityKind::Line3d;
    if (!IsArcKind(ent.kind)) return ent;
    const ArcPart arc = ent.arc;
    ent.kind = EntityKind::Arc3d;
    ent.arc3d = {.radius = arc.radius, .startAngle = arc.startAngle, .endAngle = arc.endAngle};
    ent.matrix = settran(arc.centre);
    return ent;
}

TEntityRec Placed(TEntityRec ent, const Matrix& matrix) {
    if (mat_tilted(matrix)) ent = SpatialFormOf(ent);
    TransformEntityByKind(ent, matrix);
    return ent;
}

std::optional<TAttribRec> FillOf(const ArrowPart& part) {
    if (!part.filled) return std::nullopt;
    return InitSolidFillAttribute(*part.ent.drawing, part.ent.colour, FillPattern::Solid, part.ent.colour);
}

// Gives a reference the target's symbol of that name, which is copied there if need be.
bool BringSymbol(TEntityRec& reference, Drawing& target) {
    const TSymbolRec source = GetSymbolOrFail(*reference.drawing, reference.symbolRef.symbol);
    std::optional<TSymbolRec> symbol = FindSymbolByName(target, source.name);
    if (!symbol) symbol = CopySymbolToDrawing(source, target);
    if (symbol) reference.symbolRef.symbol = symbol->addr;
    return symbol.has_value();
}

void StorePart(TEntityRec ent, std::optional<TAttribRec> fill, Drawing& target, lgl_addr layer) {
    // The symbol and the line types are looked up through ent.drawing, so both steps must come
    // before it is set to the target. A reference whose symbol cannot be brought over is dropped.
    // The fill comes last, since it is chained to the entity that has been added.
    if (ent.kind == EntityKind::SymbolRef && !BringSymbol(ent, target)) return;
    MapLineTypesToDrawing(*ent.drawing, target, ent);
    ent.drawing = target;
    if (!AddEntityToLayer(target, ent, GetEntityStyle(ent), layer)) return;
    if (fill && AddAtrToChain(ent, *fill)) ent_update(ent);
}

void EmitPart(const DrawContext& context, Drawing& home, const ArrowPart& part) {
    const DrawPipe& pipe = context.pipe;
    // The order of these tests is a priority: a target layer wins over export, and export over a
    // target drawing.
    if (pipe.arrowTargetLayer) {
        StorePart(Placed(part.ent, context.matrix), FillOf(part), HostOf(home), pipe.arrowTargetLayer);
    } else if (pipe.arrowsToExport) {
        TheDisplayHooks().exportEntity(Placed(part.ent, context.matrix), FillOf(part));
    } else if (Drawing* target = pipe.arrowTarget) {
        StorePart(Placed(part.ent, context.matrix), FillOf(part), *target, CurrentLayerRec(*target).addr);
    } else {
        DrawPart(context, part);
    }
}

}  // namespace

void DrawArrowPolyline(const DrawContext& context, const TEntityRec& polyline, const TAttribRec& arrow) {
    PipeCopy pipe(context.pipe);
    // This reads the depth at which the polyline itself stands, so it comes before Descend.
    if (polyline.clipExempt && !pipe.inReference && pipe.nestDepth == 0) pipe.view.clip.on = false;
    pipe.Descend();
    pipe.refSpacingScale = 1;  // the polyline has had it applied

    const Matrix matrix = polyline.matrix * context.matrix;
    const ArrowOptions options{HeadSymbol(*polyline.drawing, arrow), !pipe.visibleOutput};
    for (const ArrowPart& part : ArrowParts(polyline, ShownHead(pipe, polyline, arrow), options)) {
        // Read from the caller's pipe and not from the copy: the head comes first among the parts,
        // and its cleared flag would otherwise stay off for the arcs after it.
        pipe.centreMarksOn = context.pipe.centreMarksOn && part.ent.tag != ArrowheadTag;
        EmitPart(pipe.For(context, matrix), *polyline.drawing, part);
    }
}

}  // namespace zk
