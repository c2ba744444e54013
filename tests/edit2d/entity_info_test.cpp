/*
 * Checks the text shown when an entity is identified. The records are mostly built in memory and
 * handed straight to the display; they go to the store where attributes or a stored address are
 * needed. The text is read back from the coordinates display, and for texts also from the error
 * line, which carries a second part. Lengths are stored at 32 units to the inch and shown in
 * decimal inches, so 32 reads as 1.000".
 */
#include "edit2d/identify/entity_info.h"

#include <numbers>

#include "base/text/lines.h"
#include "edit2d/edit_test.h"
#include "engine/status/coordinates.h"
#include "geometry/space/transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/polylines/arrow.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/support/figures.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class EntityInfo : public EditTest {
protected:
    // Fixes the unit system, since the expected strings are compared with their digits and inch
    // marks.
    EntityInfo() { Vars().units.distance.unitSystem = UnitSystem::DecimalInches; }

    // Each call takes the display as it stands right after showing, so several entities can be
    // checked in one expression after another.
    static std::string Shown(const TEntityRec& ent) {
        ShowEntityInfo(ent, GetIdentifyTraits(ent));
        return ShownCoordinates().Get().text;
    }

    // Takes a copy and hands back the record as the add left it, which the later attribute and
    // update calls work on.
    static TEntityRec Stored(TEntityRec ent) {
        EXPECT_TRUE(ent_add(ent));
        return ent;
    }

    static TEntityRec XRef(std::string_view file, std::string_view shownAs = {}) {
        // The reference is stored first, so that its attributes have an entity to hang on, and
        // updated once the chain is complete. Without a shown name the DISPNAME attribute is left
        // out altogether, not stored empty.
        TEntityRec xref = Stored(InitEntity(EntityKind::XRef));
        EXPECT_TRUE(AddAtrToChain(xref, XRefFileAttribute(FilePath(std::string(file)))));
        if (!shownAs.empty()) {
            EXPECT_TRUE(AddAtrToChain(xref, TextAttrib("DISPNAME", shownAs)));
        }
        EXPECT_TRUE(ent_update(xref));
        return xref;
    }
};

TEST_F(EntityInfo, NamesReferencesToOneFileApartAndPutsTheirOwnNameFirst) {
    const TEntityRec first = XRef("/d/plan.qaf");
    const TEntityRec second = XRef("/d/plan.qaf", "Ground floor");
    const TEntityRec third = XRef("/D/PLAN.QAF");
    EXPECT_EQ(XRefDisplayText(first), "/d/plan.qaf");
    // The count goes before the extension and starts with the second reference; the first keeps
    // its plain path even though others follow.
    EXPECT_EQ(XRefDisplayText(second), "Ground floor - /d/plan(1).qaf");
    // The path differs from the first just in upper and lower case, so it counts as the same file
    // and gets number 2, but is shown in its own spelling.
    EXPECT_EQ(XRefDisplayText(third), "/D/PLAN(2).QAF");
}

TEST_F(EntityInfo, ShowsAreaAndVolumeOnlyOfWholeSolids) {
    TEntityRec circle = InitEntity(EntityKind::Circle);
    // A full turn with a height of 32 is a solid disc, so the circle has a volume besides its
    // area.
    circle.arc = {.radius = 32, .endAngle = 2 * std::numbers::pi, .heightZ = 32};
    EXPECT_THAT(Shown(circle), AllOf(StartsWith("Radius: 1.000\""), HasSubstr("Area: "), HasSubstr("Volume: ")));

    TEntityRec cylinder = InitEntity(EntityKind::Cylinder);
    cylinder.cylinder.radius = 32;
    cylinder.cylinder.height = 32;
    EXPECT_THAT(Shown(cylinder), HasSubstr("Volume: "));
    // Three quarters of a turn is no longer a whole cylinder: the radius is still shown, the
    // volume isn't.
    cylinder.cylinder.endAngle = 1.5 * std::numbers::pi;
    EXPECT_THAT(Shown(cylinder), AllOf(StartsWith("Radius: 1.000\""), Not(HasSubstr("Volume: "))));

    TEntityRec dome = InitEntity(EntityKind::Dome);
    dome.dome.radius = 32;
    EXPECT_THAT(Shown(dome), HasSubstr("Volume: "));
    dome.dome.endElevation = 2 * std::numbers::pi;  // a half sphere
    EXPECT_THAT(Shown(dome), Not(HasSubstr("Volume: ")));
}

TEST_F(EntityInfo, MeasuresLinesInPlanAndArcsByTheirRadius) {
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {{0, 0, 0}, {0, 0, 96}};
    // The line rises 96 units straight up, so its length in plan is nought.
    EXPECT_THAT(Shown(line), StartsWith("Length: .000\""));
    line.line.to = {96, 128, 0};
    // 96 and 128 give 160 units, or 5 inches, and the angle whose tangent is 128 / 96 is 53
    // degrees, 7 minutes and 48 seconds.
    EXPECT_THAT(Shown(line), StartsWith("Length: 5.000\"  Direction: 53-7'-48\""));

    TEntityRec arc = InitEntity(EntityKind::Arc);
    arc.arc = {.radius = 64, .endAngle = 1};
    EXPECT_THAT(Shown(arc), AllOf(StartsWith("Radius: 2.000\""), Not(HasSubstr("Area"))));

    // The same record under another kind: the display goes by the kind and begins with the heights
    // instead of a length in plan.
    line.kind = EntityKind::Line3d;
    EXPECT_THAT(Shown(line), StartsWith("    Z range: "));
}

TEST_F(EntityInfo, ShowsTheScalesOfSymbolsAndReferences) {
    TEntityRec symbol = InitEntity(EntityKind::SymbolRef);
    symbol.matrix = setscale({2, 2, 1});
    EXPECT_THAT(Shown(symbol), HasSubstr("X scale: 2.0  Y scale: 2.0  Z scale: 1.0"));

    TEntityRec xref = XRef("/d/plan.qaf");
    xref.matrix = setscale({2, 2, 1});
    // Equal scales in x and y are shown as one for a reference, though z differs here; a symbol
    // gets all three even when x and y agree.
    EXPECT_THAT(Shown(xref), AllOf(HasSubstr("Scale: 2.0"), Not(HasSubstr("X scale"))));
    xref.matrix = setscale({2, 3, 1});
    EXPECT_THAT(Shown(xref), HasSubstr("X scale: 2.0  Y scale: 3.0"));
}

TEST_F(EntityInfo, DescribesTextsWithTheirFontCutTo80Characters) {
    TEntityRec text = InitEntity(EntityKind::Text);
    text.text.size = 16;
    text.text.flags = {.backwards = true, .horizontal = HorizontalAlign::Centre, .vertical = VerticalAlign::Top};
    text.text.fontName = std::string(100, 'f');
    // The alignment goes to the coordinates display, while size and font go to the error line. The
    // size 16 is half an inch.
    EXPECT_EQ(Shown(text), "Alignment: centred / top / backwards");
    EXPECT_THAT(GetErrLineText(), AllOf(StartsWith("Text size: .500\""), HasSubstr(std::string(80, 'f') + ".shx")));
    // 80 letters are found and 81 are not, so the name is cut at exactly 80 and the extension is
    // added after the cut.
    EXPECT_THAT(GetErrLineText(), Not(HasSubstr(std::string(81, 'f'))));
}

TEST_F(EntityInfo, DescribesTheHeadOfAnArrowInPlaceOfItsArea) {
    TEntityRec arrow = Stored(ChainFigure({{{0, 0}}, {{96, 0}}}));
    TAttribRec head = TextAttrib(ArrowAttribName, "/symbols/arrows/Pointer.sym");
    head.placed = true;
    // The head is as long as text size times size, 16 * 2 = 32 units, which is the 1.000" expected
    // below. The shaft of 96 units gives the 3.000".
    SetArrowhead(head, {.style = ArrowStyle::Closed, .textSize = 16, .size = 2, .ratio = 3, .filled = 1});
    ASSERT_TRUE(AddAtrToChain(arrow, head));
    ASSERT_TRUE(ent_update(arrow));
    EXPECT_THAT(Shown(arrow), AllOf(StartsWith("Arrow size: 1.000\"   Ratio: 3.0   Kind: closed, filled"),
                                    HasSubstr("Length: 3.000\""), Not(HasSubstr("Area"))));

    // The head is read back from the arrow, so that the update works on the attribute as stored
    // and not on the record it was made from.
    head = *FindArrowAttrib(arrow);
    SetArrowhead(head, {.style = ArrowStyle::Symbol});
    ASSERT_TRUE(atr_update(head));
    // The arrow is fetched anew, because its head was changed in the store after the local record
    // was made. Of the symbol's path just the file name is shown.
    EXPECT_THAT(Shown(*ent_get(arrow.addr)), StartsWith("Symbol arrow: Pointer.sym, not filled"));
}

TEST_F(EntityInfo, ShowsThePartialAreaAndNoPerimeterOfAPolygonThatCannotBeCutUp) {
    TEntityRec eight = InitEntity(EntityKind::Polygon);
    // The two long edges cross at (0, 0), which makes a figure of eight with a larger left loop,
    // so the outline can't be cut up cleanly.
    const std::vector<Point> corners{{-640, -320}, {-640, 320}, {320, -160}, {480, -160}, {480, 160}, {320, 160}};
    eight.polygon.count = static_cast<int>(corners.size());
    std::ranges::copy(corners, eight.polygon.vertices.begin());
    eight = Stored(eight);
    EXPECT_THAT(Shown(eight), AllOf(HasSubstr("Perimeter: .000\""), Not(HasSubstr("Area: .00 "))));
}

}  // namespace
}  // namespace zk::test
