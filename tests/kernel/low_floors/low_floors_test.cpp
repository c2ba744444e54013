// A drawing made, filled, walked, copied and emptied with nothing of the model above its entities: no layer routine,
// no search, no extents, no undo.
#include <gmock/gmock.h>

#include <vector>

#include "base/text/strings.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/store/store.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

using testing::ElementsAre;
using testing::Pair;

// A new drawing with two layers, the first of them current. Linking layers into the drawing's chain is the layers'
// floor's work, so it is done here by hand, as that floor leaves the chain.
class LowFloorsTest : public testing::Test {
protected:
    LowFloorsTest() {
        // The first layer appended gets number 0 and the second number 1, as the chain is empty
        // only for the first.
        ground = AppendLayer("GROUND");
        roof = AppendLayer("ROOF");
        drawing.Vars().layers.current = ground;
    }

    // Links the layer at both sides. For ROOF, the old last layer is read, pointed at the new one
    // and written back, and ROOF points back at it; for GROUND the chain is empty, so it becomes
    // the first as well. The chain is a reference into the store's heads, so setting its ends
    // changes the drawing at once, while the layer records are copies that have to be put back.
    lgl_addr AppendLayer(std::string_view name) {
        TLayerRec layer = DbNewLayer(drawing).value();
        ChainEnds& chain = drawing.Store().heads.layers;
        layer.name = name;
        layer.number = chain.last ? GetLayerChecked(drawing, chain.last).number + 1 : 0;
        layer.prev = chain.last;
        if (chain.last) {
            TLayerRec last = GetLayerChecked(drawing, chain.last);
            last.next = layer.addr;
            DbPutLayerNoUndo(last);
        } else {
            chain.first = layer.addr;
        }
        chain.last = layer.addr;
        DbPutLayerNoUndo(layer);
        return layer.addr;
    }

    // The entity comes in by value, so callers must go on with the one returned, which holds the
    // address it was stored at. The check is an EXPECT because a fatal assertion cannot stand in a
    // function that returns a value.
    TEntityRec Add(TEntityRec ent, lgl_addr layer) {
        EXPECT_TRUE(AddEntityToLayer(drawing, ent, GetEntityStyle(ent), layer));
        return ent;
    }

    // Like the two makers below, fills in a record only; nothing reaches the store until Add.
    TEntityRec Line(Point from, Point to) {
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {from, to};
        return line;
    }

    TEntityRec Circle(Point centre, double radius) {
        TEntityRec circle = InitEntity(EntityKind::Circle);
        circle.arc.centre = centre;
        circle.arc.radius = radius;
        return circle;
    }

    TEntityRec Marker(Point position) {
        TEntityRec marker = InitEntity(EntityKind::Marker);
        marker.marker.position = position;
        return marker;
    }

    // What each layer holds, in the chains' order.
    std::vector<std::pair<std::string, std::vector<EntityKind>>> Contents() {
        std::vector<std::pair<std::string, std::vector<EntityKind>>> contents;
        for (const TLayerRec& layer : Layers(drawing)) {
            std::vector<EntityKind> kinds;
            for (const TEntityRec& ent : EntityChain(drawing, layer.entities.first)) kinds.push_back(ent.kind);
            // Counting what the walk finds against the layer's own count makes every call of
            // Contents a check that adding, moving and deleting keep the two in step.
            EXPECT_EQ(layer.entCount, static_cast<int>(kinds.size())) << layer.name.view();
            contents.emplace_back(std::string(Trim(layer.name.view())), kinds);
        }
        return contents;
    }

    Drawing drawing;
    // Declared after the drawing it refers to, so that it is made later and ends earlier.
    ScopedDrawing current{drawing};
    lgl_addr ground;
    lgl_addr roof;
};

TEST_F(LowFloorsTest, EntitiesOfSeveralKindsAreStoredOnTheirLayersAndReadBack) {
    TEntityRec line = Add(Line({0, 0}, {6, 0}), ground);
    const TEntityRec circle = Add(Circle({3, 2}, 1.5), ground);
    TEntityRec marker = Marker({4, 4});
    marker.colour = 5;
    marker = Add(marker, roof);
    ASSERT_TRUE(AddAtrToChain(line, TextAttrib("NOTE", "Existing wall")));
    // The note joins the line's chain first and the line is written after that; the checks below
    // read everything anew by address, so they see what the store holds and not these records.
    ASSERT_TRUE(ent_update(line));

    EXPECT_THAT(Contents(), ElementsAre(Pair("GROUND", ElementsAre(EntityKind::Line, EntityKind::Circle)),
                                        Pair("ROOF", ElementsAre(EntityKind::Marker))));
    const TEntityRec readLine = *ent_get(line.addr);
    EXPECT_EQ(readLine.line.to, (Point{6, 0}));
    EXPECT_EQ(readLine.layer, ground);
    EXPECT_EQ(AtrFindInChain(readLine, "NOTE")->text.view(), "Existing wall");
    EXPECT_EQ(ent_get(circle.addr)->arc.radius, 1.5);
    EXPECT_EQ(ent_get(marker.addr)->colour, 5);
    EXPECT_EQ(ent_get(marker.addr)->layer, roof);
}

TEST_F(LowFloorsTest, AChangeIsWrittenThoughNoUndoIsLinkedToRecordIt) {
    TEntityRec line = Add(Line({0, 0}, {6, 0}), ground);
    TZKUndoBuf& journal = drawing.Journal();
    // The stop point comes before the count, so that whatever it may add is not taken for a record
    // of the changes.
    journal.PlaceStopPoint();
    const int records = journal.Count();

    line.line.to = {6, 8};
    ASSERT_TRUE(ent_update(line));
    // Changing the layer of the record and updating it is enough to move the line: it leaves the
    // chain of GROUND and joins that of ROOF, and both counts follow.
    line.layer = roof;
    ASSERT_TRUE(ent_update(line));
    journal.PlaceStopPoint();

    EXPECT_EQ(ent_get(line.addr)->line.to, (Point{6, 8}));
    EXPECT_THAT(Contents(), ElementsAre(Pair("GROUND", ElementsAre()), Pair("ROOF", ElementsAre(EntityKind::Line))));
    // The count stays the same even past the second stop point, so the changes left no record and
    // neither did the stop.
    EXPECT_EQ(journal.Count(), records);
}

TEST_F(LowFloorsTest, ACopyTakesItsAttributesAlongAndOutlivesItsSource) {
    // Taken after the fixture has made its two layers, so their blocks are part of the figure that
    // the end of the test must come back to.
    const int blocksOfEmptyDrawing = drawing.Store().BlocksUsed();
    TEntityRec source = Add(Line({0, 0}, {6, 0}), ground);
    Add(Circle({3, 2}, 1.5), roof);
    ASSERT_TRUE(AddAtrToChain(source, IntegerAttrib("STOREYS", 2)));
    ASSERT_TRUE(ent_update(source));

    TEntityRec copy = ent_copy(source).value();
    // The source goes before the copy is looked at. Had the copy shared the source's attributes
    // instead of getting its own, STOREYS could not be relied on below.
    ASSERT_TRUE(ent_del(source));

    EXPECT_FALSE(ent_get(source.addr));
    EXPECT_THAT(Contents(), ElementsAre(Pair("GROUND", ElementsAre(EntityKind::Line)),
                                        Pair("ROOF", ElementsAre(EntityKind::Circle))));
    const TEntityRec kept = *ent_get(copy.addr);
    EXPECT_EQ(kept.line.to, (Point{6, 0}));
    EXPECT_EQ(+AtrFindInChain(kept, "STOREYS")->integer, 2);

    // Deleting the rest leaves the store as empty as it began, so nothing that a record owned was left behind.
    ASSERT_TRUE(ent_del(copy));
    // The circle's record was not kept when it was added, so it is read back as the first entity
    // of ROOF, the only one there.
    TEntityRec circle = *ent_get(GetLayerChecked(drawing, roof).entities.first);
    ASSERT_TRUE(ent_del(circle));
    EXPECT_THAT(Contents(), ElementsAre(Pair("GROUND", ElementsAre()), Pair("ROOF", ElementsAre())));
    EXPECT_EQ(drawing.Store().BlocksUsed(), blocksOfEmptyDrawing);
}

}  // namespace
}  // namespace zk
