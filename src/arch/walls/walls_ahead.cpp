#include "arch/walls/walls_ahead.h"

#include <algorithm>
#include <atomic>
#include <cfenv>
#include <exception>
#include <thread>
#include <utility>
#include <vector>

#include "arch/network/edge_network.h"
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

// As a walk of the view will build it: with its 3D where the view or the wall shows that, and otherwise with the box
// of its 3D where the build is measured, which it is where its box was asked for.
Parts PartsForWalk(const TZKWalls& wall, bool planView) {
    const bool in3d = !planView || wall.Shows3d();
    const bool measured = wall.BoxWanted();
    const bool model = in3d || measured;
    return {model, model && !in3d && measured && mat_isident(wall.Placement())};
}

struct ShapeAhead {
    lgl_addr entity;  // the wall's
    TZKWalls* wall;
    const TArchEdgeList* edges;
    Parts parts;
    std::optional<WallShape> shape = {};  // none where working it out threw, which its build then throws in its place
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
    std::optional<std::pair<std::uint64_t, int>>
        fewAt;  // the index's generation and count when the last look found few
};

bool AwaitsBuild(const TZKWalls& wall, std::span<const lgl_addr> layers) {
    return wall.Layer() && !wall.IsWithdrawn() && !wall.HasCurrentGeometry(BuiltParts::Plan) &&
           !wall.HasRetiredGeometry() && std::ranges::find(layers, wall.Layer()) != layers.end();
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

// Calls `work` for each part of about so many of the count on the threads, or on the caller's alone.
void InParts(std::size_t count, std::size_t part, FunctionRef<void(std::size_t first, std::size_t end)> work) {
    const auto call = [&](int index) {
        const std::size_t first = static_cast<std::size_t>(index) * part;
        work(first, std::min(first + part, count));
    };
    const int calls = static_cast<int>((count + part - 1) / part);
    if (onCallerOnly) {
        for (int index = 0; index < calls; ++index) call(index);
    } else {
        WallWorkers().Run(calls, call);
    }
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
    std::vector<TZKEntityObj*> arches;
    index.ForEachObject([&](TZKEntityObj& object) {
        // A kind whose class is not registered has an object of no class, which the preparation passes over.
        if (IsOneOf(object.Kind(), EntityKind::Wall, EntityKind::Door, EntityKind::Window, EntityKind::CutOut))
            arches.push_back(&object);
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
    // The threads round and flush reals as the caller's thread does, where the builds in the walk would run.
    std::fenv_t callers;
    std::fegetenv(&callers);
    InParts(shapes.size(), WallsInACall, [&](std::size_t first, std::size_t end) {
        std::fenv_t own;
        std::fegetenv(&own);
        std::fesetenv(&callers);
        const Finally restore([&] { std::fesetenv(&own); });
        const CornersApart apart(numbered);
        for (ShapeAhead& ahead : std::span(shapes).subspan(first, end - first)) {
            try {
                ahead.shape = ShapeOfWall(*ahead.wall, *ahead.edges, ahead.parts.model, ahead.parts.boxBarePanels);
            } catch (const std::exception&) {
                ahead.shape.reset();
            }
        }
    });
    ahead.version = network->Version();
    ahead.shapes = std::move(shapes);
}

void DropWallShapesAhead(Drawing& drawing) {
    if (WallShapesAhead* ahead = drawing.Find<WallShapesAhead>()) ahead->shapes = {};
}

std::optional<WallShape> TakeWallShapeAhead(TZKWalls& wall, bool model, bool boxBarePanels) {
    WallShapesAhead* ahead = wall.Owner().Find<WallShapesAhead>();
    if (!ahead || ahead->shapes.empty()) return std::nullopt;
    if (ahead->version != wall.Network().Version()) {
        ahead->shapes = {};
        return std::nullopt;
    }
    const auto found = std::ranges::lower_bound(ahead->shapes, wall.EntityAddr(), {}, &ShapeAhead::entity);
    if (found == ahead->shapes.end() || found->wall != &wall || !found->shape) return std::nullopt;
    std::optional<WallShape> shape = std::exchange(found->shape, std::nullopt);
    if (found->parts != Parts{model, boxBarePanels}) return std::nullopt;
    return shape;
}

WallShapesAheadFrom::WallShapesAheadFrom(int fewestWalls, Threads threads)
    : fewest_(fewestWallsAhead, fewestWalls), callerOnly_(onCallerOnly, threads == Threads::CallerOnly) {}

}  // namespace zk
