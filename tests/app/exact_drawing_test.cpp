// Each way of drawing an arc or a circle, from typed and clicked values, against the geometry that they mean.
#include <cmath>
#include <sstream>

#include "driver/driver.h"
#include "driver/matchers.h"
#include "geometry/angles.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;

// Steps are "press CAPTION", "pick X Y" (inches) and "type TEXT", apart by '|'.
void Follow(Driver& app, std::string_view steps) {
    // The steps are cut at each '|' and run in order, so a caption or a typed value can't itself
    // contain that character.
    std::istringstream all{std::string(steps)};
    for (std::string step; std::getline(all, step, '|');) {
        // Only the first space splits a step: "press 2 Point Arc" gives the verb "press" and the
        // caption "2 Point Arc".
        const std::size_t space = step.find(' ');
        const std::string verb = step.substr(0, space);
        const std::string rest = step.substr(space + 1);
        if (verb == "press") {
            app.Press(rest);
        } else if (verb == "type") {
            app.Type(rest);
        } else {
            // Every verb other than "press" and "type" ends up here and is read as two numbers.
            std::istringstream xy(rest);
            double x = 0, y = 0;
            xy >> x >> y;
            app.Pick({x, y});
        }
    }
}

// "arc 0,0 r10 0>90", "circle 0,0 r10" or "polyline 0,0 10,0 b0.414 10,10 closed", in inches and degrees,
// rounded to a thousandth, with the bulge behind the start of each arc segment.
std::string Shape(const TEntityRec& ent) {
    // Stored lengths are in drawing units; dividing by the units in one inch brings them back to
    // the inches of the tables.
    const double inch = Inches{1, 0}.InUnits().x;
    // Adding 0 turns a negative zero into a plain one. Without it -0.0001 would print as "-0" and
    // miss an expected "0".
    const auto rounded = [](double x) { return std::round(x * 1000) / 1000 + 0; };
    // The inner fmod keeps the sign of its argument, so a turn is added and the remainder taken
    // again: -90 becomes 270, and 360 becomes 0.
    const auto degrees = [&](double a) { return rounded(std::fmod(std::fmod(a / Pi * 180, 360) + 360, 360)); };
    std::ostringstream text;
    if (ent.kind == EntityKind::Polyline) {
        text << "polyline";
        for (const TPolyvertRec& v : Vertices(ent)) {
            text << ' ' << rounded(v.point.x / inch) << ',' << rounded(v.point.y / inch);
            // The bulge is written after its own vertex, so it stands between the two ends of the
            // segment it bends.
            if (v.segment == SegmentKind::Arc) text << " b" << rounded(v.bulge);
        }
        if (ent.polyline.closed) text << " closed";
        return text.str();
    }
    if (ent.kind == EntityKind::Ellipse) {
        const auto& e = ent.ellipse;
        text << "ellipse " << rounded(e.centre.x / inch) << ',' << rounded(e.centre.y / inch) << " r"
             << rounded(e.radii.x / inch) << ',' << rounded(e.radii.y / inch);
        return text.str();
    }
    // Kinds not handled above also go through the arc fields, but their text starts with "other",
    // which no expected shape does.
    const bool circle = ent.kind == EntityKind::Circle;
    text << (circle ? "circle " : ent.kind == EntityKind::Arc ? "arc " : "other ");
    text << rounded(ent.arc.centre.x / inch) << ',' << rounded(ent.arc.centre.y / inch) << " r"
         << rounded(ent.arc.radius / inch);
    // The order of the angles matters: 0>90 is a quarter turn, while 270>180 is three quarters.
    if (!circle) text << ' ' << degrees(ent.arc.startAngle) << '>' << degrees(ent.arc.endAngle);
    return text.str();
}

struct Construction {
    std::string_view steps;
    std::string_view expected;  // the shape drawn, or a part of the error line (or none) where nothing may be drawn
};

// In the 3 Point Arc rows the second pick is the end and the third a point on the way, hence
// 180>90 through 100,0. An arc of length 15.70796 or chord 14.142136 at radius 10 spans 90
// degrees. A repeated pick must add nothing: the second 10,0 leaves one vertex.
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
    {"press Ellipse|pick 0 0|pick 100 50", "ellipse 50,25 r50,25"},
    {"press Polyline|press Rectangle|pick 10 40|pick 30 0", "polyline 10,0 30,0 30,40 10,40 closed"},
    {"press Polyline|pick 0 0|pick 10 0|pick 10 10|pick 0 0|press Close", "polyline 0,0 10,0 10,10 closed"},
    {"press Polyline|press Closed|pick 0 0|pick 10 0|pick 10 0|pick 10 10|press Exit", "polyline 0,0 10,0 10,10"},
    {"press Polyline|press Closed|pick 0 0|pick 10 0|press 3 Point Arc|pick 30 0|pick 20 10|press Exit|"
     "press Exit",
     "polyline 0,0 10,0 b-1 30,0"},
};

// The expected text is only a fragment of the error line, and an empty one demands that the line
// be empty. The rows cover coinciding points, points on one line, zero values and boxes without
// width.
const Construction Refused[] = {
    {"press 2 Point Arc|pick 0 0|pick 10 0|pick 20 0", "coincide"},
    {"press 3 Point Arc|pick 0 0|pick 50 0|pick 100 0", ""},
    {"press Centre, Angle|pick 5 5|pick 5 5|type 90", ""},
    {"press Centre, Length|pick 10 0|pick 0 0|type 0", "No arc"},
    {"press Centre, Length|pick 10 0|pick 10 0", ""},
    {"press Centre, Chord|pick 10 0|pick 0 0|type 0", "No arc"},
    {"press Ends, Radius|pick 5 5|pick 5 5|type 10\"", "No arc"},
    {"press Ends, Angle|pick 5 5|pick 5 5|type 90", "No arc"},
    {"press Ends, Angle|pick 10 0|pick 0 10|type 360", "No arc"},
    {"press Ends, Direction|pick 5 5|pick 5 5|pick 10 10", "No arc"},
    {"press Radius Circle|pick 5 5|pick 5 5", "coincide"},
    {"press Diameter Circle|pick 5 5|pick 5 5", ""},
    {"press 3 Point Circle|pick 0 0|pick 50 0|pick 100 0", ""},
    {"press Ellipse|pick 5 5|pick 5 5", "no ellipse"},
    {"press Ellipse|pick 5 5|pick 5 50", "no ellipse"},
    {"press B-Spline|pick 5 5|pick 5 5|pick 5 5|press Add", "coincide"},
    {"press Polyline|press Rectangle|pick 5 5|pick 5 5", "no width"},
    {"press Polyline|press Rectangle|pick 5 5|pick 5 50", "no width"},
    {"press Polyline|pick 5 5|press Exit", "One point"},
    {"press Polyline|pick 5 5|pick 5 5|press Exit", "One point"},
};

// Each in an empty drawing of its own, with ortho off, from the Curves menu.
std::vector<TEntityRec> Draw(Driver& app, std::string_view steps) {
    // This changes the current drawing, so the driver must exist already, and it must precede the
    // picks, which ortho could otherwise pull into line.
    CurrentDrawing().Vars().input.ortho = false;
    Follow(app.Press("Curves"), steps);
    return app.Entities();
}

TEST(ExactDrawing, CurvesComeOutAsTyped) {
    for (const Construction& one : Drawn) {
        SCOPED_TRACE(one.steps);
        Driver app;
        const auto entities = Draw(app, one.steps);
        // The assertion has to stop the test here, because back() on an empty list is undefined.
        // The error line tells why nothing was drawn.
        ASSERT_THAT(entities, SizeIs(1)) << app.ErrorLine();
        EXPECT_EQ(Shape(entities.back()), one.expected);
    }
}

// Some say why; those that ask again for the point that made nothing say nothing.
TEST(ExactDrawing, DegenerateCurvesAreRefused) {
    for (const Construction& one : Refused) {
        SCOPED_TRACE(one.steps);
        Driver app;
        EXPECT_THAT(Draw(app, one.steps), IsEmpty());
        // Each string contains the empty one, so HasSubstr would accept any message here; silence
        // needs its own check.
        if (one.expected.empty()) {
            EXPECT_THAT(app.ErrorLine(), IsEmpty());
        } else {
            EXPECT_THAT(app.ErrorLine(), HasSubstr(std::string(one.expected)));
        }
    }
}

}  // namespace
}  // namespace zk::test
