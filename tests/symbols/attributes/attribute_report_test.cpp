/*
 * Checks the attribute report from the placed references to the finished text, and the number
 * reading and sorting that its columns use. The fixture's Build scans the drawing anew on each
 * call, so one set of references can be reported with different options. The plain tests need no
 * drawing: they fill ReportPage by hand and pass the same Marks that Build uses.
 */
#include "symbols/attributes/attribute_report.h"

#include "kernel/model/search/search.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/support/test_drawing.h"
#include "symbols/support/symbol_fixture.h"

namespace zk {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// The comma both separates lists and groups thousands here, so "$1,200" has to be read as one
// number.
const NumberMarks Marks{.listSeparator = ',', .thousandsSeparator = ',', .currency = "$"};

class AttributeReportTest : public test::DrawingTest {
protected:
    std::vector<ReportPage> Build(ReportOptions options = {}) {
        return BuildAttributeReport(mode_init(drawing), options, Marks);
    }
};

TEST_F(AttributeReportTest, GivesAPageForEachSetOfTagsAndCountsEqualRows) {
    const TSymbolRec both = test::MakeSymbol(drawing, "Door", {{"A", "1"}, {"B", "x"}});
    const TSymbolRec one = test::MakeSymbol(drawing, "Sign", {{"A", "2"}});
    test::MakeSymbol(drawing, "Bare");
    test::PlaceReference(both);
    test::PlaceReference(one);
    test::PlaceReference(both);
    // A value block holds the field's key, a NUL, the value and a NUL. This one sets field 1 to
    // "9", while B keeps its default "x".
    test::PlaceReference(both, {}, "~001~\0"s + "9" + '\0');
    test::PlaceReference(*FindSymbolByName(drawing, "Bare"));

    std::vector<ReportPage> pages = Build();
    // Bare has no attributes and so gets no page, though it is placed.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].caption, "A/B");
    EXPECT_EQ(pages[1].caption, "A");
    EXPECT_THAT(pages[0].rows, ElementsAre(ElementsAre("1", "x"), ElementsAre("1", "x"), ElementsAre("9", "x")));

    pages = Build({.withLayers = true, .quantities = true});
    ASSERT_EQ(pages.size(), 2u);
    // The two "1", "x" rows fold into one with quantity 2. The "9" row differs in one cell and
    // stays apart.
    EXPECT_THAT(pages[0].rows,
                ElementsAre(ElementsAre("1", "x", "Layer001", "2"), ElementsAre("9", "x", "Layer001", "1")));
    // The page text has a heading line, tabs between cells and a CR LF after each line, the last
    // one included.
    EXPECT_EQ(ReportPageText(pages[1]), "A\tLayer\tQuantity\r\n2\tLayer001\t1\r\n");
}

TEST(AttributeReport, ReadsAmountsWithCurrencyAndThousandsAndClassifiesColumns) {
    EXPECT_EQ(ParseReportNumber("$1,200", false, Marks), "1200");
    // Text after the number is left as it stands.
    EXPECT_EQ(ParseReportNumber("12.5 m", true, Marks), "12.5 m");
    // Builds a page with a single column from the cells and classifies that column.
    const auto kind = [](std::vector<std::string> cells) {
        ReportPage page{.columns = {{"X"}}};
        for (std::string& cell : cells) page.rows.push_back({std::move(cell)});
        return ClassifyColumn(page, 0, Marks);
    };
    EXPECT_EQ(kind({"$1,200", "$950", "$75"}), ReportColumnKind::Integer);
    // One cell with a fraction turns a column of whole numbers into Decimal, and below one word
    // turns it into Text.
    EXPECT_EQ(kind({"12", "12.5"}), ReportColumnKind::Decimal);
    EXPECT_EQ(kind({"12", "door"}), ReportColumnKind::Text);

    ReportPage amounts{.columns = {{"PRICE"}}, .rows = {{"$1,200"}, {"$950"}, {"$75"}}};
    SortReportRows(amounts, {.column = 0, .kind = ReportColumnKind::Integer}, Marks);
    // Sorted by amount, 75 comes before 950 and 1200; the cells keep their currency sign and
    // comma.
    EXPECT_THAT(amounts.rows, ElementsAre(ElementsAre("$75"), ElementsAre("$950"), ElementsAre("$1,200")));
    SortReportRows(amounts, {.column = 0, .kind = ReportColumnKind::Integer, .ascending = false}, Marks);
    EXPECT_THAT(amounts.rows, ElementsAre(ElementsAre("$1,200"), ElementsAre("$950"), ElementsAre("$75")));
    SortReportRows(amounts, {.column = 0, .kind = ReportColumnKind::Text}, Marks);
    // As text the characters after "$" decide, so "1,200" comes before "75" and "75" before "950".
    EXPECT_THAT(amounts.rows, ElementsAre(ElementsAre("$1,200"), ElementsAre("$75"), ElementsAre("$950")));
}

}  // namespace
}  // namespace zk
