// Each way of drawing an arc or a circle, from typed and clicked values, against the geometry that they mean.
#include <cmath>
#include <sstream>

#include "driver/driver.h"
#include "driver/matchers.h"
#include "geometry/angles.h"
#include "kernel/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;

// Steps are "press CAPTION", "pick X Y" (inches) and "type TEXT", apart by '|'.
void Follow(Driver& app, std::string_view steps) {
    std::istringstream all{std::string(steps)};
    for (std::string step; std::getline(all, step, '|');) {
        const std::size_t space = step.find(' ');
        const std::string verb = step.substr(0, space);
        const std::string rest = step.substr(space + 1);
        if (verb == "press") {
            app.Press(rest);
        } else if (verb == "type") {
            app.Type(rest);
        } else {
            std::istringstream xy(rest);
            double x = 0, y = 0;
            xy >> x >> y;
            app.Pick({x, y});
        }
    }
}

// "arc 0,0 r10 0>90" or "circle 0,0 r10", in inches and degrees, rounded to a thousandth.
std::string Shape(const TEntityRec& ent) {
    const double inch = Inches{1, 0}.InUnits().x;
    const auto rounded = [](double x) { return std::round(x * 1000) / 1000 + 0; };
    const auto degrees = [&](double a) { return rounded(std::fmod(std::fmod(a / Pi * 180, 360) + 360, 360)); };
    std::ostringstream text;
    const bool circle = ent.kind == EntityKind::Circle;
    text << (circle ? "circle " : ent.kind == EntityKind::Arc ? "arc " : "other ");
    text << rounded(ent.arc.centre.x / inch) << ',' << rounded(ent.arc.centre.y / inch) << " r"
         << rounded(ent.arc.radius / inch);
    if (!circle) text << ' ' << degrees(ent.arc.startAngle) << '>' << degrees(ent.arc.endAngle);
    return text.str();
}

struct Construction {
    std::string_view steps;
    std::string_view expected;  // the shape drawn, or a part of the error line where nothing may be drawn
};

const Construction Drawn[] = {
    {"press 2 Point Arc|pick 0 0|pick 10 0|pick 0 20", "arc 0,0 r10 0>90"},
    {"press 3 Point Arc|pick 0 0|pick 50 50|pick 100 0", "arc 50,0 r50 180>90"},
    {"press Centre, Angle|pick 10 0|pick 0 0|type 90", "arc 0,0 r10 0>90"},
    {"press Centre, Length|pick 10 0|pick 0 0|type 15.70796\"", "arc 0,0 r10 0>90"},
    {"press Centre, Length|pick 10 0|pick 10 0|pick 0 0|type 15.70796\"", "arc 0,0 r10 0>90"},
    {"press Centre, Chord|pick 10 0|pick 0 0|type 14.142136\"", "arc 0,0 r10 0>90"},
    {"press Ends, Radius|pick 10 0|pick 0 10|type 10\"", "arc 0,0 r10 0>90"},
    {"press Ends, Radius|pick 10 0|pick 0 10|type -10\"", "arc 10,10 r10 270>180"},
    {"press Ends, Angle|pick 10 0|pick 0 10|type 90", "arc 0,0 r10 0>90"},
    {"press Ends, Direction|pick 10 0|pick 0 10|pick 10 10", "arc 0,0 r10 0>90"},
    {"press Centre, Angle|pick 10 0|pick 0 0|type 360", "circle 0,0 r10"},
    {"press Radius Circle|pick 0 0|type 1.6|type 0", "circle 0,0 r18"},
    {"press Diameter Circle|pick 0 0|pick 20 0", "circle 10,0 r10"},
    {"press 3 Point Circle|pick 10 0|pick 0 10|pick -10 0", "circle 0,0 r10"},
};

const Construction Refused[] = {
    {"press 2 Point Arc|pick 0 0|pick 10 0|pick 20 0", "coincide"},
    {"press 3 Point Arc|pick 0 0|pick 50 0|pick 100 0", "No arc"},
    {"press Centre, Angle|pick 5 5|pick 5 5|type 90", "No arc"},
    {"press Centre, Length|pick 10 0|pick 0 0|type 0", "No arc"},
    {"press Centre, Length|pick 10 0|pick 10 0", "coincide"},
    {"press Centre, Chord|pick 10 0|pick 0 0|type 0", "No arc"},
    {"press Ends, Radius|pick 5 5|pick 5 5|type 10\"", "No arc"},
    {"press Ends, Angle|pick 5 5|pick 5 5|type 90", "No arc"},
    {"press Ends, Angle|pick 10 0|pick 0 10|type 360", "No arc"},
    {"press Ends, Direction|pick 5 5|pick 5 5|pick 10 10", "No arc"},
    {"press Radius Circle|pick 5 5|pick 5 5", "coincide"},
    {"press Diameter Circle|pick 5 5|pick 5 5", "coincide"},
    {"press 3 Point Circle|pick 0 0|pick 50 0|pick 100 0", "No circle"},
};

class ExactDrawing : public Test {
protected:
    ExactDrawing() { CurrentDrawing().Vars().input.ortho = false; }
    Driver app;
};

TEST_F(ExactDrawing, CurvesComeOutAsTyped) {
    for (const Construction& one : Drawn) {
        SCOPED_TRACE(one.steps);
        const std::size_t before = app.Entities().size();
        Follow(app.Press("Curves"), one.steps);
        const auto entities = app.Entities();
        ASSERT_EQ(entities.size(), before + 1) << app.ErrorLine();
        EXPECT_EQ(Shape(entities.back()), one.expected);
        app.Key("Ctrl+C").Key(";");
    }
}

TEST_F(ExactDrawing, DegenerateCurvesAreRefusedAndSaySo) {
    for (const Construction& one : Refused) {
        SCOPED_TRACE(one.steps);
        Follow(app.Press("Curves"), one.steps);
        EXPECT_THAT(app.ErrorLine(), HasSubstr(std::string(one.expected)));
        EXPECT_THAT(app.Entities(), IsEmpty());
        app.Key("Ctrl+C").Key(";");
    }
}

}  // namespace
}  // namespace zk::test
