// A sheet of dimensions as an architect draws them: every terminator, every place of a text, and every command, drawn
// through the program and plotted to PDF.
#include <gmock/gmock.h>

#include <optional>
#include <sstream>
#include <tuple>

#include "arch/walls/new_wall.h"
#include "display/draw_entity.h"
#include "driver/driver.h"
#include "engine/input/command_code.h"
#include "engine/input/feed.h"
#include "geometry/box.h"
#include "geometry/plan/distance.h"
#include "kernel/model/dimensions/dimension_layout.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/texts/text_box.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/support/plot_test.h"

namespace zk::test {
namespace {

using namespace testing;

// What the PDF strokes: each line of its paths, in points from the lower left corner of the page.
std::vector<Segment> PdfStrokes(const FilePath& pdf) {
    std::istringstream content(OutputOf("qpdf --qdf --object-streams=disable '" + pdf.native() + "' -"));
    std::vector<Segment> strokes;
    Point at;
    for (std::string line; std::getline(content, line);) {
        std::istringstream words(line);
        double x = 0, y = 0;
        std::string op;
        if (!(words >> x >> y >> op) || !(words >> std::ws).eof()) continue;
        if (op == "l") strokes.push_back({at, {x, y}});
        if (op == "m" || op == "l") at = {x, y};
    }
    return strokes;
}

// The box of a text: its base line from `start` at `angle`, `width` long and `height` high.
struct TextBox {
    std::string string;
    Point start;
    double angle = 0;
    double width = 0;
    double height = 0;

    // In the frame of the box.
    Point Local(Point p) const {
        const Point v = p - start;
        return {v.x * std::cos(angle) + v.y * std::sin(angle), -v.x * std::sin(angle) + v.y * std::cos(angle)};
    }
    // Within the box grown by a tenth of its height, as a text's strokes are.
    bool Holds(Point p) const {
        const Point q = Local(p);
        const double m = 0.1 * height;
        return q.x >= -m && q.x <= width + m && q.y >= -m - 0.3 * height && q.y <= height + m;
    }
    // Whether the segment runs through the box, shrunk a little so that a line may touch it.
    bool Crosses(const Segment& s) const {
        Point a = Local(s.from), b = Local(s.to);
        const double m = 0.05 * height;
        double enter = 0, leave = 1;
        for (const auto& [from, to, low, high] :
             {std::tuple{a.x, b.x, m, width - m}, std::tuple{a.y, b.y, m, height - m}}) {
            const double d = to - from;
            if (std::abs(d) < 1e-12) {
                if (from <= low || from >= high) return false;
                continue;
            }
            double t1 = (low - from) / d, t2 = (high - from) / d;
            if (t1 > t2) std::swap(t1, t2);
            enter = std::max(enter, t1);
            leave = std::min(leave, t2);
        }
        return enter < leave;
    }
};

// The texts that the dimensions draw and the loose texts, in inches of the drawing.
std::vector<TextBox> TextBoxes(const std::vector<TEntityRec>& entities) {
    const TDrawingVars& vars = CurrentDrawing().Vars();
    std::vector<TextBox> boxes;
    for (const TEntityRec& ent : entities) {
        if (ent.kind == EntityKind::Dimension) {
            const DimensionLayout layout = LayOutDimension(ent.dim, {vars.units.distance, vars.dims.rounding});
            const int slot = FontIndexByName(ent.dim.dimfont, ent.dim.dmwinfont ? FontKind::TrueType : FontKind::Shx);
            for (const DimensionLabel& label : layout.labels) {
                boxes.push_back({label.string, label.start / 32, layout.textAngle,
                                 txt_strwidth(label.string, slot, 1, ent.dim.dmaspt, label.size) / 32,
                                 label.size / 32});
            }
        } else if (ent.kind == EntityKind::Text) {
            const TextPart& t = ent.text;
            const std::string string(t.content.string.view());
            boxes.push_back({string, t.position / 32, t.angle,
                             txt_strwidth(string, t.fontSlot, 1, t.aspect, t.size) / 32, t.size / 32});
        }
    }
    return boxes;
}

// Two marks at opposite corners of the sheet, a tenth of an inch long, in inches of the drawing: the plot's extents.
constexpr Point LowMark{-60, -60}, HighMark{1040, 460};

// From inches of the drawing to points of the page, as the fitted plot lies: one scale, no turn.
struct FittedPlot {
    Point origin;  // of the drawing on the page
    double scale = 0;

    Point At(Point p) const { return origin + (p - LowMark) * scale; }
    TextBox Of(const TextBox& box) const {
        return {box.string, At(box.start), box.angle, box.width * scale, box.height * scale};
    }
};

std::optional<FittedPlot> FitOnPaper(const std::vector<Segment>& strokes) {
    Box ink;
    for (const Segment& s : strokes) {
        ink.Grow(s.from);
        ink.Grow(s.to);
    }
    const Point drawn = HighMark - LowMark;
    const double scaleX = ink.Size().x / drawn.x, scaleY = ink.Size().y / drawn.y;
    EXPECT_NEAR(scaleX, scaleY, 1e-3 * scaleX);
    if (std::abs(scaleX - scaleY) > 1e-3 * scaleX) return std::nullopt;
    return FittedPlot{ink.min, scaleX};
}

class DimensionSheet : public Test {
protected:
    DimensionSheet() {
        CurrentDrawing().Vars().input.ortho = false;
        Circle({560, 60}, 72);
        Circle({700, 60}, 6);
        Circle({920, 60}, 72);
        Wall({0, 300}, {240, 300});
        Wall({0, 260}, {0, 340});
        Wall({240, 260}, {240, 340});
        PostCommand(tool::DoorObject);
        app.Settle().Pick({60, 301}).Pick({80, 290}).Key("Shift+F10");
        PostCommand(tool::WindowObject);
        app.Settle().Pick({150, 301}).Pick({170, 310}).Key("Shift+F10");
        app.Key("Shift+F10").Key("Shift+F10");
        app.Line({300, 0}, {420, 0}).Line({300, 0}, {300, 120});
        app.Line({LowMark.x, LowMark.y}, {LowMark.x + 0.1, LowMark.y});
        app.Line({HighMark.x - 0.1, HighMark.y}, {HighMark.x, HighMark.y});
        app.Press("Utility").Press("Dimensions");
    }

    void Circle(Inches centre, double radius) {
        TEntityRec circle = InitEntity(EntityKind::Circle);
        circle.arc = {centre.InUnits(), radius * 32};
        ASSERT_TRUE(ent_add(circle));
        ent_draw_dl(circle, DrawMode::Draw);
    }

    void Wall(Inches from, Inches to) {
        const auto wall = AddWall(CurrentDrawing(), {.points = {from.InUnits(), to.InUnits()}});
        ASSERT_TRUE(wall);
        ent_draw_dl(*wall, DrawMode::Draw);
        app.Settle();
    }

    // A horizontal dimension from x to x + length at the foot of a row, with its line below it.
    void Linear(double x, double y, double length) { app.Pick({x, y}).Pick({x + length, y}).Pick({x, y - 20}); }

    Driver app;
};

// Every text of the sheet is plotted where the drawing has it, large enough to read, and no line of the plot runs
// through it.
TEST_F(DimensionSheet, PlotsEveryTextReadableAndClearOfTheLines) {
    app.Press("Linear").Press("Horizontal");
    // The terminators, in the first row.
    Linear(0, 200, 96);
    app.Press("Terminators").Press("Arrows").Key("Shift+F10");
    Linear(120, 200, 96);
    app.Press("Terminators").Press("Filled").Key("Shift+F10");
    Linear(240, 200, 96);
    app.Press("Terminators").Press("Dots").Key("Shift+F10");
    Linear(360, 200, 96);
    app.Press("Terminators").Press("Ticks").Key("Shift+F10");

    // The places of a text, in the second row: above, in the line, outside, on a leader, by hand.
    Linear(0, 120, 96);
    app.Press("Dimension Text").Press("Text Above").Key("Shift+F10");
    Linear(120, 120, 96);
    app.Press("Dimension Text").Press("Text Above").Key("Shift+F10");
    Linear(240, 120, 12);
    app.Key("Shift+F10");
    app.Press("Dimension Text").Press("Place Text").Key("Shift+F10");
    Linear(300, 160, 96);
    app.Press("Leader").Pick({330, 136}).Pick({360, 112}).Key("Shift+F10");
    Linear(420, 160, 96);
    app.Pick({440, 150});
    app.Press("Dimension Text").Press("Place Text").Key("Shift+F10");

    // Runs along the walls, vertical and aligned dimensions.
    Linear(0, 380, 60);
    app.Press("Chain").Pick({150, 380}).Pick({240, 380}).Key("Shift+F10");
    app.Press("Overall");
    app.Press("Automatic").Pick({-20, 300}).Pick({260, 300}).Pick({100, 240}).Key("Shift+F10");
    app.Press("Vertical").Pick({300, 260}).Pick({300, 340}).Pick({270, 260});
    app.Press("Aligned").Pick({340, 260}).Pick({420, 340}).Pick({360, 320});
    app.Key("Shift+F10");

    // Angles and radii.
    app.Press("Angular").Pick({400, 0}).Pick({300, 100}).Pick({360, 60}).Key("Enter").Key("Shift+F10");
    app.Pick({400, 0}).Pick({300, 100}).Pick({304, 4}).Key("Enter").Pick({330, 40}).Key("Shift+F10");
    app.Press("Radius").Pick({632, 60}).Key("Enter").Pick({706, 60}).Key("Enter").Pick({740, 100}).Key("Shift+F10");
    app.Press("Diameter").Pick({920, 132}).Key("Enter").Pick({694, 60}).Key("Enter").Pick({744, 24}).Key("Shift+F10");

    // An arrow that points at a circle, as one polyline with its head.
    PostCommand(tool::Arrows);
    app.Settle().Pick({1000, 220}).Pick({960, 170}).Pick({925, 140}).Key("Shift+F10").Key("Shift+F10");

    app.PlotToFit("sheet.pdf");

    const std::vector<Segment> strokes = PdfStrokes(app.PathOf("sheet.pdf"));
    const auto onPaper = FitOnPaper(strokes);
    ASSERT_TRUE(onPaper);
    const std::vector<TextBox> texts = TextBoxes(app.Entities());
    EXPECT_EQ(texts.size(), 24U);  // the dimensions' texts and those of the loose angles, radii and diameters
    for (const TextBox& drawn : texts) {
        SCOPED_TRACE(drawn.string);
        const TextBox plotted = onPaper->Of(drawn);
        EXPECT_GE(plotted.height, 4.0);  // in points
        int inside = 0;
        for (const Segment& stroke : strokes) {
            const double length = distance2(stroke.from, stroke.to);
            if (length <= 1.5 * plotted.height) {
                inside += plotted.Holds(stroke.from) && plotted.Holds(stroke.to);
            } else {
                EXPECT_FALSE(plotted.Crosses(stroke))
                    << stroke.from.x << ' ' << stroke.from.y << " - " << stroke.to.x << ' ' << stroke.to.y;
            }
        }
        EXPECT_GE(inside, static_cast<int>(drawn.string.size())) << "too few strokes where the text should be";
    }
}

}  // namespace
}  // namespace zk::test
