#include "kernel/journal/address_changes.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <string>
#include <utility>

namespace zk {

// Written for every record that the log names, so without a format string to parse.
std::string AddrText(lgl_addr address) {
    std::string text = "(";
    text += std::to_string(address.page);
    text += ", ";
    text += std::to_string(address.offset);
    text += ')';
    return text;
}

std::size_t AddressIdentities::Home(lgl_addr address) const {
    // 2^64 over the golden ratio: the product's highest bits depend on all of the address's.
    constexpr std::uint64_t Spread = 0x9E3779B97F4A7C15;
    return static_cast<std::size_t>((std::bit_cast<std::uint64_t>(address) * Spread) >> shift_);
}

std::size_t AddressIdentities::Find(lgl_addr address) const {
    std::size_t at = Home(address);
    while (!slots_[at].Empty() && slots_[at].address != address) at = (at + 1) & mask_;
    return at;
}

void AddressIdentities::Grow() {
    constexpr std::size_t Fewest = 64;
    const std::size_t size = std::max(slots_.size() * 2, Fewest);
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(size));
    mask_ = size - 1;
    shift_ = 64 - std::countr_zero(size);
    for (const Slot& slot : old) {
        if (!slot.Empty()) slots_[Find(slot.address)] = slot;
    }
}

std::pair<std::uint32_t, bool> AddressIdentities::TryEmplace(lgl_addr address, std::uint32_t identity) {
    if (BlockRows<std::uint32_t>::Holds(address)) {
        std::uint32_t* const held = &rows_.Obtain(address);
        if (*held != 0) return {*held - 1, false};
        *held = identity + 1;
        return {identity, true};
    }
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    Slot& slot = slots_[Find(address)];
    if (!slot.Empty()) return {slot.held - 1, false};
    slot = {address, identity + 1};
    ++count_;
    return {identity, true};
}

void AddressIdentities::Assign(lgl_addr address, std::uint32_t identity) {
    if (BlockRows<std::uint32_t>::Holds(address)) {
        rows_.Obtain(address) = identity + 1;
        return;
    }
    if (!TryEmplace(address, identity).second) slots_[Find(address)].held = identity + 1;
}

// The slots after the one emptied that were placed beyond it are moved back, so that every address stays reachable
// from its home without a mark for what was taken out.
std::optional<std::uint32_t> AddressIdentities::Extract(lgl_addr address) {
    if (BlockRows<std::uint32_t>::Holds(address)) {
        std::uint32_t* const held = rows_.Find(address);
        const std::uint32_t was = held ? std::exchange(*held, 0) : 0;
        return was != 0 ? std::optional(was - 1) : std::nullopt;
    }
    if (count_ == 0) return std::nullopt;
    std::size_t hole = Find(address);
    const std::uint32_t held = std::exchange(slots_[hole].held, 0);
    if (held == 0) return std::nullopt;
    --count_;
    for (std::size_t at = (hole + 1) & mask_; !slots_[at].Empty(); at = (at + 1) & mask_) {
        const std::size_t home = Home(slots_[at].address);
        // Whether its home lies cyclically after the hole and up to where it is: then it may stay there.
        const bool staysReachable = hole < at ? hole < home && home <= at : hole < home || home <= at;
        if (staysReachable) continue;
        slots_[hole] = std::exchange(slots_[at], {});
        hole = at;
    }
    return held - 1;
}

TrackedAddress TAddressChanges::Track(lgl_addr address) {
    if (!address) return {};
    const auto [identity, isNew] = identities_.TryEmplace(address, static_cast<std::uint32_t>(present_.size()));
    if (isNew) present_.push_back(address);
    return {address, identity};
}

void TAddressChanges::NoteRemoved(lgl_addr address) {
    const std::optional<std::uint32_t> identity = identities_.Extract(address);
    if (!identity) return;
    present_[*identity] = {};
    const auto change = changes_.find(*identity);
    if (change != changes_.end() && !change->second.shortened) changes_.erase(change);
}

void TAddressChanges::NoteNewAddress(TrackedAddress tracked, lgl_addr address, Life life) {
    NoteRemoved(address);
    identities_.Assign(address, tracked.identity);
    present_[tracked.identity] = address;

    const TSubLife stretch{tracked.recorded, life.end};
    if (const auto earlier = changes_.find(tracked.identity); earlier != changes_.end()) {
        std::vector<TSubLife>& stretches = earlier->second.stretches;
        if (stretch.end > stretches.back().end) stretches.push_back(stretch);
    } else if (address != tracked.recorded) {
        changes_[tracked.identity] = {++entries_, life.direction == Direction::Redo, life.start, {stretch}};
    }
}

void TAddressChanges::TAddressChange::CutLife(int index) {
    if (index >= stretches.back().end) return;
    while (stretches.size() > 1 && stretches.end()[-2].end >= index) stretches.pop_back();
    stretches.back().end = index;
    shortened = true;
}

void TAddressChanges::CutLives(int index) {
    std::erase_if(changes_, [&](const auto& each) { return index == 0 || each.second.start > index; });
    for (auto& [identity, change] : changes_) change.CutLife(index);
}

std::vector<std::string> TAddressChanges::List() const {
    std::vector<std::pair<std::uint32_t, TAddressChange>> entered(changes_.begin(), changes_.end());
    std::ranges::sort(entered, {}, [](const auto& each) { return each.second.entry; });

    std::vector<std::string> lines;
    for (int number = 1; const auto& [identity, change] : entered) {
        std::string_view prefix = change.shortened ? "SHORTENED* : " : "";
        for (int start = change.start; const TSubLife& stretch : change.stretches) {
            lines.push_back(fmt::format("{}: {}Changed address from {} to {}, lifespan: {} to {}", number, prefix,
                                        AddrText(stretch.old), AddrText(present_[identity]), start, stretch.end));
            prefix = "-------------";
            start = stretch.end + 1;
        }
        ++number;
    }
    return lines;
}

std::string TAddressChanges::Summary() const {
    const auto shortened = std::ranges::count_if(changes_, [](const auto& each) { return each.second.shortened; });
    return fmt::format("{} Life-Shortened Address Changes", shortened);
}

}  // namespace zk
