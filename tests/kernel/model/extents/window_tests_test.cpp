/*
 * Checks which entities a window, a circle or a fence takes in, and which segment lies nearest a
 * point. The same question is put in several ways that must agree: to ent_inbox with a whole
 * record, to a search narrowed with mode_box_pt, and to a walk of the entity's points. Later tests
 * turn to what a search keeps about texts and dimensions: they edit, erase and bring back
 * entities, then compare the search with the records read whole. Only entities added to the
 * drawing can be found by a search, while the single tests also take loose records.
 */
#include "kernel/model/extents/window_tests.h"

#include "geometry/plan/bounds.h"
#include "geometry/space/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/dimensions/new_dimension.h"
#include "kernel/model/editing/erase.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/extents/kept_annotation_boxes.h"
#include "kernel/model/lists/preset_lists.h"
#include "kernel/model/pipe/clipping.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/view.h"
#include "kernel/model/walks/point_walk.h"
#include "kernel/records/hooks.h"
#include "kernel/support/figures.h"
#include "kernel/support/lettering.h"
#include "kernel/support/sketch.h"
#include "kernel/support/test_drawing.h"
#include "support/geometry_matchers.h"
#include "support/test_desktop.h"

namespace zk::test {
namespace {

using enum AreaTest;
using testing::ElementsAre;
using testing::IsEmpty;
using WindowTests = DrawingTest;

constexpr Box Window{{0, 0}, {10, 10}};

TEST_F(WindowTests, TellInsideFromCrossingFromOutside) {
    // Within passes both tests, Across only the one that allows crossing, and Beyond neither, so
    // one word gives the expected answer of every call in the loop.
    enum Place { Within, Across, Beyond };
    // The triangle surrounds the window without any edge in it, which alone counts as Beyond. The
    // hole's upper edge runs along y 5 from -20 to 20, straight through the window, and makes it
    // Across.
    TEntityRec holed = AddPolygon({{-99, -99}, {99, -99}, {0, 99}});
    AddVoid(holed, {{-20, 5}, {0, -40}, {20, 5}});
    // The two sides pass the window on the left and right: the first is already at y 10 when x is
    // about -3.9. Only the closing edge, along y 5, crosses it, so the open chain is Beyond and
    // the closed one Across.
    const TEntityRec open = ChainFigure({{{-5, 5}}, {{5, 50}}, {{15, 5}}});
    TEntityRec closed = open;
    closed.polyline.closed = true;
    // As its points stand the chain is far to the right. Its matrix brings it to x -5 to 15, so it
    // is found only if the matrix is applied.
    TEntityRec shifted = ChainFigure({{{95, 5}}, {{115, 5}}});
    shifted.matrix = settran({-100, 0});
    const TSymbolRec symbol = SymbolWith("Tick", {LineFigure({0, 0}, {2, 2})});

    // A line that starts on the border at x 0 is Across, since the border does not count as
    // inside. The large arc passes just over the corner (0, 10), which lies 989.2 from its centre
    // against a radius of 990, at an angle of about 5.5. The part from 5 to 6 therefore meets the
    // window and the part from 0 to 5 does not.
    const std::pair<TEntityRec, Place> cases[] = {
        {LineFigure({1, 1}, {9, 9}), Within},
        {LineFigure({0, 5}, {9, 9}), Across},
        {LineFigure({-5, 5}, {15, 5}), Across},
        {LineFigure({-5, 11}, {15, 11}), Beyond},
        {ArcFigure({{5, 5}, 4}, {0, TwoPi}), Within},
        {ArcFigure({{5, 5}, 400}, {0, TwoPi}), Beyond},
        {ArcFigure({{-700, 709}, 990}, {5, 6}), Across},  // over one corner, between two of its divisions
        {ArcFigure({{-700, 709}, 990}, {0, 5}), Beyond},
        {AddPolygon({{-5, 5}, {5, 50}, {15, 5}}), Across},  // by its closing edge
        {AddPolygon({{-99, -99}, {99, -99}, {0, 99}}), Beyond},
        {holed, Across},
        {open, Beyond},
        {closed, Across},
        {shifted, Across},
        {ChainFigure({}), Beyond},
        {ReferenceTo(symbol, settran({4, 4})), Within},
        {ReferenceTo(symbol, settran({9, 9})), Across},
    };
    for (const auto& item : cases) {
        const auto& [ent, place] = item;
        // Gives the case's index by its distance from the start of the array, which works only
        // because item is a reference to the element and not a copy.
        SCOPED_TRACE(&item - cases);
        EXPECT_EQ(ent_inbox(ent, Window, Inside), place == Within);
        EXPECT_EQ(ent_inbox(ent, Window, InsideOrCrossing), place != Beyond);
        // The window is passed as a polygon of its own four corners, so the answers must be those
        // of the plain box.
        EXPECT_EQ(ent_crosswin(ent, PlanCorners(Window), Window, Inside), place == Within);
        EXPECT_EQ(ent_crosswin(ent, PlanCorners(Window), Window, InsideOrCrossing), place != Beyond);
    }
}

// A dimension and a text are judged by their lines and by their text, one by one and in a search.
TEST_F(WindowTests, JudgeDimensionsAndTextsByAllThatTheyShow) {
    enum Place { Within, Across, Beyond };
    constexpr Box Room{{0, 0}, {3200, 3200}};
    // Its text stands on the line at `textAt`, `textSize` high.
    const auto dimension = [&](Point first, Point second, Point textAt, double textSize) {
        TEntityRec dim = BuildDimensionRecord(drawing, first, second, textAt);
        // The text point is set by hand after the record is built, so the text is where the case
        // says and not where the builder would put it.
        dim.dim.txtpt = textAt;
        dim.dim.dmtxtsz = textSize;
        // Stored in the drawing, since the search at the end finds only what is there, and the
        // record that comes back has the address to compare.
        return Added(dim);
    };
    const auto text = [&](Point at) {
        TEntityRec name = InitEntity(EntityKind::Text);
        name.text.position = at;
        name.text.size = 100;
        name.text.content.string = "ROOM";
        return Added(name);
    };
    // The second dimension has its line and points well inside the room; its text, 400 high at y
    // 3150, passes the top at 3200. The text at y -60 is 100 high and so reaches up over the lower
    // border.
    const std::pair<TEntityRec, Place> cases[] = {
        {dimension({800, 800}, {2400, 800}, {1600, 1200}, 100), Within},
        {dimension({800, 800}, {2400, 800}, {1600, 3150}, 400), Across},  // by its text alone
        {dimension({800, 800}, {4000, 800}, {1600, 1200}, 100), Across},
        {dimension({4000, 800}, {5600, 800}, {4800, 1200}, 100), Beyond},
        {text({800, 800}), Within},
        {text({800, 3150}), Across},
        {text({800, -60}), Across},
        {text({4000, 800}), Beyond},
    };
    // Filled in the order of the cases, which is the order in which they were added; the search
    // must return the addresses in that order too.
    std::vector<lgl_addr> within, touched;
    for (const auto& item : cases) {
        const auto& [ent, place] = item;
        SCOPED_TRACE(&item - cases);
        EXPECT_EQ(ent_inbox(ent, Room, Inside), place == Within);
        EXPECT_EQ(ent_inbox(ent, Room, InsideOrCrossing), place != Beyond);
        if (place == Within) within.push_back(ent.addr);
        if (place != Beyond) touched.push_back(ent.addr);
    }
    TModeRec mode = mode_init();
    mode_box_pt(mode, Room.min, Room.max);
    EXPECT_EQ(Entities(mode).Addresses(), within);
    // The same search is used again: its window stays as it was and only the manner of judging
    // changes, from inside to inside or crossing.
    ModeSetCrossing(mode);
    EXPECT_EQ(Entities(mode).Addresses(), touched);
}

// Whether every point that the walk of an entity offers lies in the window, as the view shows it.
bool WalkedInside(const TEntityRec& ent, const Box& window) {
    // The entity must belong to a drawing, as the pointer is followed without a check.
    DrawPipe pipe = pipe_inithit(*ent.drawing);
    // Without this an entity whose walk offers no point would count as inside, since nothing would
    // ever have set inside to false.
    bool seen = false;
    bool inside = true;
    EntSegmentWalk(pipe, ent, pipe.view.matrices.entity, [&](const WalkedPoint& at) {
        const std::optional<Point> inView = pipe_xformpnt(pipe, at.point, at.matrix);
        seen = true;
        // A point that has no place in the view counts as outside. The order matters: inView is
        // tested before it is followed.
        inside = inside && inView && pnt_in_box(*inView, window);
        // The walk goes on after a point outside, which costs time but can't change the answer, as
        // inside never turns true again.
        return Visit::GoOn;
    });
    return seen && inside;
}

// A text is judged by the corners of its frame without a walk, which must find what the walk finds, at the border too.
using TextWindowTests = LetteringTest;

TEST_F(TextWindowTests, JudgeATextAsTheWalkOfItsPointsWould) {
    const auto text = [&](Point at, double angle, std::string_view string) {
        TEntityRec name = Text(string, at);
        name.text.size = 100;
        name.text.angle = angle;
        return Added(name);
    };
    const TEntityRec texts[] = {text({800, 800}, 0, "ROOM"), text({800, 800}, 0.7, "Kitchen"),
                                text({-50, 3100}, -2.5, "W"), text({800, 800}, 0, "")};
    for (const bool turned : {false, true}) {
        // The drawing keeps this turn after the loop, so the two checks at the end are made in the
        // turned view.
        if (turned) CurrentMatrices(drawing).entity = setrotate(0.4, Axis::Z);
        for (const TEntityRec& ent : texts) {
            DrawPipe pipe = pipe_inithit(drawing);
            // Gathered from the points as the view shows them, since the windows are given in the
            // view and the turned round would not match the entity's own coordinates.
            Box frame;
            EntSegmentWalk(pipe, ent, pipe.view.matrices.entity, [&](const WalkedPoint& at) {
                frame.Grow(pipe_xformpnt(pipe, at.point, at.matrix).value());
                return Visit::GoOn;
            });
            // Its frame's box a hair wider, and with each side in turn on the frame, which counts as crossing it.
            constexpr double Hair = 1e-6;
            // The first window leaves a gap on every side and holds the text. The next four each
            // have one side exactly on the frame, so each tries the border on a different side,
            // and the last is a plain room.
            const Box wider{frame.min - Point{Hair, Hair}, frame.max + Point{Hair, Hair}};
            const Box windows[] = {wider,
                                   {{frame.min.x, wider.min.y}, wider.max},
                                   {{wider.min.x, frame.min.y}, wider.max},
                                   {wider.min, {frame.max.x, wider.max.y}},
                                   {wider.min, {wider.max.x, frame.max.y}},
                                   {{0, 0}, {3200, 3200}}};
            for (const Box& window : windows) {
                SCOPED_TRACE(testing::Message()
                             << ent.text.content.string.view() << " " << turned << " " << &window - windows);
                EXPECT_EQ(ent_inbox(ent, window, Inside), WalkedInside(ent, window));
                // The judge made for a whole search is asked as well, so that the single test and
                // the search can't come to differ on a border.
                EXPECT_EQ(JudgeWindow(drawing, window, Inside)->Contains(ent), WalkedInside(ent, window));
            }
        }
    }
    EXPECT_TRUE(ent_inbox(texts[0], {{0, 0}, {3200, 3200}}, Inside));
    // This text starts to the left of the room, which shows that the comparisons above did not
    // agree merely by always saying yes.
    EXPECT_FALSE(ent_inbox(texts[2], {{0, 0}, {3200, 3200}}, Inside));
}

// With the desktop's TrueType fonts.
class KeptFrameTests : public LetteringTest {
    TestDesktop desktop_;
};

// A search by window keeps what it measured of each text and dimension, and judges them after an edit of one, of its
// font, of the drawing's units or scale, or of what the plot stamps show, as their whole records would be judged.
TEST_F(KeptFrameTests, JudgeTextsAndDimensionsAfterAnEditAsTheirRecordsWouldBe) {
    // Only added here, not chosen: the edit of the scale further down switches to it.
    ASSERT_TRUE(AddScale(drawing, "", 0.25));
    const auto dimension = [&](double x, bool plotSized) {
        TEntityRec dim = BuildDimensionRecord(drawing, {x, 0}, {x + 3840, 0}, {x, 1000});
        dim.dim.txtpt = {x + 3840, 1000};  // so that its text alone reaches the right of its extents
        dim.plotSized = plotSized;
        return Added(dim);
    };
    // The shape is applied after position and size are set, so it can build on them, as the fitted
    // text does with its second point.
    const auto text = [&](double x, std::string_view string, auto shape) {
        TEntityRec ent = Text(string, {x, 0});
        ent.text.size = 100;
        shape(ent);
        return Added(ent);
    };
    const auto plain = [](TEntityRec&) {};
    // The edits below pick entities by their place in this list, so a new one belongs at the end.
    // They stand 10,000 apart, which keeps the window around one clear of its neighbours.
    std::vector<TEntityRec> shown = {
        dimension(0, false),
        dimension(10'000, false),
        dimension(20'000, true),
        text(30'000, "ROOM", plain),
        text(40'000, "Kitchen",
             [](TEntityRec& ent) {
                 ent.text.flags.horizontal = HorizontalAlign::Centre;
                 ent.text.flags.vertical = VerticalAlign::Middle;
                 ent.text.slant = 0.3;
                 ent.text.angle = 0.5;
             }),
        text(50'000, "Hall",
             [](TEntityRec& ent) {
                 ent.text.flags = {
                     .backwards = true, .horizontal = HorizontalAlign::Right, .vertical = VerticalAlign::Top};
             }),
        text(60'000, "Store",
             [](TEntityRec& ent) {
                 ent.text.flags.horizontal = HorizontalAlign::Fit;
                 ent.text.second = ent.text.position + Point{1000, 0};
             }),
        text(70'000, "Bath", [](TEntityRec& ent) { ent.plotSized = true; }),
        text(80'000, "Lobby",
             [](TEntityRec& ent) {
                 ent.text.fontName = "Arial";
                 ent.text.trueType = true;
             }),
        text(90'000, "Plan @PLTDATE", plain),
    };
    // Each one's extents a hair wider, the same less a hair at the top, and one around them all.
    std::vector<Box> windows;
    const auto fit = [&] {
        windows.clear();
        Box all;
        for (const TEntityRec& ent : shown) {
            // Read from the drawing each time, so the windows fit what is stored after an edit.
            const Box box = ent_extent(DbGetEntity(drawing, ent.addr).value()).value();
            constexpr Point Hair{1e-6, 1e-6};
            windows.push_back({box.min - Hair, box.max + Hair});
            // Subtracting a negative x widens the right side, while the top comes down by the same
            // hair. The entity then sticks out at the top alone and must not be found.
            windows.push_back({box.min - Hair, box.max - Point{-1e-6, 1e-6}});
            all.Grow(box);
        }
        windows.push_back({all.min - Point{1, 1}, all.max + Point{1, 1}});
    };
    fit();

    // What each window finds, as a search and as each record read whole finds it.
    const auto found = [&] {
        // Both lists have one entry for each window, in the same order, so a difference shows
        // which window was judged otherwise.
        std::vector<std::vector<lgl_addr>> searched, judged;
        for (const Box& window : windows) {
            TModeRec mode = mode_init();
            mode_box_pt(mode, window.min, window.max);
            searched.push_back(Entities(mode).Addresses());
            judged.emplace_back();
            for (const TEntityRec& ent : shown) {
                // The record is read whole from the drawing and owes nothing to what the search
                // kept.
                if (ent_inbox(DbGetEntity(drawing, ent.addr).value(), window, Inside))
                    judged.back().push_back(ent.addr);
            }
        }
        // The addresses are compared in order, so the search must return them in the order of
        // shown.
        EXPECT_EQ(searched, judged);
        return judged;
    };
    // The first call makes the search measure and keep; the second, with nothing changed between,
    // must give the same from what was kept.
    std::vector<std::vector<lgl_addr>> before = found();
    EXPECT_EQ(found(), before) << "by what was kept";
    const auto edited = [&](std::string_view what, auto edit) {
        SCOPED_TRACE(what);
        edit();
        const std::vector<std::vector<lgl_addr>> after = found();
        // The windows still fit the state before the edit. Were the answer the same as before,
        // stale boxes would pass unnoticed, so each edit has to make a visible difference.
        EXPECT_NE(after, before) << "the edit changes what a window finds";
        EXPECT_EQ(found(), after) << "by what was kept";
        // New windows must come before the new answers, or the next edit would be held against
        // windows that no longer fit closely.
        fit();
        before = found();
    };
    // Changes the record in the list as well as the stored one, so that a later edit of the same
    // entity would build on this one.
    const auto update = [&](int which, auto change) {
        change(shown[which]);
        ASSERT_TRUE(ent_update(shown[which]));
    };
    edited("a dimension's text moved", [&] { update(0, [](TEntityRec& dim) { dim.dim.txtpt.y += 500; }); });
    edited("a dimension's font", [&] { update(1, [](TEntityRec& dim) { dim.dim.dimfont = "ScriptS"; }); });
    edited("a text's content", [&] { update(3, [](TEntityRec& ent) { ent.text.content.string = "ROOM 12"; }); });
    edited("a text's font", [&] { update(4, [](TEntityRec& ent) { ent.text.fontName = "ScriptS"; }); });
    // Units and scale are not put back, so every later edit starts from the state that the earlier
    // ones left.
    edited("the units", [&] { Vars().units.distance.unitSystem = UnitSystem::Millimetres; });
    edited("the scale", [&] { Vars().plot.scaleIndex = Vars().lists.scales.count; });  // the one added
    // Held outside the edit because the searches that follow it still need the replaced hook.
    // Inside the lambda the override would end before anything was searched.
    std::optional<Override<decltype(KernelHooks::expandTextTokens)>> stamps;
    edited("what the stamps show", [&] {
        stamps.emplace(Hooks().expandTextTokens, [](Drawing&, std::string_view text, StampContext, bool) {
            std::string shownText(text);
            // The stamp is eight characters long and gives way to a longer text, so the frame
            // grows. A text without the stamp comes back as it was.
            if (const std::size_t at = shownText.find("@PLTDATE"); at != shownText.npos)
                shownText.replace(at, 8, "1 January 2027");
            return shownText;
        });
    });
}

// What a search kept of a text or a dimension goes with the record of its erasure and comes back with it, so that the
// next search need not read it whole; never onto another entity at its address, nor across a change of what texts
// are laid out with.
TEST_F(KeptFrameTests, KeepTheBoxesOfAnErasedTextOrDimensionOnlyForItsOwnReturn) {
    drawing->Journal().PlaceStopPoint();
    TEntityRec dim = BuildDimensionRecord(drawing, {0, 0}, {3840, 0}, {0, 1000});
    const TEntityRec dimension = Added(dim);
    TEntityRec room = Text("ROOM", {10'000, 0});
    room.text.size = 100;
    const TEntityRec text = Added(room);
    drawing->Journal().PlaceStopPoint();
    // A reference to the drawing's own store, so each later look sees what the searches, erasures
    // and undos have done to it in the meantime.
    KeptAnnotationBoxes& kept = drawing->Get<KeptAnnotationBoxes>();

    // Each window a hair around one of them, and what the search and the whole record find in it.
    const auto found = [&] {
        std::vector<std::pair<std::vector<lgl_addr>, std::vector<lgl_addr>>> answers;
        TModeRec all = mode_init();
        mode_lyr(all, Scan::AllLayers);
        // The entities are copied into a vector first, so the searches inside the loop do not run
        // while another one is still being read.
        for (const TEntityRec& ent : Entities(all).ToVector()) {
            const Box box = ent_extent(ent).value();
            // The first window holds the entity with 1 to spare. The second has its lower left
            // corner moved inwards by 1, so the entity sticks out there and must not be found.
            for (const Box window : {Box{box.min - Point{1, 1}, box.max + Point{1, 1}},
                                     Box{box.min + Point{1, 1}, box.max + Point{1, 1}}}) {
                TModeRec mode = mode_init();
                mode_box_pt(mode, window.min, window.max);
                std::vector<lgl_addr> judged;
                for (const TEntityRec& each : Entities(all).ToVector()) {
                    if (ent_inbox(each, window, Inside)) judged.push_back(each.addr);
                }
                answers.emplace_back(Entities(mode).Addresses(), judged);
                EXPECT_EQ(answers.back().first, answers.back().second);
            }
        }
        return answers;
    };
    // Erases through a search by window, and the count of 1 makes sure that the window caught
    // nothing else. The stop point gives each erasure an undo of its own.
    const auto erase = [&](const TEntityRec& ent) {
        TModeRec mode = mode_init();
        const Box box = ent_extent(ent).value();
        mode_box_pt(mode, box.min - Point{1, 1}, box.max + Point{1, 1});
        EXPECT_EQ(EraseModeEntities(mode, {.report = false, .keepForRecall = false}), 1);
        drawing->Journal().PlaceStopPoint();
    };
    // Looks without searching. It has to be asked before found(), whose searches would measure and
    // keep the boxes anew and hide that they had been lost.
    const auto isKept = [&] {
        return std::pair(kept.FindDimension(dimension.addr).has_value(), kept.FindFrame(text.addr).has_value());
    };
    const auto before = found();
    // If the searches kept nothing to begin with, the checks after the undo would have no meaning,
    // so the test stops here.
    ASSERT_EQ(isKept(), std::pair(true, true));

    erase(dimension);
    erase(text);
    drawing->Journal().Undo();
    drawing->Journal().Undo();
    EXPECT_EQ(isKept(), std::pair(true, true)) << "back with their records";
    EXPECT_EQ(found(), before);
    drawing->Journal().Redo();
    drawing->Journal().Undo();
    EXPECT_EQ(isKept(), std::pair(true, true)) << "back again with the redo's records";

    erase(text);
    TEntityRec other = Text("HALL", {10'000, 0});
    other.text.size = 300;
    // The case depends on the new text taking over the freed address. It is three times as high,
    // so the old frame would judge it wrongly.
    ASSERT_EQ(Added(other).addr, text.addr) << "another text at its address";
    drawing->Journal().PlaceStopPoint();
    // Asked before any search has met the new text, so nothing but the erased one's frame could be
    // here.
    EXPECT_FALSE(kept.FindFrame(text.addr)) << "the other text is not judged by the frame of the one that went";
    found();
    // Two steps go back: the adding of the other text, then the erasure. The search before them
    // has measured the other text, whose frame must not stay for the one that returns.
    drawing->Journal().Undo();
    drawing->Journal().Undo();
    EXPECT_EQ(found(), before) << "the text back in its place is judged by its own frame";

    erase(text);
    const UnitSystem units = Vars().units.distance.unitSystem;
    Vars().units.distance.unitSystem = UnitSystem::Millimetres;
    // This search runs in the other units while the text is erased. The units are then put back,
    // yet the frame from before must not return with the text.
    found();
    Vars().units.distance.unitSystem = units;
    drawing->Journal().Undo();
    EXPECT_FALSE(kept.FindFrame(text.addr)) << "worked out before the texts were laid out otherwise";
    // The lost frame costs only another measuring: the search reads the text whole and finds what
    // it found at first.
    EXPECT_EQ(found(), before);
}

// A search by window judges a circle from its blocks by its centre and radius, as its whole record would be judged.
TEST_F(WindowTests, JudgeACircleInASearchAsItsRecordWouldBe) {
    // A negative radius counts by its size. A circle of radius 5 about (5, 5) touches all four
    // sides and is not inside; about (1, 1) a radius of 1 touches two sides, while 0.99 leaves a
    // gap of 0.01 and is inside.
    const std::pair<Circle, bool> cases[] = {
        {{{5, 5}, 4}, true},  {{{5, 5}, -4}, true}, {{{5, 5}, 5}, false}, {{{1, 1}, 1}, false},  {{{1, 1}, 0.99}, true},
        {{{1, 5}, 1}, false}, {{{5, 9}, 1}, false}, {{{9, 9}, 2}, false}, {{{50, 5}, 1}, false},
    };
    std::vector<lgl_addr> within;
    for (const auto& item : cases) {
        const auto& [circle, inside] = item;
        SCOPED_TRACE(&item - cases);
        const TEntityRec ent = Added(ArcFigure(circle, {0, TwoPi}));
        // The test is about circles, so the full turn must really have made one and not an arc of
        // the same shape.
        ASSERT_EQ(ent.kind, EntityKind::Circle);
        EXPECT_EQ(ent_inbox(ent, Window, Inside), inside);
        if (inside) within.push_back(ent.addr);
    }
    TModeRec mode = mode_init();
    mode_box_pt(mode, Window.min, Window.max);
    EXPECT_EQ(Entities(mode).Addresses(), within);
}

TEST_F(WindowTests, JudgeWhatTheViewShows) {
    Vars().view.zoom = 1;
    Vars().view.projection = ProjectionKind::Parallel;
    // With this turn the height z becomes the view's y, and the y of 70 becomes depth, which does
    // not count against the window.
    CurrentMatrices(drawing).entity = setrotate(-HalfPi, Axis::X);  // from the front
    EXPECT_TRUE(ent_inbox(LineFigure({1, 70, 2}, {9, 70, 8}), Window, Inside));

    // The z values are the lower and upper edge, so from the front this is a rectangle from x 5 to
    // 50 and from -20 to 20. Its level edges miss the window, and only the upright one at x 5 runs
    // through it.
    const TEntityRec wall = LineFigure({5, 70, -20}, {50, 70, 20});
    EXPECT_TRUE(ent_inbox(wall, Window, InsideOrCrossing)) << "by its upright end";
    const NearSegment near = ent_nearseg(wall, {30, 18}).value();
    EXPECT_THAT(near.segment, IsSegment({5, 70, 20}, {50, 70, 20}));
    // The point lies 2 below the upper edge, and the distance is given as its square, 4.
    EXPECT_NEAR(near.distance, 4, RoundingError);
}

TEST_F(WindowTests, CountTheBorderOfACircleAsInside) {
    const TEntityRec circle = ArcFigure({{3, 4}, 10}, {0, TwoPi});
    // The circle is held against itself, so every point lies exactly on the border. This differs
    // from a window, whose border counts as crossed.
    EXPECT_TRUE(ent_incirc(circle, {{3, 4}, 10}));
    EXPECT_FALSE(ent_incirc(circle, {{3, 4}, 9.99}));
}

TEST_F(WindowTests, FindTheNearestSegmentThatIsLongEnoughToSee) {
    Vars().view.zoom = 1;
    // The second line, 2 long, passes only 1 from the point but is too short to be chosen. The
    // first, 9 long, wins at a distance of 6.
    const TSymbolRec symbol = SymbolWith("Pair", {LineFigure({0, 0}, {9, 0}), LineFigure({0, 5}, {2, 5})});
    auto best = ent_nearseg(ReferenceTo(symbol, settran({100, 0})), {101, 6});
    // The best so far is handed in and comes back unless the new entity is nearer; this line is 14
    // away and so changes nothing.
    best = ent_nearseg(LineFigure({0, 20}, {200, 20}), {101, 6}, best);
    EXPECT_THAT(best.value().segment, IsSegment({100, 0}, {109, 0}));
}

TEST_F(WindowTests, NarrowASearch) {
    for (const int y : {1, 5, 30}) AddLine(y);
    TModeRec boxed = mode_init();
    mode_box_pt(boxed, {50, 6}, {-1, 0});
    EXPECT_THAT(NumbersOf(Entities(boxed)), IsEmpty());
    ModeSetCrossing(boxed);
    EXPECT_THAT(NumbersOf(Entities(boxed)), ElementsAre(1, 5));

    // Both ends of line 5 are inside, but it passes through the notch.
    TModeRec fenced = mode_init();
    mode_fence(fenced, {{{-9, 0}, {-9, 20}, {50, 3}, {109, 20}, {109, 0}}});
    EXPECT_THAT(NumbersOf(Entities(fenced)), ElementsAre(1));
}

}  // namespace
}  // namespace zk::test
