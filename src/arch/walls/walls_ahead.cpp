#include "arch/walls/walls_ahead.h"

#include <algorithm>
#include <atomic>
#include <cfenv>
#include <exception>
#include <thread>
#include <utility>
#include <vector>

#include "arch/network/edge_network.h"
#include "arch/openings/opening.h"
#include "arch/walls/wall.h"
#include "arch/walls/wall_corners.h"
#include "arch/walls/wall_entities.h"
#include "base/function_ref.h"
#include "base/worker_pool.h"
#include "geometry/space/matrix_analysis.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/model/views/view.h"

namespace zk {
namespace {

// A walk that builds fewer walls than this is over before the threads would have repaid their start.
constexpr int FewestWallsAhead = 256;
// What one call on a thread works out: enough for the corners that neighbours share to be worked out once there.
constexpr std::size_t WallsInACall = 64;
// Doors and windows cost a few times less each than a wall, and share nothing.
constexpr std::size_t OpeningsInACall = 128;
// What one call prepares: enough for the threads to take their parts of it seldom.
constexpr std::size_t ObjectsInACall = 256;
// Besides the caller's: all the others of a machine of eight cores.
constexpr int MostWorkers = 7;

int fewestWallsAhead = FewestWallsAhead;
bool onCallerOnly = false;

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

// What is to be worked out for a wall. It is sorted, and so holds nothing large.
struct ShapeAhead {
    lgl_addr entity;  // the wall's
    TZKWalls* wall;
    const TArchEdgeList* edges;
    Parts parts;
};

// What was worked out for it: none where working it out threw, which its build then throws in its place.
using WorkedOut = std::optional<WallShape>;

struct OpeningAhead {
    lgl_addr entity;  // the door's or window's
    TZKArchOpening* opening;
    bool model;
};

// A drawing's slot, with the walls in the order of their entities' addresses, which is about the order in which they
// were drawn: those that meet lie near each other, and a thread that works out a run of them works out the corners
// that they share once. What is kept holds for as long as the network's version: a wall that is made or goes, or whose
// entity moves, changes it.
//
// Walls wait for a build by the hundred only once objects have come, or all have been told to build again: until the
// index has gained or lost an object, or been told so, since a look found fewer, it is not looked at again.
struct WallShapesAhead {
    std::uint64_t version = 0;  // of the network in which they were worked out
    std::vector<ShapeAhead> shapes;
    std::vector<WorkedOut> worked;  // beside each of the shapes
    std::vector<OpeningAhead> openings;
    // Beside each of the openings; none where it was left to the walk, or where working it out threw.
    std::vector<std::optional<OpeningShape>> openingShapes;
    std::optional<std::pair<std::uint64_t, int>>
        fewAt;  // the index's generation and count when the last look found few
};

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
    for (TZKEntityObj* object : objects) {
        auto* arch = dynamic_cast<TZKArch*>(object);
        if (!arch) continue;
        prepared = arch->FindStyleWithoutAdding() && prepared;
        numbered.Number(network.EdgesInPlaceOf(*arch));
    }
    return prepared;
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

// The part of a list that a call takes.
template <class Item>
std::span<Item> PartOf(std::vector<Item>& items, int call, std::size_t part) {
    const std::size_t first = static_cast<std::size_t>(call) * part;
    return std::span(items).subspan(first, std::min(part, items.size() - first));
}

// Calls `work` for each part of about so many of the count on the threads, or on the caller's alone.
void InParts(std::size_t count, std::size_t part, FunctionRef<void(std::size_t first, std::size_t end)> work) {
    OnThreads(CallsFor(count, part), [&](int index) {
        const std::size_t first = static_cast<std::size_t>(index) * part;
        work(first, std::min(first + part, count));
    });
}

// Works out what shapes it can of doors and windows apart from the walk, for as much of the 3D as each will be built
// with.
void WorkOutOpenings(EdgeNetwork& network, std::span<const OpeningAhead> openings,
                     std::span<std::optional<OpeningShape>> shapes, double pickDistance) {
    for (std::size_t i = 0; i < openings.size(); ++i) {
        const bool model = openings[i].model;
        try {
            const TArchEdgeList& edges = network.EdgesInPlaceOf(*openings[i].opening);
            shapes[i] = openings[i].opening->ShapeInFrame(edges, {[model] { return model; }, pickDistance, true});
        } catch (const std::exception&) {
            shapes[i].reset();
        }
    }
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

// The place of the object among those of a list in the order of their entities, where it is one of them.
template <class Entry, class Object>
std::optional<std::size_t> PlaceIn(const std::vector<Entry>& entries, const Object& object, Object* Entry::*of) {
    const auto found = std::ranges::lower_bound(entries, object.EntityAddr(), {}, &Entry::entity);
    if (found == entries.end() || (*found).*of != &object) return std::nullopt;
    return static_cast<std::size_t>(found - entries.begin());
}

// What was worked out for the wall, and with which parts.
struct Kept {
    const ShapeAhead& ahead;
    WorkedOut& worked;
};
std::optional<Kept> KeptFor(TZKWalls& wall) {
    WallShapesAhead* ahead = SlotFor(wall);
    const std::optional<std::size_t> place = ahead ? PlaceIn(ahead->shapes, wall, &ShapeAhead::wall) : std::nullopt;
    if (!place) return std::nullopt;
    return Kept{ahead->shapes[*place], ahead->worked[*place]};
}

}  // namespace

void WorkOutWallShapesAhead(Drawing& drawing, std::span<const lgl_addr> layers) {
    WallShapesAhead& ahead = drawing.Get<WallShapesAhead>();
    TSmartEntityObjectList& index = ObjectIndex(drawing);
    const std::pair<std::uint64_t, int> indexNow{index.Generation(), index.Count()};
    if (ahead.fewAt == indexNow) return;
    const std::shared_ptr<EdgeNetwork> network = EdgeNetwork::Of(drawing);
    network->JoinPostponed();
    const bool planView = CurrentView(drawing).IsPlan();
    std::vector<ShapeAhead> shapes;
    std::vector<OpeningAhead> openings;
    std::vector<TZKEntityObj*> arches;
    index.ForEachObject([&](TZKEntityObj& object) {
        // A kind whose class is not registered has an object of no class, which the preparation passes over.
        if (IsOneOf(object.Kind(), EntityKind::Wall, EntityKind::Door, EntityKind::Window, EntityKind::CutOut))
            arches.push_back(&object);
        if (TZKArchOpening* opening = OpeningToBuild(object, layers)) {
            openings.push_back({opening->EntityAddr(), opening, PartsForWalk(*opening, planView).model});
            return;
        }
        TZKWalls* wall = AsWall(&object);
        if (!wall || !AwaitsBuild(*wall, layers)) return;
        // One that is in no network yet joins it as it is built, which changes the network under the others.
        const TArchEdgeList& edges = network->EdgesInPlaceOf(*wall);
        if (!edges.empty()) shapes.push_back({wall->EntityAddr(), wall, &edges, PartsForWalk(*wall, planView)});
    });
    // Without threads beside the caller's, working them out ahead would only add to the work.
    if (std::ssize(shapes) < fewestWallsAhead) {
        ahead.fewAt = indexNow;
        return;
    }
    ahead.fewAt.reset();
    if (!onCallerOnly && WallWorkers().Workers() == 0) return;
    // Made here where it is not yet, rather than by the first thread that looks a style up.
    Styles(drawing);
    EdgesNumbered numbered;
    std::atomic<bool> prepared = true;
    InParts(arches.size(), ObjectsInACall, [&](std::size_t first, std::size_t end) {
        if (!PrepareForBuildsApart(*network, std::span(arches).subspan(first, end - first), numbered)) prepared = false;
    });
    if (!prepared) return;

    std::ranges::sort(shapes, {}, &ShapeAhead::entity);
    std::ranges::sort(openings, {}, &OpeningAhead::entity);
    // The threads round and flush reals as the caller's thread does, where the builds in the walk would run. The doors
    // and windows come after the walls, which cost more each, so that they fill the threads at the end.
    std::fenv_t callers;
    std::fegetenv(&callers);
    const int wallCalls = CallsFor(shapes.size(), WallsInACall);
    const double pickDistance = WallPickDistance(drawing);
    std::vector<WorkedOut> worked(shapes.size());
    std::vector<std::optional<OpeningShape>> openingShapes(openings.size());
    OnThreads(wallCalls + CallsFor(openings.size(), OpeningsInACall), [&](int call) {
        std::fenv_t own;
        std::fegetenv(&own);
        std::fesetenv(&callers);
        const Finally restore([&] { std::fesetenv(&own); });
        if (call >= wallCalls) {
            const int part = call - wallCalls;
            WorkOutOpenings(*network, PartOf(openings, part, OpeningsInACall),
                            PartOf(openingShapes, part, OpeningsInACall), pickDistance);
            return;
        }
        const CornersApart apart(numbered);
        const std::span<WorkedOut> results = PartOf(worked, call, WallsInACall);
        const std::span<ShapeAhead> part = PartOf(shapes, call, WallsInACall);
        for (std::size_t i = 0; i < part.size(); ++i) {
            const ShapeAhead& wall = part[i];
            try {
                results[i] = ShapeOfWall(*wall.wall, *wall.edges, wall.parts.model, wall.parts.boxBarePanels);
            } catch (const std::exception&) {
                results[i].reset();
            }
        }
    });
    ahead.version = network->Version();
    ahead.shapes = std::move(shapes);
    ahead.worked = std::move(worked);
    ahead.openings = std::move(openings);
    ahead.openingShapes = std::move(openingShapes);
}

void DropWallShapesAhead(Drawing& drawing) {
    if (WallShapesAhead* ahead = drawing.Find<WallShapesAhead>()) {
        ahead->shapes = {};
        ahead->worked = {};
        ahead->openings = {};
        ahead->openingShapes = {};
    }
}

std::optional<WallShape> TakeWallShapeAhead(TZKWalls& wall, bool model, bool boxBarePanels) {
    const std::optional<Kept> kept = KeptFor(wall);
    if (!kept || !kept->worked) return std::nullopt;
    std::optional<WallShape> shape = std::exchange(kept->worked, std::nullopt);
    if (kept->ahead.parts != Parts{model, boxBarePanels}) return std::nullopt;
    return shape;
}

std::optional<OpeningShape> TakeOpeningShapeAhead(TZKArchOpening& opening) {
    WallShapesAhead* ahead = SlotFor(opening);
    const std::optional<std::size_t> place =
        ahead ? PlaceIn(ahead->openings, opening, &OpeningAhead::opening) : std::nullopt;
    return place ? std::exchange(ahead->openingShapes[*place], std::nullopt) : std::nullopt;
}

WallShapesAheadFrom::WallShapesAheadFrom(int fewestWalls, Threads threads)
    : fewest_(fewestWallsAhead, fewestWalls), callerOnly_(onCallerOnly, threads == Threads::CallerOnly) {}

}  // namespace zk
