#include "kernel/journal/address_changes.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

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

TrackedAddress TAddressChanges::Track(lgl_addr address) {
    if (!address) return {};
    if (const auto known = identities_.find(address); known != identities_.end()) return {address, known->second};
    const auto identity = static_cast<std::uint32_t>(present_.size());
    present_.push_back(address);
    Insert(address, identity);
    return {address, identity};
}

// Of an address that is not there.
void TAddressChanges::Insert(lgl_addr address, std::uint32_t identity) {
    if (spare_.empty()) {
        identities_.emplace(address, identity);
        return;
    }
    Identities::node_type entry = std::move(spare_.back());
    spare_.pop_back();
    entry.key() = address;
    entry.mapped() = identity;
    identities_.insert(std::move(entry));
}

void TAddressChanges::NoteRemoved(lgl_addr address) {
    Identities::node_type known = identities_.extract(address);
    if (!known) return;
    present_[known.mapped()] = {};
    const auto change = changes_.find(known.mapped());
    if (change != changes_.end() && !change->second.shortened) changes_.erase(change);
    if (spare_.size() < MostSpareEntries) spare_.push_back(std::move(known));
}

void TAddressChanges::NoteNewAddress(TrackedAddress tracked, lgl_addr address, Life life) {
    NoteRemoved(address);
    Insert(address, tracked.identity);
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
