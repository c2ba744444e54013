/*
 * Lays out linear dimensions and compares their lines, ticks, arrows, dots and labels with
 * geometry worked out by hand. Dimension and calcdim take their settings from Vars().dims, so a
 * test sets those before it makes a dimension, while fields of the finished part may be changed up
 * to the call of LayOut. 32 units make an inch and 384 a foot, and the default dimension is 3840
 * long, which reads 10'-0". Its line lies at y = 1000 unless a test says otherwise.
 */
#include "base/settings/preferences.h"
#include "geometry/space/transforms.h"
#include "kernel/model/dimensions/dimension_parts.h"
#include "kernel/model/dimensions/dimension_points.h"
#include "kernel/model/dimensions/value_text.h"
#include "kernel/model/texts/text_box.h"
#include "kernel/support/lettering.h"

namespace zk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Dimensions : public test::LetteringTest {
protected:
    static DimensionLayout LayOut(const DimensionPart& dim) { return LayOutDimension(dim, {}); }

    // Expected positions are built on measured widths, so they do not depend on what the font's
    // letters happen to measure.
    static double Width(std::string_view text) { return txt_strwidth(text, DefaultFontSlot, 1, 1, 192); }

    // Gives the texts in the order of the labels, which is the order the tests below spell out.
    static std::vector<std::string> Strings(const DimensionPart& dim) {
        std::vector<std::string> strings;
        for (const DimensionLabel& label : LayOut(dim).labels) strings.push_back(label.string);
        return strings;
    }
};

TEST_F(Dimensions, MeasureAlongTheirDirection) {
    using enum DimensionDirection;
    // The points lie 4 apart in x and 3 in y, so the direct distance is 5. Along a line at 45
    // degrees it is (4 + 3) / sqrt(2), about 4.95.
    Vars().dims.angle = Pi / 4;
    for (const auto& [direction, distance] :
         {std::pair{Horizontal, 4.0}, {Vertical, 3.0}, {Aligned, 5.0}, {Rotated, 7 / std::sqrt(2)}}) {
        Vars().dims.direction = direction;
        const DimensionPart dim = calcdim({0, 0}, {4, 3}, {-20, 20}).dim;
        EXPECT_NEAR(dim.dmdis, distance, 1e-9);
        // The layout works the distance out for itself, and it must agree with the one kept in the
        // part.
        EXPECT_NEAR(LayOut(dim).distance, distance, 1e-9);
    }
}

TEST_F(Dimensions, HaveTenPointsAtTheirBase) {
    DimensionPart dim = Dimension(100).dim;
    dim.disbase = 7;
    // This offset applies to the second extension line, which then starts at 50, while the first
    // keeps its 96. Both ends run on to 1192, which is 192 past the dimension line.
    dim.dmexo1 = 50;
    const DimensionPoints points = dimlin_points(dim);
    EXPECT_THAT(points.lineMiddle, IsPoint({50, 1000, 7}));
    EXPECT_THAT(points.firstExtensionStart, IsPoint({0, 96, 7}));
    EXPECT_THAT(points.secondExtensionStart, IsPoint({100, 50, 7}));
    EXPECT_THAT(points.secondExtensionEnd, IsPoint({100, 1192, 7}));
}

TEST_F(Dimensions, RememberWhatTheyMeasureOnceAPointHasMoved) {
    TEntityRec ent = Dimension();
    // Moving the first point from 0 to -160 lengthens 3840 to 4000. The third point has to follow
    // it in x and keep its y of 1000.
    ent.dim.pt1.x = -160;
    RememberDimensionLayout(ent);
    EXPECT_NEAR(ent.dim.dmdis, 4000, 1e-9);
    EXPECT_THAT(ent.dim.pt3, IsPoint({-160, 1000}));
}

TEST_F(Dimensions, ARunningChainCountsFromItsBasePoint) {
    Vars().dims.lines = {.secondOffset = 10, .increment = 0};
    auto [ent, lines] = ComputeLinearDimensionGeometry(
        drawing, {.first = {384, 0}, .second = {1152, 0}, .onLine = {0, 500}, .run = DimensionRun::Chain});
    EXPECT_TRUE(ent.dim.dmnoline1);
    EXPECT_THAT(lines.line, IsSegment({384, 500}, {1152, 500}));

    const LinearDimensionValue value = ComputeLinearDimensionValue(ent);
    // The distance is that of this link, 1152 - 384 = 768 or two feet, but the text counts from x
    // = 0: 1152 / 384 = 3 feet.
    EXPECT_EQ(value.distance, 768);
    EXPECT_EQ(value.text, "3'-0\"");
    // The line is still computed although dmnoline1 is set. It starts at the second offset, 10,
    // and ends 192 past the dimension line at 500.
    EXPECT_THAT(value.lines.firstExtension, IsSegment({384, 10}, {384, 692}));
}

TEST_F(Dimensions, ByDefaultHaveTicksAndTheirTextAboveTheLine) {
    const DimensionLayout layout = LayOut(Dimension().dim);
    // The dimension line comes first, then the two extension lines, which begin 96 off their
    // points. The ticks reach 48 to each side of the ends, and the text is centred on 1920 and
    // sits 96 above the line.
    EXPECT_THAT(layout.lines, ElementsAre(IsSegment({0, 1000}, {3840, 1000}), IsSegment({0, 96}, {0, 1192}),
                                          IsSegment({3840, 96}, {3840, 1192})));
    EXPECT_THAT(layout.ticks, ElementsAre(IsSegment({-48, 952}, {48, 1048}), IsSegment({3792, 952}, {3888, 1048})));
    EXPECT_THAT(layout.labels.at(0).start, IsPoint({1920 - Width("10'-0\"") / 2, 1096}));
}

TEST_F(Dimensions, LeaveRoomInTheirLinesForTextsAndFilledTerminators) {
    DimensionPart dim = Dimension().dim;
    // With the text no longer above it, the line breaks for the width of the text and of one
    // blank, half to each side of 1920. It also starts at 144, where the filled arrow ends.
    // dmnoline2 drops the second half and its arrow, so four lines are left: the half, the
    // overshoot of 30 and the two extension lines.
    dim.dimtad = false;
    dim.filledarrow = dim.dmnoline2 = true;
    dim.dimtic = Terminator::Arrow;
    dim.dmovr = 30;
    const DimensionLayout arrows = LayOut(dim);
    EXPECT_THAT(arrows.lines, SizeIs(4));
    EXPECT_THAT(arrows.lines, Contains(IsSegment({144, 1000}, {1920 - (Width("10'-0\"") + Width(" ")) / 2, 1000})));
    EXPECT_THAT(arrows.lines, Contains(IsSegment({0, 1000}, {-30, 1000})));
    EXPECT_THAT(arrows.filledArrows,
                ElementsAre(ElementsAre(IsPoint({0, 1000}), IsPoint({144, 952}), IsPoint({144, 1048}))));

    dim.dimtic = Terminator::Dot;
    // The extension lines now start at 808, which is 192 before the dimension line. The first
    // stops at 952, the edge of the filled dot. The second end has no dot, so its line runs on to
    // 1192.
    dim.dinstd = true;
    EXPECT_THAT(LayOut(dim).lines, Contains(IsSegment({0, 952}, {0, 808})));
    EXPECT_THAT(LayOut(dim).lines, Contains(IsSegment({3840, 808}, {3840, 1192})));
}

TEST_F(Dimensions, TooShortLoseTheirArrowsAndPutTheTextOutside) {
    Vars().dims.terminators.kind = Terminator::Arrow;
    // Each arrow is 144 long, so a line of 288 has no room between two of them and loses both. One
    // unit more keeps them, at two strokes an arrow.
    EXPECT_THAT(LayOut(Dimension(289).dim).openArrows, SizeIs(4));

    const DimensionPart dim = Dimension(288).dim;
    EXPECT_THAT(LayOut(dim).openArrows, IsEmpty());
    EXPECT_NEAR(LayOut(dim).textAngle, HalfPi, 1e-9);
    EXPECT_THAT(LayOut(dim).labels.at(0).start, IsPoint({240, 1096}));
    // With the dimension line below the points the turned text hangs below it, so its whole width
    // comes off the start.
    EXPECT_THAT(LayOut(calcdim({}, {288, 0}, {0, -1000}).dim).labels.at(0).start, IsPoint({240, -1096 - Width("9\"")}));

    const Override level(Prefs().doNotRotateDimensionText, true);
    // Unturned, the text goes above the extension lines, at 1096 + 192 = 1288, close to the middle
    // of the line at 144.
    EXPECT_THAT(LayOut(dim).labels.at(0).start, IsPoint({144 + (Width(" ") - Width("9\"")) / 2, 1288}));
}

TEST_F(Dimensions, WriteFractionsLimitsAndTolerancesInTheirOwnUnits) {
    DimensionPart dim = Dimension(400).dim;
    // 400 units are 12.5 inches. A stacked fraction is made of separate labels: the whole number,
    // the bar, the inch mark, then the numerator and the denominator.
    dim.dmunits = 104;
    dim.dmstack = true;
    EXPECT_THAT(Strings(dim), ElementsAre("12", "/", "\"", "1", "2"));

    dim.dmunitmark = dim.dimlim = true;
    // 8 units are a quarter of an inch, so the limits are 12 1/4 and 12 3/4, the lower one first.
    dim.dmtolp = dim.dmtolm = 8;
    EXPECT_THAT(Strings(dim), ElementsAre("12", "/", "1", "4", "12", "/", "3", "4"));

    dim = Dimension(1000 / MillimetresPerUnit).dim;
    dim.dmunits = 103;
    dim.dimtol = dim.dmshowdec = true;
    dim.dmdecimals = 2;
    // 20 mm are 0.02 m. The plus tolerance stays zero and is still written, in the form without a
    // leading digit.
    dim.dmtolm = 20 / MillimetresPerUnit;
    EXPECT_THAT(Strings(dim), ElementsAre("1.00 m", "-0.02 m", "+.00 m"));
    dim.dmtolp = dim.dmtolm;
    // Equal tolerances merge into one label. The literal is split after the sign because a hex
    // escape would take the following 0 as one of its digits.
    EXPECT_THAT(Strings(dim), ElementsAre("1.00 m",
                                          "\xB1"
                                          "0.02 m"));

    dim = Dimension().dim;
    dim.dmunits = 111;
    EXPECT_THAT(Strings(dim), ElementsAre("10'-0\""));
}

TEST_F(Dimensions, WriteAZeroToleranceAsALengthOfTheirUnits) {
    using enum UnitSystem;
    // The rows include settings that do not carry through: fractions ignore the two decimals,
    // metres stop at three of five, and grouped millimetres have no mark to hide.
    struct Case {
        UnitSystem system;
        bool fixedDecimals;
        int decimals;
        bool hideUnitMarks;
        std::string zero;
    };
    for (const Case& c :
         {Case{FeetInchesFractions, false, 0, false, "0\""}, Case{InchesFractions, true, 2, false, "0\""},
          Case{DecimalInches, false, 0, false, ".0\""}, Case{Metres, true, 5, false, ".000 m"},
          Case{Centimetres, true, 0, false, "0 cm"}, Case{AutomaticMetric, false, 0, false, ".0 mm"},
          Case{Millimetres, false, 0, true, ".0"}, Case{GroupedMillimetres, false, 0, false, ".0"}}) {
        const DistanceFormat format{.unitSystem = c.system,
                                    .fixedDecimals = c.fixedDecimals,
                                    .decimalPlaces = c.decimals,
                                    .hideUnitMarks = c.hideUnitMarks};
        EXPECT_EQ(FormatToleranceValue(0, format), c.zero) << static_cast<int>(c.system);
    }
}

TEST_F(Dimensions, CarryTheirTextAtTheEndOfALeader) {
    DimensionPart dim = Dimension().dim;
    dim.dmleader = dim.dimtoh = true;
    dim.dmldrpt = {Point{1000, 1000}, Point{1000, 2000}, Point{2000, 2100}};

    // The last stretch of the leader rises straight up, so a short level line of 144 is added to
    // carry the text.
    dim.dmldrcnt = 2;
    EXPECT_THAT(LayOut(dim).lines.back(), IsSegment({1000, 2000}, {1144, 2000}));
    // The leader points at what it speaks of with an arrow, whatever the ends of the dimension line bear.
    dim.filledarrow = false;
    for (const Terminator terminator : {Terminator::Tick, Terminator::Dot}) {
        dim.dimtic = terminator;
        const DimensionLayout layout = LayOut(dim);
        // These two strokes are the leader's own arrow, which starts at the leader's first point.
        ASSERT_THAT(layout.openArrows, SizeIs(2));
        EXPECT_THAT(layout.openArrows[0].from, IsPoint({1000, 1000}));
    }

    dim.dmldrcnt = 3;
    // Here the text starts one blank past the last point and 96 below it, 2100 - 96 = 2004.
    EXPECT_THAT(LayOut(dim).labels.at(0).start, IsPoint({2000 + Width(" "), 2004}));

    // One point makes no leader, so the three ordinary lines remain. A count beyond the array is
    // held to MaxLeaderPoints, and that many points give one stretch fewer.
    dim.dmldrcnt = 1;
    EXPECT_THAT(LayOut(dim).lines, SizeIs(3));
    dim.dmldrcnt = 1'000'000;
    EXPECT_THAT(LayOut(dim).lines, SizeIs(3 + MaxLeaderPoints - 1));
}

// A redraw lays out each dimension in the rows of the last, which must leave nothing of that one behind.
TEST_F(Dimensions, LaidOutAfterAnotherAreAsIfLaidOutAlone) {
    DimensionPart busy = Dimension().dim;
    busy.dmleader = busy.dimtoh = busy.dimlim = true;
    busy.dmldrpt = {Point{1000, 1000}, Point{1000, 2000}, Point{2000, 2100}};
    busy.dmldrcnt = 3;
    busy.dmtolp = busy.dmtolm = 8;
    busy.dimtic = Terminator::Dot;
    busy.dmovr = 30;
    DimensionPart arrows = Dimension(289).dim;
    arrows.dimtic = Terminator::Arrow;
    arrows.filledarrow = true;
    const DimensionPart plain = Dimension().dim;
    const Matrix mirrored = setscale({-1, 1, 1});

    // Compares every list and value of the layouts one by one. Labels and dots are first turned
    // into tuples and pairs, which can be compared and printed.
    const auto same = [](const DimensionLayout& a, const DimensionLayout& b) {
        const auto labels = [](const DimensionLayout& layout) {
            std::vector<std::tuple<std::string, Point, double>> all;
            for (const DimensionLabel& label : layout.labels) all.emplace_back(label.string, label.start, label.size);
            return all;
        };
        const auto dots = [](const DimensionLayout& layout) {
            std::vector<std::pair<Point, double>> all;
            for (const Circle& dot : layout.dots) all.emplace_back(dot.centre, dot.radius);
            return all;
        };
        EXPECT_EQ(a.lines, b.lines);
        EXPECT_EQ(a.ticks, b.ticks);
        EXPECT_EQ(a.openArrows, b.openArrows);
        EXPECT_EQ(a.filledArrows, b.filledArrows);
        EXPECT_EQ(dots(a), dots(b));
        EXPECT_EQ(labels(a), labels(b));
        EXPECT_EQ(a.fontSlot, b.fontSlot);
        EXPECT_EQ(a.textAngle, b.textAngle);
        EXPECT_EQ(a.labelFlip, b.labelFlip);
        EXPECT_EQ(a.line, b.line);
        EXPECT_EQ(a.lineAngle, b.lineAngle);
        EXPECT_EQ(a.distance, b.distance);
    };
    DimensionLayout kept;
    // The busiest goes first, so labels, dots or leader lines left behind in kept would show up in
    // the sparser ones after it. Changing the matrix between rounds does the same for what depends
    // on it.
    for (const auto& [dim, under] : {std::pair{busy, mirrored},
                                     {arrows, Matrix{}},
                                     {plain, Matrix{}},
                                     {busy, Matrix{}},
                                     {plain, mirrored},
                                     {arrows, mirrored}}) {
        LayOutDimension(dim, {}, under, kept);
        same(kept, LayOutDimension(dim, {}, under));
    }
}

// The parts of one kind start alike, but each keeps the colour and weight of its role.
TEST_F(Dimensions, FormTheirPartsInTheColoursAndWeightsOfTheirRoles) {
    TEntityRec ent = Dimension();
    ent.colour = 3;
    constexpr lgl_addr Layer{3, 64};
    ent.layer = Layer;
    ent.matrix = settran({10, 20});
    ent.dim.dimticclr = 5;
    ent.dim.dimtxtclr = 2;
    ent.dim.dmticwt = 4;
    ent.dim.dmtxtwt = 6;
    struct Seen {
        EntityKind kind;
        DimensionRole role;
        int colour;
        int weight;
        bool operator==(const Seen&) const = default;
    };
    const auto seen = [&](Terminator terminator) {
        ent.dim.dimtic = terminator;
        ent.dim.filledarrow = true;
        std::vector<Seen> parts;
        for (const GeneratedPart& part : GenerateDimensionParts(drawing, ent)) {
            EXPECT_EQ(part.ent.layer, Layer);
            // The parts carry the dimension's matrix rather than moved points, so the origin must
            // come out at the shift of {10, 20}.
            EXPECT_THAT(xform_pnt({}, part.ent.matrix), IsPoint({10, 20}));
            parts.push_back({part.ent.kind, part.role, part.ent.colour, part.ent.weight});
        }
        return parts;
    };
    using enum DimensionRole;
    using EntityKind::Circle;
    // From here Terminator alone names the role. Before :: only types and namespaces are looked
    // up, so Terminator::Tick still means the kind of line end. The weight of the dimension line
    // must differ from 4, or the checks below could not tell it from that of the ticks.
    const int plain = seen(Terminator::Tick).front().weight;
    EXPECT_NE(plain, 4);
    EXPECT_THAT(seen(Terminator::Tick),
                ElementsAre(Seen{EntityKind::Line, Line, 3, plain}, Seen{EntityKind::Line, Line, 3, plain},
                            Seen{EntityKind::Line, Line, 3, plain}, Seen{EntityKind::Line, Terminator, 5, 4},
                            Seen{EntityKind::Line, Terminator, 5, 4}, Seen{EntityKind::Text, Text, 2, 6}));
    const std::vector<Seen> dots = seen(Terminator::Dot);
    // A dot takes the colour of the terminators but the weight of the lines, whereas the ticks
    // above take dmticwt.
    EXPECT_THAT(dots, Contains(Seen{Circle, Terminator, 5, plain}));
    EXPECT_EQ(dots.back(), (Seen{EntityKind::Text, Text, 2, 6}));
}

}  // namespace
}  // namespace zk
