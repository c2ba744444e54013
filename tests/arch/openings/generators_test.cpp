/*
 * Builds doors and windows from their style records and checks the pieces that come out against
 * worked coordinates. The box checks pick out one part's pieces by shape and colour, reduce them
 * to bounding boxes and compare these in the opening's own coordinates, as they leave the
 * placement at its default. Two other tests turn plan pieces into bytes, so that two ways of
 * building the same thing must agree to the last bit. Styles start from the records' defaults, so
 * a changed default moves the expected numbers too.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "arch/openings/generators/door_generator.h"
#include "arch/openings/generators/window_generator.h"
#include "geometry/angles.h"
#include "geometry/space/transforms.h"
#include "support/geometry_matchers.h"

namespace zk {
namespace {

using namespace testing;

// 1000 wide along x, 200 deep along y and 2000 high along z. The expected numbers below derive
// from it: y = 100 is the middle of the depth, and 1968 is the height less 32.
constexpr Point Hole{1000, 200, 2000};

// The pieces of one shape that have a part's colour.
template <class Shape>
std::vector<Shape> Select(const Pieces& pieces, const TEntityStyleRec& part) {
    std::vector<Shape> found;
    for (const Piece& piece : pieces) {
        const Shape* shape = std::get_if<Shape>(&piece.shape);
        // The part is told by colour alone, so two parts with equal colours would be mixed.
        // Matches keep the order in which they were generated, which the ordered matchers below
        // rely on.
        if (shape && piece.look.colour == part.colour) found.push_back(*shape);
    }
    return found;
}

// Needs at least one point: at(0) throws on an empty list, so a part without pieces ends the test
// instead of yielding a made-up box.
Box Around(const std::vector<Point>& points) {
    Box box{points.at(0), points.at(0)};
    for (const Point p : points) {
        // The unary plus yields a value, so std::min and std::max bind their references to
        // temporaries and not to the members themselves.
        box.min = {std::min(+box.min.x, +p.x), std::min(+box.min.y, +p.y), std::min(+box.min.z, +p.z)};
        box.max = {std::max(+box.max.x, +p.x), std::max(+box.max.y, +p.y), std::max(+box.max.z, +p.z)};
    }
    return box;
}

// One bounding box for each slab. A slab at a slant would get a box larger than itself, so the
// cases below open to right angles or slide.
std::vector<Box> Slabs(const Pieces& pieces, const TEntityStyleRec& part) {
    std::vector<Box> boxes;
    for (const piece::Slab& slab : Select<piece::Slab>(pieces, part)) {
        std::vector<Point> corners = slab.vertices;
        // The thickness is a vector that leads from one face to the other, so adding it to each
        // vertex gives the far face. The loop walks the slab's own vertices because corners grows
        // meanwhile, which would invalidate its iterators.
        for (const Point p : slab.vertices) corners.push_back(p + slab.thickness);
        boxes.push_back(Around(corners));
    }
    return boxes;
}

std::vector<Box> Blocks(const Pieces& pieces, const TEntityStyleRec& part) {
    std::vector<Box> boxes;
    for (const auto& [corners] : Select<piece::Block>(pieces, part)) {
        boxes.push_back(Around({corners.begin(), corners.end()}));
    }
    return boxes;
}

// Covers straight plan lines only; arcs and symbols do not widen it. Throws through Around when
// the part has no lines.
Box PlanExtent(const Pieces& pieces, const TEntityStyleRec& part) {
    std::vector<Point> ends;
    for (const Segment& line : Select<piece::PlanLine>(pieces, part)) ends.insert(ends.end(), {line.from, line.to});
    return Around(ends);
}

TDoorStyleRec Door(DoorType type) {
    TDoorStyleRec style;
    style.type = type;
    return style;
}

TWindowStyleRec Window(WindowType type) {
    TWindowStyleRec style;
    style.type = type;
    return style;
}

// The pieces of the plan, each with its look, to the bit: a build that leaves out the model must not move them at all.
std::vector<std::pair<std::string, TEntityStyleRec>> PlanPieces(const Pieces& pieces) {
    std::vector<std::pair<std::string, TEntityStyleRec>> plan;
    for (const Piece& piece : pieces) {
        // Pieces that only the model shows are dropped here, so a result as long as its input
        // proves that the input held none of them.
        if (piece.look.objectPart == Representation::Only3d) continue;
        // The index of the shape's kind comes first, so that two kinds with the same coordinates
        // still differ.
        std::string bytes(1, static_cast<char>(piece.shape.index()));
        const auto add = [&bytes](const auto& value) {
            // Copies the value as it lies in memory, which tells 0.0 from -0.0. Members are added
            // one at a time, so padding between them stays out.
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        };
        // A shape of a kind not listed here adds nothing but its index, so for it only the kind,
        // the look and the place in the order are compared.
        if (const auto* marker = std::get_if<piece::Marker>(&piece.shape)) {
            add(marker->at);
            add(marker->visible);
        } else if (const auto* line = std::get_if<piece::PlanLine>(&piece.shape)) {
            add(line->from);
            add(line->to);
        } else if (const auto* arc = std::get_if<piece::PlanArc>(&piece.shape)) {
            add(arc->circle.centre);
            add(arc->circle.radius);
            add(arc->sweep);
        } else if (const auto* symbol = std::get_if<piece::Symbol>(&piece.shape)) {
            bytes += symbol->name;
            add(symbol->matrix);
        }
        plan.emplace_back(std::move(bytes), piece.look);
    }
    return plan;
}

// A cylinder with its look, to the bit.
std::string BytesOf(const piece::Cylinder& cylinder, const TEntityStyleRec& look) {
    std::string bytes;
    const auto add = [&bytes](const auto& value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); };
    add(cylinder.radius);
    add(cylinder.length);
    add(cylinder.matrix);
    // Here the look goes in as raw bytes, while PlanPieces keeps it beside the bytes and compares
    // it with its own equality.
    add(look);
    return bytes;
}

TEST(OpeningGenerators, BuildThePlanAloneAsThePlanOfTheWhole) {
    // The turn by 0.7 gives coordinates that have to be rounded, so arithmetic done in another
    // order would be likely to show in the bits.
    const Matrix placement = settran({300, -40, 96}) * setrotate(0.7, Axis::Z);
    // Gives two frames, one plain and one with marker, flipped hinge and mirroring all on. Frames
    // at the same index differ between the two lists only in whether the model is wanted.
    const auto frames = [&](bool model) {
        std::vector<OpeningFrame> framed;
        for (const bool turned : {false, true}) {
            framed.push_back({.size = Hole,
                              .placement = placement,
                              .planZ = 12,
                              .open2d = 60,
                              .open3d = 30,
                              .showMarker = turned,
                              .hingeFlipped = turned,
                              .mirrored = turned,
                              .model = model});
        }
        return framed;
    };
    // Runs one style through the four ways of building: whole, plan alone, plan in the room of a
    // whole, and plan with the model boxed. The generator's third argument is the list whose room
    // it may take over.
    const auto compare = [&](const auto& generate, const auto& style) {
        const std::vector<OpeningFrame> whole = frames(true), plan = frames(false);
        for (std::size_t i = 0; i < whole.size(); ++i) {
            const Pieces planAlone = generate(style, plan[i], {});
            EXPECT_EQ(PlanPieces(planAlone), PlanPieces(generate(style, whole[i], {})));
            EXPECT_EQ(PlanPieces(planAlone).size(), planAlone.size()) << "the model was left out";
            // In the room that a build of the whole leaves, nothing of it stays.
            const Pieces inRoom = generate(style, plan[i], generate(style, whole[i], {}));
            EXPECT_EQ(inRoom.size(), planAlone.size());
            EXPECT_EQ(PlanPieces(inRoom), PlanPieces(planAlone));
            // Boxed in its place, the model leaves the plan as it was, bounds the box that its pieces' points do, and
            // keeps its cylinders, each as the whole has it, to be walked.
            ModelBox boxed;
            // A copy, as the shared frame must not keep a pointer to boxed, which lives for this
            // turn of the loop only.
            OpeningFrame boxing = plan[i];
            boxing.modelBox = &boxed;
            const Pieces planBoxing = generate(style, boxing, {});
            EXPECT_EQ(PlanPieces(planBoxing), PlanPieces(planAlone));
            EXPECT_EQ(PlanPieces(planBoxing).size(), planBoxing.size());
            Box fromWhole;
            std::vector<std::string> cylinders;
            for (const Piece& piece : generate(style, whole[i], {})) {
                if (piece.look.objectPart != Representation::Only3d) continue;
                // Cylinders stay out of the expected box and are listed apart, in order; every
                // other model piece must be able to grow the box by its points.
                if (const auto* cylinder = std::get_if<piece::Cylinder>(&piece.shape)) {
                    cylinders.push_back(BytesOf(*cylinder, piece.look));
                } else {
                    EXPECT_TRUE(GrowByPoints(fromWhole, piece.shape));
                }
            }
            // A failed ASSERT leaves this lambda only: the remaining frames of this style are
            // skipped, but the test goes on with the next style.
            ASSERT_TRUE(boxed.bounded);
            EXPECT_FALSE(boxed.box.IsEmpty());
            // Compared as memory, so that even a zero of the other sign counts as a difference.
            EXPECT_EQ(std::memcmp(&boxed.box, &fromWhole, sizeof(Box)), 0);
            std::vector<std::string> walked;
            for (const Piece& piece : boxed.walked)
                walked.push_back(BytesOf(std::get<piece::Cylinder>(piece.shape), piece.look));
            EXPECT_EQ(walked, cylinders);
        }
    };
    // Counts through the types by number, so a type placed after Overhead would not be reached
    // until this bound is moved. The window loop below depends on Sliding in the same way.
    for (int type = 0; type <= static_cast<int>(DoorType::Overhead); ++type) {
        SCOPED_TRACE(type);
        TDoorStyleRec door = Door(DoorType(type));
        compare(GenerateDoor, door);
        // The changes add up: the last comparison, without the knob, still has the line swing and
        // the boards set here.
        door.swing.shape = SwingShape::Line;
        door.jambs.inside = false;
        door.casing.jamb = door.trim.head = {true, 24, 96, 16};
        compare(GenerateDoor, door);
        door.knob.on = false;
        compare(GenerateDoor, door);
    }
    for (int type = 0; type <= static_cast<int>(WindowType::Sliding); ++type) {
        SCOPED_TRACE(type);
        TWindowStyleRec window = Window(WindowType(type));
        compare(GenerateWindow, window);
        window.quantity = 2;
        window.sash.inPlan = true;
        window.muntins.on = true;
        window.glass.thickness = 8;
        compare(GenerateWindow, window);
    }
}

// Each corner is placed once for the two sides that end there: the sides must be the lines between the corners, as
// placed one line at a time, to the bit.
TEST(OpeningGenerators, OutlineTheSidesAsLinesBetweenTheCorners) {
    // The third corner has a height of its own, and the fractions have no exact binary form for
    // the most part, so a corner placed differently for its two sides would show.
    const Point corners[] = {{0.1, 0.2}, {1000.3, -0.7}, {999.9, 200.05, 7}, {-0.3, 201}, {-40.125, 100}};
    const Matrix placement = setscale({-1, 1, 1}) * setrotate(2.3, Axis::Z) * settran({-300.7, 41.3, 96});
    // Starts at no corners, which must give no sides. One corner gives a side from itself to
    // itself, and two give a line there and back.
    for (std::size_t count = 0; count <= std::size(corners); ++count) {
        SCOPED_TRACE(count);
        const std::span<const Point> outline(corners, count);
        Pieces sides, lines;
        Emitter(sides, placement, 12).EmitOutline(outline);
        for (std::size_t i = 0; i < count; ++i)
            Emitter(lines, placement, 12).EmitLine(outline[i], outline[(i + 1) % count]);
        EXPECT_EQ(PlanPieces(sides), PlanPieces(lines));
    }
}

// Leaves are 48 thick and are matched in the order generated. Hinged at 180, the leaf turns half
// round the corner at 0,0, from 0..1000 to -1000..0. A double folding door has four leaves of 250.
// A bypass leaf is 548 wide, which leaves 452 to travel: at 45 it lies at 226, halfway, and at 120
// it has stopped at 0 and gone no further.
TEST(DoorGenerator, MovesTheLeavesOfEachType) {
    struct Case {
        DoorType type;
        int open;
        std::vector<Matcher<Box>> leaves;
    };
    const auto leaf = [](double x0, double y0, double x1, double y1) { return IsBox({x0, y0, 32}, {x1, y1, 1968}); };
    const Case cases[] = {
        {DoorType::Hinged, 0, {leaf(0, 0, 1000, 48)}},
        {DoorType::Hinged, 180, {leaf(-1000, -48, 0, 0)}},
        {DoorType::DoubleHinged, 90, {leaf(0, -500, 48, 0), leaf(952, -500, 1000, 0)}},
        {DoorType::Folding, 0, {leaf(0, 0, 500, 48), leaf(500, 0, 1000, 48)}},
        {DoorType::Folding, 90, {leaf(0, -500, 48, 0), leaf(48, -500, 96, 0)}},
        {DoorType::DoubleFolding,
         90,
         {leaf(0, -250, 48, 0), leaf(48, -250, 96, 0), leaf(952, -250, 1000, 0), leaf(904, -250, 952, 0)}},
        {DoorType::Bypass, 45, {leaf(226, 0, 774, 48), leaf(0, 48, 548, 96)}},
        {DoorType::Bypass, 120, {leaf(0, 0, 548, 48), leaf(0, 48, 548, 96)}},
        {DoorType::Pocket, 30, {leaf(-330, 76, 670, 124)}},
    };
    for (const auto& [type, open, leaves] : cases) {
        const TDoorStyleRec style = Door(type);
        EXPECT_THAT(Slabs(GenerateDoor(style, {.size = Hole, .open3d = open}), style.leaf.look),
                    ElementsAreArray(leaves))
            << "type " << static_cast<int>(type) << " at " << open;
    }
}

// The arc is a quarter turn at the plan's height of 7, with the leaf's width as radius. Hinged at
// 0 and not mirrored, it runs from 270 to 360 degrees, that is from open towards -y to closed
// along +x. Flipping moves the hinge to x = 1000, and mirroring moves it to the face at y = 200.
TEST(DoorGenerator, SwingsFromEitherJambToEitherFace) {
    struct Case {
        bool hingeFlipped, mirrored;
        Point hinge;
        double startAngle;
        Point knob;
    };
    const TDoorStyleRec style;
    for (const Case& c :
         {Case{false, false, {0, 0, 7}, 3 * HalfPi, {920, 0, 1248}}, Case{true, false, {1000, 0, 7}, Pi, {80, 0, 1248}},
          Case{false, true, {0, 200, 7}, 0, {920, 200, 1248}},
          Case{true, true, {1000, 200, 7}, HalfPi, {80, 200, 1248}}}) {
        const Pieces door = GenerateDoor(
            style, {.size = Hole, .planZ = 7, .open2d = 90, .hingeFlipped = c.hingeFlipped, .mirrored = c.mirrored});
        const Arc swing = Select<piece::PlanArc>(door, style.leaf.look).at(0);
        EXPECT_THAT(swing.circle, FieldsAre(IsPoint(c.hinge), 1000));
        EXPECT_THAT(swing.sweep, FieldsAre(DoubleNear(c.startAngle, 1e-9), DoubleNear(c.startAngle + HalfPi, 1e-9)));

        const auto knobs = Select<piece::Cylinder>(door, style.knob.look);
        ASSERT_THAT(knobs, SizeIs(2));
        // The knob sits 80 from the free edge: at 1000 - 80 = 920, or at 80 when the hinge is
        // flipped. The first cylinder points to the side that the leaf swings to, the second the
        // opposite way.
        EXPECT_THAT(mat_origin(knobs[0].matrix), IsPoint(c.knob));
        EXPECT_THAT(mat_zaxis(knobs[0].matrix), IsPoint({0, c.mirrored ? 1.0 : -1.0}));
        EXPECT_THAT(mat_zaxis(knobs[1].matrix), IsPoint({0, c.mirrored ? -1.0 : 1.0}));
    }
}

// The zone covers 10 to 90 of the depth; mirrored in 200 it becomes 110 to 190. The leaf must
// follow the jambs and not the wall: it ends at 190 and, being 48 thick, starts at 142.
TEST(DoorGenerator, KeepsAMirroredLeafBetweenJambsThatAreOffCentre) {
    TDoorStyleRec style;
    style.jambs.zone = {.flush = false, .centred = false, .depth = 80, .offset = 10};
    const Pieces door = GenerateDoor(style, {.size = Hole, .mirrored = true});
    EXPECT_THAT(Blocks(door, style.jambs.look).at(0), IsBox({-32, 110, 0}, {0, 190, 1968}));
    EXPECT_THAT(Slabs(door, style.leaf.look), ElementsAre(IsBox({0, 142, 32}, {1000, 190, 1968})));
}

// The jamb at the pocket is split round a slot from 70 to 130. The leaf, centred in the depth at
// 76 to 124, passes with 6 to spare on each side.
TEST(DoorGenerator, SlotsTheJambOnThePocketSide) {
    const TDoorStyleRec style = Door(DoorType::Pocket);
    const Pieces door = GenerateDoor(style, {.size = Hole});
    EXPECT_THAT(Blocks(door, style.jambs.look),
                ElementsAre(IsBox({-32, 0, 0}, {0, 70, 1968}), IsBox({-32, 130, 0}, {0, 200, 1968}),
                            IsBox({1000, 0, 0}, {1032, 200, 1968})));
    // The plan reaches past the opening by a jamb of 32, the leaf's 1000 and another 32, which
    // makes -1064. With the hinge flipped the same length lies beyond 1000 and ends at 2064.
    EXPECT_THAT(PlanExtent(door, style.jambs.look), IsBox({-1064, 0}, {1032, 200}));
    EXPECT_THAT(PlanExtent(GenerateDoor(style, {.size = Hole, .hingeFlipped = true}), style.jambs.look),
                IsBox({-32, 0}, {2064, 200}));
}

TEST(DoorGenerator, StacksOverheadPanelsInFrontOfTheJambs) {
    TDoorStyleRec style = Door(DoorType::Overhead);
    style.panels.count = 2;
    const Pieces door = GenerateDoor(style, {.size = Hole, .open3d = 90});
    // Two panels share the height of 2000, each 1000 less a gap of 4. They overlap the jambs by 32
    // on both sides and stand upright although the door is open at 90; only the plan, checked
    // next, shows the raised door, 1936 deep.
    EXPECT_THAT(Slabs(door, style.leaf.look),
                ElementsAre(IsBox({-32, -48, 32}, {1032, 0, 1028}), IsBox({-32, -48, 1032}, {1032, 0, 2028})));
    EXPECT_THAT(PlanExtent(door, style.leaf.look), IsBox({-32, -48 - 1936}, {1032, 0}));
    EXPECT_THAT(Slabs(door, style.trim.look), IsEmpty());
}

TEST(DoorGenerator, FitsBoardsAndSillAroundJambsInsideTheOpening) {
    TDoorStyleRec style;
    style.jambs.inside = true;
    const Pieces door = GenerateDoor(style, {.size = Hole});
    // Jambs inside the opening take up 0 to 32, so a side board runs from -80 to their inner face
    // at 32. The head board lies on top of the side boards, from 1968 up, and spans both.
    EXPECT_THAT(Slabs(door, style.casing.look),
                ElementsAre(IsBox({-80, 200, 32}, {32, 232, 1968}), IsBox({968, 200, 32}, {1080, 232, 1968}),
                            IsBox({-80, 200, 1968}, {1080, 232, 2080})));
    EXPECT_THAT(Slabs(door, style.sill.look), ElementsAre(IsBox({-80, -32, 0}, {1080, 248, 32})));

    // Builds the door anew on each call and sees the style by reference, so each change below
    // takes effect. A plain sill has 4 corners, and each lip that is wider than the opening adds 4
    // more.
    const auto sillCorners = [&] {
        return Select<piece::Slab>(GenerateDoor(style, {.size = Hole}), style.sill.look).at(0).vertices.size();
    };
    EXPECT_EQ(sillCorners(), 12);
    style.sill.extensionIn = 0;
    EXPECT_EQ(sillCorners(), 8);
    style.sill.extensionOut = 0;
    EXPECT_EQ(sillCorners(), 4);
}

// Each leaf's symbol stands at its own hinge, on top of the sill at 32, and the single plan symbol
// follows them. All three carry the leaf's look, so one selection finds them.
TEST(DoorGenerator, PutsSymbolsInThePlaceOfLeavesAndPlanLines) {
    TDoorStyleRec style = Door(DoorType::DoubleHinged);
    style.symbol3d = {true, "leaf"};
    style.symbol2d = {true, "plan"};
    const Pieces door = GenerateDoor(style, {.size = Hole, .open2d = 90});

    std::vector<std::pair<std::string, Point>> origins;
    for (const auto& [name, matrix] : Select<piece::Symbol>(door, style.leaf.look)) {
        origins.emplace_back(name, mat_origin(matrix));
    }
    EXPECT_THAT(origins, ElementsAre(Pair("leaf", IsPoint({0, 0, 32})), Pair("leaf", IsPoint({1000, 0, 32})),
                                     Pair("plan", IsPoint({0, 200, 0}))));
    EXPECT_THAT(Slabs(door, style.leaf.look), IsEmpty());
    // Counts over all parts, so the plan symbol must be the only piece that is shown in plan
    // alone.
    EXPECT_EQ(std::ranges::count(door, Representation::OnlyPlan, [](const Piece& p) { return p.look.objectPart; }), 1);
}

// At 100 the sashes are fully open, and turning ones stand at a right angle. A casement's 500 wide
// sash reaches from its face at 116 to 616, or from 84 to -416 when it opens in. Each sliding sash
// is 524 wide, half the opening and 24 more, and the moved one stops 24 short of covering the
// other.
TEST(WindowGenerator, MovesTheSashesOfEachType) {
    struct Case {
        WindowType type;
        bool otherWay;  // opens in, or is reversed
        std::vector<Matcher<Box>> sashes;
    };
    const Case cases[] = {
        {WindowType::Fixed, false, {IsBox({0, 84, 32}, {1000, 116, 1968})}},
        {WindowType::Casement, false, {IsBox({0, 116, 32}, {32, 616, 1968}), IsBox({968, 116, 32}, {1000, 616, 1968})}},
        {WindowType::Casement, true, {IsBox({0, -416, 32}, {32, 84, 1968}), IsBox({968, -416, 32}, {1000, 84, 1968})}},
        {WindowType::Awning, false, {IsBox({0, 116, 1936}, {1000, 2052, 1968})}},
        {WindowType::Hopper, true, {IsBox({0, -1852, 32}, {1000, 84, 64})}},
        {WindowType::DoubleHung,
         false,
         {IsBox({0, 68, 976}, {1000, 100, 1968}), IsBox({0, 100, 976}, {1000, 132, 1968})}},
        {WindowType::DoubleHung,
         true,
         {IsBox({0, 100, 976}, {1000, 132, 1968}), IsBox({0, 68, 976}, {1000, 100, 1968})}},
        {WindowType::Sliding,
         false,
         {IsBox({452, 68, 32}, {976, 100, 1968}), IsBox({476, 100, 32}, {1000, 132, 1968})}},
        {WindowType::Sliding, true, {IsBox({24, 68, 32}, {548, 100, 1968}), IsBox({0, 100, 32}, {524, 132, 1968})}},
    };
    for (const auto& [type, otherWay, sashes] : cases) {
        TWindowStyleRec style = Window(type);
        // One flag of the case sets both options. For casements it shows as a swing to the other
        // face, for sliding sashes as places mirrored along x.
        style.sash.opensIn = style.sash.reversed = otherWay;
        EXPECT_THAT(Slabs(GenerateWindow(style, {.size = Hole, .open3d = 100}), style.sash.look),
                    ElementsAreArray(sashes))
            << "type " << static_cast<int>(type) << (otherWay ? ", the other way" : "");
    }
}

TEST(WindowGenerator, StandsTwoJambsBetweenUnitsAndAllJambsOnTheSill) {
    TWindowStyleRec style;
    style.quantity = 2;
    // Jambs start at 32, on top of the sill. The middle pair, at 468 and 500, meets at the centre,
    // so the glass of the two units ends at 468 and starts again at 532.
    const auto jamb = [](double x) { return IsBox({x, 0, 32}, {x + 32, 200, 1968}); };
    const Pieces window = GenerateWindow(style, {.size = Hole});
    EXPECT_THAT(Blocks(window, style.jambs.look), UnorderedElementsAre(jamb(-32), jamb(468), jamb(500), jamb(1000)));
    EXPECT_THAT(Select<piece::PlanLine>(window, style.glass.look),
                ElementsAre(FieldsAre(IsPoint({0, 100}), IsPoint({468, 100})),
                            FieldsAre(IsPoint({532, 100}), IsPoint({1000, 100}))));
}

TEST(WindowGenerator, DividesTheGlassByMuntins) {
    TWindowStyleRec style;
    style.muntins.on = true;
    style.muntins.edge = MuntinEdge::None;
    style.glass.thickness = 4;
    style.panes = {.across = 2, .up = 2};
    const auto generate = [&] { return GenerateWindow(style, {.size = Hole}); };

    // The glass field is 48 to 952 wide and 80 to 1920 high. The level bar, 16 thick, runs through
    // at 992 to 1008 and cuts the upright one in two, which makes three pieces and four panes.
    EXPECT_THAT(Slabs(generate(), style.muntins.look),
                UnorderedElementsAre(IsBox({492, 92, 80}, {508, 108, 992}), IsBox({492, 92, 1008}, {508, 108, 1920}),
                                     IsBox({48, 92, 992}, {952, 108, 1008})));
    EXPECT_THAT(Slabs(generate(), style.glass.look), AllOf(SizeIs(4), Contains(IsBox({48, 98, 80}, {492, 102, 992}))));

    style.muntins.slabs = false;
    EXPECT_THAT(Select<piece::Line3d>(generate(), style.muntins.look), SizeIs(3));

    // Zero panes counts as one undivided pane. Half a bar, 8, now edges the field, so the glass
    // shrinks from 48..952 to 56..944.
    style.panes = {0, 0};
    style.muntins.edge = MuntinEdge::Half;
    EXPECT_THAT(Slabs(generate(), style.glass.look), ElementsAre(IsBox({56, 98, 88}, {944, 102, 1912})));

    // Sixty panes need 59 bars of 16 between them, 944 in all, which is more than the field's 904.
    // No glass must come out then, rather than panes of negative width.
    style.panes.across = 60;
    EXPECT_THAT(Slabs(generate(), style.glass.look), IsEmpty());
}

TEST(WindowGenerator, HintsAtTheSwingOfCasementsOnlyWhenTheyAreOpenInPlan) {
    TWindowStyleRec style = Window(WindowType::Casement);
    style.sash.inPlan = true;
    const auto arcs = [&](int open) {
        return Select<piece::PlanArc>(GenerateWindow(style, {.size = Hole, .open2d = open}), style.sash.look);
    };
    EXPECT_THAT(arcs(0), IsEmpty());
    ASSERT_THAT(arcs(50), SizeIs(2));
    EXPECT_THAT(arcs(50)[1].circle, FieldsAre(IsPoint({1000, 116}), 500));
    // The right sash lies closed along 180 degrees. Open by 50, it has turned half of a right
    // angle, so its arc covers 135 to 180.
    EXPECT_THAT(arcs(50)[1].sweep, FieldsAre(DoubleNear(radians(135), 1e-9), DoubleNear(Pi, 1e-9)));
}

TEST(OpeningGenerators, SizeTheFrameAroundSymbols) {
    TDoorStyleRec door = Door(DoorType::DoubleFolding);
    door.jambs.inside = true;
    // Four leaves of 24 make 96, and both width and height gain 64 for what surrounds them. The
    // depth of the symbol passes through unchanged.
    EXPECT_EQ(DoorSizeAround(door, {24, 2, 80}), (Point{96 + 64, 2, 80 + 64}));

    TWindowStyleRec window = Window(WindowType::Casement);
    window.quantity = 3;
    window.jambs.thickness = 2;
    window.sill.on = false;
    // Three units of two sashes, each 20 wide, take 120 of the 136. With the sill off, the height
    // gains 32 where the door's gained 64.
    EXPECT_EQ(WindowSizeAround(window, {20, 1, 40}), (Point{136, 1, 40 + 32}));
}

}  // namespace
}  // namespace zk
