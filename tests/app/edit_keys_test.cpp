// The keys of stretch, mirror, enlarge, offset, divide, change and link, worked as a user works them: each row a key,
// and the lines that it must leave.
#include <gmock/gmock.h>

#include <functional>

#include "driver/driver.h"
#include "driver/matchers.h"
#include "geometry/plan/distance.h"
#include "kernel/model/entities/groups.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;

// The key serves to name the row in a failure; work does the pressing and picking.
struct Row {
    std::string key;
    std::function<void(Driver&)> work;
    std::vector<Matcher<const TEntityRec&>> leaves;  // the entities of the drawing, in order
};

// Each row gets a driver and a drawing of its own, so no distance, factor or switch carries over
// from the row before. The rows start from the same line, from (1, 1) to (3, 1), which is why it
// heads most of the expected lists. Ortho is off so that picks count where they are made and are
// not drawn onto an axis.
void RunRows(std::span<const Row> rows) {
    for (const Row& row : rows) {
        Driver app;
        CurrentDrawing().Vars().input.ortho = false;
        app.Line({1, 1}, {3, 1});
        row.work(app);
        EXPECT_THAT(app.Entities(), ElementsAreArray(row.leaves)) << row.key << "\n" << app.Status();
    }
}

// A window over the right end of the line.
void OverTheEnd(Driver& app) { app.Key("F3").Pick({2.25, 0.5}).Pick({7.5, 6}); }

TEST(StretchKeys, LeaveWhatEachNames) {
    // After a first stretch by an inch to the right, which the distance keys take up.
    const auto afterOnce = [](std::string key) {
        // The key is captured by value, because the returned function runs long after this
        // parameter is gone.
        return [key](Driver& app) {
            app.Press("Stretch").Pick({0, 0}).Pick({1, 0});
            OverTheEnd(app);
            app.Key("Shift+F10").Press("Stretch").Press(key);
            // The first stretch took the right end from 3 to 4, which the same window still
            // covers, while the left end at 1 stays outside. From 4 the last distance leads to 5,
            // half of it to 4.5 and double to 6.
            OverTheEnd(app);
        };
    };
    const Row rows[] = {
        {"Last Distance", afterOnce("Last Distance"), {IsLine({1, 1}, {5, 1})}},
        {"Half Distance", afterOnce("Half Distance"), {IsLine({1, 1}, {4.5, 1})}},
        {"Double Distance", afterOnce("Double Distance"), {IsLine({1, 1}, {6, 1})}},
        {"Invert",
         [](Driver& app) {
             // The distance (1, 0) turns into (-1, 0), so the end goes from 3 back to 2.
             app.Press("Stretch").Pick({0, 0}).Pick({1, 0}).Press("Invert");
             OverTheEnd(app);
         },
         {IsLine({1, 1}, {2, 1})}},
        {"New Distance",
         [](Driver& app) {
             // The new distance (0, 2) replaces the first one and is not added to it: the end
             // rises to (3, 3) and its x stays 3.
             app.Press("Stretch").Pick({0, 0}).Pick({1, 0}).Press("New Distance").Pick({0, 0}).Pick({0, 2});
             OverTheEnd(app);
         },
         {IsLine({1, 1}, {3, 3})}},
        {"And Copy",
         [](Driver& app) {
             // The original stays first and the stretched copy follows; both share the left end,
             // which the window leaves out.
             app.Press("Stretch").Pick({0, 0}).Pick({1, 0}).Press("And Copy");
             OverTheEnd(app);
         },
         {IsLine({1, 1}, {3, 1}), IsLine({1, 1}, {4, 1})}},
        {"By Point",
         [](Driver& app) {
             app.Press("Stretch").Pick({0, 0}).Pick({1, 0}).Press("By Point").Pick({3, 1});
         },
         {IsLine({1, 1}, {4, 1})}},
        {"By Polygon",
         [](Driver& app) {
             app.Press("Stretch").Pick({0, 0}).Pick({1, 0}).Press("By Polygon");
             // The fifth pick repeats the first and closes the polygon. Its left side at 2.5 parts
             // the two ends of the line, so the right one alone moves.
             app.Pick({2.5, -30}).Pick({40, -30}).Pick({40, 30}).Pick({2.5, 30}).Pick({2.5, -30});
         },
         {IsLine({1, 1}, {4, 1})}},
    };
    RunRows(rows);
}

TEST(MirrorKeys, LeaveWhatEachNames) {
    const Row rows[] = {
        {"And Copy",
         [](Driver& app) {
             // The axis through (0, 0) and (0, 1) is vertical, so x changes its sign and y stays.
             app.Press("Mirror").Pick({0, 0}).Pick({0, 1}).Press("And Copy");
             app.Key("F3").Pick({0.5, 0.5}).Pick({3.5, 1.5});
         },
         {IsLine({1, 1}, {3, 1}), IsLine({-1, 1}, {-3, 1})}},
        {"New Start",
         [](Driver& app) {
             // The second pair of points replaces the axis with a horizontal one: now y changes
             // its sign and x stays, which tells the two axes apart.
             app.Press("Mirror").Pick({0, 0}).Pick({0, 1}).Press("New Start").Pick({0, 0}).Pick({1, 0});
             app.Key("F3").Pick({0.5, 0.5}).Pick({3.5, 1.5});
         },
         {IsLine({1, -1}, {3, -1})}},
    };
    RunRows(rows);
}

TEST(EnlargeKeys, LeaveWhatEachNames) {
    // From the left end of the line, by two both ways, and then the key.
    const auto byTwo = [](std::string key) {
        // About (1, 1), a factor of 2 takes the end from 3 to 1 + 2 * 2 = 5, and inverted, to 1 +
        // 2 / 2 = 2. With the base point moved to (3, 1), the right end rests and the left one
        // goes to 3 - 2 * 2 = -1. The keys come after the factors, since Invert needs a factor to
        // turn round.
        return [key](Driver& app) {
            app.Press("Enlarge").Pick({1, 1}).Press("Factors").Press("All Factors").Type("2").Key("Shift+F10");
            if (key == "New Base Point") app.Press(key).Pick({3, 1});
            if (key == "Invert" || key == "And Copy") app.Press(key);
            app.Key("F3").Pick({0.5, 0.5}).Pick({3.5, 1.5});
        };
    };
    const Row rows[] = {
        {"Factors",
         [](Driver& app) {
             // The line lies at the height of the base point, so the Y factor of 3 leaves it there
             // and the X factor of 2 moves its end to 5.
             app.Press("Enlarge").Pick({1, 1}).Press("Factors").Press("X Factor").Type("2");
             app.Press("Y Factor").Type("3").Key("Shift+F10");
             app.Key("F3").Pick({0.5, 0.5}).Pick({3.5, 1.5});
         },
         {IsLine({1, 1}, {5, 1})}},
        {"Invert", byTwo("Invert"), {IsLine({1, 1}, {2, 1})}},
        {"And Copy", byTwo("And Copy"), {IsLine({1, 1}, {3, 1}), IsLine({1, 1}, {5, 1})}},
        {"New Base Point", byTwo("New Base Point"), {IsLine({-1, 1}, {3, 1})}},
    };
    RunRows(rows);
}

Matcher<const TEntityRec&> IsMarker(Inches at) {
    // The position is captured by value, as the matcher is kept in a row and used after this call.
    return Truly([at](const TEntityRec& ent) {
        return ent.kind == EntityKind::Marker && distance2(ent.marker.position, at.InUnits()) < 1e-6;
    });
}

void Geometry(Driver& app, std::string_view command) { app.Press("Utility").Press("Geometry").Press(command); }

// The offset distance starts at a foot.
TEST(OffsetKeys, LeaveWhatEachNames) {
    const Row rows[] = {
        {"Typed Distance",
         [](Driver& app) {
             Geometry(app, "Offset");
             // The second pick gives the side and not the distance: it lies 4 inches above the
             // line, yet the new line is 12 above, at 13.
             app.Pick({2, 1}).Pick({2, 5});
         },
         {IsLine({1, 1}, {3, 1}), IsLine({1, 13}, {3, 13})}},
        {"New Distance",
         [](Driver& app) {
             Geometry(app, "Offset");
             app.Press("New Distance").Type("6\"").Pick({2, 1}).Pick({2, 5});
         },
         {IsLine({1, 1}, {3, 1}), IsLine({1, 7}, {3, 7})}},
        {"Typed Distance off",
         [](Driver& app) {
             Geometry(app, "Offset");
             // With the switch off, the first two picks measure the distance, from y = 1 to y = 5,
             // which is 4. The third picks the line and the fourth the side below it: 1 - 4 = -3.
             app.Press("Typed Distance").Pick({2, 1}).Pick({2, 5}).Pick({2, 1}).Pick({2, -5});
         },
         {IsLine({1, 1}, {3, 1}), IsLine({1, -3}, {3, -3})}},
        {"Dynamic",
         [](Driver& app) {
             Geometry(app, "Offset");
             // The line is picked once, and each pick after it places another parallel line
             // through the point itself, at -5 and at 8.
             app.Press("Dynamic").Pick({2, 1}).Pick({2, -5}).Pick({2, 8});
         },
         {IsLine({1, 1}, {3, 1}), IsLine({1, -5}, {3, -5}), IsLine({1, 8}, {3, 8})}},
    };
    RunRows(rows);
}

// Two parts at first; the golden section at 0.618 of the way.
TEST(DivideKeys, LeaveWhatEachNames) {
    const Row rows[] = {
        {"Parts",
         [](Driver& app) {
             Geometry(app, "Divide");
             // Four parts of a length of 2 are 0.5 each, so three markers stand between the ends,
             // and the ends get none.
             app.Press("Parts").Type("4").Pick({1, 1}).Pick({3, 1});
         },
         {IsLine({1, 1}, {3, 1}), IsMarker({1.5, 1}), IsMarker({2, 1}), IsMarker({2.5, 1})}},
        {"Entity",
         [](Driver& app) {
             Geometry(app, "Divide");
             // The pick at 2.5 selects the line and has no say in where the marker goes, which is
             // the middle, at 2.
             app.Press("Entity").Pick({2.5, 1});
         },
         {IsLine({1, 1}, {3, 1}), IsMarker({2, 1})}},
        {"Spacing",
         [](Driver& app) {
             Geometry(app, "Divide");
             // Here the second point gives the direction alone: the markers stand 6 inches apart
             // from the first point on, at 1, 7 and 13, well past the end at 3. Two parts make
             // three markers, as both ends get one.
             app.Press("Spacing").Type("6\"").Pick({1, 1}).Pick({3, 1});
         },
         {IsLine({1, 1}, {3, 1}), IsMarker({1, 1}), IsMarker({7, 1}), IsMarker({13, 1})}},
        {"Golden Section",
         [](Driver& app) {
             Geometry(app, "Divide");
             // The marker stands at 1 + 2 * 0.618, about 2.236, so the longer part lies on the
             // side of the first point.
             app.Press("Golden Section").Pick({1, 1}).Pick({3, 1});
         },
         {IsLine({1, 1}, {3, 1}), IsMarker({1 + 2 * (std::sqrt(5.0) - 1) / 2, 1})}},
    };
    RunRows(rows);
}

// Each switch of Change, by what it leaves on the line that is clicked afterwards.
TEST(ChangeKeys, GiveTheClickedEntityWhatEachSwitchNames) {
    struct ChangeRow {
        std::vector<std::string> keys;  // a key that asks for a value is followed by "=" and what is typed
        std::function<bool(const TEntityRec&)> changed;
    };
    // Lengths are typed in inches and stored in units of 32 to the inch, so 2" reads as 64. The
    // base elevation is found in the z of the line's start and the top elevation in that of its
    // end.
    const ChangeRow rows[] = {
        {{"Line Weight=3"}, [](const TEntityRec& e) { return e.weight == 3; }},
        {{"Colour", "Cyan"}, [](const TEntityRec& e) { return e.colour == 5; }},
        {{"Line Spacing=2\""}, [](const TEntityRec& e) { return std::abs(e.spacing - 2 * 32) < 1e-9; }},
        {{"Overshoot=1\""}, [](const TEntityRec& e) { return std::abs(e.overshoot - 32) < 1e-9; }},
        {{"Base Elevation=5\""}, [](const TEntityRec& e) { return std::abs(e.line.from.z - 5 * 32) < 1e-9; }},
        {{"Top Elevation=50\""}, [](const TEntityRec& e) { return std::abs(e.line.to.z - 50 * 32) < 1e-9; }},
    };
    for (const ChangeRow& row : rows) {
        Driver app;
        app.Line({1, 1}, {3, 1});
        // A line that already had the value would pass without the switch doing anything.
        ASSERT_FALSE(row.changed(app.Entities().at(0))) << row.keys.front();
        app.Press("Change");
        for (const std::string& key : row.keys) {
            const auto typed = key.find('=');
            // Without a "=", typed is npos and substr gives the whole key, so nothing is typed
            // after it.
            app.Press(key.substr(0, typed));
            if (typed != std::string::npos) app.Type(key.substr(typed + 1));
        }
        app.Pick({2, 1});
        ASSERT_THAT(app.Entities(), SizeIs(1));
        EXPECT_TRUE(row.changed(app.Entities()[0])) << row.keys.front() << "\n" << app.Status();
    }
}

// Linked, the lines that are selected form one group; with Separate Groups, each forms one of its own. The line that
// is left out stays as it was.
TEST(LinkKeys, MakeOneGroupOrAGroupOfEach) {
    // What is expected is whether each of the two linked lines ends a group. In one group of two
    // only the last does; in groups of one, both do.
    const std::pair<bool, std::vector<bool>> rows[] = {{false, {false, true}}, {true, {true, true}}};
    for (const auto& [separate, groupEnds] : rows) {
        Driver app;
        app.Line({0, 5}, {2, 5}).Line({1, 1}, {3, 1}).Line({1, 2}, {3, 2});
        app.Press("Link Entities");
        if (separate) app.Press("Separate Groups");
        // The asterisk marks the switch as on. The blank at the end matters, as without it the
        // text for off would also match the one for on.
        EXPECT_THAT(app.Status(), HasSubstr(separate ? "F0=Separate Groups* " : "F0=Separate Groups "));
        // The window reaches up to y = 2.5, so it takes the lines at 1 and 2 and leaves out the
        // one at 5.
        app.Press("Area").Pick({0.5, 0.5}).Pick({3.5, 2.5}).Key("Shift+F10");
        const std::vector<TEntityRec> all = app.Entities();
        ASSERT_THAT(all, SizeIs(3));
        EXPECT_THAT(all[0], IsLine({0, 5}, {2, 5})) << "the one left out stays first";
        std::vector<bool> ends;
        for (std::size_t i = 1; i < all.size(); ++i) ends.push_back(DbIsGroupEnd(CurrentDrawing(), all[i].addr));
        EXPECT_EQ(ends, groupEnds) << separate;
    }
}

}  // namespace
}  // namespace zk::test
