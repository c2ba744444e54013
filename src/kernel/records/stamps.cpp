/*
 * Hands out stamps from one counter and records what link stamps became in Plain updates.
 */
#include "kernel/records/stamps.h"

#include <chrono>

namespace zk {
namespace {

// Day 1 is the first of the year 1.
Stamp StampOfNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const sys_days today = floor<days>(now);
    return {static_cast<std::int32_t>((today - sys_days(year{1} / January / 1)).count() + 1),
            static_cast<std::int32_t>(duration_cast<milliseconds>(now - today).count())};
}

}  // namespace

Stamp NewUniqueStamp() {
    // The clock is read only once; later calls just count up, even past midnight.
    static Stamp next = StampOfNow();
    return {next.first, next.second++};
}

Stamp TTimeStampUpdateList::RenewLinkStamp(Stamp old) {
    if (kind_ == UpdateKind::Fixed) return old;
    const Stamp renewed = NewUniqueStamp();
    // A stamp renewed twice gets two new ones, but the map keeps the first.
    if (kind_ == UpdateKind::Plain) renewed_.try_emplace(old, renewed);
    return renewed;
}

std::optional<Stamp> TTimeStampUpdateList::FindNewStamp(Stamp old) const {
    const auto found = renewed_.find(old);
    if (found == renewed_.end()) return std::nullopt;
    return found->second;
}

TTimeStampUpdateList& CurrentUpdate() {
    // Kind None renews without recording, so lookups find nothing.
    static TTimeStampUpdateList current(UpdateKind::None, {});
    return current;
}

}  // namespace zk
