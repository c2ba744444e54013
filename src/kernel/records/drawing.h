// One drawing and everything that belongs to it. References, symbol files being read and scratch stores are
// drawings too; they just never become the active one.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "base/scoped.h"
#include "kernel/records/handle.h"

namespace zk {

class TDrawingStore;
struct TDrawingVars;
class TZKUndoBuf;

class Drawing : public HandleTarget<Drawing> {
public:
    // An empty store in memory, without even a layer. Whole drawings come from kernel/model/header/drawing_file.h.
    Drawing();
    explicit Drawing(std::unique_ptr<TDrawingStore> store);
    ~Drawing();

    TDrawingStore& Store() const { return *store_; }
    TDrawingVars& Vars() const { return *vars_; }
    TZKUndoBuf& Journal() const { return *journal_; }

    // The file that the user knows the drawing by; its store works on a copy. Empty when there is none.
    const std::filesystem::path& Path() const { return path_; }
    void SetPath(std::filesystem::path path) { path_ = std::move(path); }

    // The drawing's one T, made at the first call from the drawing or from nothing. This is where tables, caches and
    // higher layers keep what is theirs. They are destroyed youngest first, while the store is still open.
    template <class T>
    T& Get() {
        if (T* found = Find<T>()) return *found;
        if constexpr (std::is_constructible_v<T, Drawing&>) {
            Keep(SlotOf<T>(), std::make_shared<T>(*this));
        } else {
            Keep(SlotOf<T>(), std::make_shared<T>());
        }
        return *Find<T>();
    }

    // The drawing's T if it has been made.
    template <class T>
    T* Find() const {
        const std::size_t slot = SlotOf<T>();  // once, since each call checks that the slot has been given
        return slot < slots_.size() ? static_cast<T*>(slots_[slot].get()) : nullptr;
    }

private:
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    static std::size_t NextSlot();
    void Keep(std::size_t slot, std::shared_ptr<void> content);

    std::filesystem::path path_;
    std::unique_ptr<TDrawingStore> store_;
    std::unique_ptr<TDrawingVars> vars_;
    std::unique_ptr<TZKUndoBuf> journal_;
    std::vector<std::shared_ptr<void>> slots_;
    std::vector<std::size_t> slotsByAge_;
};

// The drawing that commands and the exported routines work on. Throws when there is none.
Drawing& CurrentDrawing();
Drawing* FindCurrentDrawing();

// Makes a drawing, or none, the current one and announces it.
void ActivateDrawing(Drawing* drawing);

// Makes a drawing current for a scope, unannounced.
class [[nodiscard]] ScopedDrawing {
public:
    explicit ScopedDrawing(Drawing& drawing);

private:
    Override<Handle<Drawing>> current_;
};

}  // namespace zk
