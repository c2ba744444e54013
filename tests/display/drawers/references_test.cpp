/*
 * Checks how references to symbols and xrefs are drawn: how nested matrices combine, where
 * self-reference ends, and what small, clipped, highlighted and unloaded ones show. Most tests
 * build a symbol or an xref in the drawing, pass its record to Draw and compare the segments, pens
 * and marks that reached the fixture. The clipping test sends its strokes through StyledSink to an
 * output of its own instead. Pipe settings last until the test ends, so the order of steps within
 * a test matters.
 */
#include "base/settings/preferences.h"
#include "display/drawers/drawer_fixture.h"
#include "display/output/picture_sink.h"
#include "geometry/space/transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/xrefs/address_spaces.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_layers.h"

namespace zk::test {
namespace {

using namespace testing;
using References = DrawerTest;

struct Strokes : OutputTarget {
    void AddStroke(const Stroke& stroke) override { drawn.push_back({stroke.from, stroke.to}); }
    std::vector<Segment> drawn;
};

// An xref that shows the drawing which it is in.
TEntityRec SelfXRef(const Matrix& matrix) {
    TEntityRec xref = InitEntity(EntityKind::XRef);
    xref.matrix = matrix;
    xref = Added(xref);
    SetXRefSpace(xref, XRefPart::HostDrawing);
    AddAllXRefLayerAttrs(xref);
    return xref;
}

TEST_F(References, NestedSymbolsCombineTheirMatricesAndSpacings) {
    const TSymbolRec inner = SymbolWith("inner", {LineFigure({0, 0}, {1, 0})});
    // The left matrix applies first: (1, 0) is scaled to (3, 0) and then moved to (3, 5). In the
    // other order the line would lie at y = 15.
    TEntityRec reference = ReferenceTo(inner, setscale({3, 3, 3}) * settran({0, 5}));
    reference.spacing = 2;
    pipe.symOrigins = true;
    EXPECT_THAT(Draw(reference), ElementsAre(IsSegment({0, 5}, {3, 5})));
    EXPECT_EQ(pens.at(0).spacing, 2 * DefaultLineSpacing);
    EXPECT_THAT(marks, ElementsAre(Pair(Point{0, 5}, MarkStyle::Cross)));

    const TSymbolRec outer = SymbolWith("outer", {reference});
    // The quarter turn comes after the inner placement: (0, 5) goes to (-5, 0) and (3, 5) to (-5,
    // 3).
    EXPECT_THAT(Draw(ReferenceTo(outer, setrotate(HalfPi, Axis::Z))), ElementsAre(IsSegment({-5, 0}, {-5, 3})));
    EXPECT_THAT(Draw(ReferenceTo(outer, setscale({}))), IsEmpty());
}

TEST_F(References, WhatContainsItselfEndsAtTheNestingLimit) {
    TSymbolRec symbol = SymbolWith("loop", {LineFigure({0, 0}, {1, 0})});
    // The symbol now holds one line and a reference to itself, so each level of nesting adds
    // exactly one segment and the count is the depth reached.
    AddToSymbol(symbol, ReferenceTo(symbol, settran({0, 1})));
    EXPECT_THAT(Draw(ReferenceTo(symbol)), SizeIs(MaxNesting));

    Added(LineFigure({0, 0}, {1, 0}));
    EXPECT_THAT(Draw(SelfXRef(settran({0, 1}))), SizeIs(AllOf(Ge(1), Le(MaxNesting))));
    // The depth must be back at 0, or the next entity drawn through this pipe would start partway
    // to the limit.
    EXPECT_EQ(pipe.nestDepth, 0);
}

TEST_F(References, ASmallSymbolIsItsBox) {
    TSymbolRec symbol = SymbolWith("slash", {LineFigure({0, 0}, {2, 1})});
    symbol.minPnt = {};
    symbol.maxPnt = {2, 1};
    sym_update(symbol);
    // At one pixel to the unit the symbol is 2 by 1 pixels, under the limit of 3, and becomes the
    // four sides of its box. Doubled, it is 4 pixels wide and shows its own line.
    pipe.refBoxPixels = 3;
    EXPECT_THAT(Draw(ReferenceTo(symbol)), AllOf(SizeIs(4), Contains(IsSegment({2, 0}, {2, 1}))));
    EXPECT_THAT(Draw(ReferenceTo(symbol, setscale({2, 2, 2}))), SizeIs(1));
}

TEST_F(References, AClippedSymbolShowsWhatIsWithinItsBoundary) {
    TEntityRec reference = Added(ReferenceTo(SymbolWith("long", {LineFigure({0, 0}, {100, 0})}), settran({0, 50})));
    AddAtrToChain(reference, IntegerAttrib(XClipOnAttrib, 1));
    SetXClipBox(reference, {{20, 40, -9}, {30, 60, 9}});
    Strokes strokes;
    pipe.output = &strokes;
    pipe.visibleOutput = true;
    const auto draw = [&](bool boundary) {
        const Override shown(ClipSwitch(ClipSetting::Display), boundary);
        draw_ent({pipe, DrawMode::Draw, Matrix{}, StyledSink()}, reference);
        return std::exchange(strokes.drawn, {});
    };
    EXPECT_THAT(draw(false), ElementsAre(IsSegment({20, 50}, {30, 50})));
    // The piece of the line within the box, and the four sides of the boundary.
    EXPECT_THAT(draw(true), SizeIs(5));
    EXPECT_FALSE(pipe.view.clip.on);
}

TEST_F(References, AnXRefTakesItsHighlightAndTheLayersOwn) {
    Added(LineFigure({0, 0}, {1, 0}));
    TEntityRec xref = SelfXRef(settran({0, 8}));
    // Without this the xref, which shows its own drawing, would draw itself again inside itself;
    // here the line comes just once.
    xref.nestingOff = true;
    AddAtrToChain(xref, IntegerAttrib(XRefHiliteAttrib, 1));
    AddAtrToChain(xref, IntegerAttrib(XRefColourAttrib, 4));
    ASSERT_THAT(Draw(xref), ElementsAre(IsSegment({0, 8}, {1, 8})));
    EXPECT_EQ(pens[0].colour, 4);

    TAttribRec listed = AtrFindInChain(xref, XRefLayerAttrib).value();
    // The layer's own highlight wins over the xref's colour 4, but only once atr_update has stored
    // the changed record.
    SetXRefLayerHilite(listed, {true, 6, 3, 50});
    atr_update(listed);
    Draw(xref);
    // The unary plus promotes small integers to int, so that they compare and print as numbers.
    EXPECT_THAT(std::tuple(pens.at(0).colour, +pens[0].lineType, +pens[0].spacing), FieldsAre(6, 3, 50));
}

TEST_F(References, AnUnloadedXRefIsAMarkThatIsNotPrinted) {
    TEntityRec xref = InitEntity(EntityKind::XRef);
    xref.matrix = settran({3, 4});
    Draw(xref);
    EXPECT_THAT(marks, ElementsAre(Pair(Point{3, 4}, MarkStyle::LargeCross)));
    pipe.plotOutput = true;
    Draw(xref);
    EXPECT_THAT(marks, IsEmpty());
}

TEST_F(References, TheImagePassOfAPlotLeavesPlainEntitiesOut) {
    const TEntityRec reference = ReferenceTo(SymbolWith("plain", {LineFigure({0, 0}, {1, 0})}));
    pipe.plotOutput = true;
    EXPECT_THAT(Draw(reference), SizeIs(1));
    EXPECT_THAT(Draw(reference, DrawMode::Images), IsEmpty());
}

}  // namespace
}  // namespace zk::test
