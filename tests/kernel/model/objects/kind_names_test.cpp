/*
 * Checks the names shown for entities: a plain kind gives its own name, an object the hint of its
 * class, and a polyline with an arrowhead attribute that of an arrow. The caller chooses the
 * length and the letter case.
 */
#include <gmock/gmock.h>

#include "kernel/model/attributes/attributes.h"
#include "kernel/model/objects/class_registry.h"
#include "kernel/model/objects/kind_names.h"
#include "kernel/model/polylines/arrow.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/support/test_drawing.h"

namespace zk {
namespace {

using enum EntityKind;

class KindNames : public test::DrawingTest {};

TEST_F(KindNames, EntitiesAreNamedByKindClassOrArrowhead) {
    EXPECT_EQ(GetEntKindName(Slab, CaseRule::Upper), "SLAB");
    EXPECT_EQ(GetEntKindName(EntityKind{27}), "Unknown entity");
    EXPECT_EQ(GetEntTypeName(DbInitEntity(drawing, LastObject), NameLength::Long),
              GetEntClassHint(LookupEntClass(Object)));

    TLayerRec layer = GetLayerChecked(drawing, Vars().layers.current);
    TEntityRec polyline = DbInitEntity(drawing, Polyline);
    ASSERT_TRUE(DbAddEntity(layer, polyline, Vars().style));
    EXPECT_EQ(GetEntTypeName(polyline), "Polyline");
    // The attribute alone makes the difference: the same record was named "Polyline" just before.
    ASSERT_TRUE(AddAtrToChain(polyline, TextAttrib(ArrowAttribName, "")));
    EXPECT_EQ(GetEntTypeName(polyline, NameLength::Short, CaseRule::Lower), "arrow");
}

}  // namespace
}  // namespace zk
