/*
 * Takes an xref that shows its own host drawing through a round trip: it is bound as a symbol,
 * then turned back into a self reference. A marker on the symbol reference records where it came
 * from and makes the way back possible. The fixture builds the layers, lines and xref by hand,
 * because the xref has to be loaded as a self reference.
 */
#include "layers/xrefs/self_xrefs.h"

#include <gmock/gmock.h>

#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/xrefs/loading.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/support/sketch.h"
#include "layers/support/xref_fixture.h"
#include "layers/xrefs/binding.h"

namespace zk::test {
namespace {

using namespace testing;

// The drawing has lines on layers B, A and B, and a reference to its own file that shows both.
class SelfXRefs : public XRefCommandTest {
protected:
    SelfXRefs() {
        TLayerRec a = GetLayerChecked(CurrentDrawing(), LyrFirstAddr());
        StoreLayerName(a, "A");
        TLayerRec b = *CreateLayer();
        StoreLayerName(b, "B");
        // The lines go in as B, A, B so that the layer list can be told apart from the order of
        // the lines, and so that B has a chance to appear twice.
        AddLine(1, b.addr);
        AddLine(2, a.addr);
        AddLine(3, b.addr);
        TEntityRec xref = InitEntity(EntityKind::XRef);
        // The attribute holds the host's own path, which the base fixture set when it saved the
        // drawing.
        EXPECT_TRUE(ent_add(xref) && AddAtrToChain(xref, XRefFileAttribute(drawing->Path())) && ent_update(xref));
        (void)LoadXRef(xref, {.self = true});
        AddAllXRefLayerAttrs(xref);
        UpdateXRefExtents(xref);
        // Read again, since the steps above may have changed the stored record.
        self = *ent_get(xref.addr);
    }

    std::vector<TEntityRec> OfKind(EntityKind kind) const {
        std::vector<TEntityRec> found;
        for (const TEntityRec& ent : AllEntities()) {
            if (ent.kind == kind) found.push_back(ent);
        }
        return found;
    }

    TEntityRec self;
};

TEST_F(SelfXRefs, BoundAsASymbolCarryTheirMarkAndBecomeSelfReferencesAgain) {
    ASSERT_TRUE(IsSelfXRef(self));
    (void)BindXRef(self, {.asSymbol = true});
    std::vector<TEntityRec> symbols = OfKind(EntityKind::SymbolRef);
    ASSERT_THAT(symbols, SizeIs(1));
    EXPECT_TRUE(CarriesSelfXRefMarker(symbols.front())) << "the mark keeps its text";
    // Taken now because the conversion removes the symbol reference, while the symbol itself is
    // still needed below.
    const lgl_addr symbol = symbols.front().symbolRef.symbol;

    ConvertSymbolToSelfXRef(symbols.front());
    EXPECT_THAT(OfKind(EntityKind::SymbolRef), IsEmpty());
    const std::vector<TEntityRec> xrefs = OfKind(EntityKind::XRef);
    ASSERT_THAT(xrefs, SizeIs(1));
    EXPECT_EQ(xrefs.front().xref.space, XRefPart::HostDrawing);
    std::vector<std::string> listed;
    for (const TAttribRec& attribute : Attributes(xrefs.front())) {
        if (attribute.name.view() == XRefLayerAttrib) listed.emplace_back(attribute.text.view());
    }
    EXPECT_THAT(listed, ElementsAre("A", "B")) << "each layer once, in order";

    // Converting leaves the symbol in the drawing. With its only reference gone it counts as
    // unused and can be deleted, after which reading it finds nothing.
    EXPECT_TRUE(DeleteSymbolIfUnused(drawing, symbol));
    EXPECT_FALSE(ReadRelinkedSymbol(drawing, symbol));
}

}  // namespace
}  // namespace zk::test
