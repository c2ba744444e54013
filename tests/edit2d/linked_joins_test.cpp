// The T and X joins of walls drawn as linked lines: each wall a numbered group, its sides told by the sign of their
// side codes.
#include <algorithm>
#include <cmath>

#include "base/text/lines.h"
#include "edit2d/cleanup/messages.h"
#include "edit2d/edit_test.h"
#include "engine/machine/state_id.h"
#include "kernel/model/entities/groups.h"

namespace zk::test {
namespace {

using testing::UnorderedElementsAreArray;

constexpr double Pi = 3.14159265358979323846;

// One face of a wall to be built, with its side code: 1 or -1 in these tests.
struct LinkedLine {
    Segment at;
    int side;
};

// A line as Pieces() reports it. The comparison is exact, which is why the ends are rounded first.
struct Piece {
    Segment at;
    int wall;
    bool operator==(const Piece&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it in failure messages, as in
// "100,300 to 390,300 of 1". The z values are left out.
void PrintTo(const Piece& piece, std::ostream* out) {
    *out << piece.at.from.x << "," << piece.at.from.y << " to " << piece.at.to.x << "," << piece.at.to.y << " of "
         << piece.wall;
}

class LinkedJoins : public EditTest {
protected:
    // Must be set before a join command begins, as these tests are about walls made of linked
    // lines.
    LinkedJoins() { Vars().walls.linkLines = true; }

    // The lines of one wall, as one group numbered by its layer. Returns the number.
    int LinkedWall(std::initializer_list<LinkedLine> lines) {
        // Asked for once, before any line is added, so that all faces of the wall carry the same
        // number.
        const int number = NextLayerGroupNumber(*drawing, Vars().layers.current);
        // Called before and after the lines, so that this wall shares no open group with what was
        // drawn earlier or comes next.
        StopGroupAllLayers();
        for (const LinkedLine& l : lines) {
            TEntityRec line = InitEntity(EntityKind::Line);
            line.line = {l.at.from, l.at.to};
            EXPECT_TRUE(ent_add(line));
            line.group = {GroupWords::LinkedWall, number, l.side, 1};
            EXPECT_TRUE(ent_update(line));
        }
        StopGroupAllLayers();
        return number;
    }

    // Each line from its lower-left end, with its wall's number.
    std::vector<Piece> Pieces() const {
        std::vector<Piece> pieces;
        for (const TEntityRec& ent : AllEntities()) {
            Segment s{Rounded(ent.line.from), Rounded(ent.line.to)};
            // Orders the ends by x, then by y, so that a piece compares equal whichever way the
            // command drew it: (700, 300) to (410, 300) is listed as starting at 410.
            if (std::tie(s.to.x, s.to.y) < std::tie(s.from.x, s.from.y)) std::swap(s.from, s.to);
            pieces.push_back({s, ent.group.number});
        }
        return pieces;
    }

    // Whole units absorb the rounding errors of computed crossings; the expected ends in these
    // tests are whole numbers.
    static Point Rounded(Point p) { return {std::round(p.x), std::round(p.y), std::round(p.z)}; }
};

// The crossing wall's near side runs along y = 300, its far side along y = 280.
TEST_F(LinkedJoins, StemEndsOnTheNearSideOfTheWallItMeetsWhichOpensBetween) {
    const int two = LinkedWall({{{{100, 300}, {700, 300}}, 1}, {{{100, 280}, {700, 280}}, -1}});
    // The stem stops at y = 350, 50 units short of the wall, so the join has to lengthen it.
    const int one = LinkedWall({{{{390, 350}, {390, 600}}, -1}, {{{410, 350}, {410, 600}}, 1}});
    Begin(StateId::TIntersection);
    // The first click chooses the stem, the second the wall it is to meet.
    Picks({{390, 500}, {400, 300}});
    // Four lines become five: the near side is cut at x = 390 and 410, the stem's faces, and both
    // halves keep the wall's number. The far side stays whole.
    EXPECT_THAT(Pieces(), UnorderedElementsAreArray(std::vector<Piece>{{{{100, 300}, {390, 300}}, two},
                                                                       {{{410, 300}, {700, 300}}, two},
                                                                       {{{100, 280}, {700, 280}}, two},
                                                                       {{{390, 300}, {390, 600}}, one},
                                                                       {{{410, 300}, {410, 600}}, one}}));
}

// A curved wall round (400, 0): its near side at a radius of 300, its far side at 280, from 30 to 150 degrees.
TEST_F(LinkedJoins, StemEndsOnTheNearArcOfACurvedWallWhichOpensBetween) {
    StopGroupAllLayers();
    // LinkedWall() draws only straight lines, so the two arcs are grouped here in the same way:
    // one number for both, and sides of opposite sign.
    const int curved = NextLayerGroupNumber(*drawing, Vars().layers.current);
    for (const auto& [radius, side] : {std::pair{300.0, 1}, std::pair{280.0, -1}}) {
        TEntityRec arc = InitEntity(EntityKind::Arc);
        arc.arc = {.centre = {400, 0}, .radius = radius, .startAngle = Pi / 6, .endAngle = 5 * Pi / 6};
        ASSERT_TRUE(ent_add(arc));
        arc.group = {GroupWords::LinkedWall, curved, side, 1};
        ASSERT_TRUE(ent_update(arc));
    }
    LinkedWall({{{{390, 350}, {390, 600}}, -1}, {{{410, 350}, {410, 600}}, 1}});
    Begin(StateId::TIntersection);
    Picks({{390, 500}, {400, 300}});

    // The stem's faces lie 10 units either side of the centre, so they meet the near arc at a
    // height of about 299.83, a little below its top at 300.
    const double onNear = std::sqrt(300.0 * 300 - 10 * 10);
    std::vector<Sweep> nearArcs;
    for (const TEntityRec& ent : AllEntities()) {
        if (ent.kind == EntityKind::Line) {
            // Checks the lower end of both stem lines, whichever way they run.
            EXPECT_NEAR(std::min(ent.line.from.y, ent.line.to.y), onNear, 1e-6);
        }
        // Compares the radius exactly, as cutting an arc changes only its angles. The count below
        // would show a near arc that was missed.
        if (ent.kind == EntityKind::Arc && ent.arc.radius == 300)
            nearArcs.push_back({ent.arc.startAngle, ent.arc.endAngle});
    }
    // The edges of the opening as angles round the arc's centre: about 91.9 degrees on the left
    // and 88.1 on the right.
    const double left = std::atan2(onNear, -10.0), right = std::atan2(onNear, 10.0);
    ASSERT_EQ(nearArcs.size(), 2U);
    // The pieces may come in any order. Sorted by start angle, the first runs from 30 to 88.1
    // degrees and the second from 91.9 to 150.
    std::ranges::sort(nearArcs, {}, &Sweep::start);
    EXPECT_NEAR(nearArcs[0].start, Pi / 6, 1e-9);
    EXPECT_NEAR(nearArcs[0].end, right, 1e-9);
    EXPECT_NEAR(nearArcs[1].start, left, 1e-9);
    EXPECT_NEAR(nearArcs[1].end, 5 * Pi / 6, 1e-9);
}

TEST_F(LinkedJoins, TJoinRefusesAFirstClickInsideTheOtherWall) {
    LinkedWall({{{{100, 300}, {700, 300}}, 1}, {{{100, 280}, {700, 280}}, -1}});
    // This wall already reaches into the other, to y = 290 between the faces at 280 and 300.
    LinkedWall({{{{390, 290}, {390, 600}}, -1}, {{{410, 290}, {410, 600}}, 1}});
    const auto before = Pieces();
    Begin(StateId::TIntersection);
    // The click at y = 291 is on the stem but between the other wall's faces, so it does not tell
    // from which side the stem comes.
    Picks({{390, 291}, {400, 300}});
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::LinkedTFailed));
    // A refused join must leave every line as it was, group numbers included.
    EXPECT_EQ(Pieces(), before);
}

// The first wall runs along x, the second along y; the first's far pieces become a wall of their own.
TEST_F(LinkedJoins, CrossingWallsAreCutOpenAndTheFirstsFarPiecesNumberedAnew) {
    const int one = LinkedWall({{{{100, 300}, {700, 300}}, 1}, {{{100, 320}, {700, 320}}, -1}});
    // The walls cross in the square from (400, 300) to (420, 320), which is what the join clears.
    const int two = LinkedWall({{{{400, 100}, {400, 600}}, -1}, {{{420, 100}, {420, 600}}, 1}});
    Begin(StateId::XIntersection);
    Picks({{200, 300}, {400, 500}});
    const auto pieces = Pieces();
    // Each of the four faces is cut into two pieces.
    ASSERT_EQ(pieces.size(), 8U);
    // The new number is not known beforehand, so it is read from one far piece; the full
    // comparison below then requires the other far piece to have the same one.
    const int far = std::ranges::find(pieces, Segment{{420, 300}, {700, 300}}, &Piece::at)->wall;
    // The first click at x = 200 makes the pieces left of the crossing the near ones. They keep
    // their number, and so do both halves of the second wall.
    EXPECT_NE(far, one);
    EXPECT_NE(far, two);
    EXPECT_THAT(pieces, UnorderedElementsAreArray(std::vector<Piece>{{{{100, 300}, {400, 300}}, one},
                                                                     {{{420, 300}, {700, 300}}, far},
                                                                     {{{100, 320}, {400, 320}}, one},
                                                                     {{{420, 320}, {700, 320}}, far},
                                                                     {{{400, 100}, {400, 300}}, two},
                                                                     {{{400, 320}, {400, 600}}, two},
                                                                     {{{420, 100}, {420, 300}}, two},
                                                                     {{{420, 320}, {420, 600}}, two}}));
    GetUndoBuf().Undo();
    // One undo takes back the whole join, new pieces and cuts alike.
    EXPECT_EQ(Pieces().size(), 4U);
}

}  // namespace
}  // namespace zk::test
