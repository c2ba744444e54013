// The command that switches, shapes and limits the clip boundary of an xref or a symbol reference.
#pragma once

#include <optional>

#include "kernel/records/address.h"
#include "layers/xrefs/messages.h"

namespace zk {

// The record of StateId::ClipBoundary. Started bare, it works on xrefs and asks which one.
struct TXClipArgs {
    std::optional<lgl_addr> entity;  // chosen already
    Label title = lbl::ClipBoundary;
    bool symbols = false;  // it works on symbol references instead of xrefs
};

void RegisterClipBoundary();

}  // namespace zk
