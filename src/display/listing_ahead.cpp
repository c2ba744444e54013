#include "display/listing_ahead.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <unordered_map>

#include "base/prefetch.h"
#include "base/settings/preferences.h"
#include "base/worker_pool.h"
#include "display/dispatch/draw_ent.h"
#include "display/dispatch/solid_part_look.h"
#include "display/output/screen_output.h"
#include "geometry/space/matrix_analysis.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/selection/sets.h"

namespace zk {
namespace {

// A walk that lists fewer objects than this is over before the threads would have repaid their start.
constexpr int FewestObjects = 256;
constexpr int MostThreads = 6;
int fewestObjects = FewestObjects;
int mostThreads = MostThreads;
int* listedCount = nullptr;  // for tests
bool walkWaits = false;      // for tests: for a thread to record each object
// The pool's threads record for one walk at a time: a walk within another records nothing ahead.
bool poolAtWork = false;

WorkerPool& ListingWorkers() {
    static WorkerPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, MostThreads));
    return pool;
}

enum class State : std::uint8_t {
    Waiting,    // for a thread
    Recording,  // on a thread
    Recorded,
    Failed,  // its parts are left to the walk
    Taken,   // by the walk, before any thread began it
};

// An object that a walk met, as the next walk looks for it.
struct Met {
    lgl_addr addr;
    Handle<TZKEntityObj> object;
};

// What a thread recorded of an object beside its parts, which the walk checks before it lists them.
struct Recorded {
    std::uint32_t generation = 0;                     // of the parts
    std::optional<SolidPartLooks::Layer> partsLayer;  // that they lie on
};

// What a drawing keeps from one walk to the next: the order in which the last met its objects, and the room of the
// recordings, which are made about as large again.
struct ListingAheadRoom {
    std::vector<Met> order;
    std::vector<ItemStore> recordings;
};

// Whether the walk with the pipe lists whole entities into the screen's list in a plan that nothing clips, as a
// recording apart from the screen's would list them.
bool ListsPlainPlan(const DrawPipe& pipe, DrawMode mode, Listing listing) {
    return mode == DrawMode::Draw && listing == Listing::Listed && !pipe.plotOutput && !pipe.clipboardOutput &&
           !pipe.undoTrack && pipe.dragMode == 0 && !pipe.inReference && pipe.nestDepth == 0 && pipe.xformDepth == 0 &&
           pipe.view.IsPlan() && !pipe.view.clip.on && !mat_tilted(pipe.view.matrices.entity);
}

// Whether a build on the walk's thread could write into an object that the threads read: every object but a text,
// which builds itself alone, has built its plan.
bool NoneToBuild(const TSmartEntityObjectList& index) {
    bool none = true;
    index.ForEachObject([&](TZKEntityObj& object) {
        if (!IsTextObjectKind(object.Kind()) && !object.HasCurrentGeometry(BuiltParts::Plan)) none = false;
    });
    return none;
}

// Lets go of the parts after the first so many of an object's recording, as though the walk had stopped there.
void KeepFirstParts(ItemStore& recording, std::size_t parts) {
    if (parts + 1 >= recording.entities.size()) return;
    const DLEntity& firstLeft = recording.entities[parts + 1];
    ItemStore::Ends ends{.entities = static_cast<std::uint32_t>(parts + 1),
                         .items = firstLeft.firstItem - 1,
                         .vertices = recording.vertices.Count()};
    for (const DLItem& item : std::span(recording.items).subspan(ends.items)) {
        if (item.type != DLItem::Type::Entity) {
            ends.vertices = item.first;
            break;
        }
    }
    recording.CutBackTo(ends);
    DLEntity& object = recording.entities.front();
    object.itemCount = static_cast<std::uint32_t>(recording.items.size()) - object.firstItem;
    object.extents = {};
    for (const DLEntity& part : std::span(recording.entities).subspan(1)) object.extents.Grow(part.extents);
}

// A recording that another thread made, which lies in that thread's cache.
void Prefetch(const ItemStore& recording) {
    PrefetchRow(std::span<const DLEntity>(recording.entities));
    PrefetchRow(std::span<const DLItem>(recording.items));
    recording.vertices.Visit(0, recording.vertices.Count(), [](const auto vertices) { PrefetchRow(vertices); });
}

// Records the object's parts as the screen would list them within it, into the recorder's own rows, which then change
// places with the recording: false where a part would take another way than a stroke or a mark of its own. The parts'
// scales are left empty, for the walk to set.
bool Record(const Met& job, DrawPipe& pipe, Recorder& recorder, ItemStore& recording, Recorded& recorded) {
    TZKEntityObj* object = job.object.get();
    if (!object || object->IsWithdrawn() || IsTextObjectKind(object->Kind()) || object->Kind() == EntityKind::CutOut)
        return false;
    TEntityRec owner;
    owner.kind = object->Kind();
    owner.addr = job.addr;
    recorded.generation = object->Geometry().Generation();
    recorder.mode = DrawMode::Draw;
    recorder.kept = true;
    recorder.Begin(owner, 1);
    const SolidPartLooks looks{SolidPartLooks::OnLayerOfFirst{}};
    struct ToRecorder {
        Recorder& recorder;
        const TEntityRec& part;
        const DrawPipe& pipe;

        bool Stroke(ScaleRange, const zk::Stroke* stroke) const {
            if (HasPattern(pipe, part)) return false;
            recorder.AddPart(part, LineWidthOf(pipe, part), stroke);
            return true;
        }
        bool Mark(ScaleRange, const PlacedMark* mark) const {
            if (HasPattern(pipe, part)) return false;
            recorder.AddMarkPart(part, mark);
            return true;
        }
        bool Piped(std::optional<ScaleRange>, const PenStyle&, Point) const { return false; }
    };
    bool listed = true;
    const bool walked =
        WalkPlanApart(*object, pipe, pipe.view.matrices.entity, [&](const TEntityRec& part, const TWalkContext& walk) {
            ToRecorder to{recorder, part, walk.pipe};
            if (looks.List(part, walk, to)) return;
            listed = false;
            walk.pipe.breakCode = Break::Interrupt;  // which ends the walk
        });
    pipe.breakCode = Break::None;
    recorder.End();
    std::swap(recorder.Store(), recording);
    recorded.partsLayer = looks.FirstLayer();
    return walked && listed;
}

}  // namespace

// What the walk shares with the threads. It holds what the drawing kept while it lives, so that a walk within it finds
// nothing kept and keeps its own.
struct ObjectsListedAhead::Working {
    explicit Working(ListingAheadRoom& room)
        : room(room), jobs(std::move(room.order)), recordings(std::move(room.recordings)) {}
    ~Working() {
        room.order = std::move(met);
        room.recordings = std::move(recordings);
    }

    // The place of the object's job, where it has one.
    std::optional<std::size_t> Find(lgl_addr address) {
        if (next < jobs.size() && jobs[next].addr == address) return next++;
        if (byAddress.empty()) {
            byAddress.reserve(jobs.size());
            for (std::size_t i = 0; i < jobs.size(); ++i) byAddress.emplace(jobs[i].addr, i);
        }
        const auto found = byAddress.find(address);
        if (found == byAddress.end()) return std::nullopt;
        next = found->second + 1;
        return found->second;
    }

    // What a thread of the pool does: the jobs in order, passing over those that the walk has taken, until none is
    // left or the walk is over.
    void RecordInOrder() {
        DrawPipe own = pipe;
        Recorder recorder;
        while (!stop.load(std::memory_order_relaxed)) {
            const std::size_t job = taken.fetch_add(1, std::memory_order_relaxed);
            if (job >= jobs.size()) return;
            State waiting = State::Waiting;
            if (!states[job].compare_exchange_strong(waiting, State::Recording, std::memory_order_acquire)) continue;
            bool recorded = false;
            try {
                recorded = Record(jobs[job], own, recorder, recordings[job], results[job]);
            } catch (...) {
                own = pipe;  // the walk meets the same and says what it was
            }
            states[job].store(recorded ? State::Recorded : State::Failed, std::memory_order_release);
            states[job].notify_one();
        }
    }

    ListingAheadRoom& room;
    std::vector<Met> jobs;  // the order that the last walk met them in
    std::unique_ptr<std::atomic<State>[]> states;
    std::vector<Recorded> results;      // by job
    std::vector<ItemStore> recordings;  // by job
    DrawPipe pipe;                      // as the walk hands each object on
    int breakEvery = 0;
    DrawMode mode = DrawMode::Draw;
    Listing listing = Listing::Listed;
    std::atomic<std::size_t> taken = 0;  // the job that a thread looks at next
    std::atomic<bool> stop = false;
    // Of the walk's thread alone.
    std::size_t next = 0;  // the job of the object that the walk is expected to meet next
    std::unordered_map<lgl_addr, std::size_t> byAddress;  // made at the first object met out of order
    std::vector<Met> met;                                 // the objects that the walk met, in order
};

ObjectsListedAhead::ObjectsListedAhead(Drawing& drawing, const DrawPipe& pipe, DrawMode mode, Listing listing)
    : drawing_(drawing) {
    if (!ListsPlainPlan(pipe, mode, listing)) return;
    screen_ = dynamic_cast<ScreenOutput*>(pipe.output);
    if (!screen_) return;
    ListingAheadRoom& room = drawing.Get<ListingAheadRoom>();
    auto working = std::make_unique<Working>(room);
    working->met.reserve(working->jobs.size());
    working->mode = mode;
    working->listing = listing;
    working->breakEvery = Prefs().maxEntities;
    working_ = std::move(working);

    const bool threads = mostThreads > 0 && ListingWorkers().Workers() > 0 && !poolAtWork;
    if (!threads || std::ssize(working_->jobs) < fewestObjects || !NoneToBuild(ObjectIndex(drawing))) {
        working_->jobs.clear();
        return;
    }
    const std::vector<Met>& jobs = working_->jobs;
    if (working_->recordings.size() < jobs.size()) working_->recordings.resize(jobs.size());
    working_->states = std::make_unique<std::atomic<State>[]>(jobs.size());
    working_->results.resize(jobs.size());
    working_->pipe = pipe;
    working_->pipe.pollBreak = false;
    working_->pipe.countBreaks = true;
    working_->pipe.highlightStyle = false;
    working_->pipe.breakCode = Break::None;
    Working* shared = working_.get();
    poolAtWork = true;
    ListingWorkers().Begin(std::min(ListingWorkers().Workers(), mostThreads),
                           [shared](int) { shared->RecordInOrder(); });
}

ObjectsListedAhead::~ObjectsListedAhead() {
    if (!working_) return;
    if (!working_->jobs.empty()) {
        working_->stop = true;
        ListingWorkers().Join();
        poolAtWork = false;
    }
}

bool ObjectsListedAhead::List(DrawPipe& pipe, const TEntityRec& ent) {
    if (!working_ || !IsObjectEntityKind(ent.kind)) return false;
    Working& working = *working_;
    // A text may build itself again as the walk meets it, and a cut-out shows only where the walk draws it.
    if (!IsTextObjectKind(ent.kind) && ent.kind != EntityKind::CutOut)
        working.met.push_back({ent.addr, ent.object.instance});
    const std::optional<std::size_t> job = working.jobs.empty() ? std::nullopt : working.Find(ent.addr);
    if (!job) return false;
    std::atomic<State>& state = working.states[*job];
    State now = State::Waiting;
    if (!walkWaits && state.compare_exchange_strong(now, State::Taken, std::memory_order_acquire)) return false;
    now = state.load(std::memory_order_acquire);
    while (now == State::Waiting || now == State::Recording) {
        state.wait(now, std::memory_order_acquire);
        now = state.load(std::memory_order_acquire);
    }
    if (now != State::Recorded) return false;

    // What DrawAsSelected and draw_ent would do: the record as the walk read it must be the one recorded, and the parts
    // must lie on its private layer.
    TZKEntityObj* object = ObjectOf(ent);
    const Recorded& recorded = working.results[*job];
    if (!object || object != working.jobs[*job].object.get() ||
        object->Geometry().Generation() != recorded.generation || !ent.attributes.empty() ||
        ssMember(SelectionSet::Highlight, ent))
        return false;
    const std::optional<TLayerRec> privateLayer = object->Geometry().Record();
    if (recorded.partsLayer && (!privateLayer || privateLayer->addr != recorded.partsLayer->addr ||
                                privateLayer->drawing != recorded.partsLayer->drawing))
        return false;
    pipe.highlightStyle = false;
    if (!screen_->TakesRecordedApart(pipe, ent, working.mode, working.listing) ||
        !DrawObjectWalkedApart(ent, pipe, working.mode, pipe.view.matrices.entity, privateLayer))
        return false;
    pipe.membersDrawn = 0;
    pipe.expansionCut = false;
    ItemStore& recording = working.recordings[*job];
    recording.entities.front().kind = ent.kind;
    // The threads left them empty, as those of most private layers are.
    if (const ScaleRange scales = recorded.partsLayer ? GetLayerScaleRange(*privateLayer) : ScaleRange{};
        scales != ScaleRange{}) {
        for (DLEntity& part : std::span(recording.entities).subspan(1)) part.SetScales(scales);
    }
    // The walk meets the next soon after.
    const std::size_t next = *job + 1;
    if (next < working.jobs.size() && working.states[next].load(std::memory_order_acquire) == State::Recorded)
        Prefetch(working.recordings[next]);
    const std::size_t parts = recording.entities.size() - 1;
    std::size_t listed = 0;
    while (listed < parts && !pipe.Stopped()) {
        ++listed;
        CountForBreak(pipe, working.breakEvery);
    }
    KeepFirstParts(recording, listed);
    screen_->PutRecordedApart(recording);
    CountForBreak(pipe, working.breakEvery);
    if (listedCount) ++*listedCount;
    return true;
}

ObjectsListedAhead::From::From(int fewestObjects, int mostThreads)
    : fewest_(zk::fewestObjects, fewestObjects),
      threads_(zk::mostThreads, mostThreads),
      waits_(walkWaits, mostThreads > 0),
      counted_(listedCount, &listed_) {}

}  // namespace zk
