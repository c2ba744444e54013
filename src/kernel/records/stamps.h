// Which stamp new object entities get, and what became of the link stamps of walls that were copied together.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "base/scoped.h"
#include "kernel/records/stamp.h"

namespace zk {

// The day on which the first was asked for, and a counter that began at the millisecond of that day.
Stamp NewUniqueStamp();

enum class UpdateKind : std::uint8_t {
    None = 0,   // an added wall gets a new link stamp
    Plain = 1,  // likewise, and its old one can be looked up
    Fixed = 2,  // an added wall keeps its link stamp
};

class TTimeStampUpdateList {
public:
    TTimeStampUpdateList(UpdateKind kind, Stamp stamp) : kind_(kind), stamp_(stamp) {}

    UpdateKind GetCurrentKind() const { return kind_; }
    // What object entities are stamped with as they are added.
    Stamp GetCurrentStamp() const { return stamp_; }

    // The link stamp for a wall that is being added with this one.
    Stamp RenewLinkStamp(Stamp old);
    // What it first became during this update.
    std::optional<Stamp> FindNewStamp(Stamp old) const;

private:
    UpdateKind kind_;
    Stamp stamp_;
    std::map<Stamp, Stamp> renewed_;
};

// The innermost update in progress; of kind None when there is none. All drawings share it.
TTimeStampUpdateList& CurrentUpdate();

// An update that lasts for a scope, and hides the enclosing one meanwhile.
class [[nodiscard]] TimeStampUpdate {
public:
    explicit TimeStampUpdate(UpdateKind kind = UpdateKind::Plain, Stamp stamp = {})
        : current_(CurrentUpdate(), {kind, stamp}) {}

private:
    Override<TTimeStampUpdateList> current_;
};

}  // namespace zk
