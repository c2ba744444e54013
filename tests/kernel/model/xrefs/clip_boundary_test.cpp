/*
 * Checks how a clip box or polygon is kept in an entity's attributes, carried to another entity by
 * a transform, and combined with the clip of an enclosing reference. The helpers build an xref
 * with clipping switched on and a ring with a chosen number of vertices; the tests then read back
 * raw attribute bytes, the box or the polygon.
 */
#include "kernel/model/xrefs/clip_boundary.h"

#include <gmock/gmock.h>

#include "geometry/space/transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/support/test_drawing.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using ClipBoundaries = DrawingTest;

TEntityRec AddClipped(const Box& box) {
    TEntityRec xref = InitEntity(EntityKind::XRef);
    EXPECT_TRUE(ent_add(xref) && AddAtrToChain(xref, IntegerAttrib(XClipOnAttrib, 1)) && SetXClipBox(xref, box));
    return xref;
}

Tgpc_polygon Ring(int vertices) {
    Tgpc_polygon ring;
    for (int i = 0; i < vertices; ++i) ring.AddPoint(sincos(10, TwoPi * i / vertices));
    return ring;
}

TEST_F(ClipBoundaries, VerticesFillAttributesOfFifteenAndLeaveNoStaleOnes) {
    TEntityRec xref = AddClipped({});
    ASSERT_TRUE(SetXClipPolygon(xref, Ring(16)));
    // A full attribute takes 2 bytes plus 15 vertices of 16 bytes, 242 in all; the sixteenth
    // vertex goes to the next attribute, 2 + 16 = 18.
    EXPECT_EQ(GetAtrBytes(xref, "ZK-XCLIP000").value().size(), 242U);
    EXPECT_EQ(GetAtrBytes(xref, "ZK-XCLIP001").value().size(), 18U);
    EXPECT_EQ(StoredXClipPolygon(xref).Contours()[0], Ring(16).Contours()[0]);

    ASSERT_TRUE(SetXClipPolygon(xref, Ring(10)));
    EXPECT_EQ(StoredXClipPolygon(xref).TotalVertexCount(), 10U);

    const std::array overstated{std::byte{200}, std::byte{1}};
    // Two bytes leave no room for a vertex, so the polygon read back must keep its 10.
    PutAtrBytes(xref, "ZK-XCLIP001", overstated);
    EXPECT_EQ(StoredXClipPolygon(xref).TotalVertexCount(), 10U);
}

TEST_F(ClipBoundaries, ATurnedBoxBecomesAPolygon) {
    const TEntityRec source = AddClipped({{0, 0, 1}, {2, 2, 3}});
    TEntityRec target = InitEntity(EntityKind::SymbolRef);
    ASSERT_TRUE(ent_add(target) && TransformXClip(source, target, setrotate(Pi / 4, Axis::Z)));
    // At 45 degrees the corner (2, 2) lands on (0, sqrt(8)) and its neighbours on x = -sqrt(2) and
    // sqrt(2).
    EXPECT_THAT(GetXClipBox(target).value(), IsBox({-std::sqrt(2), 0, 1}, {std::sqrt(2), std::sqrt(8), 3}));
    EXPECT_EQ(StoredXClipPolygon(target).TotalVertexCount(), 4U);
}

TEST_F(ClipBoundaries, ANestedOneReplacesOrNarrowsTheEnclosingOne) {
    DrawPipe outer;
    ASSERT_TRUE(XrefClipSetup(outer, AddClipped({{0, 0, 0}, {10, 10, 8}}), {}));
    outer.inReference = true;
    const auto clipOf = [&](const TEntityRec& inner, Point by) {
        // A fresh copy for each call, so that one inner clip does not narrow the next.
        DrawPipe pipe = outer;
        return XrefClipSetup(pipe, inner, settran(by)) ? std::optional(pipe.view.clip.box) : std::nullopt;
    };
    TEntityRec inner = AddClipped({{0, 0, 4}, {10, 10, 20}});
    EXPECT_THAT(clipOf(inner, {5, 5}).value(), IsBox({5, 5, 4}, {15, 15, 20}));

    const Override merge(MergeParentClip(), true);
    EXPECT_THAT(clipOf(inner, {5, 5}).value(), IsBox({5, 5, 4}, {10, 10, 8}, 1e-6));
    // Here x runs from 50 to 60, past the outer limit of 10, so nothing is left to show.
    EXPECT_FALSE(clipOf(inner, {50, 0}));
    AddAtrToChain(inner, TextAttrib(XClipNoZAttrib, ""));
    EXPECT_THAT(clipOf(inner, {5, 5}).value(), IsBox({5, 5, 0}, {10, 10, 8}, 1e-6));
}

}  // namespace
}  // namespace zk::test
