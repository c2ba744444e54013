#include "display/list/display_list.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "display/list/recorder.h"
#include "kernel/model/views/view.h"

namespace zk {
namespace {

// Lists an entity of one stroke at the address, as drawing it would.
void PutStroke(ZKDispList& list, lgl_addr address, const Stroke& stroke) {
    Recorder recorder;
    TEntityRec ent;
    ent.addr = address;
    recorder.Begin(ent, 1);
    recorder.AddStroke(stroke);
    recorder.End();
    list.Put(recorder.Store());
}

// Every row of one as of the other.
void ExpectSameRows(const ItemStore& inOneStep, const ItemStore& inSteps, const std::string& what) {
    ASSERT_EQ(inOneStep.entities.size(), inSteps.entities.size()) << what;
    for (std::size_t i = 0; i < inSteps.entities.size(); ++i) {
        const DLEntity &a = inOneStep.entities[i], &b = inSteps.entities[i];
        EXPECT_EQ(a.extents.ToBox(), b.extents.ToBox()) << what << ", entity " << i;
        EXPECT_TRUE(a.addr == b.addr && a.kind == b.kind && a.firstItem == b.firstItem && a.itemCount == b.itemCount &&
                    a.pattern == b.pattern)
            << what << ", entity " << i;
    }
    ASSERT_EQ(inOneStep.items.size(), inSteps.items.size()) << what;
    for (std::size_t i = 0; i < inSteps.items.size(); ++i) {
        const DLItem &a = inOneStep.items[i], &b = inSteps.items[i];
        EXPECT_TRUE(a.type == b.type && a.mark == b.mark && a.width == b.width && a.colour == b.colour &&
                    a.first == b.first && a.count == b.count)
            << what << ", item " << i;
    }
    ASSERT_EQ(inOneStep.vertices.Count(), inSteps.vertices.Count()) << what;
    for (std::uint32_t i = 0; i < inSteps.vertices.Count(); ++i)
        EXPECT_EQ(inOneStep.vertices[i], inSteps.vertices[i]) << what << ", vertex " << i;
}

// What the list was given of a symbol: a stroke of its own, a part of a stroke, one of a mark and one opened and
// closed, with `meanwhile` after its first stroke.
void RecordSymbol(
    Recorder& recorder, lgl_addr address, const std::function<void()>& meanwhile = [] {}) {
    TEntityRec ent, part;
    ent.kind = EntityKind::SymbolRef;
    ent.addr = address;
    part.kind = EntityKind::Line;
    part.addr = {.page = 1, .offset = 9 * BlockSize};
    const Stroke stroke{{1, 2}, {3, 4}, DrawMode::Draw, 2, 5};
    const PlacedMark mark{{6, 7}, MarkStyle::Diamond, 3};
    recorder.Begin(ent, 1);
    recorder.AddStroke({{0, 0}, {10, 0}});
    meanwhile();
    recorder.AddPart(part, 1, &stroke);
    recorder.AddMarkPart(part, &mark);
    recorder.Begin(part, 2);
    recorder.AddStroke({{5, 5}, {6, 6}});
    recorder.End();
    recorder.End();
}

// What the list keeps is drawn fine enough for a zoom in up to its reach; beyond that it is drawn anew.
TEST(DisplayList, ServesAViewUntilItIsZoomedInBeyondItsReach) {
    ZKDispList list;
    View view;
    view.pixelSize = 10;
    EXPECT_FALSE(list.IsCompleteFor(view));
    list.MarkComplete(view);

    for (const auto& [pixelSize, served] :
         {std::pair{10.0, true}, {100.0, true}, {10 / DisplayListReach, true}, {9 / DisplayListReach, false}}) {
        view.pixelSize = pixelSize;
        EXPECT_EQ(list.IsCompleteFor(view), served) << pixelSize;
    }
    view.pixelSize = 10;
    view.projection = ProjectionKind::Perspective;
    EXPECT_FALSE(list.IsCompleteFor(view));
}

// Nor a view that shows more than the areas in which it kept its patterns, beyond which they are solid.
TEST(DisplayList, ServesNoViewBeyondWhereItKeptItsPatterns) {
    ZKDispList list;
    View view;
    view.window = {{0, 0, 0}, {100, 100, 0}};
    list.MarkComplete(view);
    list.LimitPatternsTo({{-500, -500, 0}, {600, 600, 0}});
    list.LimitPatternsTo({{-400, -600, 0}, {700, 500, 0}});
    for (const auto& [left, bottom, served] : {std::tuple{0.0, 0.0, true},
                                               {-400.0, -500.0, true},
                                               {400.0, 400.0, true},
                                               {-401.0, 0.0, false},
                                               {0.0, 401.0, false}}) {
        view.window = {{left, bottom, 0}, {left + 100, bottom + 100, 0}};
        EXPECT_EQ(list.IsCompleteFor(view), served) << left << ", " << bottom;
    }
    list.Clear();
    list.MarkComplete(view);
    EXPECT_TRUE(list.IsCompleteFor(view));
}

// A hidden entity comes back only with the key of its hiding, once, and in its own slot; the hidings that no one
// shows again, as when an entity is drawn anew over and over, stay in proportion to the list.
// A stroke goes on with the run before it only from where that run ended, in the same colour and width.
TEST(Recorder, GoesOnWithARunOnlyFromItsEndInItsPen) {
    const Stroke first{{0, 0, 5}, {10, 0, 5}};
    const struct {
        const char* next;
        std::optional<MarkStyle> markBetween;
        Stroke stroke;
        std::size_t runs;
    } cases[] = {
        {"from its end", {}, {{10, 0}, {10, 10}}, 1},
        {"from its end at another height", {}, {{10, 0, -3}, {10, 10}}, 1},
        {"from its start", {}, {{0, 0}, {0, 10}}, 2},
        {"from a hair beyond its end", {}, {{10 + 1e-12, 0}, {10, 10}}, 2},
        {"in another colour", {}, {{10, 0}, {10, 10}, DrawMode::Draw, 1, 2}, 2},
        {"wider", {}, {{10, 0}, {10, 10}, DrawMode::Draw, 3}, 2},
        {"after a mark", MarkStyle::Cross, {{10, 0}, {10, 10}}, 2},
    };
    for (const auto& [next, markBetween, stroke, runs] : cases) {
        Recorder recorder;
        recorder.Begin(TEntityRec{}, 1);
        recorder.AddStroke(first);
        if (markBetween) recorder.AddMark({20, 20}, *markBetween, 1);
        recorder.AddStroke(stroke);
        recorder.End();
        const auto& items = recorder.Store().items;
        EXPECT_EQ(std::ranges::count(items, DLItem::Type::Outline, &DLItem::type), runs) << next;
        EXPECT_EQ(recorder.Store().vertices.Count(), runs == 1 ? 3U : 4U + (markBetween ? 1 : 0)) << next;
    }
}

// A stroke with an end at no finite point is left out, whichever coordinate it is, while the largest and smallest
// numbers are ends like any other.
TEST(Recorder, KeepsAStrokeOnlyWithFiniteEnds) {
    constexpr double Infinite = std::numeric_limits<double>::infinity(),
                     None = std::numeric_limits<double>::quiet_NaN();
    constexpr double Largest = std::numeric_limits<double>::max(), Least = std::numeric_limits<double>::denorm_min();
    for (const double odd : {Infinite, -Infinite, None, Largest, -Largest, Least}) {
        const bool finite = std::isfinite(odd);
        for (int coordinate = 0; coordinate < 4; ++coordinate) {
            double ends[4] = {1, 2, 3, 4};
            ends[coordinate] = odd;
            Recorder recorder;
            recorder.Begin(TEntityRec{}, 1);
            recorder.AddStroke({{10, 10}, {20, 20}});
            recorder.AddStroke({{ends[0], ends[1]}, {ends[2], ends[3]}});
            recorder.End();
            const ItemStore& store = recorder.Store();
            EXPECT_EQ(store.items.size(), finite ? 2U : 1U) << odd << " " << coordinate;
            EXPECT_EQ(store.vertices.Count(), finite ? 4U : 2U) << odd << " " << coordinate;
        }
    }
}

// A part that is listed in one step is recorded as its Begin, its one stroke or mark and its End would record it: its
// extents, its address as its outermost entity keeps those of its parts, and a run of the outermost entity that it
// breaks, even where its stroke ends in the outermost's pen just where the next stroke of the outermost begins.
TEST(Recorder, ListsAPartInOneStepAsItsBeginItsStrokeOrMarkAndItsEnd) {
    const Stroke stroke{{1, 2}, {3, 4}, DrawMode::Draw, 2, 5};
    const Stroke meeting{{1, 2}, {10, 0}};
    const Stroke lostStroke{{1, 2}, {std::numeric_limits<double>::infinity(), 4}};
    const PlacedMark mark{{6, 7}, MarkStyle::Diamond, 3};
    const PlacedMark lost{{std::numeric_limits<double>::quiet_NaN(), 7}, MarkStyle::Cross, 3};
    const struct {
        const char* part;
        const Stroke* stroke;
        const PlacedMark* mark;
        int width = 3;  // the least of the part's strokes
    } cases[] = {{"a stroke", &stroke, nullptr},
                 {"a stroke that meets the next", &meeting, nullptr, 1},
                 {"a stroke to no point", &lostStroke, nullptr},
                 {"no stroke", nullptr, nullptr},
                 {"a mark", nullptr, &mark},
                 {"a mark at no point", nullptr, &lost}};
    const auto record = [](EntityKind outer, const auto& listPart) {
        Recorder recorder;
        TEntityRec ent, part;
        ent.kind = outer;
        ent.addr = {.page = 1, .offset = BlockSize};
        part.kind = EntityKind::Line;
        part.addr = {.page = 1, .offset = 2 * BlockSize};
        recorder.Begin(ent, 1);
        recorder.AddStroke({{0, 0}, {10, 0}});
        listPart(recorder, part);
        recorder.AddStroke({{10, 0}, {10, 10}});
        recorder.End();
        return recorder;
    };
    for (const EntityKind outer : {EntityKind::SymbolRef, EntityKind::Dimension}) {
        for (const auto& [what, partStroke, partMark, width] : cases) {
            Recorder inOneStep = record(outer, [&](Recorder& recorder, const TEntityRec& part) {
                partMark ? recorder.AddMarkPart(part, partMark) : recorder.AddPart(part, width, partStroke);
            });
            Recorder inSteps = record(outer, [&](Recorder& recorder, const TEntityRec& part) {
                recorder.Begin(part, width);
                if (partStroke) recorder.AddStroke(*partStroke);
                if (partMark) recorder.AddMark(partMark->at, partMark->style, partMark->colour);
                recorder.End();
            });
            ExpectSameRows(inOneStep.Store(), inSteps.Store(),
                           std::string(what) + (outer == EntityKind::Dimension ? " within a dimension" : ""));
        }
    }
}

// A recording made in the list's own rows is listed as the same one made apart and put. One that is dropped leaves
// the rows as they were, and one that a change of the list moves out of them while it is made is put as one made
// apart after that change.
TEST(DisplayList, ListsARecordingMadeInItsRowsAsOneMadeApart) {
    const lgl_addr before{.page = 1, .offset = BlockSize}, address{.page = 1, .offset = 2 * BlockSize},
        meanwhile{.page = 1, .offset = 3 * BlockSize};
    const auto listWith = [&](std::initializer_list<lgl_addr> lines, bool symbol) {
        auto list = std::make_unique<ZKDispList>();
        for (const lgl_addr line : lines) PutStroke(*list, line, {{0, 0}, {1, 1}});
        Recorder apart;
        if (symbol) RecordSymbol(apart, address);
        if (symbol) list->Put(apart.Store());
        return list;
    };

    ZKDispList made;
    PutStroke(made, before, {{0, 0}, {1, 1}});
    ASSERT_TRUE(made.TakesRecordInPlace(address));
    Recorder recorder;
    recorder.RecordInto(&made);
    RecordSymbol(recorder, address);
    const DLEntity* listed = made.PutRecord(recorder);
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed, made.Find(address)->record);
    ExpectSameRows(made.Store(), listWith({before}, true)->Store(), "made in place");
    EXPECT_FALSE(made.TakesRecordInPlace(address)) << "listed already";

    ZKDispList dropped;
    PutStroke(dropped, before, {{0, 0}, {1, 1}});
    recorder.RecordInto(&dropped);
    TEntityRec ent;
    ent.addr = address;
    recorder.Begin(ent, 1);
    recorder.AddStroke({{0, 0}, {10, 0}});
    recorder.Begin(ent, 1);
    recorder.Drop();
    recorder.Drop();
    ExpectSameRows(dropped.Store(), listWith({before}, false)->Store(), "dropped");
    EXPECT_TRUE(dropped.TakesRecordInPlace(address)) << "dropped";

    ZKDispList changed;
    PutStroke(changed, before, {{0, 0}, {1, 1}});
    recorder.RecordInto(&changed);
    RecordSymbol(recorder, address, [&] { PutStroke(changed, meanwhile, {{0, 0}, {1, 1}}); });
    EXPECT_EQ(changed.PutRecord(recorder), nullptr);
    changed.Put(recorder.Store());
    ExpectSameRows(changed.Store(), listWith({before, meanwhile}, true)->Store(), "moved out");
}

TEST(DisplayList, ShowsAHiddenEntityOnlyForItsKeyAndKeepsFewHidings) {
    ZKDispList list;
    const auto at = [](int block) { return lgl_addr{.page = 1, .offset = (1 + block) * BlockSize}; };
    const auto draw = [&](int block, double x) { PutStroke(list, at(block), {{x, 0}, {x, 10}}); };
    for (int i = 0; i < 10; ++i) draw(i, i);
    const std::optional<std::uint64_t> key = list.Hide(at(3));
    ASSERT_TRUE(key);
    EXPECT_EQ(list.LastHidden(at(3)), key);
    EXPECT_FALSE(list.LastHidden(at(4)));
    EXPECT_FALSE(list.Find(at(3)));
    EXPECT_FALSE(list.Hide(at(3))) << "not listed";
    EXPECT_FALSE(list.Show(at(3), *key + 1));
    EXPECT_FALSE(list.Show(at(4), *key)) << "another slot";
    const std::optional<ListedEntity> shown = list.Show(at(3), *key);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->extents.left, 3);
    EXPECT_EQ(shown->extents.top, 10);
    EXPECT_TRUE(list.Find(at(3)));
    EXPECT_FALSE(list.Show(at(3), *key)) << "once";

    const std::uint64_t old = list.Hide(at(5)).value();
    draw(5, 50);
    for (int round = 0; round < 5000; ++round) {
        std::ignore = list.Hide(at(round % 10));
        draw(round % 10, round);
        ASSERT_LE(list.HiddenCount(), 2 * list.SlotCount() + 1025);
    }
    const std::uint64_t recent = list.Hide(at(7)).value();
    EXPECT_TRUE(list.Show(at(7), recent));
    EXPECT_FALSE(list.Show(at(5), old)) << "let go";

    // An erase and its undo, again and again, in either order of showing: what was shown again is let go in time.
    const std::size_t bytes = list.MemSize(), hidings = list.HiddenCount();
    for (int round = 0; round < 2000; ++round) {
        std::vector<std::uint64_t> keys;
        for (int i = 0; i < 10; ++i) keys.push_back(list.Hide(at(i)).value());
        for (int i = 0; i < 10; ++i) {
            const int shown = round % 2 ? i : 9 - i;
            ASSERT_TRUE(list.Show(at(shown), keys[shown])) << round << ", " << shown;
        }
        ASSERT_EQ(list.HiddenCount(), hidings);
    }
    // Beyond those still hidden, the row holds at most as many again and a thousand, of two words each.
    EXPECT_LE(list.MemSize(), bytes + (hidings + 1025) * 2 * sizeof(std::uint64_t));
    EXPECT_TRUE(list.Find(at(9)));
}

// Lists a dimension at the address: a stroke of its own, a line within it, a mark and a filled triangle, all from x on.
void PutDimension(ZKDispList& list, lgl_addr address, double x) {
    Recorder recorder;
    TEntityRec ent, part;
    ent.kind = EntityKind::Dimension;
    ent.addr = address;
    part.kind = EntityKind::Line;
    recorder.Begin(ent, 1);
    recorder.AddStroke({{x, 0}, {x + 10, 0}});
    const Stroke inner{{x, 5}, {x + 10, 5}};
    recorder.AddPart(part, 1, &inner);
    recorder.AddMark({x + 5, 10}, MarkStyle::Diamond, 3);
    FilledArea area;
    area.region.AddContour(std::vector<Point>{{x, 20}, {x + 10, 20}, {x, 30}});
    recorder.AddArea(std::move(area));
    recorder.End();
    list.Put(recorder.Store());
}

// What the list shows of an address, segment by segment, with whether a point within its triangle is filled.
std::string PictureOf(const ZKDispList& list, lgl_addr address) {
    const std::optional<ListedEntity> listed = list.Find(address);
    if (!listed) return "none";
    std::string picture;
    list.ForEachSegment(*listed, &listed->extents, [&](DLItem::Type type, Segment s) {
        picture += fmt::format("{}:{},{}-{},{} ", static_cast<int>(type), s.from.x, s.from.y, s.to.x, s.to.y);
    });
    const Point inTriangle{listed->extents.left + 2, 22};
    return picture + (list.FillContains(*listed, listed->extents, inTriangle) ? "filled" : "");
}

// A move hides what it moves and lists it afresh; its undo hides that for a redo and shows the first again, and the
// next move drops the redo, as the journal does; a move that stays loses its undo once the journal lets the step go.
// Each follows a search, as a selection makes. The list lets go of what nothing can show again once that outweighs the
// rest, and what it keeps, listed before or after what it let go of, shows as it was listed: plain lines, and records
// with records within them.
TEST(DisplayList, LetsGoOfWhatNoUndoCanShowAgainAndKeepsWhatOneCan) {
    ZKDispList list;
    const auto at = [](int block) {
        return lgl_addr{.page = 1 + block / 100, .offset = (1 + block % 100) * BlockSize};
    };
    constexpr int Records = 1000, Lines = 1000, Rounds = 61;
    const auto isLine = [](int i) { return i >= Records; };
    const auto isMoved = [](int i) { return i % 2 == 0; };
    const auto drawAt = [&](ZKDispList& into, int i, double shift) {
        if (!isLine(i) || shift > 0) return PutDimension(into, at(i), i * 100 + shift);
        ASSERT_TRUE(into.PutThinLine(at(i), {i * 100.0, 0}, {i * 100.0 + 5, 5}, 1));
    };
    for (int i = 0; i < Records + Lines; ++i) drawAt(list, i, 0);
    std::vector<std::uint64_t> redos(Records + Lines);
    std::vector<double> shown(Records + Lines);
    std::size_t afterOne = 0;
    for (int round = 0; round < Rounds; ++round) {
        const bool undone = round % 2 == 0;
        const double shift = round + 1;
        ASSERT_EQ(list.Near({-1, -1, (Records + Lines + 1) * 100.0, 31}).size(), std::size_t{Records + Lines}) << round;
        for (int i = 0; i < Records + Lines; ++i) {
            if (!isMoved(i)) continue;
            if (redos[i]) list.ForgetHiding(std::exchange(redos[i], 0));
            const std::uint64_t before = list.Hide(at(i)).value();
            drawAt(list, i, shift);
            if (undone) {
                redos[i] = list.Hide(at(i)).value();
                ASSERT_TRUE(list.Show(at(i), before)) << round << ", " << i;
            } else {
                list.ForgetHiding(before);
                shown[i] = shift;
            }
        }
        if (round == 0) afterOne = list.MemSize();
        ASSERT_LT(list.MemSize(), afterOne * 3) << round;
    }
    ZKDispList fresh;
    for (int i = 0; i < Records + Lines; ++i) drawAt(fresh, i, shown[i]);
    for (int i = 0; i < Records + Lines; ++i) EXPECT_EQ(PictureOf(list, at(i)), PictureOf(fresh, at(i))) << i;

    // The last round's redo shows what its move listed.
    ZKDispList redone;
    for (int i = 0; i < Records + Lines; ++i) {
        if (!isMoved(i)) continue;
        ASSERT_TRUE(list.Hide(at(i)));
        ASSERT_TRUE(list.Show(at(i), redos[i])) << i;
        drawAt(redone, i, Rounds);
        EXPECT_EQ(PictureOf(list, at(i)), PictureOf(redone, at(i))) << i;
    }
}

// Plain lines come into the index only when it is searched; what is found then must be what is there.
TEST(DisplayList, FindsPlainLinesNearAPlaceAndListsEachAddressOnce) {
    ZKDispList list;
    const auto at = [](int block) {
        return lgl_addr{.page = 1 + block / 100, .offset = (1 + block % 100) * BlockSize};
    };
    for (int i = 0; i < 300; ++i) ASSERT_TRUE(list.PutThinLine(at(i), {i * 10.0, 0}, {i * 10.0 + 5, 5}, 1));
    EXPECT_FALSE(list.PutThinLine(at(7), {0, 0}, {1, 1}, 1));
    list.Remove(at(21));

    const auto addressesNear = [&](PlanBox area) {
        std::vector<lgl_addr> found;
        for (const ListedEntity& entity : list.Near(area)) found.push_back(entity.addr);
        return found;
    };
    EXPECT_THAT(addressesNear({199, -1, 231, 1}), testing::ElementsAre(at(20), at(22), at(23)));
    ASSERT_TRUE(list.PutThinLine(at(400), {201, 0}, {202, 1}, 1));
    EXPECT_THAT(addressesNear({199, -1, 231, 1}), testing::ElementsAre(at(20), at(22), at(23), at(400)));
}

// An erase hides what it takes and its undo shows it again, with searches between: what is shown must be found at its
// place, however often the entities were moved, and the index must not keep every place that they have left.
TEST(DisplayList, FindsWhatIsShownAgainAndKeepsOnlyTheLastPlacesOfThoseMoved) {
    ZKDispList list;
    const auto at = [](int block) {
        return lgl_addr{.page = 1 + block / 100, .offset = (1 + block % 100) * BlockSize};
    };
    const auto addressesNear = [&](PlanBox area) {
        std::vector<lgl_addr> found;
        for (const ListedEntity& entity : list.Near(area)) found.push_back(entity.addr);
        return found;
    };
    for (int i = 0; i < 300; ++i) ASSERT_TRUE(list.PutThinLine(at(i), {i * 10.0, 0}, {i * 10.0 + 5, 5}, 1));
    const std::uint64_t erased = list.Hide(at(20)).value();
    EXPECT_THAT(addressesNear({199, -1, 231, 1}), testing::ElementsAre(at(21), at(22), at(23)));
    ASSERT_TRUE(list.Show(at(20), erased));
    EXPECT_THAT(addressesNear({199, -1, 231, 1}), testing::ElementsAre(at(20), at(21), at(22), at(23)));

    const auto draw = [&](int block, double x) { PutStroke(list, at(block), {{x, 100}, {x + 5, 105}}); };
    for (int i = 300; i < 400; ++i) draw(i, i * 10.0);
    const std::uint64_t hidden = list.Hide(at(350)).value();
    // Each wall of a hundred moved away and back a thousand times, as a move and its undo do, with a search after each.
    for (int round = 0; round < 1000; ++round) {
        for (int i = 300; i < 400; ++i) {
            if (i != 350) draw(i, i * 10.0 + (round % 2 ? 0 : 5000));
        }
        ASSERT_EQ(addressesNear({3196, 99, 3211, 101}).size(), round % 2 ? 2U : 0U) << round;
    }
    EXPECT_THAT(addressesNear({3196, 99, 3211, 101}), testing::ElementsAre(at(320), at(321)));
    ASSERT_TRUE(list.Show(at(350), hidden));
    EXPECT_THAT(addressesNear({3496, 99, 3511, 101}), testing::ElementsAre(at(350), at(351)));
    EXPECT_THAT(addressesNear({199, -1, 231, 1}), testing::ElementsAre(at(20), at(21), at(22), at(23)));
    // The records of the moves are the list's to let go of when it is drawn anew; the index keeps at most a few places
    // for each entity that it has, whatever the moves.
    EXPECT_LE(list.IndexedPlaces(), 3 * 400 + 1024U);
}

// A wide area holds more entities than are read at once: every one must come, plain lines and records alike, in the
// order of their slots, without those taken away or moved out of it.
TEST(DisplayList, FindsEveryEntityOfAWideAreaInTheOrderOfItsSlots) {
    ZKDispList list;
    const auto at = [](int block) {
        return lgl_addr{.page = 1 + block / 100, .offset = (1 + block % 100) * BlockSize};
    };
    const auto draw = [&](int block, double x) { PutStroke(list, at(block), {{x, 0}, {x + 5, 5}}); };
    constexpr int Count = 101;
    const auto isRecord = [](int i) { return i % 3 == 0; };
    const auto isRemoved = [](int i) { return i % 7 == 3; };
    const auto isMoved = [](int i) { return i % 9 == 0; };
    for (int i = 0; i < Count; ++i) {
        if (isRecord(i)) {
            draw(i, i * 10.0);
        } else {
            ASSERT_TRUE(list.PutThinLine(at(i), {i * 10.0, 0}, {i * 10.0 + 5, 5}, 1));
        }
    }
    for (int i = 0; i < Count; ++i) {
        if (isRemoved(i)) list.Remove(at(i));
        if (isMoved(i) && isRecord(i) && !isRemoved(i)) draw(i, i * 10.0 + 5000);
    }

    std::vector<lgl_addr> expected;
    for (int i = 0; i < Count; ++i) {
        if (!isRemoved(i) && !(isMoved(i) && isRecord(i))) expected.push_back(at(i));
    }
    std::vector<lgl_addr> found;
    for (const ListedEntity& entity : list.Near({-1, -1, Count * 10.0, 6})) found.push_back(entity.addr);
    EXPECT_EQ(found, expected);
}

// A clear leaves the entries of the blocks behind, which must then name no slot, whatever slots come after it.
TEST(DisplayList, KnowsNoAddressOfBeforeAClear) {
    ZKDispList list;
    const auto at = [](int block) { return lgl_addr{.page = 1, .offset = (1 + block) * BlockSize}; };
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(list.PutThinLine(at(i), {i * 10.0, 0}, {i * 10.0 + 5, 5}, 1));
    list.Clear();
    EXPECT_FALSE(list.HasSlot(at(0)));

    // In the other order, each stale entry names a slot that another address now owns, or none yet.
    for (int i = 9; i >= 0; --i) {
        EXPECT_FALSE(list.HasSlot(at(i))) << i;
        ASSERT_TRUE(list.PutThinLine(at(i), {i * 10.0, 0}, {i * 10.0 + 5, 5}, 2)) << i;
    }
    for (int i = 0; i < 10; ++i) {
        const std::optional<ListedEntity> found = list.Find(at(i));
        ASSERT_TRUE(found) << i;
        EXPECT_EQ(found->addr, at(i));
        EXPECT_EQ(found->line->from.x, i * 10.0);
    }
    EXPECT_FALSE(list.PutThinLine(at(3), {0, 0}, {1, 1}, 1));
}

// Every slot of a list as its readers see it, to the bit, whether its address finds it, and what it holds.
std::vector<std::string> Dump(const ZKDispList& list) {
    const auto bits = [](double value) { return std::to_string(std::bit_cast<std::uint64_t>(value)); };
    std::vector<std::string> dump{"bytes " + std::to_string(list.MemSize())};
    for (std::uint32_t slot = 0; slot < list.SlotCount(); ++slot) {
        const std::optional<ListedEntity> entity = list.InSlot(slot);
        std::string text = std::to_string(slot) + ":";
        if (entity) {
            text += " " + std::to_string(entity->addr.page) + "/" + std::to_string(entity->addr.offset) +
                    (entity->line ? " line " + std::to_string(entity->line->colour) : " record") +
                    (list.HasSlot(entity->addr) ? "" : " not found by its address");
            list.ForEachSegment(*entity, nullptr, [&](DLItem::Type type, Segment s) {
                text += " " + std::to_string(static_cast<int>(type));
                for (const double value : {s.from.x, s.from.y, s.to.x, s.to.y}) text += " " + bits(value);
            });
        }
        dump.push_back(text);
    }
    return dump;
}

// A run of plain lines, by block and first x, or a record where the colour is 0.
struct Listed {
    int block;
    double x;
    int colour = 1;
};

void Fill(ZKDispList& list, std::span<const std::vector<Listed>> steps) {
    const auto at = [](int block) {
        return lgl_addr{.page = 1 + block / 100, .offset = (1 + block % 100) * BlockSize};
    };
    for (const std::vector<Listed>& step : steps) {
        if (step.size() == 1 && step[0].colour == 0) {
            Recorder recorder;
            TEntityRec ent;
            ent.addr = at(step[0].block);
            recorder.Begin(ent, 1);
            recorder.AddStroke({{step[0].x, 1}, {2, 3}});
            recorder.End();
            list.Put(recorder.Store());
            continue;
        }
        std::vector<LineInPlace> run;
        for (const Listed& line : step) {
            run.push_back({.addr = at(line.block), .line = {{line.x, 0}, {line.x, 5}}, .colour = line.colour});
            Summarize(run.back());
        }
        ASSERT_EQ(list.PutThinLines(run), run.size());
    }
}

// A regenerate fills the list again after a clear, and finds most of what it puts there already: whatever it puts,
// the list must read as one filled afresh.
TEST(DisplayList, ReadsAfterAClearAsIfFilledAfresh) {
    using Steps = std::vector<std::vector<Listed>>;
    const Steps first = {{{0, 0}, {1, 10}, {2, 20}}, {{3, 30, 0}}, {{4, 40}, {5, 50}, {6, 60}, {7, 70}}};
    const struct {
        const char* name;
        Steps again;
    } cases[] = {
        {"the same", first},
        {"fewer", {{{0, 0}, {1, 10}}}},
        {"more", {{{0, 0}, {1, 10}, {2, 20}}, {{3, 30, 0}}, {{4, 40}, {5, 50}, {6, 60}, {7, 70}}, {{150, 1}, {8, 2}}}},
        {"other ends and colours",
         {{{0, -0.0}, {1, 10, 2}, {2, 21}}, {{3, 30, 0}}, {{4, 40}, {5, 50}, {6, 60}, {7, 7}}}},
        {"another order", {{{7, 70}, {6, 60}, {5, 50}}, {{4, 40}, {3, 30}, {2, 20}, {1, 10}, {0, 0}}}},
        {"a record for a line", {{{0, 0}, {1, 10}}, {{2, 20, 0}}, {{3, 30}, {4, 40}, {5, 50}, {6, 60}, {7, 70}}}},
        {"a record between the runs", {{{0, 0}}, {{9, 5, 0}}, {{1, 10}, {2, 20}}, {{3, 30, 0}}, {{4, 40}}}},
    };
    for (const auto& [name, again] : cases) {
        ZKDispList fresh;
        Fill(fresh, again);
        for (const bool forRedraw : {false, true}) {
            ZKDispList list;
            Fill(list, first);
            forRedraw ? list.ClearForRedraw() : list.Clear();
            Fill(list, again);
            EXPECT_EQ(Dump(list), Dump(fresh)) << name;
            EXPECT_GE(list.HeldBytes(), fresh.HeldBytes()) << name << ": the rows keep their room";
            // A second clear and fill, and the same once more, still reads as the fresh one.
            list.Clear();
            Fill(list, again);
            EXPECT_EQ(Dump(list), Dump(fresh)) << name << ", twice";
        }
    }
}

// A line with an end that is infinite or not a number goes the general way, which clips it; the largest and the
// smallest numbers are ends like any other.
TEST(DisplayList, TakesAPlainLineOnlyWithFiniteEnds) {
    constexpr double Infinite = std::numeric_limits<double>::infinity(),
                     None = std::numeric_limits<double>::quiet_NaN();
    constexpr double Largest = std::numeric_limits<double>::max(), Least = std::numeric_limits<double>::denorm_min();
    ZKDispList list;
    int block = 0;
    for (const double odd : {Infinite, -Infinite, None, Largest, -Largest, Least}) {
        const bool finite = std::isfinite(odd);
        for (int coordinate = 0; coordinate < 4; ++coordinate) {
            double ends[4] = {1, 2, 3, 4};
            ends[coordinate] = odd;
            const lgl_addr at{.page = 1, .offset = ++block * BlockSize};
            EXPECT_EQ(list.PutThinLine(at, {ends[0], ends[1]}, {ends[2], ends[3]}, 1), finite)
                << odd << " " << coordinate;
            EXPECT_EQ(list.HasSlot(at), finite);
        }
    }
}

// Each step's kind: a run, a line listed the general way, a hiding.
constexpr std::string_view Turns = "rrgrhgrh";
constexpr bool IsRun(std::size_t step) { return Turns[step % Turns.size()] == 'r'; }

// The steps of a regenerate and of an erase by turns: runs of plain lines of many lengths, lines listed the general way
// as the screen lists them, and hidings, so that the rows grow at different steps. What each step took.
std::vector<std::size_t> ListByTurns(ZKDispList& list, std::size_t steps, std::vector<std::size_t>* held = nullptr) {
    const auto at = [](int n) { return lgl_addr{.page = 1 + n / 120, .offset = (1 + n % 120) * BlockSize}; };
    int added = 0;
    std::vector<std::size_t> taken;
    for (std::size_t step = 0; step < steps; ++step) {
        if (IsRun(step)) {
            std::vector<LineInPlace> run;
            for (std::size_t i = 0, length = 1 + step * 7 % 9; i < length; ++i) {
                const double x = added;
                run.push_back({.addr = at(added++), .line = {{x, 0}, {x, 5}}, .colour = 1});
                Summarize(run.back());
            }
            taken.push_back(list.PutThinLines(run));
        } else if (Turns[step % Turns.size()] == 'g') {
            Recorder recorder;
            TEntityRec ent;
            ent.addr = at(added++);
            recorder.Begin(ent, 1);
            recorder.AddStroke({{0, 1}, {2, 3}});
            recorder.AddStroke({{2, 3}, {4.0 + added, 1}});
            recorder.End();
            const bool room = list.HasRoomFor(recorder.Store());
            if (room) list.Put(recorder.Store());
            taken.push_back(room);
        } else {
            taken.push_back(list.Hide(at(static_cast<int>(step))).has_value());
        }
        if (held) held->push_back(list.HeldBytes());
    }
    return taken;
}

// The list weighs its budget against what its rows hold, spare room included: a run that takes it to the budget is
// listed, and one that would take it a byte beyond is refused, whatever came before it.
TEST(DisplayList, RefusesARunThatWouldTakeItJustBeyondItsBudget) {
    constexpr std::size_t Steps = 80;
    ZKDispList unbounded;
    // A line in the last page first, so that the map of the blocks has every page before the runs come.
    ASSERT_TRUE(unbounded.PutThinLine({.page = 2, .offset = 127 * BlockSize}, {0, 0}, {1, 1}, 1));
    std::vector<std::size_t> held;
    const std::vector<std::size_t> taken = ListByTurns(unbounded, Steps, &held);
    int edges = 0;
    for (std::size_t step = 1; step < Steps; ++step) {
        if (!IsRun(step) || held[step] == held[step - 1]) continue;
        ++edges;
        for (const std::size_t shortBy : {0, 1}) {
            ZKDispList list;
            list.SetBudget(held[step] - shortBy);
            ASSERT_TRUE(list.PutThinLine({.page = 2, .offset = 127 * BlockSize}, {0, 0}, {1, 1}, 1));
            std::vector<std::size_t> expected(taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(step) + 1);
            if (shortBy) expected.back() = 0;
            EXPECT_EQ(ListByTurns(list, step + 1), expected) << step << (shortBy ? ", a byte short" : "");
        }
    }
    EXPECT_GE(edges, 6) << "the rows grow at several runs";
}

}  // namespace
}  // namespace zk
