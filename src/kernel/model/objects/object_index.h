// The live objects of one drawing, by the address of their entities.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/scoped.h"
#include "kernel/model/objects/entity_object.h"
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

    // Replaces the entity's object. A nil address is refused with a box, and gives null.
    TZKEntityObj* Add(lgl_addr entity, std::unique_ptr<TZKEntityObj> object);
    void Remove(lgl_addr entity);

    // The entity's object generates its geometry again when it is next walked.
    void InvalidateEntity(lgl_addr entity);
    // Drops every object.
    void Invalidate();

    // Holds the generated entities.
    Drawing& GetScratchDrawing();

    bool RegenerationAllowed() const { return !suspended_; }

    bool relinking = false;  // a whole chain is being regenerated, so no object need rebuild its neighbours

private:
    friend class RegenerationPause;

    Drawing& drawing_;
    std::unique_ptr<Drawing> scratch_;
    std::map<lgl_addr, std::unique_ptr<TZKEntityObj>> objects_;
    bool suspended_ = false;
};

inline TSmartEntityObjectList& ObjectIndex(Drawing& drawing) { return drawing.Get<TSmartEntityObjectList>(); }

// While one lives, writing an entity does not tell its object that it has changed.
class [[nodiscard]] RegenerationPause {
public:
    explicit RegenerationPause(Drawing& drawing) : suspended_(ObjectIndex(drawing).suspended_, true) {}

private:
    Override<bool> suspended_;
};

}  // namespace zk
