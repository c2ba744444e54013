/*
 * Visits an entity and then goes down into whatever it holds: the entities of a symbol, the layers
 * of an xref or the geometry of an object. Every level comes back through Walk with a matrix that
 * has the placements so far multiplied in. The pipe is shared with the visitor, so its depth, clip
 * and symbol state are changed on entering a container and put back on leaving. The walk ends
 * early when the visitor says so, when the pipe stops, or when one entity has expanded too far.
 */
#include "kernel/model/walks/contents.h"

#include <algorithm>
#include <vector>

#include "base/settings/preferences.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/model/views/view_limits.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_layers.h"

namespace zk {
namespace {

// A symbol of a drawing, or with a nil address the drawing itself.
struct Container {
    const Drawing* drawing;
    lgl_addr symbol = {};

    bool operator==(const Container&) const = default;
};

class ContentsWalker {
public:
    ContentsWalker(DrawPipe& pipe, Drawing& viewer, EntityVisitor visit, WalkFor purpose)
        : pipe_(pipe), viewer_(viewer), visit_(visit), forPolygons_(purpose == WalkFor::Polygons) {}

    void Walk(const TEntityRec& ent, const Matrix& matrix) {
        if (Finished()) return;
        // A symbol reference at the depth limit is not even visited, whereas an xref there is
        // visited but not entered.
        if (ent.kind == EntityKind::SymbolRef && pipe_.nestDepth >= MaxNesting) return;
        // Counts the first entity and everything below it, object parts included. The one that
        // goes over the limit is no longer visited.
        if (++visited_ > MostMembersOfOneEntity) {
            cut_ = pipe_.expansionCut = true;
            return;
        }
        outcome_ = visit_(ent, matrix);
        if (Finished()) return;

        if (ent.kind == EntityKind::SymbolRef) WalkSymbol(ent, matrix);
        if (ent.kind == EntityKind::XRef) WalkXRef(ent, matrix);
        if (IsObjectEntityKind(ent.kind)) {
            // The callback cannot end WalkGeometry, but once the walk is finished Walk returns at
            // once for the parts that remain.
            WalkGeometry({.owner = ent, .pipe = pipe_, .matrix = matrix, .in3d = true},
                         [&](TEntityRec& part, const TWalkContext& at) { Walk(part, at.matrix); });
        }
    }

private:
    bool Finished() const { return outcome_ == Visit::Stop || pipe_.Stopped() || cut_; }

    void Enter(Container container, FunctionRef<void()> walk) {
        // Only the containers on the way down to here are in `open_`. A symbol placed twice side
        // by side is therefore walked twice, but one that contains itself is not entered again.
        if (pipe_.nestDepth >= MaxNesting || std::ranges::count(open_, container) > 0) return;
        const Override nesting(pipe_.nestDepth, pipe_.nestDepth + 1);
        const Override transforms(pipe_.xformDepth, pipe_.xformDepth + 1);
        open_.push_back(container);
        walk();
        open_.pop_back();
    }

    void WalkSymbol(const TEntityRec& reference, const Matrix& outer) {
        const std::optional<TSymbolRec> symbol = SymbolOf(reference);
        if (!symbol || !(forPolygons_ || (pipe_.drawGeometry && pipe_.symContents))) return;

        // Must come before `inSymbol` is set: the question is whether this reference lies inside
        // another symbol, not whether its contents do.
        const Matrix matrix = SymbolPlacement(viewer_, reference, InSymbol{pipe_.inSymbol}) * outer;
        const Override inSymbol(pipe_.inSymbol, true);
        Enter({reference.drawing.get(), symbol->addr}, [&] {
            // Each entity is a copy, so what the reference changes in it does not reach the stored
            // one.
            for (TEntityRec ent : SymbolEntities(*symbol)) {
                BindToReference(ent, reference);
                if (!forPolygons_ || PrepareForPolygons(ent, reference)) Walk(ent, matrix);
                if (Finished() || !pipe_.KeepGoing()) return;
            }
        });
    }

    // False when the entity's layer is not shown.
    bool PrepareForPolygons(TEntityRec& ent, const TEntityRec& reference) const {
        // Reversal is handed on rather than toggled: a reversed entity in a reversed reference
        // stays reversed.
        ent.reversed = ent.reversed || reference.reversed;
        if (reference.plotSized && Prefs().lockScaleForSymbols) ent.spacing = ScaleByDrawingScale(viewer_, ent.spacing);
        return LayerVisibleInView(viewer_, ent, SeenThrough(pipe_.view.projection),
                                  pipe_.layerScaleTest ? LimitTest::WithScale : LimitTest::Cached);
    }

    void WalkXRef(const TEntityRec& xref, const Matrix& outer) {
        Drawing* drawing = GetEntityDrawing(xref);
        if (!drawing) return;

        // Entering an xref changes the clip and other state of the pipe, so the whole pipe is put
        // back on every way out. The break code is the exception: a break that came up inside must
        // still stop the walk outside.
        const Finally restore([this, saved = pipe_]() mutable {
            saved.breakCode = pipe_.breakCode;
            pipe_ = std::move(saved);
        });
        if (!forPolygons_ && !XrefClipSetup(pipe_, xref, outer)) return;
        pipe_.inReference = true;
        Enter({drawing}, [&] {
            // Only layers for which the xref carries a layer attribute are walked.
            for (const TLayerRec& layer : Layers(*drawing)) {
                if (!Finished() && FindXRefLayerAttr(xref, layer)) WalkXRefLayer(xref, layer, xref.matrix * outer);
            }
        });
    }

    void WalkXRefLayer(const TEntityRec& xref, const TLayerRec& layer, const Matrix& matrix) {
        for (TEntityRec ent : EntityChain(*layer.drawing, layer.entities.first)) {
            if (forPolygons_ && xref.reversed) ent.reversed = true;
            if (ent.kind != EntityKind::XRef || !xref.nestingOff) Walk(ent, matrix);
            if (Finished()) return;
        }
    }

    DrawPipe& pipe_;
    Drawing& viewer_;
    EntityVisitor visit_;
    bool forPolygons_;
    std::vector<Container> open_;
    Visit outcome_ = Visit::GoOn;
    long visited_ = 0;  // what one entity expands to is bounded, as when it is drawn
    bool cut_ = false;
};

}  // namespace

void WalkWithContents(DrawPipe& pipe, const TEntityRec& ent, const Matrix& matrix, EntityVisitor visit,
                      WalkFor purpose) {
    // The drawing of the outermost entity is the viewer for all levels, also inside its
    // references.
    ContentsWalker(pipe, *ent.drawing, visit, purpose).Walk(ent, matrix);
}

Matrix SymbolPlacement(Drawing& viewer, const TEntityRec& reference, InSymbol inSymbol) {
    // The matrix of an outer reference already applies to what is inside it. Were both scaled by a
    // factor of 50, the inner contents would grow by 2500.
    if (!reference.plotSized || inSymbol == InSymbol::Yes) return reference.matrix;
    return ScaleMatrixByPlotScale(viewer, reference.matrix);
}

void BindToReference(TEntityRec& ent, const TEntityRec& reference) {
    if (ent.kind != EntityKind::AttribText) return;
    ent.text.field.insideReference = true;
    ent.text.field.instanceValues = reference.symbolRef.valueBlock;
}

}  // namespace zk
