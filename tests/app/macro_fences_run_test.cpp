/*
 * Runs macros that compute a fence round a wall or rectangle, and macros that pass articles
 * between the drawing and an entity. The macros keep their results in variables the test cannot
 * read directly, so each one carries them into the drawing: a fence as an added polygon, an
 * article on an added line. The tests then read the entities back. Addresses are shared between
 * the two groups, which is fine because each macro has its own file.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "app/macro_file.h"
#include "driver/driver.h"
#include "driver/matchers.h"
#include "kernel/model/articles/articles.h"
#include "kernel/model/entities/entities.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/assembler.h"
#include "macro/builtins/messages.h"
#include "macro/records/entity_layout.h"

namespace zk::test {
namespace {

using testing::SizeIs;

constexpr MacroAddr Points = 0x1000;  // six point variables of three singles
constexpr MacroAddr Centres = 0x1100;
constexpr MacroAddr PolygonVar = 0x2000;
// Both lie inside the entity variable, so what a fence entry writes there is already part of the
// polygon that gets added.
constexpr MacroAddr Polygon = PolygonVar + 102, Count = PolygonVar + 86;  // within the entity variable

std::string WithPoints(std::string file, MacroAddr at, std::initializer_list<Point> points) {
    Code bytes;
    // Each point takes 12 bytes: x, y and a zero as singles. Coordinates lose precision on the
    // way, which is why results are compared with a tolerance.
    for (const Point p : points) bytes.R(static_cast<float>(p.x)).R(static_cast<float>(p.y)).R(0);
    return WithData(std::move(file), at, bytes.bytes);
}

// A polygon entity variable, which the fence fills and the macro then adds to the drawing.
std::string FenceMacro(const Code& fence) {
    std::string file = MacroFile(Op(77).W(7).W(0) + fence + Addr(PolygonVar) + Op(178) + End());
    // Only the kind is laid in the file; the count and the corners have to come from the fence
    // code.
    file = WithData(file, PolygonVar, Code{}.W(static_cast<int>(EntityKind::Polygon)).bytes);
    // A zero in the last byte makes the file's data reach the end of the entity variable.
    return WithData(file, PolygonVar + MacroEntitySize - 1, std::string(1, '\0'));
}

Code Corners() {
    Code code;
    // Pushes the addresses Points, Points + 12 and so on up to Points + 60, in the order the
    // points were laid.
    for (MacroAddr i = 0; i < 6; ++i) code = code + Addr(Points + 12 * i);
    return code;
}

std::vector<Point> AddedPolygon(const Driver& app) {
    const std::vector<TEntityRec> entities = app.Entities();
    // Anything but a single polygon gives an empty list, so the size checks fail before a corner
    // is read.
    if (entities.size() != 1 || entities[0].kind != EntityKind::Polygon) return {};
    const auto& polygon = entities[0].polygon;
    return {polygon.vertices.begin(), polygon.vertices.begin() + polygon.count};
}

TEST(MacroFences, APlaneWallWithTwoClosePairsGivesAFenceOfFourPoints) {
    Driver app;
    std::string file = FenceMacro(Corners() + Addr(Polygon) + Addr(Count) + Op(224, 147));
    // The first two points are 3 apart, and so are the last two. Each pair counts as one corner,
    // which leaves four of the six.
    file = WithPoints(file, Points, {{0, 0}, {3, 0}, {100, 0}, {100, 10}, {3, 10}, {0, 10}});
    RunMacro(app, "plane.zmc", file);
    ASSERT_EQ(app.ErrorLine(), "");
    const std::vector<Point> fence = AddedPolygon(app);
    ASSERT_THAT(fence, SizeIs(4));
    // The corner at (100, 0) moves outwards by the same distance on both axes, right and down.
    EXPECT_NEAR(fence[1].x, 100 + 12.598425, 1e-3);
    EXPECT_NEAR(fence[1].y, -12.598425, 1e-3);
}

TEST(MacroFences, ARoundWallStartsFromThirtySixPoints) {
    Driver app;
    // A quarter turn in radians. The arcs run from (200, 0) to (0, 200) and from (100, 0) to (0,
    // 100) round one centre, matching the corners below.
    const float quarter = std::numbers::pi_v<float> / 2;
    const Code arcs = Addr(Centres) + Real(200) + Real(0) + Real(quarter) +  // the outer arc
                      Addr(Centres) + Real(100) + Real(0) + Real(quarter);   // the inner one
    std::string file = FenceMacro(Corners() + arcs + Addr(Polygon) + Addr(Count) + Op(224, 148));
    file = WithPoints(file, Points, {{200, 0}, {0, 200}, {0, 150}, {0, 100}, {100, 0}, {150, 0}});
    file = WithPoints(file, Centres, {{0, 0}});
    RunMacro(app, "round.zmc", file);
    ASSERT_EQ(app.ErrorLine(), "");
    EXPECT_THAT(AddedPolygon(app), SizeIs(36));
}

TEST(MacroFences, ARectangleMovesEachSideByTheDistance) {
    Driver app;
    const Code fence = Addr(Points) + Int(4) + Addr(Polygon) + Real(10) + Op(224, 146);
    // This entry takes the count as a value and gets no address to write it to, so the macro
    // stores 4 in the polygon itself before the call.
    std::string file = FenceMacro(Op(60).W(4) + Op(57).W(2).A(Count) + fence);
    file = WithPoints(file, Points, {{0, 0}, {100, 0}, {100, 50}, {0, 50}});
    RunMacro(app, "square.zmc", file);
    ASSERT_EQ(app.ErrorLine(), "");
    const std::vector<Point> moved = AddedPolygon(app);
    ASSERT_THAT(moved, SizeIs(4));
    // The corner (100, 50) belongs to two sides that each move out by 10, which gives (110, 60).
    EXPECT_NEAR(moved[2].x, 110, 1e-4);
    EXPECT_NEAR(moved[2].y, 60, 1e-4);
}

TEST(MacroFences, ACountBeyondThePolygonStopsTheMacro) {
    for (const int count : {0, 37}) {
        // A new program for each count keeps one round's error line and entities out of the next.
        Driver again;
        const Code wrong = Addr(Points) + Int(count) + Addr(Polygon) + Real(10) + Op(224, 146);
        // The macro stops in the fence call, ahead of the instruction that adds the polygon, so
        // the drawing stays empty.
        RunMacro(again, "wrong.zmc", FenceMacro(wrong));
        EXPECT_EQ(again.ErrorLine(), GetMsg(msg::MacroPolygonCount) + " 7") << count;
        EXPECT_THAT(again.Entities(), testing::IsEmpty());
    }
}

// Key, Code1 and Code2 have 16 bytes each; a longer text would run into the next variable.
constexpr MacroAddr Key = 0x1000, Code1 = 0x1010, Code2 = 0x1020, Text = 0x1100, Number = 0x1200, Found = 0x1202;
constexpr MacroAddr LineVar = 0x2000;

std::string LineMacro(const Code& code) {
    Code line;
    line.W(static_cast<int>(EntityKind::Line));
    // Fills up to offset 98, so that the point (96, 48, 0) takes the bytes 98 to 109 of the
    // record.
    line.bytes.resize(98, '\0');
    line.R(96).R(48).R(0);
    line.bytes.resize(MacroEntitySize, '\0');
    // The line is added before the given code runs, because that code attaches an article to the
    // entity in LineVar.
    std::string file = MacroFile(Op(77).W(9).W(0) + Addr(LineVar) + Op(178) + code + End());
    file = WithData(file, LineVar, line.bytes);
    return WithData(file, Key, MacroString("DOOR"));
}

Code ArticleVars() { return Addr(Code1) + Addr(Code2) + Addr(Text); }

TEST(MacroArticles, TheDrawingsArticleUnderAKeyPassesOnToAnEntity) {
    Driver app;
    const Article door{.number = "D-100", .variant = "oak", .count = 3, .secondCount = 0, .description = "Oak door"};
    ASSERT_TRUE(SetActArticle(CurrentDrawing(), "DOOR", door, MakeActive::Yes));
    // Read the drawing's article into the variables, keep the number and the answer, and give them to the line.
    const Code read =
        Addr(Key) + ArticleVars() + Int(0) + Byte(0) + Op(224, 140) + Op(57).W(1).A(Found) + Op(57).W(2).A(Number);
    // Hands over the variables just filled, with the 3 kept in Number as the count.
    const Code give = Addr(LineVar) + ArticleVars() + Op(55).W(2).A(Number) + Op(224, 143) + Op(57).W(1).A(Found + 1);
    RunMacro(app, "article.zmc", LineMacro(read + give));
    ASSERT_EQ(app.ErrorLine(), "");
    ASSERT_THAT(app.Entities(), SizeIs(1));
    const std::optional<Article> given = GetEntArticle(app.Entities()[0]);
    ASSERT_TRUE(given);
    EXPECT_EQ(given->number, "D-100");
    EXPECT_EQ(given->variant, "oak");
    EXPECT_EQ(given->count, 3);
    EXPECT_EQ(given->description, "Oak door");
}

TEST(MacroArticles, AskingWhetherAnArticleIsThereChangesNoVariable) {
    struct Case {
        std::string key;
        bool active;
        bool found;
    };
    // The last case is found although its key is unknown: with the active flag set, the drawing's
    // active article answers, and DOOR was made active.
    for (const Case& c : {Case{"DOOR", false, true}, {"NONE", false, false}, {"NONE", true, true}}) {
        Driver app;
        const Article door{.number = "D-100", .variant = "oak", .count = 3, .secondCount = 0, .description = "Oak"};
        ASSERT_TRUE(SetActArticle(CurrentDrawing(), "DOOR", door, MakeActive::Yes));
        // The answer goes to the line's article as its number: 1 found, 0 not; its codes are what the variables held.
        const Code ask = Addr(Key) + ArticleVars() + Int(7) + Byte(c.active) + Op(224, 141) + Op(57).W(1).A(Number);
        const Code give = Addr(LineVar) + ArticleVars() + Op(55).W(2).A(Number) + Op(224, 143) + Op(74).W(-1);
        std::string file = LineMacro(ask + give);
        // Laid over the "DOOR" that LineMacro put there, so it has to come after that call.
        file = WithData(file, Key, MacroString(c.key));
        file = WithData(file, Code1, MacroString("before"));
        RunMacro(app, "ask.zmc", file);
        ASSERT_THAT(app.Entities(), SizeIs(1)) << c.key;
        const std::optional<Article> given = GetEntArticle(app.Entities()[0]);
        ASSERT_TRUE(given) << c.key;
        EXPECT_EQ(given->count, c.found ? 1 : 0) << c.key;
        // Had the question filled the variables, the line would carry "D-100" here.
        EXPECT_EQ(given->number, "before") << c.key;
    }
}

}  // namespace
}  // namespace zk::test
