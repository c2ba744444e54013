// The entries that start other programs. A command line is split into the program and its arguments, and the program
// is started without a shell; while the program runs, the windows stay painted and input waits in the queue.
#include <cstdint>
#include <string>

#include "macro/api/thunk_support.h"
#include "macro/api/thunks.h"
#include "platform/break_poll.h"
#include "platform/program_start.h"

namespace zk::api::thunks {
namespace {

std::int32_t Start(const std::string& folder, const std::string& program, const std::string& parameters,
                   std::int32_t* result) {
    const std::int32_t started = zk::ExecProg(folder, program, parameters);
    if (result) *result = started;
    return started;
}

// The window state is the desktop's to choose here.
std::int32_t RunAndWait(const std::string& commandLine) {
    return zk::WinExecAndWait(commandLine, DeliverPendingEvents);
}

}  // namespace

std::int32_t ExecProg(const ZkShortString* folder, const ZkShortString* program, const ZkShortString* parameters,
                      std::int32_t* result) {
    return Guard([&] { return Start(In(folder), In(program), In(parameters), result); });
}
std::int32_t ExecProg_C(const char* folder, const char* program, const char* parameters, std::int32_t* result) {
    return Guard([&] { return Start(InC(folder), InC(program), InC(parameters), result); });
}

std::int32_t WinExecAndWait(const ZkShortString* commandLine, std::int32_t /*windowState*/) {
    return Guard([&] { return RunAndWait(In(commandLine)); });
}
std::int32_t WinExecAndWait32_C(const char* commandLine, std::int32_t /*windowState*/) {
    return Guard([&] { return RunAndWait(InC(commandLine)); });
}

}  // namespace zk::api::thunks
