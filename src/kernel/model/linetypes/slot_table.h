// Line types of one kind by their numbers: first those that are built in, then a drawing's own.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/text/code_page.h"
#include "kernel/model/linetypes/line_desc.h"

namespace zk {

// A record stays where it is until its slot is freed.
template <class Desc>
class SlotTable {
public:
    // Null for an empty slot, and for a number that is none.
    const Desc* Find(int slot) const { return slot >= 1 && slot <= LastLineTypeSlot ? slots_[slot].get() : nullptr; }

    // The lowest slot of that name, in any case, from `first` on.
    std::optional<int> SlotNamed(std::string_view name, int first = 1) const {
        for (const Desc* desc : Filled(first)) {
            if (EqualNoCase(desc->name, name)) return desc->slot;
        }
        return std::nullopt;
    }

    std::vector<const Desc*> All() const { return Filled(1); }
    std::vector<const Desc*> Custom() const { return Filled(firstCustom_); }
    bool IsCustomSlot(int slot) const { return slot >= firstCustom_ && slot <= LastLineTypeSlot; }

    // Into the first empty slot. Nothing when there is none.
    std::optional<int> Add(Desc desc) {
        for (int slot = firstCustom_; slot <= LastLineTypeSlot; ++slot) {
            if (slots_[slot]) continue;
            Put(slot, std::move(desc));
            return slot;
        }
        return std::nullopt;
    }

    // These leave the built-in types alone.
    void Put(int slot, Desc desc) {
        if (!IsCustomSlot(slot)) return;
        if (!slots_[slot]) slots_[slot] = std::make_unique<Desc>();
        desc.slot = slot;
        *slots_[slot] = std::move(desc);
    }
    void PutIfEmpty(int slot, Desc desc) {
        if (!Find(slot)) Put(slot, std::move(desc));
    }
    void Free(int slot) {
        if (IsCustomSlot(slot)) slots_[slot].reset();
    }
    void FreeAll() {
        for (int slot = firstCustom_; slot <= LastLineTypeSlot; ++slot) Free(slot);
    }

protected:
    explicit SlotTable(std::vector<Desc> builtIn) {
        for (Desc& desc : builtIn) {
            desc.slot = firstCustom_;
            slots_[firstCustom_++] = std::make_unique<Desc>(std::move(desc));
        }
    }

private:
    std::vector<const Desc*> Filled(int first) const {
        std::vector<const Desc*> filled;
        for (int slot = first; slot <= LastLineTypeSlot; ++slot) {
            if (slots_[slot]) filled.push_back(slots_[slot].get());
        }
        return filled;
    }

    std::array<std::unique_ptr<Desc>, LastLineTypeSlot + 1> slots_;
    int firstCustom_ = 1;
};

}  // namespace zk
