// Dimensioning a room as a user does, from the dimension menu: a chain with its overall dimension, a radius and an
// angle; then exploding the chain and taking that back.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <tuple>

#include "arch/walls/new_wall.h"
#include "base/files/safe_writer.h"
#include "display/draw_entity.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "driver/driver.h"
#include "engine/input/command_code.h"
#include "engine/input/feed.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "kernel/model/dimensions/dimension_layout.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/messages.h"
#include "kernel/model/texts/text_box.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/support/plot_test.h"

namespace zk::test {
namespace {

using namespace testing;

constexpr double Inch = 32;  // drawing units

std::vector<TEntityRec> OfKind(const Driver& app, EntityKind kind) {
    std::vector<TEntityRec> found;
    for (const TEntityRec& ent : app.Entities()) {
        if (ent.kind == kind) found.push_back(ent);
    }
    return found;
}

class Dimensioning : public Test {
protected:
    Dimensioning() {
        app.Line({0, 0}, {360, 0}).Line({0, 0}, {0, 240});
        app.Press("Utility").Press("Dimensions");
    }

    Driver app;
};

TEST_F(Dimensioning, ChainsARunAndAddsItsOverallDimension) {
    app.Press("Linear").Press("Horizontal");
    app.Pick({0, 0}).Pick({120, 0}).Pick({60, -30});
    app.Press("Chain").Pick({360, 0}).Key("Shift+F10");
    app.Press("Overall");

    std::vector<double> inches;
    for (const TEntityRec& dim : OfKind(app, EntityKind::Dimension)) inches.push_back(dim.dim.dmdis / 32);
    EXPECT_THAT(inches, ElementsAre(DoubleNear(120, 1e-9), DoubleNear(240, 1e-9), DoubleNear(360, 1e-9)));

    // Exploded they are loose lines and texts, and one undo brings the chain back as it was.
    const auto before = app.Entities().size();
    app.Press("Explode").Press("Area").Pick({-10, -100}).Pick({370, 10});
    EXPECT_THAT(OfKind(app, EntityKind::Dimension), IsEmpty());
    EXPECT_THAT(OfKind(app, EntityKind::Text), SizeIs(3));
    app.Undo();
    EXPECT_THAT(OfKind(app, EntityKind::Dimension), SizeIs(3));
    EXPECT_EQ(app.Entities().size(), before);
}

// Baseline runs measure every point from the first, each a line further out; a chain can be given a new line.
TEST_F(Dimensioning, RunsFromTheFirstPointOrOnANewLine) {
    app.Press("Linear").Press("Horizontal").Press("Dimension Lines").Press("Line Spacing").Type("10\"");
    app.Key("Shift+F10");
    app.Pick({0, 0}).Pick({120, 0}).Pick({60, -30});
    app.Press("Baseline").Pick({240, 0}).Pick({360, 0}).Key("Shift+F10");
    std::vector<TEntityRec> dims = OfKind(app, EntityKind::Dimension);
    ASSERT_THAT(dims, SizeIs(3));
    for (int n = 0; n < 3; ++n) {
        EXPECT_NEAR(dims[n].dim.dmdis / Inch, 120.0 * (n + 1), 1e-6);
        EXPECT_NEAR(dims[n].dim.pt1.x, 0, 1e-6) << "from the first point";
    }
    EXPECT_NEAR(std::abs(dims[2].dim.pt3.y - dims[1].dim.pt3.y) / Inch, 10, 1e-6);

    app.Pick({0, 0}).Pick({120, 0}).Pick({60, -80});
    app.Press("Chain").Press("New Line").Pick({0, -120}).Pick({240, 0}).Key("Shift+F10");
    dims = OfKind(app, EntityKind::Dimension);
    ASSERT_THAT(dims, SizeIs(5));
    EXPECT_NEAR(dims[4].dim.dmdis / Inch, 120, 1e-6);
    EXPECT_NEAR(dims[4].dim.pt1.x / Inch, 120, 1e-6);
    EXPECT_NEAR(dims[4].dim.pt3.y / Inch, -120, 1e-6);

    // A run is one group, which the next dimension ends, and each of its dimensions one step of undo.
    EXPECT_FALSE(DbIsGroupEnd(CurrentDrawing(), dims[0].addr));
    EXPECT_FALSE(DbIsGroupEnd(CurrentDrawing(), dims[1].addr));
    EXPECT_TRUE(DbIsGroupEnd(CurrentDrawing(), dims[2].addr));
    app.Undo();
    EXPECT_THAT(OfKind(app, EntityKind::Dimension), SizeIs(4));
}

// At an angle measures along the direction that is typed; without One Entity the dimension is loose lines and a
// text that the user may word.
TEST_F(Dimensioning, MeasureAtAnAngleOrAsLooseLines) {
    app.Press("Linear").Press("At an Angle").Type("45");
    app.Pick({0, 0}).Pick({100, 100}).Pick({0, 100});
    const std::vector<TEntityRec> dims = OfKind(app, EntityKind::Dimension);
    ASSERT_THAT(dims, SizeIs(1));
    EXPECT_EQ(dims[0].dim.dmangmode, DimensionDirection::Rotated);
    EXPECT_NEAR(dims[0].dim.dmdis / Inch, 100 * std::sqrt(2.0), 1e-6);

    const std::size_t before = app.Entities().size();
    app.Press("Horizontal").Press("One Entity");
    EXPECT_THAT(app.Status(), HasSubstr("F5=One Entity "));
    app.Pick({0, 0}).Pick({120, 0}).Pick({60, -30}).Type("Hall");
    const std::vector<TEntityRec> all = app.Entities();
    ASSERT_GT(all.size(), before);
    EXPECT_THAT(OfKind(app, EntityKind::Dimension), SizeIs(1));
    std::vector<std::string> texts;
    for (std::size_t n = before; n < all.size(); ++n) {
        EXPECT_THAT(all[n].kind, AnyOf(EntityKind::Line, EntityKind::Text, EntityKind::Polygon, EntityKind::Polyline));
        if (all[n].kind == EntityKind::Text) texts.emplace_back(all[n].text.content.string.view());
    }
    EXPECT_THAT(texts, ElementsAre("Hall"));
}

// Exit at the end of the fence or at the side of the line starts the fence again; at its start, it leaves.
TEST_F(Dimensioning, BacksOutOfAnAutomaticRunStepByStep) {
    app.Press("Linear").Press("Automatic");
    const std::string start = "Click the start of the fence along which to dimension.";
    EXPECT_EQ(app.MessageLine(), start);
    app.Pick({-20, -10}).Key("Shift+F10");
    EXPECT_EQ(app.MessageLine(), start);
    app.Pick({-20, -10}).Pick({380, -10}).Key("Shift+F10");
    EXPECT_EQ(app.MessageLine(), start);
    app.Key("Shift+F10");
    EXPECT_EQ(app.MenuTitle(), "Linear");
    EXPECT_THAT(OfKind(app, EntityKind::Dimension), IsEmpty());
}

// A locked layer takes no dimension, and says so; an abort gives back the text angle that the dimension menu set
// aside and the settings that changing dimensions held.
TEST_F(Dimensioning, RefuseALockedLayerAndPutBackWhatAnAbortLeaves) {
    TLayerRec layer = CurrentLayerRec();
    layer.lock = LayerLock::Locked;
    lyr_put(layer);
    app.Press("Linear").Press("Horizontal").Pick({0, 0}).Pick({120, 0}).Pick({60, -30});
    EXPECT_THAT(OfKind(app, EntityKind::Dimension), IsEmpty());
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::LayerLocked));
    layer.lock = LayerLock::Unlocked;
    lyr_put(layer);
    app.Key("Shift+F10").Key("Shift+F10").Key("Shift+F10");

    TDrawingVars& vars = CurrentDrawing().Vars();
    vars.text.angle = Pi / 6;
    const double size = vars.dims.text.size;
    app.Press("Utility").Press("Dimensions");
    EXPECT_EQ(vars.text.angle, 0);
    app.Press("Linear").Press("Change").Press("Dimension Text").Press("Text Size").Type("9\"");
    EXPECT_NEAR(vars.dims.text.size, 9 * Inch, 1e-9);
    app.Key("Ctrl+C");
    EXPECT_EQ(app.MenuTitle(), "Edit");
    EXPECT_NEAR(vars.text.angle, Pi / 6, 1e-12);
    EXPECT_EQ(vars.dims.text.size, size);
}

// A text placed by hand may be given an angle of its own.
TEST_F(Dimensioning, TurnsATextPlacedByHand) {
    app.Press("Linear").Press("Horizontal").Press("Dimension Text").Press("Place Text").Key("Shift+F10");
    app.Pick({0, 0}).Pick({120, 0}).Pick({60, -30});
    app.Press("Text Angle").Type("30").Pick({60, -60});
    const std::vector<TEntityRec> dims = OfKind(app, EntityKind::Dimension);
    ASSERT_THAT(dims, SizeIs(1));
    EXPECT_TRUE(dims[0].dim.dmtxtfix);
    EXPECT_NEAR(dims[0].dim.dmtang, Pi / 6, 1e-9);
}

TEST_F(Dimensioning, MeasuresARadiusAndARightAngle) {
    app.Key("Shift+F10").Key("Shift+F10");
    app.Menu("mRadCirc2d").Pick({180, 120}).Pick({220, 120}).Key("Shift+F10").Key("Shift+F10");
    app.Press("Utility").Press("Dimensions");
    app.Press("Radius").Pick({220, 120}).Key("Enter").Pick({300, 200}).Key("Shift+F10");
    app.Press("Angular").Pick({100, 0}).Pick({0, 100}).Pick({60, 60}).Key("Enter").Key("Shift+F10");

    std::vector<std::string> texts;
    for (const TEntityRec& text : OfKind(app, EntityKind::Text)) texts.push_back(text.text.content.string.str());
    EXPECT_THAT(texts, ElementsAre("R3'-4\"", "90-0'"));
    EXPECT_THAT(OfKind(app, EntityKind::Arc), Not(IsEmpty()));
}

// A circle gives its diameter, an arc its chord and a wall its length, each in the direction measured.
TEST_F(Dimensioning, MeasuresTheCircleArcOrWallThatIsClicked) {
    TEntityRec circle = InitEntity(EntityKind::Circle);
    circle.arc = {Inches{80, 120}.InUnits(), 60 * 32};
    ASSERT_TRUE(ent_add(circle));
    ent_draw_dl(circle, DrawMode::Draw);
    TEntityRec arc = InitEntity(EntityKind::Arc);
    arc.arc = {Inches{200, 100}.InUnits(), 120 * 32, 0, HalfPi};
    ASSERT_TRUE(ent_add(arc));
    ent_draw_dl(arc, DrawMode::Draw);
    const auto wall = AddWall(CurrentDrawing(), {.points = {Inches{100, 300}.InUnits(), Inches{220, 300}.InUnits()}});
    ASSERT_TRUE(wall);
    ent_draw_dl(*wall, DrawMode::Draw);

    app.Press("Linear").Press("Horizontal");
    app.Press("Entity");  // which asks for the next entity until Exit
    app.Pick({140, 120}).Pick({140, 200});
    app.Pick({200 + 84.852814, 100 + 84.852814}).Pick({250, 250});
    app.Pick({160, 300}).Pick({160, 330});
    app.Key("Shift+F10");

    std::vector<double> inches;
    for (const TEntityRec& dim : OfKind(app, EntityKind::Dimension)) inches.push_back(dim.dim.dmdis / 32);
    EXPECT_THAT(inches, ElementsAre(DoubleNear(120, 1e-6), DoubleNear(120, 1e-6), DoubleNear(120, 1e-6)));
}

// Exploded, a run of dimensions with filled arrows draws the same pixels as the dimensions did, and undoing the explode
// gives them back as they were.
TEST_F(Dimensioning, LookTheSameExplodedAndTakenBack) {
    app.Press("Linear").Press("Horizontal");
    app.Press("Terminators").Press("Arrows").Press("Filled").Key("Shift+F10");
    app.Pick({0, 0}).Pick({120, 0}).Pick({60, -30});
    app.Press("Chain").Pick({360, 0}).Key("Shift+F10");
    const auto picture = [this] {
        RedrawAll(CurrentDrawing());
        app.Settle();
        return ScreenOf(CurrentDrawing()).Picture().Picture();
    };
    const Image dimensions = picture();
    ASSERT_THAT(OfKind(app, EntityKind::Dimension), SizeIs(2));

    app.Press("Explode").Press("Area").Pick({-10, -100}).Pick({370, 10});
    EXPECT_THAT(OfKind(app, EntityKind::Dimension), IsEmpty());
    EXPECT_TRUE(picture() == dimensions);
    app.Undo();
    EXPECT_THAT(OfKind(app, EntityKind::Dimension), SizeIs(2));
    EXPECT_TRUE(picture() == dimensions);
}

// A text moved by hand stays where it was put, with the box of the text at the cursor meanwhile, until it is reset.
TEST_F(Dimensioning, MovesATextAndPutsItBack) {
    app.Press("Linear").Press("Horizontal");
    app.Pick({0, 0}).Pick({360, 0}).Pick({180, -30});
    const TEntityRec placed = OfKind(app, EntityKind::Dimension).at(0);

    app.Press("Change").Press("Move Text").Pick({180, -30}).Move({100, -80});
    EXPECT_THAT(app.Status(), HasSubstr("Click where the text goes."));
    app.Pick({100, -80});
    const TEntityRec moved = OfKind(app, EntityKind::Dimension).at(0);
    EXPECT_TRUE(moved.dim.dmtxtfix);
    EXPECT_NEAR(moved.dim.txtpt.x / 32, 100, 1e-6);

    app.Press("Reset Text").Pick({100, -80});
    const TEntityRec reset = OfKind(app, EntityKind::Dimension).at(0);
    EXPECT_FALSE(reset.dim.dmtxtfix);
    EXPECT_EQ(reset.dim.txtpt, placed.dim.txtpt);
}

// The drawn texts of a dimension entity, as its drawer letters them.
std::vector<std::string> LabelsOf(const TEntityRec& dim) {
    const TDrawingVars& vars = CurrentDrawing().Vars();
    std::vector<std::string> strings;
    for (const DimensionLabel& label : LayOutDimension(dim.dim, {vars.units.distance, vars.dims.rounding}).labels)
        strings.push_back(label.string);
    return strings;
}

// Three walls across a fourth with a door, a marker and a window on it, and the linear command at its first point.
class WallsWithOpenings {
public:
    WallsWithOpenings() {
        CurrentDrawing().Vars().input.ortho = false;
        for (const auto& [from, to] : {std::pair<Inches, Inches>{{0, 400}, {240, 400}},
                                       {{0, 340}, {0, 460}},
                                       {{120, 300}, {120, 400}},
                                       {{240, 340}, {240, 460}}}) {
            const auto wall = AddWall(CurrentDrawing(), {.points = {from.InUnits(), to.InUnits()}});
            EXPECT_TRUE(wall);
            ent_draw_dl(*wall, DrawMode::Draw);
        }
        TEntityRec marker = InitEntity(EntityKind::Marker);
        marker.marker.position = Inches{150, 400}.InUnits();
        EXPECT_TRUE(ent_add(marker));
        ent_draw_dl(marker, DrawMode::Draw);
        app.Settle();
        PostCommand(tool::DoorObject);
        app.Settle().Pick({60, 401}).Pick({80, 390}).Key("Shift+F10");
        PostCommand(tool::WindowObject);
        app.Settle().Pick({170, 401}).Pick({190, 410}).Key("Shift+F10");
        app.Key("Shift+F10").Key("Shift+F10").Press("Utility").Press("Dimensions").Press("Linear").Press("Horizontal");
    }

    // The dimensions of a run along the fourth wall, from its start to its end, in inches.
    std::vector<std::pair<double, double>> Run() {
        app.Press("Automatic").Pick({-20, 400}).Pick({260, 400}).Pick({100, 300}).Key("Shift+F10");
        std::vector<std::pair<double, double>> spans;
        for (const TEntityRec& dim : OfKind(app, EntityKind::Dimension))
            spans.emplace_back(std::min(dim.dim.pt1.x, dim.dim.pt2.x) / 32,
                               std::max(dim.dim.pt1.x, dim.dim.pt2.x) / 32);
        return spans;
    }

    Driver app;
};

// Walls give the points where they cross the fence, markers their own, doors and windows their middles and perhaps
// their jambs, and the settings choose among them. A run is one step of undo.
TEST(AutomaticRuns, DimensionWallsDoorsAndWindowsAlongTheFence) {
    using Spans = std::vector<std::pair<double, double>>;
    struct Case {
        std::vector<std::string> settings;  // keys of Auto Settings; "Shortest" takes the next as its value
        Spans spans;
    };
    const Case cases[] = {
        {{}, {{0, 78}, {78, 120}, {120, 150}, {150, 188}, {188, 240}}},
        {{"Baseline"}, {{0, 78}, {0, 120}, {0, 150}, {0, 188}, {0, 240}}},
        {{"Both Jambs"},
         {{0, 60}, {60, 78}, {78, 96}, {96, 120}, {120, 150}, {150, 170}, {170, 188}, {188, 206}, {206, 240}}},
        {{"No Markers"}, {{0, 120}, {120, 240}}},
        {{"Ends and Markers"}, {{0, 78}, {78, 150}, {150, 188}, {188, 240}}},
        {{"Shortest", "8'4"}, {{0, 120}, {120, 240}}},
    };
    for (const Case& c : cases) {
        WallsWithOpenings plan;
        plan.app.Press("Auto Settings");
        for (auto key = c.settings.begin(); key != c.settings.end(); ++key) {
            plan.app.Press(*key);
            if (*key == "Shortest") plan.app.Type(*++key);
        }
        plan.app.Key("Shift+F10");
        const auto Near = [](const std::pair<double, double>& s) {
            return Pair(DoubleNear(s.first, 1e-6), DoubleNear(s.second, 1e-6));
        };
        std::vector<Matcher<std::pair<double, double>>> expected;
        for (const auto& span : c.spans) expected.push_back(Near(span));
        const std::string name = c.settings.empty() ? "defaults" : c.settings.front();
        EXPECT_THAT(plan.Run(), ElementsAreArray(expected)) << name;
        plan.app.Undo();
        EXPECT_THAT(OfKind(plan.app, EntityKind::Dimension), IsEmpty()) << name;
    }
}

// A drawing with two lines, and the dimension menu.
struct DimensionMenu {
    DimensionMenu() {
        CurrentDrawing().Vars().input.ortho = false;
        app.Line({0, 0}, {360, 0}).Line({0, 0}, {0, 240});
        app.Press("Utility").Press("Dimensions");
    }
    Driver app;
};

// Keys pressed in turn; a key that asks for a value is followed by "=" and what is typed.
void PressAll(Driver& app, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        const auto typed = key.find('=');
        app.Press(key.substr(0, typed));
        if (typed != std::string::npos) app.Type(key.substr(typed + 1));
    }
}

// Each unit system letters a dimension of 10'-6 1/2" as its users write it; the keys of its own units and the
// tolerances and limits of the line settings add to that.
TEST(DimensionTexts, LetterEveryUnitSystemWithFractionsTolerancesAndLimits) {
    struct Case {
        std::vector<std::string> units;  // keys of Own Units
        std::vector<std::string> lines;  // keys of Dimension Lines
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {{"Architectural"}, {}, {"10'-6 1/2\""}},
        {{"Engineering"}, {}, {"10'-6.50\""}},
        {{"Decimal Feet"}, {}, {"10.542'"}},
        {{"Inches"}, {}, {"126 1/2\""}},
        {{"Decimal Inches"}, {}, {"126.500\""}},
        {{"Metric"}, {}, {"3.213 m"}},
        {{"Metres"}, {}, {"3.213 m"}},
        {{"Centimetres"}, {}, {"321.310 cm"}},
        {{"Millimetres"}, {}, {"3213.100 mm"}},
        {{"Raised mm"}, {}, {"3.21", "3"}},
        {{"Grouped mm"}, {}, {"3 213"}},
        {{"Inches", "Stack Fractions"}, {}, {"126", "/", "\"", "1", "2"}},
        {{"Inches", "Stack Fractions", "Show Units"}, {}, {"126", "/", "1", "2"}},
        {{"Metres", "Free Decimals"}, {}, {"3.2131 m"}},
        {{"Metres", "Decimals=1"}, {}, {"3.2 m"}},
        {{"Millimetres"},
         {"Tolerances", "Plus Tolerance=1/4\"", "Minus Tolerance=1/8\""},
         {"3213.100 mm", "-3.175 mm", "+6.350 mm"}},
        {{"Millimetres"},
         {"Tolerances", "Plus Tolerance=1/4\"", "Minus Tolerance=1/4\""},
         {"3213.100 mm",
          "\xB1"
          "6.350 mm"}},
        // A zero tolerance reads as a length of the units.
        {{"Architectural"}, {"Tolerances", "Plus Tolerance=1/4\""}, {"10'-6 1/2\"", "-0\"", "+0 1/4\""}},
        {{"Architectural"}, {"Limits", "Upper Limit=1\"", "Lower Limit=1/2\""}, {"10'-6\"", "10'-7 1/2\""}},
    };
    for (const Case& c : cases) {
        DimensionMenu menu;
        Driver& app = menu.app;
        app.Press("Linear").Press("Horizontal").Press("Own Units");
        PressAll(app, c.units);
        app.Key("Shift+F10");
        if (!c.lines.empty()) {
            app.Press("Dimension Lines");
            PressAll(app, c.lines);
            app.Key("Shift+F10");
        }
        app.Pick({0, 0}).Pick({126.5, 0}).Pick({20, -30});
        // A text too wide to fit goes where the dimension puts it.
        if (OfKind(app, EntityKind::Dimension).empty()) app.Key("Shift+F10");
        const auto dims = OfKind(app, EntityKind::Dimension);
        ASSERT_THAT(dims, SizeIs(1)) << c.units.back();
        EXPECT_THAT(LabelsOf(dims[0]), ElementsAreArray(c.labels)) << c.units.back();
    }
}

// Whether a segment runs through the inside of a box from the origin to `size`, by clipping its parameter to each side.
bool CrossesBox(Point a, Point b, Point size) {
    double enter = 0, leave = 1;
    const Point d = b - a;
    for (const auto& [delta, low, high] : {std::tuple{d.x, -a.x, a.x - size.x}, std::tuple{d.y, -a.y, a.y - size.y}}) {
        // Inside where low < delta * t and delta * t < -high, that is, between the box's two sides on this axis.
        if (std::abs(delta) < 1e-12) {
            if (low >= 0 || high >= 0) return false;
            continue;
        }
        double t1 = low / delta, t2 = -high / delta;
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
    }
    return enter < leave;
}

// The texts of a dimension as the drawer places them, and whether each stays clear of its lines.
struct PlacedText {
    std::vector<DimensionLabel> labels;  // in the drawing
    double angle = 0;
    double lineY = 0;  // of a horizontal dimension
    bool clear = true;
};

PlacedText PlacedTextOf(const TEntityRec& dim) {
    const TDrawingVars& vars = CurrentDrawing().Vars();
    const DimensionLayout layout = LayOutDimension(dim.dim, {vars.units.distance, vars.dims.rounding});
    PlacedText placed{.labels = layout.labels, .angle = layout.textAngle, .lineY = layout.line.from.y};
    const int slot = FontIndexByName(dim.dim.dimfont, dim.dim.dmwinfont ? FontKind::TrueType : FontKind::Shx);
    for (const DimensionLabel& label : layout.labels) {
        const double width = txt_strwidth(label.string, slot, 1, dim.dim.dmaspt, label.size);
        // Along the text a line keeps a little away from it; across, it may touch the text's box.
        const Point margin{-0.1 * label.size, 0.05 * label.size};
        // In the frame of the text, from the corner of the box.
        const auto local = [&](Point p) {
            const Point v = p - label.start;
            const double c = std::cos(layout.textAngle), s = std::sin(layout.textAngle);
            return Point{v.x * c + v.y * s - margin.x, -v.x * s + v.y * c - margin.y};
        };
        const Point box{width - 2 * margin.x, label.size - 2 * margin.y};
        for (const Segment& line : layout.lines) {
            if (CrossesBox(local(line.from), local(line.to), box)) placed.clear = false;
        }
    }
    return placed;
}

// A text stands above its line, in it, turned beyond it where it does not fit, at the end of a leader, or where it is
// clicked; wherever it goes, no line of the dimension runs through it.
TEST(DimensionTexts, StandAboveInOutsideOrOnALeaderAndClearOfTheLines) {
    struct Case {
        std::string name;
        std::vector<std::string> textKeys;  // of Dimension Text
        double length;                      // in inches
        std::function<void(Driver&)> place;
        std::function<void(const TEntityRec&, const PlacedText&)> check;
    };
    const Case cases[] = {
        {"above",
         {},
         126.5,
         {},
         [](const TEntityRec& dim, const PlacedText& text) {
             EXPECT_FALSE(dim.dim.dmtxtfix);
             EXPECT_NEAR(text.angle, 0, 1e-9);
             EXPECT_GT(text.labels[0].start.y, text.lineY);
         }},
        {"in the line",
         {"Text Above"},
         126.5,
         {},
         [](const TEntityRec&, const PlacedText& text) {
             const DimensionLabel& label = text.labels[0];
             EXPECT_LT(label.start.y, text.lineY);
             EXPECT_GT(label.start.y + label.size, text.lineY);
         }},
        {"outside",
         {},
         10,
         [](Driver& app) { app.Key("Shift+F10"); },
         [](const TEntityRec& dim, const PlacedText& text) {
             EXPECT_FALSE(dim.dim.dmtxtfix);
             EXPECT_NEAR(text.angle, HalfPi, 1e-9);  // along the extension lines, beyond the dimension line
             EXPECT_LT(text.labels[0].start.y, text.lineY);
         }},
        {"on a leader",
         {"Place Text"},
         126.5,
         [](Driver& app) {
             app.Press("Leader").Pick({60, -60}).Pick({100, -90}).Key("Shift+F10");
         },
         [](const TEntityRec& dim, const PlacedText& text) {
             EXPECT_TRUE(dim.dim.dmleader);
             const DimensionLabel& label = text.labels[0];
             EXPECT_GT(label.start.x, 100 * Inch);
             EXPECT_NEAR(label.start.y + label.size / 2, -90 * Inch, label.size / 2);
         }},
        {"by hand",
         {"Place Text"},
         126.5,
         [](Driver& app) {
             app.Pick({200, 40});
         },
         [](const TEntityRec& dim, const PlacedText& text) {
             EXPECT_TRUE(dim.dim.dmtxtfix);
             EXPECT_NEAR(text.labels[0].start.x, 200 * Inch, 1e-6);
             EXPECT_NEAR(text.labels[0].start.y, 40 * Inch, 1e-6);
         }},
    };
    for (const Case& c : cases) {
        DimensionMenu menu;
        Driver& app = menu.app;
        app.Press("Linear").Press("Horizontal");
        if (!c.textKeys.empty()) {
            app.Press("Dimension Text");
            PressAll(app, c.textKeys);
            app.Key("Shift+F10");
        }
        app.Pick({0, 0}).Pick({c.length, 0}).Pick({20, -30});
        if (c.place) c.place(app);
        const auto dims = OfKind(app, EntityKind::Dimension);
        ASSERT_THAT(dims, SizeIs(1)) << c.name;
        const PlacedText text = PlacedTextOf(dims[0]);
        ASSERT_THAT(text.labels, Not(IsEmpty())) << c.name;
        SCOPED_TRACE(c.name);
        c.check(dims[0], text);
        EXPECT_TRUE(text.clear);
    }
}

// Whether any of the lines runs through the box of the text entity.
bool LinesCrossText(const std::vector<TEntityRec>& lines, const TEntityRec& text) {
    const TextPart& t = text.text;
    const double width = txt_strwidth(t.content.string.view(), t.fontSlot, 1, t.aspect, t.size);
    const double margin = 0.05 * t.size;
    const auto local = [&](Point p) {
        const Point v = p - t.position;
        const double c = std::cos(t.angle), s = std::sin(t.angle);
        return Point{v.x * c + v.y * s - margin, -v.x * s + v.y * c - margin};
    };
    return std::ranges::any_of(lines, [&](const TEntityRec& line) {
        return CrossesBox(local(line.line.from), local(line.line.to), {width - 2 * margin, t.size - 2 * margin});
    });
}

// Angles inside, reflex, or too tight for their arrows; radii and diameters with the text inside the circle where it
// fits, and outside at the end of a leader where the circle is small. Each is loose lines, arcs and one text, clear of
// the lines.
TEST(DimensionTexts, AnglesRadiiAndDiametersInsideAndOutside) {
    const Point vertex{0, 0}, bigCentre = Inches{180, 120}.InUnits(), smallCentre = Inches{70, 300}.InUnits();
    const double bigRadius = 120 * Inch, smallRadius = 10 * Inch;
    struct Case {
        std::string name;
        std::function<void(Driver&)> work;
        std::string text;
        std::size_t arcs;
        std::function<void(const TEntityRec& text)> where;
    };
    const auto from = [](Point centre) {
        return [centre](const TEntityRec& text) { return distance2(text.text.position, centre); };
    };
    const Case cases[] = {
        {"an angle",
         [](Driver& app) {
             app.Press("Angular").Pick({100, 0}).Pick({0, 100}).Pick({60, 60}).Key("Enter").Key("Shift+F10");
         },
         "90-0'", 2,  // the arc, parted by the text
         [&](const TEntityRec& text) { EXPECT_NEAR(from(vertex)(text), 84.85 * Inch, 15 * Inch); }},
        {"a reflex angle",
         [](Driver& app) {
             app.Press("Angular").Pick({100, 0}).Pick({0, 100}).Pick({-60, -60}).Key("Enter").Key("Shift+F10");
         },
         "270-0'", 2, [&](const TEntityRec& text) { EXPECT_LT(text.text.position.y, 0); }},
        {"a tight angle",
         [](Driver& app) {
             app.Press("Angular").Pick({100, 0}).Pick({0, 100}).Pick({8, 8}).Key("Enter").Pick({30, 30});
         },
         "90-0'", 3,  // with the short arcs beyond the arrows outside
         [](const TEntityRec& text) {
             EXPECT_EQ(text.text.position, AtZ(Inches{30, 30}.InUnits(), text.text.position.z));
         }},
        {"a radius inside",
         [](Driver& app) {
             app.Press("Radius").Pick({300, 120}).Key("Enter");
         },
         "R10'-0\"", 0, [&](const TEntityRec& text) { EXPECT_LT(from(bigCentre)(text), bigRadius); }},
        {"a radius outside",
         [](Driver& app) {
             app.Press("Radius").Pick({80, 300}).Key("Enter").Pick({120, 340});
         },
         "R10\"", 0, [&](const TEntityRec& text) { EXPECT_GT(from(smallCentre)(text), smallRadius); }},
        {"a diameter inside",
         [](Driver& app) {
             app.Press("Diameter").Pick({300, 120}).Key("Enter");
         },
         "\xD8"
         "20'-0\"",
         0, [&](const TEntityRec& text) { EXPECT_LT(from(bigCentre)(text), bigRadius); }},
        {"a diameter outside",
         [](Driver& app) {
             app.Press("Diameter").Pick({80, 300}).Key("Enter").Pick({120, 340});
         },
         "\xD8"
         "1'-8\"",
         0, [&](const TEntityRec& text) { EXPECT_GT(from(smallCentre)(text), smallRadius); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DimensionMenu menu;
        Driver& app = menu.app;
        for (const auto& [centre, radius] : {std::pair{bigCentre, bigRadius}, {smallCentre, smallRadius}}) {
            TEntityRec circle = InitEntity(EntityKind::Circle);
            circle.arc = {centre, radius};
            ASSERT_TRUE(ent_add(circle));
            ent_draw_dl(circle, DrawMode::Draw);
        }
        const std::size_t before = app.Entities().size();
        c.work(app);
        const std::vector<TEntityRec> all = app.Entities();
        std::vector<TEntityRec> lines, texts;
        std::size_t arcs = 0;
        for (std::size_t i = before; i < all.size(); ++i) {
            if (all[i].kind == EntityKind::Line) lines.push_back(all[i]);
            if (all[i].kind == EntityKind::Text) texts.push_back(all[i]);
            arcs += all[i].kind == EntityKind::Arc;
        }
        ASSERT_THAT(texts, SizeIs(1));
        EXPECT_EQ(texts[0].text.content.string.view(), c.text);
        EXPECT_EQ(arcs, c.arcs);
        EXPECT_THAT(lines, Not(IsEmpty()));
        c.where(texts[0]);
        EXPECT_FALSE(LinesCrossText(lines, texts[0]));
    }
}

// What an outside reader measures in the exported DXF, and what the program reads back from it, are the measured
// values: horizontal, vertical and aligned.
TEST(DimensionFiles, KeepTheirMeasuredValuesThroughDxf) {
    DimensionMenu menu;
    Driver& app = menu.app;
    app.Press("Linear").Press("Horizontal").Pick({0, 0}).Pick({126.5, 0}).Pick({20, -30});
    app.Press("Vertical").Pick({0, 0}).Pick({0, 80}).Pick({-30, 20});
    app.Press("Aligned").Pick({0, 0}).Pick({60, 80}).Pick({-10, 60});
    app.Key("Shift+F10").Key("Shift+F10");
    app.Export("dims.dxf");

    // That reader measures every linear dimension along its rotation, which an aligned one does not carry: an aligned
    // dimension measures the distance between its points.
    const std::string reader =
        "import ezdxf, sys\n"
        "for d in ezdxf.readfile(sys.argv[1]).modelspace().query('DIMENSION'):\n"
        "    aligned = d.dimtype == 1\n"
        "    m = d.dxf.defpoint2.distance(d.dxf.defpoint3) if aligned else d.get_measurement()\n"
        "    print(f'{m:.4f}', end=' ')\n";
    const FilePath script = app.PathOf("measure.py");
    ASSERT_TRUE(WriteFile(script, reader));
    const std::string measured =
        OutputOf("/usr/bin/python3 '" + script.native() + "' '" + app.PathOf("dims.dxf").native() + "'");
    EXPECT_EQ(measured, "126.5000 80.0000 100.0000 ");

    app.InDialog([](OpenDialog&) {});
    app.Open("dims.dxf");
    std::vector<double> inches;
    for (const TEntityRec& dim : OfKind(app, EntityKind::Dimension)) inches.push_back(dim.dim.dmdis / Inch);
    EXPECT_THAT(inches, ElementsAre(DoubleNear(126.5, 1e-6), DoubleNear(80, 1e-6), DoubleNear(100, 1e-6)));
}

// Each key of the four settings menus of the linear command changes the setting that it names, in the units that the
// user types.
TEST(DimensionSettings, EveryKeyOfTheFourMenusChangesItsSetting) {
    struct Row {
        std::string menu;
        std::vector<std::string> keys;  // as PressAll takes them
        std::function<bool(const DimensionVars&)> changed;
    };
    const auto near = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    const Row rows[] = {
        {"Dimension Text", {"Text Size=9\""}, [&](const DimensionVars& d) { return near(d.text.size, 9 * Inch); }},
        {"Dimension Text", {"Text Weight=2"}, [](const DimensionVars& d) { return d.text.weight == 2; }},
        {"Dimension Text", {"Slant=15"}, [&](const DimensionVars& d) { return near(d.text.slant, Pi / 12); }},
        {"Dimension Text", {"Width Factor=0.8"}, [&](const DimensionVars& d) { return near(d.text.aspect, 0.8); }},
        {"Dimension Text", {"Horizontal In"}, [](const DimensionVars& d) { return d.text.horizontalInside; }},
        {"Dimension Text", {"Horizontal Out"}, [](const DimensionVars& d) { return d.text.horizontalOutside; }},
        {"Dimension Text", {"Text Above"}, [](const DimensionVars& d) { return !d.text.aboveLine; }},
        {"Dimension Text", {"Text Gap=2\""}, [&](const DimensionVars& d) { return near(d.text.gap, 2 * Inch); }},
        {"Dimension Text", {"Place Text"}, [](const DimensionVars& d) { return !d.text.placeAutomatically; }},
        {"Dimension Text", {"Text Colour", "Red"}, [](const DimensionVars& d) { return d.text.colour == 2; }},
        {"Dimension Lines", {"Extension 1"}, [](const DimensionVars& d) { return d.lines.suppressFirst; }},
        {"Dimension Lines", {"Extension 2"}, [](const DimensionVars& d) { return d.lines.suppressSecond; }},
        {"Dimension Lines",
         {"Offset=2\""},
         [&](const DimensionVars& d) {
             return near(d.lines.firstOffset, 2 * Inch) && near(d.lines.secondOffset, 2 * Inch);
         }},
        {"Dimension Lines",
         {"Extension=4\""},
         [&](const DimensionVars& d) { return near(d.lines.extension, 4 * Inch); }},
        {"Dimension Lines", {"Overshoot=1\""}, [&](const DimensionVars& d) { return near(d.lines.overshoot, Inch); }},
        {"Dimension Lines",
         {"Line Spacing=30\""},
         [&](const DimensionVars& d) { return near(d.lines.increment, 30 * Inch); }},
        {"Dimension Lines", {"Fixed Spacing"}, [](const DimensionVars& d) { return !d.lines.fixedDistance; }},
        {"Dimension Lines", {"DIN Standard"}, [](const DimensionVars& d) { return d.lines.din; }},
        {"Dimension Lines",
         {"Rounding", "Round Values", "Round Up", "Increment=1/2\"", "Exit"},
         [&](const DimensionVars& d) {
             return d.rounding.on && d.rounding.method == RoundingMethod::Up &&
                    near(d.rounding.imperialIncrement, Inch / 2);
         }},
        {"Dimension Lines",
         {"Rounding", "Round Nearest", "Exit"},
         [](const DimensionVars& d) { return d.rounding.on && d.rounding.method == RoundingMethod::Nearest; }},
        {"Dimension Lines",
         {"Rounding", "Round Down", "Exit"},
         [](const DimensionVars& d) { return d.rounding.on && d.rounding.method == RoundingMethod::Down; }},
        {"Dimension Lines",
         {"Rounding", "Round Values", "Exit"},
         [](const DimensionVars& d) { return !d.rounding.on; }},
        {"Terminators", {"Dots"}, [](const DimensionVars& d) { return d.terminators.kind == Terminator::Dot; }},
        {"Terminators",
         {"Arrows", "Arrow Ratio=4", "Filled"},
         [&](const DimensionVars& d) {
             return d.terminators.kind == Terminator::Arrow && near(d.terminators.arrowRatio, 4) &&
                    d.terminators.filled;
         }},
        {"Terminators",
         {"Ticks", "Tick Weight=3", "Size=0.8"},
         [&](const DimensionVars& d) {
             return d.terminators.kind == Terminator::Tick && d.terminators.tickWeight == 3 &&
                    near(d.terminators.size, 0.8);
         }},
        {"Terminators", {"Colour", "Red"}, [](const DimensionVars& d) { return d.terminators.colour == 2; }},
        {"Auto Settings",
         {"Baseline"},
         [](const DimensionVars& d) { return d.automatic.run == DimensionRun::Baseline; }},
        {"Auto Settings", {"Chain"}, [](const DimensionVars& d) { return d.automatic.run == DimensionRun::Chain; }},
        {"Auto Settings",
         {"Near Fence=1\""},
         [&](const DimensionVars& d) { return near(d.automatic.missDistance, Inch); }},
        {"Auto Settings", {"All Layers"}, [](const DimensionVars& d) { return d.automatic.allLayers; }},
        {"Auto Settings", {"Start Automatic"}, [](const DimensionVars& d) { return d.automatic.startAtOnce; }},
    };
    DimensionMenu menu;
    Driver& app = menu.app;
    app.Press("Linear");
    for (const Row& row : rows) {
        app.Press(row.menu);
        PressAll(app, row.keys);
        app.Key("Shift+F10");
        EXPECT_TRUE(row.changed(CurrentDrawing().Vars().dims)) << row.menu << ": " << row.keys.front() << "\n"
                                                               << app.Status();
        EXPECT_EQ(app.MenuTitle(), "Linear");
    }
}

// The keys that only the angular, diameter and radius dimensions show in their settings, and the font dialog, which
// all of them show.
TEST(DimensionSettings, OfAnglesAndRadiiChangeWhatTheyName) {
    DimensionMenu menu;
    Driver& app = menu.app;
    const TDrawingVars& vars = CurrentDrawing().Vars();
    const bool caps = vars.text.allCaps, placed = vars.dims.text.placeAutomatically;
    app.Press("Radius").Press("Dimension Text").Press("All Capitals").Press("Place Text");
    EXPECT_NE(vars.text.allCaps, caps);
    EXPECT_NE(vars.dims.text.placeAutomatically, placed);
    app.InDialog([](OpenDialog& dialog) { dialog.Click("All").Set("Font", "Liberation Serif"); });
    app.Press("Font").Key("Shift+F10");
    EXPECT_EQ(vars.dims.text.font, "Liberation Serif");
    app.Press("Dimension Lines").Press("Centre Mark").Type("2\"").Key("Shift+F10");
    EXPECT_NEAR(vars.dims.lines.centreMark, 2 * Inch, 1e-9);
    app.Key("Shift+F10");

    // An angle's tolerances are angles.
    app.Press("Angular").Press("Dimension Lines").Press("Tolerances");
    app.Press("Plus Tolerance").Type("1").Press("Minus Tolerance").Type("2").Key("Shift+F10");
    EXPECT_NEAR(vars.dims.tolerance.anglePlus, Pi / 180, 1e-9);
    EXPECT_NEAR(vars.dims.tolerance.angleMinus, Pi / 90, 1e-9);
    EXPECT_EQ(app.MenuTitle(), "Angular");
}

// The text settings changed while a text is being placed are those of the text, and of the box at the cursor.
TEST(DimensionSettings, ChangedWhileATextIsPlacedAreTheTextsOwn) {
    DimensionMenu menu;
    Driver& app = menu.app;
    app.Press("Linear").Press("Horizontal").Press("Dimension Text").Press("Place Text").Key("Shift+F10");
    app.Pick({0, 0}).Pick({126.5, 0}).Pick({20, -30});
    app.Press("Dimension Text").Press("Text Size").Type("9\"").Key("Shift+F10");
    EXPECT_EQ(app.Caption(3), "Leader");  // still placing the text
    app.Pick({40, 40});
    const auto dims = OfKind(app, EntityKind::Dimension);
    ASSERT_THAT(dims, SizeIs(1));
    EXPECT_NEAR(dims[0].dim.dmtxtsz, 9 * Inch, 1e-9);
}

// A style file saved from the linear command brings its settings back when it is loaded, the extension-line offsets
// that the command keeps for its runs included.
TEST(DimensionSettings, ComeBackFromTheStyleFileThatTheyWereSavedIn) {
    DimensionMenu menu;
    Driver& app = menu.app;
    const DimensionVars& dims = CurrentDrawing().Vars().dims;
    app.Press("Linear").Press("Dimension Text").Press("Text Size").Type("9\"").Key("Shift+F10");
    app.Press("Dimension Lines").Press("Offset").Type("2\"").Key("Shift+F10");
    app.Press("Style Files").ChooseFile("large.zds").Press("Save").Key("Shift+F10");
    ASSERT_TRUE(std::filesystem::exists(app.PathOf("large.zds"))) << app.ErrorLine();

    app.Press("Dimension Text").Press("Text Size").Type("3\"").Key("Shift+F10");
    app.Press("Dimension Lines").Press("Offset").Type("1\"").Key("Shift+F10");
    app.Press("Style Files").ChooseFile("large.zds").Press("Load").Key("Shift+F10");
    EXPECT_NEAR(dims.text.size, 9 * Inch, 1e-9);
    EXPECT_NEAR(dims.lines.firstOffset, 2 * Inch, 1e-9);
    app.Pick({0, 0}).Pick({126.5, 0}).Pick({20, -30});
    const auto made = OfKind(app, EntityKind::Dimension);
    ASSERT_THAT(made, SizeIs(1));
    EXPECT_NEAR(made[0].dim.dmexo1, 2 * Inch, 1e-9);
}

}  // namespace
}  // namespace zk::test
