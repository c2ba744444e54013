#include "kernel/model/search/search.h"
#include "geometry/space/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/selection/sets.h"
#include "kernel/store/entity_fields.h"
#include "kernel/support/db_error_matcher.h"
#include "kernel/support/figures.h"
#include "kernel/support/sketch.h"
#include "kernel/support/test_drawing.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Lines 0 and 1 on the current layer, then an empty layer, 2 on a layer that is off, 3 on a locked one, and 4 on the
// last.
class SearchTest : public DrawingTest {
protected:
    SearchTest() {
        TLayerRec hidden = GetLayerChecked(CurrentDrawing(), off);
        hidden.on = false;
        lyr_put(hidden);
        DbLockLayer(drawing, locked);
        mode_lyr(mode, Scan::AllLayers);
    }

    std::vector<int> Found() const { return NumbersOf(Entities(mode)); }

    const lgl_addr empty = AddLayer();
    const lgl_addr off = AddLayer();
    const lgl_addr locked = AddLayer();
    const lgl_addr last = AddLayer();
    std::vector<TEntityRec> lines{AddLine(0), AddLine(1), AddLine(2, off), AddLine(3, locked), AddLine(4, last)};
    TModeRec mode = mode_init();
};

TEST_F(SearchTest, EveryScanRespectsTheLocksAskedFor) {
    for (const int line : {4, 3, 0}) ssAdd(SelectionSet{1}, lines[line]);

    struct Case {
        std::function<void()> choose;
        std::vector<int> any, locked, unlocked;
    };
    const Case cases[] = {
        {[&] { mode_lyr(mode, Scan::OneLayer); }, {0, 1}, {}, {0, 1}},
        {[&] { mode_1lyr(mode, empty); }, {}, {}, {}},
        {[&] { mode_1lyr(mode, locked); }, {3}, {3}, {}},
        {[&] { mode_lyr(mode, Scan::LayersOn); }, {0, 1, 3, 4}, {3}, {0, 1, 4}},
        {[&] { mode_lyr(mode, Scan::AllLayers); }, {0, 1, 2, 3, 4}, {3}, {0, 1, 2, 4}},
        {[&] { ModeSetChain(mode, lines[1].addr); }, {1}, {}, {1}},
        {[&] { mode_ss(mode, SelectionSet{1}); }, {4, 3, 0}, {3}, {4, 0}},
    };
    for (const Case& c : cases) {
        c.choose();
        EXPECT_EQ(Found(), c.any);
        mode_lyrlocked(mode, LockFilter::Locked);
        EXPECT_EQ(Found(), c.locked);
        mode_lyrlocked(mode, LockFilter::Unlocked);
        EXPECT_EQ(Found(), c.unlocked);
    }
}

TEST_F(SearchTest, AWalkCanEndWithOneEntityOrOneGroup) {
    StopGroupAllLayers();
    const std::vector group{AddLine(5), AddLine(6), AddLine(7)};
    StopGroupAllLayers();
    AddLine(8);

    ModeSetGroup(mode, group[1]);
    EXPECT_THAT(Found(), ElementsAre(5, 6, 7));
    mode = mode_init();
    ModeSetSingleEntity(mode, group[1]);
    EXPECT_THAT(Found(), ElementsAre(6));
    mode_enttype(mode, EntityKind::Arc);
    EXPECT_THAT(Found(), IsEmpty());
}

TEST_F(SearchTest, StoppingAtTheEndLeavesOutWhatTheWalkAdds) {
    mode_lyrlocked(mode, LockFilter::Unlocked);
    mode_stp(mode);
    for (const TEntityRec& line : Entities(mode)) AddLine(10 + static_cast<int>(line.line.from.y), line.layer);
    EXPECT_THAT(Found(), ElementsAre(0, 1, 10, 11, 2, 12, 4, 14));
}

TEST_F(SearchTest, ALoopMayMoveOrDeleteTheEntityInHand) {
    for (TEntityRec& line : Entities(CurrentLayerRec())) {
        line.layer = last;
        ent_update(line);
    }
    EXPECT_THAT(LinesOn(last), ElementsAre(4, 0, 1));

    for (int number = 5; number < 25; ++number) AddLine(number);
    for (TEntityRec& line : Entities(drawing)) ssAdd(SelectionSet::Scratch, line);
    for (TEntityRec& line : Entities(drawing, SelectionSet::Scratch)) ent_del(line);
    EXPECT_THAT(Found(), ElementsAre(3));
}

TEST_F(SearchTest, FiltersNarrowTheWalk) {
    AddText("Hall");
    AddPolyline({{0, 0}, {1, 1}});
    mode_enttype(mode, EntityKind::Line, EntityKind::Polyline);
    EXPECT_EQ(Entities(mode).Count(), 6);

    for (const int line : {1, 2, 4}) {
        ASSERT_TRUE(AddAtrToChain(lines[line], IntegerAttrib("Fire", 30)) && ent_update(lines[line]));
    }
    mode_atr(mode, "FIRE");
    EXPECT_THAT(Found(), ElementsAre(1, 2, 4));

    ssAdd(SelectionSet::Unused, lines[2]);
    ent_setunused(lines[2]);
    mode_ignore(mode);
    EXPECT_THAT(Found(), ElementsAre(1, 4));
    ResetUnusedEntities();
    EXPECT_THAT(Found(), ElementsAre(1, 2, 4));

    lines[4].weight = 3;
    ent_update(lines[4]);
    const TEntityFilterRec heavy{.active = true, .byWeight = true, .weight = 3};
    mode.filter = &heavy;
    EXPECT_THAT(Found(), ElementsAre(4));
}

// A search by window takes most entities without reading them whole, and reads a layer's link to the next only where
// a chain ends: at one that it takes, whole or not, or at one that it passes over.
TEST_F(SearchTest, ASearchByWindowGoesOnFromEachLayersEndAsAWalkOfRecordsDoes) {
    AddLine(20);                              // passed over, before the current layer's last
    const TEntityRec hall = AddText("Hall");  // read whole, and taken, at the end of its chain
    TEntityRec passed = AddLine(21, off);     // passed over at the end of its chain
    mode_box_pt(mode, {-50, -50}, {150, 15});

    const std::vector<lgl_addr> expected{lines[0].addr, lines[1].addr, hall.addr,
                                         lines[2].addr, lines[3].addr, lines[4].addr};
    EXPECT_EQ(Entities(mode).Addresses(), expected);
    std::vector<lgl_addr> walked;
    for (const TEntityRec& ent : Entities(mode)) walked.push_back(ent.addr);
    EXPECT_EQ(walked, expected);

    mode_lyr(mode, Scan::LayersOn);
    EXPECT_EQ(Entities(mode).Addresses(),
              (std::vector{lines[0].addr, lines[1].addr, hall.addr, lines[3].addr, lines[4].addr}));
    ssAdd(SelectionSet{1}, passed);
    for (const int line : {4, 0}) ssAdd(SelectionSet{1}, lines[line]);
    mode_ss(mode, SelectionSet{1});
    EXPECT_EQ(Entities(mode).Addresses(), (std::vector{lines[4].addr, lines[0].addr}));
}

// A walk that only looks reads a line after a line, and an arc or a circle after either, by its own blocks: it must
// hand out what a whole read gives.
TEST_F(SearchTest, AWalkThatOnlyLooksGivesWhatAWholeReadGives) {
    AddText("between");
    AddLine(5);
    TEntityRec styled = AddLine(6);
    styled.colour = 300;
    styled.tag = HatchLineTag;
    styled.weight = 4;
    styled.penFactor = 0;
    ASSERT_TRUE(ent_update(styled));
    AddPolyline({{0, 0}, {10, 0}, {10, 10}});
    AddLine(7);
    TEntityRec untagged = AddLine(8);
    untagged.tag = 0;  // read as a wall's line
    ASSERT_TRUE(ent_update(untagged));
    Added(ArcFigure({{1, 2, 3}, 4}, {0.5, 2}, 7));
    Added(ArcFigure({{5, 6}, 7}, {0, TwoPi}));
    TEntityRec turned = ArcFigure({{8, 9}, 1}, {1, 3});
    turned.matrix = setrotate(0.25, Axis::Z);
    turned.colour = 12;
    Added(turned);
    Added(ArcFigure({{2, 2}, 2}, {0, TwoPi}, 4));
    AddLine(9);
    Added(ArcFigure({{3, 3}, 3}, {2, 6}));
    Added(ArcFigure({{4, 4}, 1}, {1, 2}));
    const auto same = [](const TEntityRec& a, const TEntityRec& b) {
        return a.addr == b.addr && a.kind == b.kind && a.next == b.next && a.layer == b.layer && a.colour == b.colour &&
               a.tag == b.tag && a.weight == b.weight && a.penFactor == b.penFactor && a.drawing == b.drawing &&
               a.matrix == b.matrix && a.part == b.part;
    };
    const std::vector<TEntityRec> whole = Entities(mode).ToVector();
    std::size_t i = 0;
    for (const TEntityRec& looked : EntitiesToLookAt(mode)) {
        ASSERT_LT(i, whole.size());
        EXPECT_TRUE(same(looked, whole[i])) << i;
        ++i;
    }
    EXPECT_EQ(i, whole.size());
    EXPECT_EQ(whole.size(), 18);
}

TEST_F(SearchTest, AChainThatRunsInACircleIsReported) {
    stored::Next.Set(Store(), lines[1].addr, lines[0].addr);
    EXPECT_THAT([&] { Found(); }, RaisesDbError(DbError::ChainLoops));
    mode_enttype(mode, EntityKind::Arc);
    EXPECT_THAT([&] { ent_first(mode); }, RaisesDbError(DbError::ChainLoops));
}

// A walk in runs reads lines by their fields in place: it must meet what a whole walk meets, in the same order, and
// hand out of each line what a whole read gives.
TEST_F(SearchTest, AWalkInRunsMeetsWhatAWholeWalkMeets) {
    AddText("between");
    TEntityRec styled = AddLine(5);
    styled.colour = 300;
    styled.lineType = 7;
    styled.weight = 4;
    styled.tag = HatchLineTag;
    styled.penStyle = 3;
    ASSERT_TRUE(ent_update(styled));
    ssAdd(SelectionSet::Highlight, styled);
    TEntityRec untagged = AddLine(6);
    untagged.tag = 0;  // read as a wall's line
    ASSERT_TRUE(ent_update(untagged));
    ASSERT_TRUE(AddAtrToChain(untagged, IntegerAttrib("Fire", 30)) && ent_update(untagged));
    AddPolyline({{0, 0}, {10, 0}, {10, 10}});
    AddLine(7);
    // A line whose blocks no longer lie side by side.
    const TEntityRec apart = AddLine(8);
    const lgl_addr second = Store().GetBlockPtr(apart.addr)->next;
    const lgl_addr third = Store().GetBlockPtr(second)->next;
    const lgl_addr moved = *Store().AllocBlock();
    *Store().GetBlockPtr(moved, ForWriting) = *Store().GetBlockPtr(third);
    Store().GetBlockPtr(second, ForWriting)->next = moved;
    Store().FreeBlock(third);
    AddLine(9);
    for (const int line : {4, 3, 0}) ssAdd(SelectionSet{1}, lines[line]);

    struct Met {
        lgl_addr addr;
        bool inRun;
    };
    const auto walkInRuns = [&] {
        std::vector<Met> met;
        LineRunWalk walk(mode);
        for (;;) {
            for (const LineInPlace& line : walk.Lines()) {
                met.push_back({line.addr, true});
                const TEntityRec whole = *ent_get(line.addr);
                EXPECT_EQ(line.line.from, whole.line.from);
                EXPECT_EQ(line.line.to, whole.line.to);
                EXPECT_EQ(std::tuple(line.colour, line.lineType, line.selectionBits, line.weight, line.tag,
                                     line.penStyle, line.hasAttributes),
                          std::tuple(whole.colour, whole.lineType, whole.selectionBits, whole.weight, whole.tag,
                                     whole.penStyle, !whole.attributes.empty()));
                // Read from the blocks or from the page's copy, the summary is that of the line as it stands.
                const bool isStyled = line.addr == styled.addr, hasAttribute = line.addr == untagged.addr;
                EXPECT_EQ(
                    std::tuple(line.finiteInPlan, line.thinPen, line.solidPen, line.drawnAlone, line.plainPen),
                    std::tuple(true, !isStyled, !isStyled, !isStyled && !hasAttribute, !isStyled && !hasAttribute));
            }
            const TEntityRec* ent = walk.Entity();
            if (!ent) return met;
            met.push_back({ent->addr, false});
        }
    };

    struct Case {
        std::function<void()> choose;
        bool inRuns;
    };
    const Case cases[] = {
        {[&] { mode_lyr(mode, Scan::AllLayers); }, true},
        {[&] { mode_lyr(mode, Scan::LayersOn); }, true},
        {[&] { mode_lyrlocked(mode, LockFilter::Unlocked); }, true},
        {[&] { mode_1lyr(mode, CurrentLayerRec().addr); }, true},
        {[&] { mode_stp(mode); }, true},
        {[&] { ModeSetChain(mode, lines[1].addr); }, true},
        {[&] { mode_ss(mode, SelectionSet{1}); }, false},
        {[&] { ModeSetGroup(mode, lines[0]); }, false},
        {[&] { mode_enttype(mode, EntityKind::Line); }, false},
    };
    for (const Case& c : cases) {
        mode = mode_init();
        c.choose();
        const std::vector<Met> met = walkInRuns();
        std::vector<lgl_addr> expected, got;
        for (const TEntityRec& ent : Entities(mode)) expected.push_back(ent.addr);
        for (const Met& m : met) got.push_back(m.addr);
        EXPECT_EQ(got, expected) << &c - cases;
        const bool anyInRun = std::ranges::any_of(met, &Met::inRun);
        EXPECT_EQ(anyInRun, c.inRuns) << &c - cases;
    }
}

TEST_F(SearchTest, AWalkInRunsEndsWhereALineIsCutShortAndReportsACircle) {
    mode_lyr(mode, Scan::OneLayer);
    const lgl_addr secondBlock = Store().GetBlockPtr(lines[1].addr)->next;
    Store().FreeBlock(secondBlock);
    LineRunWalk cut(mode);
    EXPECT_EQ(cut.Lines().size(), 1);
    EXPECT_EQ(cut.Entity(), nullptr);

    ASSERT_TRUE(Store().ClaimBlock(secondBlock));
    stored::Next.Set(Store(), lines[1].addr, lines[0].addr);
    EXPECT_THAT(
        [&] {
            LineRunWalk circle(mode);
            while (!circle.Lines().empty()) {
            }
        },
        RaisesDbError(DbError::ChainLoops));
}

// The display takes runs until none comes, then the entity after them: each line comes in a run and each other entity
// whole, and the walk ends where a whole walk ends, at a line cut short or at the end of the layer, in the first walk
// and in the next.
TEST_F(SearchTest, AWalkInRunsTakenUntilNoneComesMeetsEachLineInARun) {
    const lgl_addr layer = CurrentLayerRec().addr;
    std::vector<TEntityRec> texts;
    TEntityRec lastWhole;
    for (int number = 10; number < 40; ++number) {
        lastWhole = AddLine(number);
        if (number % 4 == 0) texts.push_back(AddText("between"));
    }
    const TEntityRec cut = AddLine(40);
    AddLine(41);
    Store().FreeBlock(Store().GetBlockPtr(cut.addr)->next);

    struct Met {
        lgl_addr addr;
        bool inRun;
        bool operator==(const Met&) const = default;
    };
    const auto inRuns = [&] {
        std::vector<Met> met;
        LineRunWalk walk(mode);
        for (;;) {
            for (std::span<const LineInPlace> lines; !(lines = walk.Lines()).empty();)
                for (const LineInPlace& line : lines) met.push_back({line.addr, true});
            const TEntityRec* ent = walk.Entity();
            if (!ent) return met;
            met.push_back({ent->addr, false});
        }
    };
    struct Case {
        const char* end;
        std::function<void()> choose;
        lgl_addr last;
    };
    const Case cases[] = {
        {"at the line cut short", [&] { mode_1lyr(mode, layer); }, lastWhole.addr},
        {"at the end of the layer",
         [&] {
             TLayerRec shortened = GetLayerChecked(CurrentDrawing(), layer);
             shortened.entities.last = texts[3].addr;
             lyr_put(shortened);
             mode_1lyr(mode, layer);
             mode_stp(mode);
         },
         texts[3].addr},
    };
    for (const Case& c : cases) {
        mode = mode_init();
        c.choose();
        std::vector<Met> expected;
        for (const TEntityRec& ent : Entities(mode)) expected.push_back({ent.addr, ent.kind == EntityKind::Line});
        ASSERT_EQ(expected.back().addr, c.last) << c.end;
        EXPECT_EQ(inRuns(), expected) << c.end;
        EXPECT_EQ(inRuns(), expected) << c.end;
    }
}

// Lines added one after another lie one above the other, page after page, and a walk in runs reads such a stack
// without following each link: wherever the stack is broken, it must still meet what a whole walk meets.
TEST_F(SearchTest, AWalkInRunsReadsAStackOfLinesAsAWholeWalkDoes) {
    const auto inRuns = [&] {
        std::vector<lgl_addr> met;
        LineRunWalk walk(mode);
        for (;;) {
            for (const LineInPlace& line : walk.Lines()) {
                met.push_back(line.addr);
                EXPECT_EQ(line.line.from, ent_get(line.addr)->line.from);
            }
            const TEntityRec* ent = walk.Entity();
            if (!ent) return met;
            met.push_back(ent->addr);
        }
    };
    const auto whole = [&] {
        std::vector<lgl_addr> met;
        for (const TEntityRec& ent : Entities(mode)) met.push_back(ent.addr);
        return met;
    };
    constexpr int Stacked = 80;  // lines, over several pages
    struct Case {
        const char* broken;
        std::function<void(lgl_addr, const std::vector<TEntityRec>&)> breakIt;
        std::size_t met;
    };
    const Case cases[] = {
        {"nowhere", [](lgl_addr, const auto&) {}, Stacked},
        {"by the end of the layer",
         [&](lgl_addr layerAddress, const auto& stack) {
             TLayerRec layer = GetLayerChecked(CurrentDrawing(), layerAddress);
             layer.entities.last = stack[40].addr;
             lyr_put(layer);
             mode_stp(mode);
         },
         41},
        {"by a block that lies elsewhere, its old place taken by another",
         [&](lgl_addr, const auto& stack) {
             lgl_addr fourth = stack[30].addr;
             for (int i = 0; i < 3; ++i) fourth = Store().GetBlockPtr(fourth)->next;
             const lgl_addr fifth = Store().GetBlockPtr(fourth)->next;
             const lgl_addr moved = *Store().AllocBlock();
             *Store().GetBlockPtr(moved, ForWriting) = *Store().GetBlockPtr(fifth);
             Store().GetBlockPtr(fourth, ForWriting)->next = moved;
             Store().GetBlockPtr(fifth, ForWriting)->Put(stored::LineEnds.position, LinePart{{-1, -1}, {-2, -2}});
         },
         Stacked},
        {"by a freed block",
         [&](lgl_addr, const auto& stack) { Store().FreeBlock(Store().GetBlockPtr(stack[50].addr)->next); }, 50},
        {"by a link to a line further up",
         [&](lgl_addr, const auto& stack) { stored::Next.Set(Store(), stack[20].addr, stack[23].addr); }, Stacked - 2},
        {"by a link that leaves the layer early",
         [&](lgl_addr, const auto& stack) { stored::Next.Set(Store(), stack[60].addr, {}); }, 61},
    };
    for (const Case& c : cases) {
        const lgl_addr layer = AddLayer();  // a broken stack is left where it is
        std::vector<TEntityRec> stack;
        for (int number = 0; number < Stacked; ++number) stack.push_back(AddLine(number, layer));
        mode = mode_init();
        mode_1lyr(mode, layer);
        c.breakIt(layer, stack);
        const std::vector<lgl_addr> met = inRuns();
        EXPECT_EQ(met, whole()) << c.broken;
        EXPECT_EQ(met.size(), c.met) << c.broken;
    }
}

// A walk after the first reads a stack from the copies kept beside its pages, and where the layer now ends within a
// copy it ends there, whichever line of the copy that is.
TEST_F(SearchTest, AWalkInRunsReadingAStackFromItsCopiesEndsWithTheLayer) {
    const lgl_addr layer = AddLayer();
    std::vector<TEntityRec> stack;
    for (int number = 0; number < 80; ++number) stack.push_back(AddLine(number, layer));
    const auto inRuns = [&] {
        std::vector<lgl_addr> met;
        LineRunWalk walk(mode);
        for (;;) {
            for (const LineInPlace& line : walk.Lines()) met.push_back(line.addr);
            const TEntityRec* ent = walk.Entity();
            if (!ent) return met;
            met.push_back(ent->addr);
        }
    };
    mode = mode_init();
    mode_1lyr(mode, layer);
    ASSERT_EQ(inRuns().size(), stack.size());  // the copies are kept
    for (const int end : {0, 1, 17, 39, 40, 41, 63, 78, 79}) {
        TLayerRec shortened = GetLayerChecked(CurrentDrawing(), layer);
        shortened.entities.last = stack[static_cast<std::size_t>(end)].addr;
        lyr_put(shortened);
        mode = mode_init();
        mode_1lyr(mode, layer);
        mode_stp(mode);
        std::vector<lgl_addr> expected;
        for (const TEntityRec& ent : Entities(mode)) expected.push_back(ent.addr);
        ASSERT_EQ(expected.size(), static_cast<std::size_t>(end) + 1) << end;
        EXPECT_EQ(inRuns(), expected) << end;
        EXPECT_EQ(inRuns(), expected) << end;
    }
}

// A walk that stops after its first run leaves the copy of the page where it stopped open, to be taken on from there. A
// line further up that a walk of that line alone then keeps as a loose one ends what a later read of the stack adds to
// the copy, or the lines above it would be held in its place, and the walks after would read each in the place of the
// one below.
TEST_F(SearchTest, AStackTakenOnInAnOpenCopyEndsItsCopyAtALineTheCopyHoldsLoose) {
    lgl_addr layer;
    std::vector<TEntityRec> stack;
    const auto walkLayer = [&](const TEntityRec& first, const TEntityRec& last) {
        TLayerRec walked = GetLayerChecked(CurrentDrawing(), layer);
        walked.entities.first = first.addr;
        walked.entities.last = last.addr;
        lyr_put(walked);
        mode = mode_init();
        mode_1lyr(mode, layer);
        mode_stp(mode);
    };
    const auto inRuns = [&] {
        std::vector<lgl_addr> met;
        LineRunWalk walk(mode);
        for (;;) {
            for (const LineInPlace& line : walk.Lines()) met.push_back(line.addr);
            const TEntityRec* ent = walk.Entity();
            if (!ent) return met;
            met.push_back(ent->addr);
        }
    };

    // The first run begins some pages up the stack, so that the walks of the whole layer below take the copy on within
    // a run of theirs, and ends a few lines below the top of its last page: a stack laid a line higher each time, until
    // one does.
    const lgl_addr below = AddLayer();
    std::size_t stopped = 0;
    for (int number = 0; stopped == 0; ++number) {
        ASSERT_LT(number, 30);
        AddLine(number, below);
        layer = AddLayer();
        stack.clear();
        for (int line = 0; line < 1000; ++line) stack.push_back(AddLine(line, layer));
        walkLayer(stack[200], stack.back());
        const std::size_t end = 200 + LineRunWalk(mode).Lines().size();
        ASSERT_LT(end + 3, stack.size());
        if (stack[end + 3].addr.page == stack[end].addr.page) stopped = end;
    }
    const TEntityRec& loose = stack[stopped + 3];
    walkLayer(loose, loose);
    ASSERT_THAT(inRuns(), ElementsAre(loose.addr));

    walkLayer(stack.front(), stack.back());
    std::vector<lgl_addr> expected;
    for (const TEntityRec& ent : stack) expected.push_back(ent.addr);
    EXPECT_EQ(inRuns(), expected);  // takes the copy on
    EXPECT_EQ(inRuns(), expected);  // reads from it
}

// What a walk meets: each entity's address, colour and layer, as a walk in runs gives them for its lines and their
// records hold them.
using Met = std::vector<std::tuple<lgl_addr, std::int32_t, lgl_addr>>;

Met MetInRuns(const TModeRec& mode) {
    Met met;
    LineRunWalk walk(mode);
    for (;;) {
        const std::span<const LineInPlace> lines = walk.Lines();
        const std::span<const lgl_addr> onLayers = walk.Layers();
        EXPECT_EQ(onLayers.size(), lines.size());
        for (std::size_t i = 0; i < lines.size() && i < onLayers.size(); ++i) {
            met.emplace_back(lines[i].addr, lines[i].colour, onLayers[i]);
            EXPECT_EQ(lines[i].line.from, ent_get(lines[i].addr)->line.from);
        }
        const TEntityRec* ent = walk.Entity();
        if (!ent) return met;
        met.emplace_back(ent->addr, ent->colour, ent->layer);
    }
}

Met MetWhole(const TModeRec& mode) {
    Met met;
    for (const TEntityRec& ent : EntitiesToLookAt(mode)) met.emplace_back(ent.addr, ent.colour, ent.layer);
    return met;
}

// Lines of layers filled by turns lie apart in their pages, and a walk keeps each beside its page on its own: the walks
// after the first read them from there, and see a change made since.
TEST_F(SearchTest, AWalkInRunsReadsLinesOfLayersFilledByTurnsAsAWholeWalkDoes) {
    const std::array layers{AddLayer(), AddLayer(), AddLayer()};
    std::vector<TEntityRec> added;
    for (int number = 0; number < 120; ++number) added.push_back(AddLine(number, layers[number % layers.size()]));
    mode = mode_init();
    mode_lyr(mode, Scan::AllLayers);
    const auto inRuns = [&] { return MetInRuns(mode); };
    const auto whole = [&] { return MetWhole(mode); };
    EXPECT_EQ(inRuns(), whole());
    EXPECT_EQ(inRuns(), whole());
    TEntityRec changed = *ent_get(added[61].addr);
    changed.colour = 5;
    ASSERT_TRUE(ent_update(changed));
    stored::Next.Set(Store(), added[30].addr, added[36].addr);
    EXPECT_EQ(inRuns(), whole());
    EXPECT_EQ(inRuns(), whole());
}

// The lines of a stack lie on one layer, which a page's copy keeps once for all of them; a line of the chain whose
// record names another layer, as a damaged file may hold, ends what the copy takes, and each walk gives every line the
// layer that its record names.
TEST_F(SearchTest, AWalkInRunsGivesEachLineTheLayerItsRecordNames) {
    const lgl_addr layer = AddLayer(), other = AddLayer();
    std::vector<TEntityRec> stack;
    for (int number = 0; number < 120; ++number) stack.push_back(AddLine(number, layer));
    for (const int odd : {3, 40, 41, 119}) stored::Layer.Set(Store(), stack[static_cast<std::size_t>(odd)].addr, other);
    mode = mode_init();
    mode_1lyr(mode, layer);
    const Met whole = MetWhole(mode);
    ASSERT_EQ(whole.size(), stack.size());
    for (int walk = 0; walk < 3; ++walk) EXPECT_EQ(MetInRuns(mode), whole) << walk;
}

// Each loose line of a copy learns where the walk found the lines after it, to ask for them early the next time. A
// body that changes a page while the walk goes on makes the walk keep a new copy of it in place of the one whose lines
// are still learning; the walk must meet what a whole walk meets, and write into no copy that has gone (which the
// sanitizer sees).
TEST_F(SearchTest, AWalkInRunsThatChangesAPageOnTheWayMeetsWhatAWholeWalkMeets) {
    const std::array layers{AddLayer(), AddLayer(), AddLayer()};
    for (int number = 0; number < 240; ++number) {
        const lgl_addr layer = layers[number % layers.size()];
        AddLine(number, layer);
        // A circle now and then ends a run, so that the body runs while the walk goes on through the layer.
        if (number % 7 != 0) continue;
        TEntityRec circle = InitEntity(EntityKind::Circle);
        circle.arc.radius = 1;
        ASSERT_TRUE(AddEntityToLayer(circle, drawing->Vars().style, layer));
    }
    mode = mode_init();
    mode_lyr(mode, Scan::AllLayers);
    const auto inRuns = [&](std::optional<std::size_t> changeAt) {
        std::vector<lgl_addr> met;
        LineRunWalk walk(mode);
        for (;;) {
            for (const LineInPlace& line : walk.Lines()) {
                if (met.size() == changeAt) stored::Colour.Set(Store(), line.addr, line.colour + 1);
                met.push_back(line.addr);
            }
            const TEntityRec* ent = walk.Entity();
            if (!ent) return met;
            met.push_back(ent->addr);
        }
    };
    std::vector<lgl_addr> whole;
    for (const TEntityRec& ent : Entities(mode)) whole.push_back(ent.addr);
    for (int walk = 0; walk < 3; ++walk) ASSERT_EQ(inRuns(std::nullopt), whole) << walk;
    for (const std::size_t changeAt : {5U, 6U, 50U, 81U, 200U, 230U}) EXPECT_EQ(inRuns(changeAt), whole) << changeAt;
    EXPECT_EQ(inRuns(std::nullopt), whole);

    // The lines before each circle have learned to ask for its blocks early; the circles go, and their blocks are
    // given to lines on another layer.
    for (TEntityRec& ent : Entities(mode)) {
        if (ent.kind != EntityKind::Circle) continue;
        ASSERT_TRUE(ent_del(ent));
    }
    for (int number = 240; number < 280; ++number) AddLine(number, layers[0]);
    whole.clear();
    for (const TEntityRec& ent : Entities(mode)) whole.push_back(ent.addr);
    for (int walk = 0; walk < 2; ++walk) EXPECT_EQ(inRuns(std::nullopt), whole) << walk;
}

// A walk keeps a copy of the lines that it has read beside their pages, and a later walk reads that instead: whatever
// changes a page after the first walk, the next must meet what a whole walk meets and read each line as it now is.
TEST_F(SearchTest, AWalkInRunsSeesEveryChangeSinceTheLastWalk) {
    using Met = std::vector<std::tuple<lgl_addr, Point, std::int32_t, std::uint32_t>>;
    Met seen;  // by the last walk in runs
    const auto inRuns = [&] {
        Met& met = seen = {};
        LineRunWalk walk(mode);
        for (;;) {
            for (const LineInPlace& line : walk.Lines())
                met.emplace_back(line.addr, line.line.to, line.colour, line.selectionBits);
            const TEntityRec* ent = walk.Entity();
            if (!ent) return met;
            met.emplace_back(ent->addr, ent->line.to, ent->colour, ent->selectionBits);
        }
    };
    const auto whole = [&] {
        std::vector<std::tuple<lgl_addr, Point, std::int32_t, std::uint32_t>> met;
        for (const TEntityRec& ent : Entities(mode))
            met.emplace_back(ent.addr, ent.line.to, ent.colour, ent.selectionBits);
        return met;
    };
    const auto moveEnd = [](TEntityRec line) {
        line.line.to = {-5, -5};
        ASSERT_TRUE(ent_update(line));
    };
    TZKUndoBuf& journal = drawing->Journal();
    constexpr int Stacked = 80;  // lines, over several pages
    struct Case {
        const char* change;
        std::function<void(std::vector<TEntityRec>&)> make;
    };
    const Case cases[] = {
        {"a field written in place", [&](auto& stack) { stored::Colour.Set(Store(), stack[30].addr, 9); }},
        {"a mark set", [&](auto& stack) { ssAdd(SelectionSet{2}, stack[12]); }},
        {"a line rewritten", [&](auto& stack) { moveEnd(stack[10]); }},
        {"a line deleted", [&](auto& stack) { ASSERT_TRUE(ent_del(stack[50])); }},
        {"a line added where one was deleted",
         [&](auto& stack) {
             ASSERT_TRUE(ent_del(stack[20]));
             AddLine(99, stack[0].layer);
         }},
        {"a line relinked", [&](auto& stack) { stored::Next.Set(Store(), stack[5].addr, stack[40].addr); }},
        {"a change undone",
         [&](auto& stack) {
             journal.PlaceStopPoint();
             moveEnd(stack[33]);
             journal.PlaceStopPoint();
             inRuns();
             journal.Undo();
         }},
        {"a change redone",
         [&](auto& stack) {
             journal.PlaceStopPoint();
             moveEnd(stack[66]);
             journal.PlaceStopPoint();
             journal.Undo();
             inRuns();
             journal.Redo();
         }},
        {"a block of a line freed", [&](auto& stack) { Store().FreeBlock(Store().GetBlockPtr(stack[70].addr)->next); }},
        {"the ends of a line written in the other page that its blocks reach",
         [&](auto& stack) {
             const auto reachesAnother = [&](const TEntityRec& line) {
                 lgl_addr block = line.addr;
                 for (int i = 0; i < stored::LineEnds.block; ++i) block = Store().GetBlockPtr(block)->next;
                 return block.page != line.addr.page;
             };
             const auto line = std::ranges::find_if(stack, reachesAnother);
             ASSERT_NE(line, stack.end());
             stored::LineEnds.Set(Store(), line->addr, LinePart{{-5, -5}, {-5, -5}});
         }},
    };
    for (const Case& c : cases) {
        const lgl_addr layer = AddLayer();
        std::vector<TEntityRec> stack;
        for (int number = 0; number < Stacked; ++number) stack.push_back(AddLine(number, layer));
        mode = mode_init();
        mode_1lyr(mode, layer);
        const Met first = inRuns();
        ASSERT_EQ(inRuns(), first) << c.change;  // the second read from the copies
        c.make(stack);
        const Met before = seen;
        const Met after = inRuns();
        EXPECT_NE(after, before) << c.change;
        EXPECT_EQ(after, whole()) << c.change;
    }
    EXPECT_GT(Store().CopiedBytes(), 0U);
}

TEST_F(SearchTest, AMaskAppliesEveryTestThatIsOn) {
    TEntityRec text = *ent_get(AddText("Master Bedroom").addr);
    text.colour = 3;
    TEntityRec line = lines[0];
    line.colour = 35;  // whose bit, taken modulo 32, is that of colour 3

    struct Case {
        TEntityFilterRec filter;
        bool textPasses, linePasses;
    };
    const Case cases[] = {
        {{.active = false, .byKind = true}, true, true},
        {{.active = true, .byKind = true, .kinds = {EntityKind::Line}}, false, true},
        {{.active = true, .byColour = true, .colours = 1 << 3}, true, false},
        {{.active = true, .byColour = true, .extraColour = 35}, false, true},
        {{.active = true, .byLineType = true, .lineType = 2}, false, false},
        {{.active = true, .byText = true, .text = "BED"}, true, true},
        {{.active = true, .byText = true, .text = "Bath"}, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EntPassesFilter(text, &c.filter), c.textPasses) << &c - cases;
        EXPECT_EQ(EntPassesFilter(line, &c.filter), c.linePasses) << &c - cases;
    }

    const TEntityFilterRec bed{.active = true, .byText = true, .text = "bed"};
    for (const TextSearchVars& search : {TextSearchVars{.matchCase = true}, TextSearchVars{.bySize = true, .size = 11},
                                         TextSearchVars{.byFont = true, .font = "Gothic"}}) {
        Vars().textSearch = search;
        EXPECT_FALSE(EntPassesFilter(text, &bed));
    }
}

}  // namespace
}  // namespace zk::test
