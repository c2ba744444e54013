// A test macro, loaded with its code, whose variables a test lays in before it runs.
#pragma once

#include "macro/assembler.h"
#include "macro/machine/macro_machine.h"
#include "macro/quiet_host.h"

namespace zk::test {

struct BuiltinRun {
    explicit BuiltinRun(const Code& code) : memory(*MacroMemory::FromBytes(MacroFile(code))), machine(memory, host, 1) {
        machine.MacroSetStack(StackBase);
        machine.MacroSetCode(CodeStart);
    }
    BuiltinRun& Go() {
        machine.MacroRun();
        return *this;
    }

    MacroMemory memory;
    QuietHost host;
    MacroMachine machine;
};

}  // namespace zk::test
