#include "macro/library/library_run.h"

#include <memory>

#include "engine/machine/state_id.h"
#include "engine/prompts/ask_point.h"
#include "macro/api/api_records.h"

namespace zk {
namespace {

struct LibraryRun {
    bool stop = false;
    StateId pendingState = NoState;
    void* pendingRecord = nullptr;
};

LibraryRun& Run() {
    static LibraryRun run;
    return run;
}

// The state's question is made from the record, and lives with the continuation that writes its answer back.
template <class Args, class Record>
Next StartAsking(StateId state, Record* record, Args args, void (*answer)(const Args&, Record&)) {
    auto held = std::make_shared<Args>(std::move(args));
    Next next = Next::Start(state, *held);
    next.then = [held, record, answer]() -> std::optional<Next> {
        answer(*held, *record);
        return std::nullopt;
    };
    return next;
}

Next StartGetPoint(void* record) {
    auto* point = static_cast<ZkGetPointRec*>(record);
    TGetPointArgs args;
    args.returnAfterGlobalKey = point->flag != 0;
    return StartAsking<TGetPointArgs, ZkGetPointRec>(
        StateId::GetPoint, point, std::move(args), [](const TGetPointArgs& answer, ZkGetPointRec& out) {
            out.key = answer.key ? static_cast<std::int32_t>(*answer.key) : 0;
            if (!answer.key) out.point = api::ToC(answer.point);
            out.snapped = answer.snapped;
        });
}

// The states that a library may start with a record of its own.
struct RecordState {
    StateId state;
    Next (*start)(void* record);
};
constexpr RecordState RecordStates[] = {
    {StateId::GetPoint, StartGetPoint},
};

}  // namespace

void RequestLibraryStop() { Run().stop = true; }
bool LibraryStopRequested() { return Run().stop; }
void ResetLibraryRun() { Run() = {}; }

void SetPendingRecord(StateId state, void* record) {
    Run().pendingState = state;
    Run().pendingRecord = record;
}

std::optional<Next> StartWithPendingRecord(StateId state) {
    LibraryRun& run = Run();
    const StateId pending = std::exchange(run.pendingState, NoState);
    void* record = std::exchange(run.pendingRecord, nullptr);
    if (pending != state || !record) return std::nullopt;
    for (const RecordState& row : RecordStates) {
        if (row.state == state) return row.start(record);
    }
    return std::nullopt;
}

}  // namespace zk
