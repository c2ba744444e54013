/*
 * Draws references by drawing the entities that they show, through a PipeCopy: SymbolInstance
 * walks the members of a symbol, DrawXrefContents and DrawXrefLayer the layers of an xref. Both
 * kinds set up the clip before they raise the nesting depths, and put the reference's matrix
 * before the outer one. DrawContent passes an entity on to draw_ent, which can lead back here for
 * a nested reference, so maxNestDepth ends the recursion. Settings changed on the copy reach what
 * is nested inside and are gone afterwards; the interruption state and the member count return to
 * the outer pipe.
 */
#include "display/drawers/reference_drawers.h"

#include "base/settings/preferences.h"
#include "display/annotation/painting.h"
#include "display/dispatch/draw_ent.h"
#include "display/drawers/pipe_copy.h"
#include "display/output/picture_output.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/vectors.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/model/views/view_limits.h"
#include "kernel/model/walks/contents.h"
#include "kernel/model/xrefs/address_spaces.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

bool IsReference(const TEntityRec& ent) { return IsOneOf(ent.kind, EntityKind::SymbolRef, EntityKind::XRef); }

bool CanHoldText(const TEntityRec& ent) {
    return IsTextKind(ent.kind) || IsTextObjectKind(ent.kind) || ent.kind == EntityKind::Dimension || IsReference(ent);
}

// A plot can print the images in a pass of their own.
bool BelongsToPass(const DrawContext& context, const TEntityRec& ent) {
    if (!context.pipe.plotOutput || ImagesWithVectors()) return true;
    const bool hasImage = EntCanHoldImage(ent) && FindFillAttribute(ent);
    // A reference belongs to the image pass even without an image of its own, since its contents
    // may have some. They are sorted one by one when they come through DrawContent in their turn.
    return context.mode == DrawMode::Images ? hasImage || IsReference(ent) : !hasImage;
}

// References can be very large, so the user may interrupt them whatever the pipe says.
void DrawContent(const DrawContext& context, const TEntityRec& ent) {
    if (BelongsToPass(context, ent)) draw_ent(context, ent, Listing::Listed);
    // Asked only while nothing has stopped the pipe, so that a new answer can't wipe out a stop
    // already recorded. An entity that belongs to the other pass still gives the user this chance
    // to interrupt.
    if (!context.pipe.Stopped()) context.pipe.breakCode = BreakRequested();
}

Stylus SolidStylus(const DrawContext& context, const TEntityRec& ent) {
    Stylus stylus(context, ent);
    stylus.pen.lineType = PenStyle{}.lineType;
    return stylus;
}

bool ShowsClipBoundaries(const DrawPipe& pipe) {
    const bool onScreen = pipe.visibleOutput && !pipe.plotOutput && !pipe.clipboardOutput;
    return onScreen && pipe.view.clip.on && ClipSwitch(ClipSetting::Display);
}

// One reference to a symbol, while it is being drawn.
class SymbolInstance {
public:
    SymbolInstance(const DrawContext& outer, const TEntityRec& reference)
        : outer_(outer),
          reference_(reference),
          viewer_(HostOf(*reference.drawing)),
          placement_(SymbolPlacement(viewer_, reference, InSymbol{outer.pipe.inSymbol})),
          matrix_(placement_ * outer.matrix),
          pipe_(outer.pipe),
          inner_(pipe_.For(outer, matrix_)) {}

    void Draw(const TSymbolRec& symbol) {
        if (!XrefClipSetup(pipe_, reference_, outer_.matrix)) return;
        // The boundary goes through the outer context, because pipe_ already has the clip of this
        // reference set up.
        if (ShowsClipBoundaries(pipe_)) DrawClippedXRef(outer_, reference_);
        Enter();
        if (pipe_.symOrigins) Stylus(inner_, reference_).Mark({}, MarkStyle::Cross);

        const double scale = mat_scalefactor(matrix_, Measured::InSpace);
        if (scale <= Fuzz) return;
        if (ShowsAsBox(symbol, scale)) return DrawBox(symbol);
        if (!pipe_.drawGeometry || !pipe_.symContents) return;
        // The loop works on a copy of each member, so DrawMember can change it and the symbol
        // stays as it is.
        for (TEntityRec ent : SymbolEntities(symbol)) {
            if (pipe_.Stopped()) return;
            // PipeCopy hands the count back, so nested symbols add to the same total: ten
            // references of ten members each make 10 + 100 = 110. Members on hidden layers count
            // too. Once a nested symbol has gone over the limit, the symbol around it does so at
            // its next member and ends in a box as well.
            if (++pipe_.membersDrawn > MostMembersOfOneEntity) {
                pipe_.expansionCut = true;
                return DrawBox(symbol);
            }
            if (IsOnShownLayer(ent)) DrawMember(ent);
        }
    }

private:
    void Enter() {
        // DrawXrefContents turns inReference on, so a symbol nested in an xref leaves these two
        // settings as it finds them. Elsewhere a symbol sets its own, and the innermost one
        // applies.
        if (!pipe_.inReference || pipe_.nestDepth == 0) {
            pipe_.refKeepReadable = reference_.keepReadable;
            pipe_.refFixedText = reference_.fixedText;
        }
        // Only the outermost symbol locks the scale, so this test must come before inSymbol is set
        // below. Symbols nested in it find the hatch scale in their copy of the pipe.
        if (!pipe_.inSymbol && reference_.plotSized && Prefs().lockScaleForSymbols) {
            lockedScale_ = ScaleByDrawingScale(viewer_, 1);
            pipe_.hatchScaleOn = true;
            pipe_.hatchScale = setpoint(*lockedScale_);
            pipe_.hatchOrigin = mat_origin(placement_);
        }
        pipe_.inSymbol = true;
        pipe_.Descend();
    }

    bool ShowsAsBox(const TSymbolRec& symbol, double scale) const {
        if (pipe_.refsAsBoxes) return true;
        // Zero pixels turn the test off, and a picture that keeps entities gets the real members.
        if (pipe_.refBoxPixels == 0 || PictureOf(pipe_).KeepsEntity()) return false;
        const Point size = symbol.maxPnt - symbol.minPnt;
        // The longer side decides. A symbol of 40 by 10 at scale 2 measures 80; with a limit of 20
        // pixels of size 5 the bound is 100, so it shows as a box.
        return std::max(size.x, size.y) * scale <= pipe_.refBoxPixels * pipe_.view.pixelSize;
    }

    void DrawBox(const TSymbolRec& symbol) const {
        const Point low = symbol.minPnt;
        // The box is a flat rectangle at the lowest elevation, in the symbol's own coordinates;
        // inner_ puts it in place.
        const Point high = AtZ(symbol.maxPnt, low.z);
        DrawRing(SolidStylus(inner_, reference_),
                 std::array<Point, 4>{{low, {high.x, low.y, low.z}, high, {low.x, high.y, low.z}}});
    }

    bool IsOnShownLayer(const TEntityRec& ent) const {
        const LimitTest test = pipe_.layerScaleTest        ? LimitTest::WithScale
                               : pipe_.UsesPlotTransform() ? LimitTest::Fresh
                                                           : LimitTest::Cached;
        return LayerVisibleInView(viewer_, ent, SeenThrough(pipe_.view.projection), test);
    }

    void DrawMember(TEntityRec& ent) {
        // Spacings multiply: a member's 2, a reference's 3 and a locked scale of 50 give 300. A
        // reference with a spacing of zero leaves the member's as it is.
        if (reference_.spacing > Fuzz) ent.spacing *= reference_.spacing;
        ent.spacing *= lockedScale_.value_or(1);
        BindToReference(ent, reference_);
        ent.keepReadable = CanHoldText(ent) ? pipe_.refKeepReadable : reference_.keepReadable;
        if (CanHoldText(ent)) ent.fixedText = pipe_.refFixedText;

        const bool hatchKeepsItsSize = ent.hatched && pipe_.fillsOn && !(ent.hatchFollows & HatchFollowsScale);
        // Under a locked scale, Enter has already set the hatch scale for the whole symbol, and it
        // must stay.
        if (!hatchKeepsItsSize || lockedScale_) return DrawContent(inner_, ent);
        const Override scaled(pipe_.hatchScaleOn, true);
        // The inverse cancels the enlargement by the reference: placed at scale 4, the hatch is
        // drawn at 1/4. Both overrides end with this member, so the next hatch finds the pipe's
        // former scale.
        const Override scale(pipe_.hatchScale, setpoint(1 / mat_avgscale(placement_)));
        DrawContent(inner_, ent);
    }

    // The order of the fields matters, as they are initialised in it: matrix_ needs placement_,
    // which needs viewer_, and inner_ refers to both matrix_ and pipe_.
    const DrawContext& outer_;
    const TEntityRec& reference_;
    Drawing& viewer_;
    Matrix placement_;
    Matrix matrix_;
    PipeCopy pipe_;
    DrawContext inner_;
    std::optional<double> lockedScale_;  // of a symbol that keeps its size on paper
};

// A highlight's line type is a number in the host's table. For a scope, it means the same in the xref's drawing.
class [[nodiscard]] XrefLineTypeSwap : Pinned {
public:
    XrefLineTypeSwap(Drawing& shown, int slot) : table_(LineTypes(shown)), slot_(slot) {
        if (!table_.IsCustomSlot(slot)) return;
        if (const line_desc* own = table_.Find(slot)) own_ = *own;
        table_.Put(slot, LineTypeOfDrawing(HostOf(shown), slot));
    }
    ~XrefLineTypeSwap() { own_ ? table_.Put(slot_, *std::move(own_)) : table_.Free(slot_); }

private:
    LineTypeTable& table_;
    int slot_;
    std::optional<line_desc> own_;
};

void Highlight(DrawPipe& pipe, const XRefHilite& hilite) {
    pipe.refHilite = hilite.on;
    pipe.refColour = hilite.colour;
    pipe.refLineType = hilite.lineType;
    pipe.refSpacing = hilite.spacing;
}

bool IsLeftOut(const TEntityRec& ent, const TEntityRec& xref) {
    // Only nested xrefs are left out: all of them with nesting off, otherwise those that would
    // lead an xref of its host drawing back into itself.
    return ent.kind == EntityKind::XRef &&
           (xref.nestingOff || (xref.xref.space == XRefPart::HostDrawing && IsSelfXRef(ent)));
}

// These two tell whether there was anything to draw.
bool DrawXrefLayer(const DrawContext& outer, const TEntityRec& xref, const TLayerRec& layer, const XRefHilite& hilite) {
    PipeCopy pipe(outer.pipe);
    if (hilite.on) Highlight(pipe, hilite);
    // The swap reads the line type that Highlight may just have changed, so it must come after it.
    // It ends with the layer, since the next one can have another highlight.
    const XrefLineTypeSwap swap(*layer.drawing, pipe.refLineType);
    bool any = false;
    for (TEntityRec ent : EntityChain(*layer.drawing, layer.entities.first)) {
        if (IsLeftOut(ent, xref)) continue;
        // Set before the entity is drawn, so that one which belongs to the other pass also counts
        // as something to draw.
        any = true;
        if (CanHoldText(ent)) ent.keepReadable = pipe.refKeepReadable;
        DrawContent(pipe.For(outer, outer.matrix), ent);
        if (pipe.Stopped()) break;
    }
    return any;
}

bool DrawXrefContents(const DrawContext& context, const TEntityRec& xref, Drawing& shown) {
    DrawPipe& pipe = context.pipe;
    // A nested xref can inherit the highlight of the one around it; the highlights of its layers
    // are then passed over too. This must be settled before inReference is set below, or the
    // outermost xref would count as nested.
    const bool ownStyle = !pipe.inReference || !HostOf(shown).Vars().xrefs.inheritHighlight;
    if (ownStyle) {
        Highlight(pipe, GetXRefHilite(xref));
        pipe.refSpacingScale = xref.spacing / DefaultLineSpacing;
    }
    pipe.refKeepReadable = xref.keepReadable;
    pipe.inReference = true;

    bool any = false;
    for (const TLayerRec& layer : Layers(shown)) {
        const std::optional<TAttribRec> listed = FindXRefLayerAttr(xref, layer);
        if (listed) any |= DrawXrefLayer(context, xref, layer, ownStyle ? GetXRefLayerHilite(*listed) : XRefHilite{});
        if (pipe.Stopped()) break;
    }
    return any;
}

}  // namespace

bool& ImagesWithVectors() {
    // BelongsToPass reads this for every entity of a plot, so it must not change between the
    // passes, or an entity could be printed in both.
    static bool together = false;
    return together;
}

void DrawSymbolEnt(const DrawContext& context, const TEntityRec& reference) {
    if (context.pipe.nestDepth >= context.pipe.maxNestDepth) return;
    if (const std::optional<TSymbolRec> symbol = SymbolOf(reference)) SymbolInstance(context, reference).Draw(*symbol);
}

void DrawXrefEnt(const DrawContext& context, const TEntityRec& xref) {
    if (context.pipe.nestDepth >= context.pipe.maxNestDepth) return;
    Drawing* shown = GetEntityDrawing(xref);
    PipeCopy pipe(context.pipe);
    const bool anythingLeft = XrefClipSetup(pipe, xref, context.matrix);
    if (shown && ShowsClipBoundaries(pipe)) DrawClippedXRef(context, xref);
    if (!anythingLeft) return;

    pipe.Descend();
    const Matrix matrix = xref.matrix * context.matrix;
    // The context refers to this matrix and to the pipe, so both must live until the contents are
    // drawn.
    const bool drawn = shown && DrawXrefContents(pipe.For(context, matrix), xref, *shown);
    // An xref whose drawing is absent or has nothing to show gets a cross on screen, so that it
    // can still be found. The outer context lacks the xref's matrix, hence the origin is taken
    // from it. An xref that is wholly clipped away has returned above and gets no cross.
    if (!drawn && !pipe.plotOutput) Stylus(context, xref).Mark(mat_origin(xref.matrix), MarkStyle::LargeCross);
}

void DrawClippedXRef(const DrawContext& context, const TEntityRec& reference) {
    const std::optional<Box> box = GetXClipBox(reference);
    if (!box) return;
    const ClipBoundary boundary = GetXClipPolygon(reference, *box);
    // Only the colour comes from the reference; the rest of the pen keeps its defaults.
    const Stylus stylus(context, PenStyle{.colour = pipe_penstyle(context.pipe, reference).colour}, *reference.drawing);
    for (const Tgpc_polygon::Contour& contour : boundary.polygon.Contours()) DrawRing(stylus, contour);
}

}  // namespace zk
