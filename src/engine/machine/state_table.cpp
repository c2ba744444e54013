/*
 * Keeps one process-wide map from state number to factory, which registration, lookup and creation
 * share.
 */
#include "engine/machine/state_table.h"

#include <unordered_map>

namespace zk {
namespace {

// Built on first use, so registrations made during static initialisation find it ready.
std::unordered_map<StateId, StateFactory>& Factories() {
    static std::unordered_map<StateId, StateFactory> factories;
    return factories;
}

}  // namespace

void RegisterState(StateId id, StateFactory factory) { Factories()[id] = std::move(factory); }

void UnregisterState(StateId id) { Factories().erase(id); }

bool HasState(StateId id) { return Factories().contains(id); }

std::unique_ptr<State> MakeState(StateId id, const std::any& args) {
    return HasState(id) ? Factories().at(id)(args) : nullptr;
}

}  // namespace zk
