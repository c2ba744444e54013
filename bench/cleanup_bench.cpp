// What the clean-up tools cost: a T, L or X join by its small fence, and a change of the properties of each entity
// of a selection, whatever the size of the drawing.
#include <ranges>

#include "display/draw_entity.h"
#include "display/regenerate.h"
#include "display/register.h"
#include "edit2d/change/change_values.h"
#include "edit2d/cleanup/free_trim.h"
#include "edit2d/cleanup/joins.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/vars/drawing_vars.h"
#include "ratios.h"
#include "short_lines.h"

namespace zk::bench {
namespace {

// How many of each join a batch makes, one below the other. One join alone takes a fraction of a millisecond, less than
// the processor clock can tell apart from a busy moment.
constexpr int JoinsInABatch = 25;
// How many batches a round times, each from memory. A batch of T joins runs as many instructions at either size (2.49
// and 2.47 million, by callgrind, over the rounds), and misses a cache of 32 MB no more often at the larger (5,500
// lines and 4,300: the smaller sorts its spatial index again in each round, the larger only later); L joins likewise
// (2.11 and 2.09 million, 5,100 and 3,900 lines). What is left between the sizes is where those lines lie in memory.
// One batch takes under half a millisecond, which a busy moment of another program moves by a tenth or more, in one
// pair of nine often enough to move their median; eight batches a round share such a moment among them.
constexpr int Batches = 8;
constexpr double JoinPitch = 1000;  // between the rows of walls

Point Down(Point p, int row) { return {p.x, p.y - JoinPitch * row, p.z}; }

// Below the rows of short lines, row after row: a wall of two lines ending against another, two meeting at a corner,
// two crossing.
void AddWallLines() {
    const Segment lines[] = {
        {{-1000, -500}, {-200, -500}},  {{-1000, -520}, {-200, -520}},  {{-610, -450}, {-610, -300}},
        {{-590, -450}, {-590, -300}},   {{-1960, -500}, {-1600, -500}}, {{-1960, -520}, {-1600, -520}},
        {{-2000, -460}, {-2000, -200}}, {{-1980, -460}, {-1980, -200}}, {{-3000, -500}, {-2400, -500}},
        {{-3000, -520}, {-2400, -520}}, {{-2710, -800}, {-2710, -200}}, {{-2690, -800}, {-2690, -200}},
    };
    for (int row = 0; row < JoinsInABatch * Batches; ++row) {
        for (const Segment& at : lines) {
            TEntityRec line = InitEntity(EntityKind::Line);
            line.line = {Down(at.from, row), Down(at.to, row)};
            ent_add(line);
            ent_draw_dl(line, DrawMode::Draw);
        }
    }
}

// The rows of a batch.
auto RowsOf(int batch) { return std::views::iota(batch * JoinsInABatch, (batch + 1) * JoinsInABatch); }

void TJoin(int batch) {
    for (const int row : RowsOf(batch))
        TIntersection(Down({-630, -470}, row), Down({-570, -430}, row), Down({-600, -499}, row));
}

void LJoin(int batch) {
    for (const int row : RowsOf(batch)) LIntersection(Down({-2020, -540}, row), Down({-1940, -440}, row));
}

void XJoin(int batch) {
    for (const int row : RowsOf(batch)) XIntersection(Down({-2740, -560}, row), Down({-2660, -460}, row));
}

void ChangeAll(int) {
    ChangeValues values = EntryChangeValues(CurrentDrawing().Vars());
    values.On(Property::Colour) = true;
    values.colour = 3;
    for (TEntityRec& ent : Entities(mode_init())) ApplyEntityChanges(ent, values);
}

// The first search of the display list sorts it, as the first click in a drawing would.
void JoinNothing() { XIntersection({-300, -300}, {-290, -290}); }
void Nothing() {}

struct Job {
    bool perEntity;    // or for the whole action
    void (*before)();  // not timed
    void (*timed)(int batch);
    int batches = 1;
};

void Cleanup(benchmark::State& state, Job job) {
    RegisterDisplay();
    std::unique_ptr<Drawing> drawing;
    TimeInPairs(state, 1.5, [&](int count) {
        drawing = std::move(*NewDrawing());
        const ScopedDrawing current(*drawing);
        FillWithShortLines(*drawing, count, 48);
        AddWallLines();
        job.before();
        GetUndoBuf().PlaceStopPoint();
        RepairPicture(*drawing);
        int batch = 0;
        const double ms = ColdCpuMillisecondsEach(job.batches, [&] {
            job.timed(batch++);
            GetUndoBuf().PlaceStopPoint();
            RepairPicture(*drawing);
        });
        return ms / (job.perEntity ? count : 1);
    });
}

// A trim set of a long line crossed by as many short ones, among the rows of short lines; each pick takes a piece out
// of the long line between two that cross it.
constexpr double Spacing = 20;
constexpr int FreeTrimPicks = 20;

void FreeTrimPerMember(benchmark::State& state) {
    RegisterDisplay();
    std::unique_ptr<Drawing> drawing;
    TimeInPairs(
        state, 1.5,
        [&](int members) {
            drawing = std::move(*NewDrawing());
            const ScopedDrawing current(*drawing);
            FillWithShortLines(*drawing, LargeDrawing, 48);
            const auto add = [](Point from, Point to) {
                TEntityRec line = InitEntity(EntityKind::Line);
                line.line = {from, to};
                ent_add(line);
                ent_draw_dl(line, DrawMode::Draw);
                ssAdd(FreeTrimSet, line);
            };
            const double y = -5000;
            add({0, y}, {Spacing * members, y});
            for (int i = 1; i < members; ++i) add({Spacing * i, y - 10}, {Spacing * i, y + 10});
            GetUndoBuf().PlaceStopPoint();
            RepairPicture(*drawing);
            const double ms = ColdCpuMilliseconds([&] {
                for (int pick = 0; pick < FreeTrimPicks; ++pick) {
                    FreeTrimAt({Spacing * (members * (pick + 1) / (FreeTrimPicks + 1)) + Spacing / 2, y});
                    GetUndoBuf().PlaceStopPoint();
                }
                RepairPicture(*drawing);
            });
            ssClear(FreeTrimSet);
            return ms / (FreeTrimPicks * members);
        },
        200, 2'000);
}

BENCHMARK(FreeTrimPerMember)->Apply(WholeDrawings);

BENCHMARK_CAPTURE(Cleanup, TJoin, Job{false, JoinNothing, TJoin, Batches})->Apply(ManyPairsOfDrawings);
BENCHMARK_CAPTURE(Cleanup, LJoin, Job{false, JoinNothing, LJoin, Batches})->Apply(ManyPairsOfDrawings);
BENCHMARK_CAPTURE(Cleanup, XJoin, Job{false, JoinNothing, XJoin, Batches})->Apply(ManyPairsOfDrawings);
// A change of every entity on a busy machine moved by a tenth from one run to the next over three pairs.
BENCHMARK_CAPTURE(Cleanup, ChangePerEntity, Job{true, Nothing, ChangeAll})->Apply(ManyPairsOfDrawings);

}  // namespace
}  // namespace zk::bench
