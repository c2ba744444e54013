#include "arch/walls/walls_ahead.h"

#include <algorithm>
#include <atomic>
#include <cfenv>
#include <exception>
#include <stdexcept>
#include <thread>
#include <typeinfo>
#include <utility>
#include <vector>

#include "arch/network/edge_network.h"
#include "arch/openings/opening.h"
#include "arch/openings/piece_entities.h"
#include "arch/walls/wall.h"
#include "arch/walls/wall_corners.h"
#include "arch/walls/wall_entities.h"
#include "arch/walls/wall_follow.h"
#include "base/function_ref.h"
#include "base/prefetch.h"
#include "base/worker_pool.h"
#include "geometry/space/matrix_analysis.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/search/prefetch.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// A walk that builds fewer walls than this is over before the threads would have repaid their start.
constexpr int FewestWallsAhead = 256;
// What one call on a thread works out: enough for the corners that neighbours share to be worked out once there. The
// first calls are smaller, so that the walk waits little for the first shapes that it takes.
constexpr std::size_t WallsInACall = 64;
constexpr std::size_t WallsInTheFirstCall = 8;
// Doors and windows cost a few times less each than a wall, and share nothing.
constexpr std::size_t OpeningsForAWall = 2;
// What one call prepares: enough for the threads to take their parts of it seldom.
constexpr std::size_t ObjectsInACall = 256;
// Besides the caller's: all the others of a machine of eight cores.
constexpr int MostWorkers = 7;

int fewestWallsAhead = FewestWallsAhead;
bool onCallerOnly = false;
int mostWorkersAlongside = MostWorkers;

WorkerPool& WallWorkers() {
    static WorkerPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, MostWorkers));
    return pool;
}

// The parts of a shape, as AddWallEntities asks for them.
struct Parts {
    bool model = false;
    bool boxBarePanels = false;

    bool operator==(const Parts&) const = default;
};

// As a walk of the view will build it: with its 3D where the view or the object shows that, and otherwise with the box
// of its 3D where the build is measured, which it is where its box was asked for.
Parts PartsForWalk(const TZKEntityObj& object, bool planView) {
    const bool in3d = !planView || object.Shows3d();
    const bool measured = object.BoxWanted();
    const bool model = in3d || measured;
    return {model, model && !in3d && measured && mat_isident(object.Placement())};
}

// Where the walk meets an object: the place of its layer among those walked, then its entity's address.
struct WalkPlace {
    std::size_t layer;
    lgl_addr entity;

    auto operator<=>(const WalkPlace&) const = default;
};

// What is to be worked out for a wall. It is sorted, and so holds nothing large.
struct ShapeAhead {
    WalkPlace place;
    TZKWalls* wall;
    const TArchEdgeList* edges;
    Parts parts;
    std::uint32_t call = 0;  // that works it out
    // Where it is built on the threads with its shape: the place of what was found for it among those of the slot
    // (WallShapesAhead::aparts).
    std::optional<std::uint32_t> apart;
};

// What the walk's thread found for a wall that the threads build, before they began: the layer made for it, and the
// style of its entity, which lies in the store.
struct Apart {
    TLayerRec layer;
    TEntityStyleRec style;
};

// How the build of a wall that is built on the threads went: written by the thread that works out its call, and read
// by the walk once the call is done.
enum class BuiltApart : std::uint8_t { Waiting, Built, Failed, Taken };

// What was worked out for it: none where working it out threw, which its build then throws in its place. Its plan
// lines lie apart, among those of its call (CallPlans).
using WorkedOut = std::optional<WallShape>;

// The plan lines of the shapes that one call worked out, one after another: a thread takes room for them a few times a
// call rather than once for each wall, and the walk copies each shape's into room of its own as it takes it, so that
// neither thread allocates nor frees a row for each wall. The call's room goes once the walk has taken all of them.
struct CallPlans {
    std::vector<WallPlanLine> lines;
    std::size_t untaken = 0;  // shapes whose lines are here
};

// Where a shape's plan lines lie in its call's.
struct PlanRun {
    std::size_t first = 0, count = 0;
};

struct OpeningAhead {
    WalkPlace place;
    TZKArchOpening* opening;
    bool model;
    std::uint32_t call = 0;
    // Where it may be built on the threads with its shape: the place of its layer among those of the slot
    // (WallShapesAhead::openingLayers).
    std::optional<std::uint32_t> apart;
};

// The walls and the openings that one call works out: the next of each in the walk's order.
struct Call {
    std::uint32_t firstWall, endWall, firstOpening, endOpening;
};

enum class CallState : std::uint8_t { Waiting, Begun, Done };

// What the threads share while they work out the calls alongside the walk, in its order, which takes each result as it
// comes, waits only for a call that a thread has begun, and works out itself one that none has.
struct WorkingAlongside {
    std::shared_ptr<EdgeNetwork> network;
    EdgesNumbered numbered;
    std::fenv_t callers;  // how the walk's thread rounds and flushes reals
    double pickDistance = 0;
    int hiddenMarkerColour = 0;                        // that the openings built apart give their hidden markers
    std::unique_ptr<std::atomic<CallState>[]> states;  // beside each of the calls
    std::atomic<std::size_t> next = 0;  // the call that a thread of the pool takes next, unless the walk has
    std::atomic<bool> cancelled = false;
    bool onThreads = false;  // or on the walk's thread alone
};

// A drawing's slot, with the walls in the order in which the walk meets them: layer by layer, and on each in the order
// of their entities' addresses, which is about the order in which they were drawn: those that meet lie near each
// other, and a thread that works out a run of them works out the corners that they share once. What is kept holds for
// as long as the network's version: a wall that is made or goes, or whose entity moves, changes it.
//
// Walls wait for a build by the hundred only once objects have come, or all have been told to build again: until the
// index has gained or lost an object, or been told so, since a look found fewer, it is not looked at again.
struct WallShapesAhead {
    std::uint64_t version = 0;  // of the network in which they were worked out
    std::vector<ShapeAhead> shapes;
    std::vector<WorkedOut> worked;  // beside each of the shapes
    std::vector<PlanRun> planRuns;  // beside each of the shapes
    // Beside each of the shapes, what its wall is built among, worked out with its shape where its edges lie in the
    // caches: none where working it out threw.
    std::vector<std::optional<WallSurroundings>> among;
    std::vector<BuiltApart> builtApart;  // beside each of the shapes
    std::vector<Apart> aparts;           // for the walls built on the threads, in the walk's order
    std::vector<OpeningAhead> openings;
    // Beside each of the openings; none where it was left to the walk, or where working it out threw.
    std::vector<std::optional<OpeningShape>> openingShapes;
    std::vector<BuiltApart> openingsBuiltApart;  // beside each of the openings
    std::vector<TLayerRec> openingLayers;  // made for the openings that the threads may build, in the walk's order
    std::vector<lgl_addr> layers;          // in the walk's order
    std::vector<Call> calls;
    std::vector<CallPlans> callPlans;  // beside each of the calls
    // Of the shapes and of the openings, the last that the walk's builds found: read and written by the walk's thread.
    std::size_t lastWall = 0;
    std::size_t lastOpening = 0;
    std::unique_ptr<WorkingAlongside> working;  // while calls may be left
    std::optional<std::pair<std::uint64_t, int>>
        fewAt;  // the index's generation and count when the last look found few

    WallShapesAhead() = default;
    WallShapesAhead(const WallShapesAhead&) = delete;
    WallShapesAhead& operator=(const WallShapesAhead&) = delete;
    ~WallShapesAhead();
};

// The slot whose calls may be left: one at a time, on the walk's thread.
WallShapesAhead* withCallsLeft = nullptr;

// The wall that the caller's thread builds with what it worked out for it, while it does: the takes give it that
// rather than what the slot keeps.
struct BuildingApart {
    TZKWalls& wall;
    const TEntityStyleRec& style;
    const TArchEdgeList& edges;
    WallShape& shape;
    std::optional<WallSurroundings>& among;
};
thread_local BuildingApart* buildingApart = nullptr;
// The door or window that the caller's thread builds with its shape, while it does.
thread_local TZKArchOpening* openingBuildingApart = nullptr;

// Whether a thread may build the wall with its shape, apart from the walk: a build for the plan that nothing measures,
// of a wall that has built nothing since it was last cleared and stands untilted, which adds only lines and markers
// that its layer keeps beside it, in looks that name no material, and so reads and writes nothing of the private
// drawing but the layer made for it. A wall's numbers are texts, which the private drawing stores. Its entity's style
// is that given.
bool BuildsApart(TZKWalls& wall, const Parts& parts, const WallVars& vars, const TEntityStyleRec& style) {
    if (parts != Parts{} || wall.Shows3d() || wall.BoxWanted() || wall.Geometry().IsValid() ||
        mat_tilted(wall.Placement()))
        return false;
    if (!vars.hideVertexNumbers && !vars.plainVertexMarks) return false;
    if (style.material != NoMaterial) return false;
    const TWallStyleObj& lines = wall.WallStyle();
    for (std::size_t position = 0; position < static_cast<std::size_t>(lines.NLines()); ++position) {
        const WallStyleLine& line = lines.LineAt(position);
        if (!line.inherit && line.look.material != NoMaterial) return false;
    }
    return true;
}

bool AwaitsBuild(const TZKArch& object, std::span<const lgl_addr> layers) {
    return object.Layer() && !object.IsWithdrawn() && !object.HasCurrentGeometry(BuiltParts::Plan) &&
           !object.HasRetiredGeometry() && std::ranges::find(layers, object.Layer()) != layers.end();
}

// A door or window that a walk of the layers will build in its frame.
TZKArchOpening* OpeningToBuild(TZKEntityObj& object, std::span<const lgl_addr> layers) {
    if (!IsOneOf(object.Kind(), EntityKind::Door, EntityKind::Window)) return nullptr;
    TZKArchOpening* opening = AsOpening(&object);
    return opening && AwaitsBuild(*opening, layers) && opening->Points().Count() >= 2 ? opening : nullptr;
}

// What the builds read and would otherwise work out as they go, in the objects and the edges that any of them may
// meet, is worked out before they begin, so that they only read it. Each call writes only into the objects that it is
// given and their edges, so that the calls may run together. False where a build would add a style to the drawing: it
// is then left to do so in its turn.
bool PrepareForBuildsApart(EdgeNetwork& network, std::span<TZKEntityObj* const> objects, EdgesNumbered& numbered) {
    bool prepared = true;
    std::vector<const TArchEdgeList*> lists;
    lists.reserve(objects.size());
    for (TZKEntityObj* object : objects) {
        auto* arch = dynamic_cast<TZKArch*>(object);
        if (!arch) continue;
        prepared = arch->FindStyleWithoutAdding() && prepared;
        lists.push_back(&network.EdgesInPlaceOf(*arch));
    }
    numbered.Number(lists);
    return prepared;
}

// What a walk of the layers will build of some of the objects, as the walk will ask for it: their walls and openings,
// and all that the preparation is to see of them.
struct Gathered {
    std::vector<ShapeAhead> shapes;
    std::vector<OpeningAhead> openings;
    std::vector<TZKEntityObj*> arches;
    // Whether they were prepared for the builds as they were gathered, and with what answer.
    bool prepared = false;
    bool preparedApart = false;
};

// Where most of the walls among the objects wait for a build, as all do after an open, they are prepared for the
// builds as they are gathered, while they are in the caches, in the hope of enough walls in all: a preparation that is
// not needed only keeps what lookups would find anyway, and numbers that no memo then finds.
//
// Only reads the objects and the network but where it prepares, so that threads may look at different objects together.
Gathered AwaitingBuild(EdgeNetwork& network, std::span<TZKEntityObj* const> objects, std::span<const lgl_addr> layers,
                       bool planView, EdgesNumbered* numbered) {
    const auto placeOf = [&](const TZKArch& object) {
        const auto layer = std::ranges::find(layers, object.Layer());
        return WalkPlace{static_cast<std::size_t>(layer - layers.begin()), object.EntityAddr()};
    };
    Gathered gathered;
    std::size_t walls = 0;
    for (TZKEntityObj* const object : objects) {
        // A kind whose class is not registered has an object of no class, which the preparation passes over.
        if (IsOneOf(object->Kind(), EntityKind::Wall, EntityKind::Door, EntityKind::Window, EntityKind::CutOut))
            gathered.arches.push_back(object);
        if (TZKArchOpening* opening = OpeningToBuild(*object, layers)) {
            gathered.openings.push_back({placeOf(*opening), opening, PartsForWalk(*opening, planView).model});
            continue;
        }
        TZKWalls* wall = AsWall(object);
        walls += wall != nullptr;
        if (!wall || !AwaitsBuild(*wall, layers)) continue;
        // One that is in no network yet joins it as it is built, which changes the network under the others.
        const TArchEdgeList& edges = network.EdgesInPlaceOf(*wall);
        if (!edges.empty()) gathered.shapes.push_back({placeOf(*wall), wall, &edges, PartsForWalk(*wall, planView)});
    }
    std::ranges::sort(gathered.shapes, {}, &ShapeAhead::place);
    std::ranges::sort(gathered.openings, {}, &OpeningAhead::place);
    if (numbered && 2 * gathered.shapes.size() > walls) {
        gathered.preparedApart = PrepareForBuildsApart(network, gathered.arches, *numbered);
        gathered.prepared = true;
    }
    return gathered;
}

// The parts, each in the walk's order, put one after the other and merged into that order. No two have the same place.
template <class Entry>
std::vector<Entry> InWalkOrder(std::span<const Gathered> parts, std::vector<Entry> Gathered::*of) {
    std::vector<Entry> entries;
    std::vector<std::size_t> ends;  // of each run in order
    for (const Gathered& part : parts) {
        entries.insert(entries.end(), (part.*of).begin(), (part.*of).end());
        if (!(part.*of).empty()) ends.push_back(entries.size());
    }
    const auto at = [&](std::size_t place) { return entries.begin() + static_cast<std::ptrdiff_t>(place); };
    // Pairs of neighbouring runs at a time, so that each entry is moved once for each halving of their number.
    while (ends.size() > 1) {
        std::vector<std::size_t> merged;
        std::size_t begin = 0;
        for (std::size_t run = 0; run < ends.size(); run += 2) {
            if (run + 1 < ends.size()) {
                std::ranges::inplace_merge(at(begin), at(ends[run]), at(ends[run + 1]), {}, &Entry::place);
            }
            begin = merged.emplace_back(ends[std::min(run + 1, ends.size() - 1)]);
        }
        ends = std::move(merged);
    }
    return entries;
}

// Calls `work` with each index below the count, on the threads, or on the caller's alone.
void OnThreads(int calls, FunctionRef<void(int index)> work) {
    if (onCallerOnly) {
        for (int index = 0; index < calls; ++index) work(index);
    } else {
        WallWorkers().Run(calls, work);
    }
}

int CallsFor(std::size_t count, std::size_t part) { return static_cast<int>((count + part - 1) / part); }

// Calls `work` for each part of about so many of the count on the threads, or on the caller's alone.
void InParts(std::size_t count, std::size_t part, FunctionRef<void(std::size_t first, std::size_t end)> work) {
    OnThreads(CallsFor(count, part), [&](int index) {
        const std::size_t first = static_cast<std::size_t>(index) * part;
        work(first, std::min(first + part, count));
    });
}

// Builds the door or window with the shape worked out for it, on whichever thread, as the walk's thread would have
// built it with that: it writes only into the opening and the layer made for it. What went wrong is met again by the
// walk, which then works its shape out and builds it itself.
void BuildOpeningWithShape(WallShapesAhead& ahead, std::size_t index, OpeningShape&& shape) {
    const OpeningAhead& opening = ahead.openings[index];
    const Override given(openingBuildingApart, opening.opening);
    const HiddenMarkersColoured coloured(ahead.working->hiddenMarkerColour);
    try {
        BuildApart(*opening.opening, ahead.openingLayers[*opening.apart],
                   [&] { opening.opening->BuildAlongside(std::move(shape), *ahead.working->network); });
        ahead.openingsBuiltApart[index] = BuiltApart::Built;
    } catch (const std::exception&) {
        ahead.openingsBuiltApart[index] = BuiltApart::Failed;
    }
}

// Works out what shapes it can of doors and windows apart from the walk, for as much of the 3D as each will be built
// with, and builds with its shape each that may be built apart.
void WorkOutOpenings(WallShapesAhead& ahead, std::size_t first, std::size_t end) {
    const WorkingAlongside& working = *ahead.working;
    for (std::size_t i = first; i < end; ++i) {
        const OpeningAhead& opening = ahead.openings[i];
        std::optional<OpeningShape>& shape = ahead.openingShapes[i];
        const bool model = opening.model;
        try {
            const TArchEdgeList& edges = working.network->EdgesInPlaceOf(*opening.opening);
            shape = opening.opening->ShapeInFrame(edges, {[model] { return model; }, working.pickDistance, true});
        } catch (const std::exception&) {
            shape.reset();
        }
        if (opening.apart && shape && opening.opening->AddsApart(*shape)) {
            BuildOpeningWithShape(ahead, i, *std::exchange(shape, std::nullopt));
        }
    }
}

// Builds the wall with what was worked out for it, on whichever thread, as the walk's thread would have built it with
// that: it writes only into the wall and the layer made for it. What went wrong is met again by the walk, which then
// builds it itself.
void BuildWithShape(WallShapesAhead& ahead, std::uint32_t index, WallShape& shape) {
    const ShapeAhead& wall = ahead.shapes[index];
    const Apart& apart = ahead.aparts[*wall.apart];
    BuildingApart building{*wall.wall, apart.style, *wall.edges, shape, ahead.among[index]};
    const Override given(buildingApart, &building);
    try {
        BuildApart(*wall.wall, apart.layer, [&] { wall.wall->BuildAlongside(); });
        ahead.builtApart[index] = BuiltApart::Built;
    } catch (const std::exception&) {
        ahead.builtApart[index] = BuiltApart::Failed;
    }
}

// Works out the walls and the openings of a call, on whichever thread, as the walk's thread would.
void WorkOut(WallShapesAhead& ahead, std::uint32_t index) {
    WorkingAlongside& working = *ahead.working;
    const Call& call = ahead.calls[index];
    std::fenv_t own;
    std::fegetenv(&own);
    std::fesetenv(&working.callers);
    const Finally restore([&] { std::fesetenv(&own); });
    {
        const CornersApart apart(working.numbered);
        CallPlans& plans = ahead.callPlans[index];
        for (std::uint32_t i = call.firstWall; i < call.endWall; ++i) {
            const ShapeAhead& wall = ahead.shapes[i];
            std::optional<WallShape> shape;
            try {
                shape = ShapeOfWall(*wall.wall, *wall.edges, wall.parts.model, wall.parts.boxBarePanels);
            } catch (const std::exception&) {
                shape.reset();
            }
            try {
                ahead.among[i] = SurroundingsOf(*wall.wall, *wall.edges);
            } catch (const std::exception&) {
                ahead.among[i].reset();
            }
            // One whose shape could not be worked out is built by the walk, which meets what went wrong.
            if (wall.apart && shape) {
                BuildWithShape(ahead, i, *shape);
                continue;
            }
            if (wall.apart) ahead.builtApart[i] = BuiltApart::Failed;
            if (!shape) continue;
            ahead.planRuns[i] = {plans.lines.size(), shape->plan.size()};
            plans.lines.insert(plans.lines.end(), shape->plan.begin(), shape->plan.end());
            GiveBackPlanRoom(std::exchange(shape->plan, {}));
            ahead.worked[i] = std::move(shape);
            ++plans.untaken;
        }
    }
    WorkOutOpenings(ahead, call.firstOpening, call.endOpening);
}

bool Claim(WorkingAlongside& working, std::uint32_t call) {
    CallState waiting = CallState::Waiting;
    return working.states[call].compare_exchange_strong(waiting, CallState::Begun, std::memory_order_acq_rel);
}

void WorkOutClaimed(WallShapesAhead& ahead, std::uint32_t call) {
    std::atomic<CallState>& state = ahead.working->states[call];
    const Finally done([&] {
        state.store(CallState::Done, std::memory_order_release);
        state.notify_all();
    });
    WorkOut(ahead, call);
}

// What a thread of the pool does: the calls in order, passing over those that the walk has taken, until none is left.
void TakeCallsInOrder(WallShapesAhead& ahead) {
    WorkingAlongside& working = *ahead.working;
    while (!working.cancelled.load(std::memory_order_relaxed)) {
        const std::size_t call = working.next.fetch_add(1, std::memory_order_relaxed);
        if (call >= ahead.calls.size()) return;
        if (Claim(working, static_cast<std::uint32_t>(call))) WorkOutClaimed(ahead, static_cast<std::uint32_t>(call));
    }
}

// Once it returns, the results of the call are there to read on the walk's thread.
void EnsureWorkedOut(WallShapesAhead& ahead, std::uint32_t call) {
    if (!ahead.working) return;
    std::atomic<CallState>& state = ahead.working->states[call];
    if (state.load(std::memory_order_acquire) == CallState::Done) return;
    if (Claim(*ahead.working, call)) return WorkOutClaimed(ahead, call);
    for (CallState seen = state.load(std::memory_order_acquire); seen != CallState::Done;
         seen = state.load(std::memory_order_acquire)) {
        state.wait(seen, std::memory_order_acquire);
    }
}

// The threads end, what they had begun done; with every call worked out first where it says so.
void StopWorking(WallShapesAhead& ahead, bool workOutTheRest) {
    if (!ahead.working) return;
    const Finally forget([&] {
        ahead.working.reset();
        if (withCallsLeft == &ahead) withCallsLeft = nullptr;
    });
    if (workOutTheRest) {
        for (std::uint32_t call = 0; call < ahead.calls.size(); ++call) EnsureWorkedOut(ahead, call);
    } else {
        ahead.working->cancelled = true;
    }
    if (ahead.working->onThreads) WallWorkers().Join();
}

WallShapesAhead::~WallShapesAhead() {
    try {
        StopWorking(*this, false);
    } catch (const std::exception&) {
        // What the threads worked out goes with the slot.
    }
}

// The calls in the walk's order, the first smaller.
std::vector<Call> CallsInWalkOrder(std::span<ShapeAhead> walls, std::span<OpeningAhead> openings) {
    std::vector<Call> calls;
    std::uint32_t wall = 0, opening = 0;
    std::size_t size = WallsInTheFirstCall;  // in walls
    while (wall < walls.size() || opening < openings.size()) {
        Call& call = calls.emplace_back(Call{wall, wall, opening, opening});
        const auto index = static_cast<std::uint32_t>(calls.size() - 1);
        while (call.endWall - call.firstWall < size && call.endOpening - call.firstOpening < size * OpeningsForAWall) {
            const bool wallNext =
                call.endWall < walls.size() &&
                (call.endOpening == openings.size() || walls[call.endWall].place < openings[call.endOpening].place);
            if (wallNext) {
                walls[call.endWall++].call = index;
            } else if (call.endOpening < openings.size()) {
                openings[call.endOpening++].call = index;
            } else {
                break;
            }
        }
        wall = call.endWall;
        opening = call.endOpening;
        size = std::min(2 * size, WallsInACall);
    }
    return calls;
}

// The drawing's slot, while what it keeps holds for the object's network: what was worked out in an older one goes.
WallShapesAhead* SlotFor(TZKArch& object) {
    WallShapesAhead* ahead = object.Owner().Find<WallShapesAhead>();
    if (!ahead || (ahead->shapes.empty() && ahead->openings.empty())) return nullptr;
    if (ahead->version != object.Network().Version()) {
        DropWallShapesAhead(object.Owner());
        return nullptr;
    }
    return ahead;
}

// The first of a list in the walk's order at or after the place. The walk asks for each object twice, in the list's
// order, so the place found last, or the one after it, is most often the one: it is looked at before the list is
// searched, and taken only where the search would find it.
template <class Entry>
std::size_t FirstFrom(const std::vector<Entry>& entries, const WalkPlace& place, std::size_t last) {
    for (const std::size_t near : {last, last + 1}) {
        if (near < entries.size() && entries[near].place == place && (near == 0 || entries[near - 1].place < place))
            return near;
    }
    return static_cast<std::size_t>(std::ranges::lower_bound(entries, place, {}, &Entry::place) - entries.begin());
}

// The place of the object among those of a list in the walk's order, where it is one of them.
template <class Entry, class Object, class Member>
std::optional<std::size_t> PlaceIn(const WallShapesAhead& ahead, const std::vector<Entry>& entries, std::size_t& last,
                                   const Object& object, Member Entry::*of) {
    const auto layer = std::ranges::find(ahead.layers, object.Layer());
    if (layer == ahead.layers.end()) return std::nullopt;
    const WalkPlace place{static_cast<std::size_t>(layer - ahead.layers.begin()), object.EntityAddr()};
    const std::size_t found = FirstFrom(entries, place, last);
    if (found == entries.size() || entries[found].*of != &object) return std::nullopt;
    return last = found;
}

// What was worked out for the wall, with which parts, and what it is built among.
struct Kept {
    const ShapeAhead& ahead;
    WorkedOut& worked;
    std::optional<WallSurroundings>& among;
    const PlanRun& run;
    CallPlans& plans;
};
std::optional<Kept> KeptFor(TZKWalls& wall) {
    WallShapesAhead* ahead = SlotFor(wall);
    const std::optional<std::size_t> place =
        ahead ? PlaceIn(*ahead, ahead->shapes, ahead->lastWall, wall, &ShapeAhead::wall) : std::nullopt;
    if (!place) return std::nullopt;
    EnsureWorkedOut(*ahead, ahead->shapes[*place].call);
    const ShapeAhead& shape = ahead->shapes[*place];
    return Kept{shape, ahead->worked[*place], ahead->among[*place], ahead->planRuns[*place],
                ahead->callPlans[shape.call]};
}

// Before the threads begin, on the walk's thread, each wall that they are to build has its entity's style read from
// the store and the layer of its private drawing made, in the walk's order, as its build would make it there, and is
// told so with them: its build then reads nothing of the store and writes nothing of the private drawing. The layers
// are made together, after the styles have been read.
void PrepareBuildsApart(Drawing& drawing, std::span<ShapeAhead> walls, std::vector<Apart>& aparts) {
    const WallVars& vars = drawing.Vars().walls;
    std::vector<ShapeAhead*> apart;
    std::vector<TEntityStyleRec> styles;
    std::vector<PrivateLayer*> layers;
    // The walls lie scattered over the heap and their entities over the store, long out of the caches: each wall is
    // asked for a few turns ahead, and its entity's head once the wall has come.
    constexpr std::size_t WallsAhead = 8, HeadsAhead = 4;
    TDrawingStore& store = drawing.Store();
    for (std::size_t i = 0; i < walls.size(); ++i) {
        if (i + WallsAhead < walls.size()) PrefetchBytes(walls[i + WallsAhead].wall, sizeof(TZKEntityObj));
        if (i + HeadsAhead < walls.size()) PrefetchEntity(store, walls[i + HeadsAhead].wall->EntityAddr());
        ShapeAhead& wall = walls[i];
        const TEntityStyleRec style = wall.wall->GetStyle();
        if (!BuildsApart(*wall.wall, wall.parts, vars, style)) continue;
        apart.push_back(&wall);
        styles.push_back(style);
        layers.push_back(&wall.wall->Geometry());
    }
    aparts.clear();
    aparts.reserve(layers.size());
    PrivateLayer::MakeLayers(layers, [&](std::size_t i, const TLayerRec& layer) {
        apart[i]->apart = static_cast<std::uint32_t>(aparts.size());
        aparts.push_back({layer, styles[i]});
    });
}

// Whether a thread may build the door or window with its shape, apart from the walk: a build for the plan that nothing
// measures, of one that has built nothing since it was last cleared, stands untilted and whose last build found no
// texture's origin, which the walk notes before a build. What it adds the thread then tells from the shape
// (TZKArchOpening::AddsApart).
bool OpeningBuildsApart(TZKArchOpening& opening, bool model) {
    return !model && !opening.Shows3d() && !opening.BoxWanted() && !opening.Geometry().IsValid() &&
           !opening.Geometry().textureOrigin && !mat_tilted(opening.Placement());
}

// As for the walls, before the threads begin: each door and window that they may build has the layer of its private
// drawing made, after the walls' and in the walk's order, so that its build writes nothing of the private drawing.
void PrepareOpeningsBuiltApart(std::span<OpeningAhead> openings, std::vector<TLayerRec>& layers) {
    std::vector<OpeningAhead*> apart;
    std::vector<PrivateLayer*> theirs;
    for (OpeningAhead& opening : openings) {
        if (!OpeningBuildsApart(*opening.opening, opening.model)) continue;
        apart.push_back(&opening);
        theirs.push_back(&opening.opening->Geometry());
    }
    layers.clear();
    layers.reserve(theirs.size());
    PrivateLayer::MakeLayers(theirs, [&](std::size_t i, const TLayerRec& layer) {
        apart[i]->apart = static_cast<std::uint32_t>(layers.size());
        layers.push_back(layer);
    });
}

}  // namespace

void WorkOutWallShapesAhead(Drawing& drawing, std::span<const lgl_addr> layers) {
    FinishShapesAhead();
    WallShapesAhead& ahead = drawing.Get<WallShapesAhead>();
    TSmartEntityObjectList& index = ObjectIndex(drawing);
    const std::pair<std::uint64_t, int> indexNow{index.Generation(), index.Count()};
    if (ahead.fewAt == indexNow) return;
    const std::shared_ptr<EdgeNetwork> network = EdgeNetwork::Of(drawing);
    network->JoinPostponed();
    std::vector<TZKEntityObj*> objects;
    objects.reserve(static_cast<std::size_t>(index.Count()));
    index.ForEachObject([&](TZKEntityObj& object) { objects.push_back(&object); });
    if (std::ssize(objects) < fewestWallsAhead) {
        ahead.fewAt = indexNow;
        return;
    }
    // Without threads beside the caller's, working them out ahead would only add to the work.
    const bool threads = onCallerOnly || WallWorkers().Workers() > 0;
    auto working = std::make_unique<WorkingAlongside>();
    // The styles are looked up as objects are prepared, and the threads must not be the first to ask for them.
    const bool prepareAsGathered = threads && drawing.Find<TStyleListObject>();
    // The objects lie scattered over the heap, so each thread looks at a part of them and puts it in the walk's order.
    std::vector<Gathered> parts(static_cast<std::size_t>(CallsFor(objects.size(), ObjectsInACall)));
    const bool planView = CurrentView(drawing).IsPlan();
    InParts(objects.size(), ObjectsInACall, [&](std::size_t first, std::size_t end) {
        parts[first / ObjectsInACall] = AwaitingBuild(*network, std::span(objects).subspan(first, end - first), layers,
                                                      planView, prepareAsGathered ? &working->numbered : nullptr);
    });
    std::vector<ShapeAhead> shapes = InWalkOrder<ShapeAhead>(parts, &Gathered::shapes);
    std::vector<OpeningAhead> openings = InWalkOrder<OpeningAhead>(parts, &Gathered::openings);
    if (std::ssize(shapes) < fewestWallsAhead) {
        ahead.fewAt = indexNow;
        return;
    }
    ahead.fewAt.reset();
    if (!threads) return;
    // Made here where it is not yet, rather than by the first thread that looks a style up.
    Styles(drawing);
    std::atomic<bool> prepared =
        std::ranges::all_of(parts, [](const Gathered& part) { return !part.prepared || part.preparedApart; });
    std::vector<TZKEntityObj*> arches;
    for (const Gathered& part : parts) {
        if (!part.prepared) arches.insert(arches.end(), part.arches.begin(), part.arches.end());
    }
    InParts(arches.size(), ObjectsInACall, [&](std::size_t first, std::size_t end) {
        if (!PrepareForBuildsApart(*network, std::span(arches).subspan(first, end - first), working->numbered))
            prepared = false;
    });
    if (!prepared) return;
    working->numbered.Share();
    PrepareBuildsApart(drawing, shapes, ahead.aparts);
    PrepareOpeningsBuiltApart(openings, ahead.openingLayers);

    ahead.version = network->Version();
    ahead.calls = CallsInWalkOrder(shapes, openings);
    ahead.shapes = std::move(shapes);
    ahead.worked.assign(ahead.shapes.size(), std::nullopt);
    ahead.planRuns.assign(ahead.shapes.size(), {});
    ahead.callPlans.assign(ahead.calls.size(), {});
    ahead.among.assign(ahead.shapes.size(), std::nullopt);
    ahead.builtApart.assign(ahead.shapes.size(), BuiltApart::Waiting);
    ahead.openings = std::move(openings);
    ahead.openingShapes.assign(ahead.openings.size(), std::nullopt);
    ahead.openingsBuiltApart.assign(ahead.openings.size(), BuiltApart::Waiting);
    ahead.layers.assign(layers.begin(), layers.end());
    // The threads round and flush reals as the caller's thread does, where the builds in the walk would run.
    std::fegetenv(&working->callers);
    working->network = network;
    working->pickDistance = WallPickDistance(drawing);
    working->hiddenMarkerColour = HiddenMarkerColour();
    working->states = std::make_unique<std::atomic<CallState>[]>(ahead.calls.size());
    working->onThreads = !onCallerOnly;
    ahead.working = std::move(working);
    withCallsLeft = &ahead;
    if (ahead.working->onThreads)
        WallWorkers().Begin(std::min(WallWorkers().Workers(), mostWorkersAlongside),
                            [&ahead](int) { TakeCallsInOrder(ahead); });
}

// Called before each write on the walk's thread into what the threads read:
// - a build that does more than add a shape worked out ahead (TZKArch::Build): a wall's that works its shape out,
//   cleaning its corners into the edges, and joining the network first where it is in none (AddChain,
//   JoinPostponed); a door's or window's left to the walk, which looks its symbols up or searches for its wall; a
//   cut-out's;
// - a take that gives no shape, before the build works one out (the takes below, and a door's or window's shape
//   worked out for other 3D than its build makes);
// - a change of an opening's points (TZKArchOpening::SetPoints): a two-point opening gains its frame's corners, and
//   the cuts of its walls read its points;
// - a wall that moves what it generated rather than building again (TZKWalls::FollowRetired);
// - an object read anew or changed (TZKArch::LoadFromEntity, Changed), its style named anew (SetStyleName,
//   SetPreviewStyle), its edges cleared, withdrawn or put back (GeometryCleared, GeometryWithdrawn,
//   GeometryReturned), each of which writes into the network or the style lists.
// No style is added while they work: each object's is found before they begin, and where one would be added they do
// not begin. The threads never read the store, so that the walk's reads of it, which mark its frame ring and may load
// and evict pages, go on beside them.
void FinishShapesAhead() {
    if (buildingApart) throw std::logic_error("A wall built beside the walk changed what the shape threads read.");
    if (openingBuildingApart)
        throw std::logic_error("A door or window built beside the walk changed what the shape threads read.");
    if (withCallsLeft) StopWorking(*withCallsLeft, true);
}

void FinishShapesAheadBeforeBuildOf(const TZKArch& object) {
    if (!withCallsLeft) return;
    WallShapesAhead& ahead = *withCallsLeft;
    // The class of a wall is final, so its type alone tells; only what is not a wall is searched for an opening.
    const auto* wall = typeid(object) == typeid(TZKWalls) ? static_cast<const TZKWalls*>(&object) : nullptr;
    const auto* opening = wall ? nullptr : dynamic_cast<const TZKArchOpening*>(&object);
    if ((wall && PlaceIn(ahead, ahead.shapes, ahead.lastWall, *wall, &ShapeAhead::wall)) ||
        (opening && PlaceIn(ahead, ahead.openings, ahead.lastOpening, *opening, &OpeningAhead::opening)))
        return;
    FinishShapesAhead();
}

void DropWallShapesAhead(Drawing& drawing) {
    if (WallShapesAhead* ahead = drawing.Find<WallShapesAhead>()) {
        StopWorking(*ahead, false);
        // A door or window that the walk did not take has not noted its style, and is left for the next walk to build.
        for (std::size_t i = 0; i < ahead->openingsBuiltApart.size(); ++i) {
            if (ahead->openingsBuiltApart[i] == BuiltApart::Built) ahead->openings[i].opening->Geometry().Clear();
        }
        ahead->shapes = {};
        ahead->worked = {};
        ahead->planRuns = {};
        ahead->callPlans = {};
        ahead->among = {};
        ahead->builtApart = {};
        ahead->aparts = {};
        ahead->openings = {};
        ahead->openingShapes = {};
        ahead->openingsBuiltApart = {};
        ahead->openingLayers = {};
        ahead->calls = {};
    }
}

// What the shape was worked out from is the list that the network keeps for the wall in the version that the slot holds
// for, and so the one that it gives until that version changes.
const TArchEdgeList* WallEdgesAhead(TZKWalls& wall) {
    if (buildingApart && &buildingApart->wall == &wall) return &buildingApart->edges;
    WallShapesAhead* ahead = SlotFor(wall);
    const std::optional<std::size_t> place =
        ahead ? PlaceIn(*ahead, ahead->shapes, ahead->lastWall, wall, &ShapeAhead::wall) : std::nullopt;
    return place ? ahead->shapes[*place].edges : nullptr;
}

std::optional<WallShape> TakeWallShapeAhead(TZKWalls& wall, bool model, bool boxBarePanels) {
    // Built beside the walk only for the plan, unmeasured.
    if (buildingApart && &buildingApart->wall == &wall && !model && !boxBarePanels)
        return std::move(buildingApart->shape);
    const std::optional<Kept> kept = KeptFor(wall);
    std::optional<WallShape> shape = kept ? std::exchange(kept->worked, std::nullopt) : std::nullopt;
    if (shape) {
        CallPlans& plans = kept->plans;
        const std::span<const WallPlanLine> lines = std::span(plans.lines).subspan(kept->run.first, kept->run.count);
        shape->plan = PlanRoom();
        shape->plan.assign(lines.begin(), lines.end());
        if (--plans.untaken == 0) plans.lines = {};
    }
    if (!shape || kept->ahead.parts != Parts{model, boxBarePanels}) {
        // The build works its shape out in its place.
        FinishShapesAhead();
        return std::nullopt;
    }
    return shape;
}

std::optional<TEntityStyleRec> EntityStyleAhead(const TZKWalls& wall) {
    if (buildingApart && &buildingApart->wall == &wall) return buildingApart->style;
    return std::nullopt;
}

std::optional<WallSurroundings> TakeWallSurroundingsAhead(TZKWalls& wall) {
    if (buildingApart && &buildingApart->wall == &wall) return std::exchange(buildingApart->among, std::nullopt);
    const std::optional<Kept> kept = KeptFor(wall);
    return kept ? std::exchange(kept->among, std::nullopt) : std::nullopt;
}

std::optional<OpeningShape> TakeOpeningShapeAhead(TZKArchOpening& opening) {
    WallShapesAhead* ahead = SlotFor(opening);
    const std::optional<std::size_t> place =
        ahead ? PlaceIn(*ahead, ahead->openings, ahead->lastOpening, opening, &OpeningAhead::opening) : std::nullopt;
    if (place) EnsureWorkedOut(*ahead, ahead->openings[*place].call);
    std::optional<OpeningShape> shape =
        place ? std::exchange(ahead->openingShapes[*place], std::nullopt) : std::nullopt;
    if (!shape) FinishShapesAhead();
    return shape;
}

bool TakeWallBuiltApart(TZKWalls& wall) {
    WallShapesAhead* ahead = SlotFor(wall);
    const std::optional<std::size_t> place =
        ahead ? PlaceIn(*ahead, ahead->shapes, ahead->lastWall, wall, &ShapeAhead::wall) : std::nullopt;
    if (!place || !ahead->shapes[*place].apart) return false;
    EnsureWorkedOut(*ahead, ahead->shapes[*place].call);

    switch (std::exchange(ahead->builtApart[*place], BuiltApart::Taken)) {
    case BuiltApart::Built:
        wall.Geometry().SeeUnchanged(ahead->aparts[*ahead->shapes[*place].apart].layer);
        return true;
    // What a build that went wrong left goes, for the walk to build it again in the walk's way.
    case BuiltApart::Failed: wall.Geometry().Clear(); return false;
    case BuiltApart::Waiting:
    case BuiltApart::Taken: return false;
    }
    return false;
}

bool TakeOpeningBuiltApart(TZKArchOpening& opening) {
    WallShapesAhead* ahead = opening.Owner().Find<WallShapesAhead>();
    const std::optional<std::size_t> place =
        ahead ? PlaceIn(*ahead, ahead->openings, ahead->lastOpening, opening, &OpeningAhead::opening) : std::nullopt;
    if (!place || !ahead->openings[*place].apart) return false;
    EnsureWorkedOut(*ahead, ahead->openings[*place].call);
    BuiltApart& built = ahead->openingsBuiltApart[*place];
    if (built == BuiltApart::Waiting) built = BuiltApart::Taken;
    if (built == BuiltApart::Taken) return false;
    // As its build would before it takes its shape: what that changes in the network drops the slot, and with it what
    // was built apart.
    if (opening.Record().inWall) opening.Network().JoinPostponed();
    if (!SlotFor(opening)) return false;

    switch (std::exchange(built, BuiltApart::Taken)) {
    case BuiltApart::Built:
        opening.Geometry().SeeUnchanged(ahead->openingLayers[*ahead->openings[*place].apart]);
        return true;
    // What a build that went wrong left goes, for the walk to build it again in the walk's way.
    case BuiltApart::Failed: opening.Geometry().Clear(); return false;
    case BuiltApart::Waiting:
    case BuiltApart::Taken: return false;
    }
    return false;
}

WallShapesAheadFrom::WallShapesAheadFrom(int fewestWalls, Threads threads)
    : fewest_(fewestWallsAhead, fewestWalls),
      callerOnly_(onCallerOnly, threads == Threads::CallerOnly),
      mostWorkers_(mostWorkersAlongside, mostWorkersAlongside) {}

WallShapesAheadFrom::WallShapesAheadFrom(int fewestWalls, int mostWorkers)
    : fewest_(fewestWallsAhead, fewestWalls),
      callerOnly_(onCallerOnly, false),
      mostWorkers_(mostWorkersAlongside, mostWorkers) {}

}  // namespace zk
