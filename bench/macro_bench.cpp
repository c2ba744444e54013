// What a running macro costs: a walk over every entity of the drawing, per entity, whatever the size of the drawing;
// and its own instructions, which the size of the drawing must not slow down.
#include <cstring>
#include <string>

#include "kernel/model/header/drawing_file.h"
#include "kernel/model/search/mode.h"
#include "macro/machine/macro_machine.h"
#include "macro/records/macro_records.h"
#include "ratios.h"
#include "short_lines.h"

namespace zk::bench {
namespace {

struct QuietHost final : MacroHost {
    void ReportError(std::string_view) override {}
    void ShowBox(std::string_view) override {}
    void TypeKey(int) override {}
    int BreakRequested() override { return 0; }
};

// The code of a macro, as the machine reads it.
struct Code {
    std::string bytes;

    template <class T>
    Code& Put(T value) {
        char raw[sizeof value];
        std::memcpy(raw, &value, sizeof value);
        bytes.append(raw, sizeof value);
        return *this;
    }
    Code& Op(int op) { return Put(static_cast<std::uint8_t>(op)); }
    Code& Word(int value) { return Put(static_cast<std::int16_t>(value)); }
    Code& Address(MacroAddr value) { return Put(value); }
};

constexpr MacroAddr CodeStart = 0x100;
constexpr MacroAddr StackBase = 0x40000;
constexpr MacroAddr ModeVar = 0x2000;
constexpr MacroAddr VectorVar = 0x2400;
constexpr MacroAddr Counter = 0x2500;

// Runs the code to its end in a memory of its own.
void RunMacro(const Code& code, const auto& prepare) {
    std::string file(CodeStart, '\0');
    file += code.bytes;
    MacroMemory memory = *MacroMemory::FromBytes(file);
    prepare(memory);
    QuietHost host;
    MacroMachine machine(memory, host, 1);
    machine.MacroSetStack(StackBase);
    machine.MacroSetCode(CodeStart);
    (void)machine.MacroRun();
}

// 222/2 walks the current layer and writes every entity back, moved by nothing.
void WalkEveryEntity() {
    Code code;
    code.Op(64).Address(ModeVar).Op(64).Address(VectorVar).Op(222).Op(2).Op(74).Word(-2).Op(66);
    RunMacro(code, [](MacroMemory& memory) { MacroPutMode(memory, ModeVar, mode_init()); });
}

// Counts an integer from 0 round to 0 again, twice: eight instructions a turn, a million in all.
void CountToAMillion() {
    Code code;
    for (int loop = 0; loop < 2; ++loop) {
        const auto start = static_cast<MacroAddr>(CodeStart + code.bytes.size());
        code.Op(55).Word(2).Address(Counter).Op(60).Word(1).Op(0).Op(57).Word(2).Address(Counter);
        code.Op(55).Word(2).Address(Counter).Op(60).Word(0).Op(47).Word(2).Op(51).Address(start);
    }
    code.Op(66);
    RunMacro(code, [](MacroMemory&) {});
}

void MacroWalk(benchmark::State& state) {
    std::unique_ptr<Drawing> drawing;
    TimeInPairs(state, 1.5, [&](int count) {
        drawing = std::move(*NewDrawing());
        const ScopedDrawing current(*drawing);
        FillWithShortLines(*drawing, count, 48);
        return CpuMilliseconds(WalkEveryEntity) / count;
    });
}

void MacroLoop(benchmark::State& state) {
    std::unique_ptr<Drawing> drawing;
    TimeInPairs(
        state, 1.2,
        [&](int count) {
            drawing = std::move(*NewDrawing());
            const ScopedDrawing current(*drawing);
            FillWithShortLines(*drawing, count, 48);
            return CpuMilliseconds(CountToAMillion);
        },
        0, LargeDrawing);
}

BENCHMARK(MacroWalk)->Apply(WholeDrawings);
BENCHMARK(MacroLoop)->Apply(ManyPairsOfDrawings);

}  // namespace
}  // namespace zk::bench
