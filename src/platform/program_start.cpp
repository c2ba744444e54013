/*
 * Turns command lines, or a folder, a name and parameters, into a ProgramCall, then hands its
 * words to StartDetached or RunProcess as an argument list. All splitting goes through
 * SplitCommandLine, so both ways of starting quote alike.
 */
#include "platform/program_start.h"

#include "platform/process_runner.h"

namespace zk {

std::vector<std::string> SplitCommandLine(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    // Kept apart from word being empty, so that a quoted empty argument counts: a "" b gives three
    // words, the second empty.
    bool inWord = false;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            // A quote may open or close inside a word: x"y z"w gives xy zw. One left open takes
            // the rest of the line, blanks included.
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(std::move(word));
    return words;
}

std::optional<ProgramCall> ParseCommandLine(std::string_view line) {
    std::vector<std::string> words = SplitCommandLine(line);
    if (words.empty()) return std::nullopt;
    // Only the program's name goes through WithSlashes; the arguments keep their backslashes.
    ProgramCall call{.program = WithSlashes(words.front()), .arguments = {}};
    call.arguments.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
    return call;
}

ProgramCall ProgramInFolder(std::string_view folder, std::string_view program, std::string_view parameters) {
    const FilePath name = WithSlashes(FilePath(std::string(program)));
    return {.program = folder.empty() ? name : AsFolder(WithSlashes(FilePath(std::string(folder)))) / name,
            .arguments = SplitCommandLine(parameters)};
}

int ExecProg(std::string_view folder, std::string_view program, std::string_view parameters) {
    const ProgramCall call = ProgramInFolder(folder, program, parameters);
    return StartDetached(ResolveName(call.program), call.arguments) ? 1 : 0;
}

int WinExecAndWait(std::string_view commandLine, const std::function<void()>& whileWaiting) {
    const std::optional<ProgramCall> call = ParseCommandLine(commandLine);
    if (!call) return -1;
    // A bare name stays bare, because FindProgram searches PATH only for a name without a folder.
    const FilePath program = call->program.has_parent_path() ? ResolveName(call->program) : call->program;
    const ProcessOutcome outcome = RunProcess(
        {.program = program, .arguments = call->arguments, .timeout = NoTimeLimit, .keepGoing = [&whileWaiting] {
             // Runs on the calling thread between reads of the program's output, so a slow call
             // holds up both.
             if (whileWaiting) whileWaiting();
             return true;
         }});
    switch (outcome.end) {
    case ProcessEnd::Exited: return outcome.exitCode;
    case ProcessEnd::NotStarted: return -1;
    case ProcessEnd::TimedOut:
    case ProcessEnd::Stopped:
    case ProcessEnd::Crashed:
    case ProcessEnd::SaidDone: break;  // not asked for here
    }
    // Ended by a signal: no exit code of its own, as a program that was ended from outside.
    constexpr int EndedFromOutside = 1;
    // The caller cannot tell this from a program that itself exits with 1.
    return EndedFromOutside;
}

}  // namespace zk
