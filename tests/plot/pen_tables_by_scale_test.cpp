/*
 * Checks the rows that pair a scale or a detail view with a pen table of its own. Rows are filled
 * from attributes kept on the drawing or on the view, changed in memory, stored again and read
 * back, as rows or through the lookup for a single scale or view. The attribute of a scale ends in
 * the scale's number, which counts from 1, so row 0 belongs to ZK-PLTSCL1.
 */
#include <gmock/gmock.h>

#include "base/text/code_page.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/pens/pen_tables_by_scale.h"
#include "plot/support/plot_test.h"

namespace zk::test {
namespace {

using namespace testing;
using PenTablesByScale = PlotTest;

std::vector<std::string> Tables(const std::vector<TScaleRec>& rows) {
    std::vector<std::string> tables;
    for (const TScaleRec& row : rows) tables.push_back(row.penTable);
    return tables;
}

// Names match without regard to case, and attributes left double under one name count as 2.
int CountNamed(AttribChain owner, std::string_view name) {
    int count = 0;
    for (const TAttribRec& attribute : Attributes(owner)) count += EqualNoCase(attribute.name.view(), name);
    return count;
}

// A detail is stored as a hidden view, which sets it apart from the plain saved views that the
// rows leave out.
lgl_addr NewView(Drawing& drawing, std::string_view name, bool detail, ProjectionKind kind = ProjectionKind::Plan) {
    SavedViewRec view = view_init(drawing);
    view.name = name;
    view.hidden = detail;
    view.kind = kind;
    EXPECT_TRUE(NewSavedView(view, drawing.Vars().views.saved, WithLayers::No));
    return view.addr;
}

TEST_F(PenTablesByScale, FollowTheNumbersOfTheScalesAndReplaceWhatWasThereAsOneStep) {
    ScaleList& scales = Vars().lists.scales;
    scales.count = 3;
    // The blanks that pad the name must be gone from the row's key.
    scales.entries[2].name = "1:50        ";
    AddAtrToChain(*drawing, TextAttrib("ZK-PLTSCL1", "old.DPF"));
    AddAtrToChain(*drawing, TextAttrib("ZK-PLTSCL3", "first.DPF"));
    // Of two attributes with the same name the first is read, and storing the row leaves a single
    // one.
    AddAtrToChain(*drawing, TextAttrib("ZK-PLTSCL3", "second.DPF"));

    std::vector<TScaleRec> rows = FillScaleRows(*drawing, ScaleMode::Scales);
    ASSERT_THAT(rows, SizeIs(3));
    EXPECT_EQ(rows[2].key, "1:50");
    EXPECT_THAT(Tables(rows), ElementsAre("old.DPF", "", "first.DPF"));

    drawing->Journal().PlaceStopPoint();
    rows[0].penTable.clear();  // falls back on the drawing's
    rows[2].penTable = "/tables/fifty.DPF";
    StoreScaleRows(*drawing, ScaleMode::Scales, rows);
    EXPECT_EQ(CountNamed(*drawing, "ZK-PLTSCL1"), 0);
    EXPECT_EQ(CountNamed(*drawing, "ZK-PLTSCL3"), 1);
    EXPECT_EQ(PenTableOfScale(*drawing, 3), "/tables/fifty.DPF");
    EXPECT_EQ(PenTableOfScale(*drawing, 1), "");

    // Both changed rows were stored between the two stop points, so one undo must bring back both.
    drawing->Journal().PlaceStopPoint();
    drawing->Journal().Undo();
    EXPECT_THAT(Tables(FillScaleRows(*drawing, ScaleMode::Scales)), ElementsAre("old.DPF", "", "first.DPF"));
}

TEST_F(PenTablesByScale, ListTheDetailsOfOneProjectionOrTheOneViewAsked) {
    const lgl_addr kitchen = NewView(*drawing, "Kitchen", true);
    NewView(*drawing, "Saved", false);
    NewView(*drawing, "Roof", true, ProjectionKind::Parallel);
    const lgl_addr stair = NewView(*drawing, "Stair", true);

    std::vector<TScaleRec> rows = FillScaleRows(*drawing, ScaleMode::Views, ProjectionKind::Plan);
    ASSERT_THAT(rows, SizeIs(2));
    EXPECT_EQ(rows[0].key, "Kitchen");
    EXPECT_EQ(rows[1].view, stair);

    rows[0].penTable = "fine.DPF";
    StoreScaleRows(*drawing, ScaleMode::Views, rows);
    rows[0].penTable = "bold.DPF";
    StoreScaleRows(*drawing, ScaleMode::Views, rows);
    const SavedViewRec stored = *ReadSavedView(*drawing, kitchen);
    EXPECT_EQ(CountNamed(stored, "ZK-PLOT_PEN"), 1);
    EXPECT_EQ(PenTableOfView(stored), "bold.DPF");

    // The kitchen is a plan view, so a view's address, where given, outranks the projection asked
    // for.
    const std::vector<TScaleRec> one = FillScaleRows(*drawing, ScaleMode::Views, ProjectionKind::Parallel, kitchen);
    ASSERT_THAT(one, SizeIs(1));
    EXPECT_EQ(one[0].penTable, "bold.DPF");
}

}  // namespace
}  // namespace zk::test
