// The live objects of one drawing, by the address of their entities.
#pragma once

#include <exception>
#include <memory>
#include <unordered_set>
#include <vector>

#include "base/function_ref.h"
#include "base/scoped.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/records/address_table.h"
#include "kernel/records/drawing.h"

namespace zk {

// An entity's object enters when the entity is first read, and lives until the index drops it.
class TSmartEntityObjectList : Pinned {
public:
    explicit TSmartEntityObjectList(Drawing& drawing) : drawing_(drawing) {}
    ~TSmartEntityObjectList();

    int Count() const { return static_cast<int>(objects_.size()); }
    TZKEntityObj* ObjectOf(lgl_addr entity) const;
    // In the order of their addresses. Handles, because working on one object may drop another.
    std::vector<Handle<TZKEntityObj>> Objects() const;
    // Each of them in an order that may change with any, for a look that adds and drops none.
    void ForEachObject(FunctionRef<void(TZKEntityObj&)> visit) const;

    // Room for as many more objects, taken at once, as a relink is about to make.
    void Reserve(std::size_t more) { objects_.Reserve(objects_.size() + more); }
    // Replaces the entity's object. A nil address is refused with a box, and gives null.
    TZKEntityObj* Add(lgl_addr entity, std::unique_ptr<TZKEntityObj> object);
    void Remove(lgl_addr entity);
    // Takes the entity's object out without destroying it (TZKEntityObj::Withdraw); null when it has none.
    std::unique_ptr<TZKEntityObj> Withdraw(lgl_addr entity);
    // Puts a withdrawn object back, for the entity at its new address.
    void Return(lgl_addr entity, std::unique_ptr<TZKEntityObj> object);

    // The entity's object generates its geometry again when it is next walked, or brings it up to date where it can
    // (TZKEntityObj::RetireGeometry).
    void InvalidateEntity(lgl_addr entity);
    // Drops every object. One that had shown its 3D shows it again once it is made anew for its entity, so that a view
    // of the 3D is not built twice after a regenerate.
    void Invalidate();
    // Every object generates its geometry again, and so will those that the journal keeps.
    void InvalidateGeometry();
    // Rises with each of those two.
    std::uint64_t Generation() const { return generation_; }

    // Holds the generated entities.
    Drawing& GetScratchDrawing();

    bool RegenerationAllowed() const { return !suspended_; }

    bool relinking = false;  // a whole chain is being regenerated, so no object need rebuild its neighbours

    // See GeometryHold, which brackets these where it can.
    void BeginHold() { ++holdLevel_; }
    void EndHold();
    bool Holding() const { return holdLevel_ > 0; }
    // For TZKEntityObj, under a hold.
    void NoteMoved(TZKEntityObj& object);
    void NoteWaitingMark(TZKEntityObj& object);

private:
    friend class RegenerationPause;

    Drawing& drawing_;
    std::unique_ptr<Drawing> scratch_;
    AddressTable<std::unique_ptr<TZKEntityObj>> objects_;
    std::unordered_set<lgl_addr> shown3d_;  // the entities of those that Invalidate dropped, until they are made again
    bool suspended_ = false;
    std::uint64_t generation_ = 0;
    int holdLevel_ = 0;
    std::vector<Handle<TZKEntityObj>> moved_;   // under the present hold
    std::vector<Handle<TZKEntityObj>> marked_;  // whose marks wait for its end
};

inline TSmartEntityObjectList& ObjectIndex(Drawing& drawing) { return drawing.Get<TSmartEntityObjectList>(); }

// While one lives, objects that go or come back together keep what they generated. A mark that one of them puts on
// another as it goes or comes (its neighbours must generate theirs again) waits for the end of the outermost hold,
// where it is dropped if that other has gone or come back too, and otherwise applied once.
class [[nodiscard]] GeometryHold : Pinned {
public:
    explicit GeometryHold(Drawing& drawing) : index_(ObjectIndex(drawing)) { index_.BeginHold(); }
    // A failure at the end is the edit's, unless the edit is failing already.
    ~GeometryHold() noexcept(false) {
        if (std::uncaught_exceptions() == exceptions_) {
            index_.EndHold();
            return;
        }
        try {
            index_.EndHold();
        } catch (const std::exception&) {
        }
    }

private:
    TSmartEntityObjectList& index_;
    int exceptions_ = std::uncaught_exceptions();
};

// While one lives, writing an entity does not tell its object that it has changed.
class [[nodiscard]] RegenerationPause {
public:
    explicit RegenerationPause(Drawing& drawing) : suspended_(ObjectIndex(drawing).suspended_, true) {}

private:
    Override<bool> suspended_;
};

}  // namespace zk
