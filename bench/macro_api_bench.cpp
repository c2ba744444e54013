// What a macro library pays for the program's entries: a walk over every entity through ent_first and ent_next, per
// entity, and a search for the nearest entity, per call, each in a large plan against a small one.
#include <random>

#include "display/regenerate.h"
#include "display/register.h"
#include "engine/machine/machine.h"
#include "engine/register.h"
#include "macro/api/exports.h"
#include "plan.h"
#include "ratios.h"

namespace zk::bench {
namespace {

template <class Fn>
Fn Entry(const char* name) {
    return reinterpret_cast<Fn>(api::FindExport(name));
}

class Library {
public:
    explicit Library(int count) : plan_(count, WholeMix) {
        for (const auto add : {RegisterDisplay, RegisterEngine}) add();
        (*plan_).Vars().view.zoom = 1 / Inch;
        RedrawAll(*plan_);
    }

    Point InView() {
        std::uniform_real_distribution<double> across(Inch * 100, (Height - 100) * Inch);
        return {across(random_), across(random_)};
    }

private:
    std::mt19937 random_{1};
    Plan plan_;
    ScopedDrawing current_{*plan_};
};

// As a library writes it: every entity of every layer, read as it is found.
int WalkEveryEntity() {
    static const auto mode_init = Entry<zk_mode_init_fn>("mode_init");
    static const auto mode_lyr = Entry<zk_mode_lyr_fn>("mode_lyr");
    static const auto ent_first = Entry<zk_ent_first_fn>("ent_first");
    static const auto ent_next = Entry<zk_ent_next_fn>("ent_next");
    static const auto ent_get = Entry<zk_ent_get_fn>("ent_get");
    ZkModeRec mode;
    mode_init(&mode);
    mode_lyr(&mode, 2);
    ZkAddr at;
    ZkEntityRec ent;
    int count = 0;
    for (ent_first(&at, &mode); at.page != -1 && ent_get(&ent, at, 1); ent_next(&at, &ent, &mode)) ++count;
    return count;
}

void LibraryWalk(benchmark::State& state) {
    TimeInPairs(state, 1.5, [](int count) {
        Library library(count);
        int walked = 0;
        const double milliseconds = ColdCpuMilliseconds([&] { walked = WalkEveryEntity(); });
        return milliseconds / walked;
    });
}

void LibraryNearest(benchmark::State& state) {
    TimeInPairs(state, 2.0, [](int count) {
        Library library(count);
        static const auto mode_init1 = Entry<zk_mode_init1_fn>("mode_init1");
        static const auto ent_near = Entry<zk_ent_near_fn>("ent_near");
        ZkModeRec mode;
        mode_init1(&mode);
        ZkEntityRec ent;
        const Point first = library.InView();
        benchmark::DoNotOptimize(ent_near(&ent, first.x, first.y, mode, 0));  // sorts the index, untimed
        constexpr int Calls = 200;
        std::vector<Point> places;
        for (int i = 0; i < Calls; ++i) places.push_back(library.InView());
        return ColdCpuMilliseconds([&] {
                   for (const Point at : places) benchmark::DoNotOptimize(ent_near(&ent, at.x, at.y, mode, 0));
               }) /
               Calls;
    });
}

BENCHMARK(LibraryWalk)->Apply(ManyPairsOfDrawings);
BENCHMARK(LibraryNearest)->Apply(ManyPairsOfDrawings);

}  // namespace
}  // namespace zk::bench
