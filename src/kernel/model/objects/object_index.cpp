#include "kernel/model/objects/object_index.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/scoped.h"
#include "kernel/model/linetypes/line_type_source.h"
#include "kernel/store/page_file.h"
#include "kernel/store/store.h"
#include "platform/boxes.h"

namespace zk {

// The drawing goes, and with it the scratch drawing, which nothing else can see: the generated entities go with it at
// once, rather than one by one with their objects.
TSmartEntityObjectList::~TSmartEntityObjectList() {
    scratch_.reset();
    Invalidate();
}

TZKEntityObj* TSmartEntityObjectList::ObjectOf(lgl_addr entity) const {
    const std::unique_ptr<TZKEntityObj>* found = objects_.Find(entity);
    return found ? found->get() : nullptr;
}

std::vector<Handle<TZKEntityObj>> TSmartEntityObjectList::Objects() const {
    std::vector<std::pair<lgl_addr, TZKEntityObj*>> byAddress;
    byAddress.reserve(objects_.size());
    objects_.ForEach([&](lgl_addr entity, const std::unique_ptr<TZKEntityObj>& object) {
        byAddress.emplace_back(entity, object.get());
    });
    std::ranges::sort(byAddress, {}, &std::pair<lgl_addr, TZKEntityObj*>::first);
    std::vector<Handle<TZKEntityObj>> objects;
    objects.reserve(byAddress.size());
    for (const auto& [entity, object] : byAddress) objects.emplace_back(*object);
    return objects;
}

void TSmartEntityObjectList::ForEachObject(FunctionRef<void(TZKEntityObj&)> visit) const {
    objects_.ForEach([&](lgl_addr, const std::unique_ptr<TZKEntityObj>& object) { visit(*object); });
}

TZKEntityObj* TSmartEntityObjectList::Add(lgl_addr entity, std::unique_ptr<TZKEntityObj> object) {
    if (!entity) {
        ShowMsgText("Cannot Add null addr smart entity");
        return nullptr;
    }
    Remove(entity);
    if (shown3d_.erase(entity) > 0) object->Show3d();
    return (*objects_.At(entity) = std::move(object)).get();
}

// The object leaves the index before it is destroyed, since its destructor may look for its neighbours there.
void TSmartEntityObjectList::Remove(lgl_addr entity) { objects_.Extract(entity); }

std::unique_ptr<TZKEntityObj> TSmartEntityObjectList::Withdraw(lgl_addr entity) {
    std::optional<std::unique_ptr<TZKEntityObj>> found = objects_.Extract(entity);
    if (!found) return nullptr;
    std::unique_ptr<TZKEntityObj> object = std::move(*found);
    object->Withdraw();
    return object;
}

void TSmartEntityObjectList::Return(lgl_addr entity, std::unique_ptr<TZKEntityObj> object) {
    if (!entity || !object) return;
    Remove(entity);
    object->Return(entity);
    *objects_.At(entity) = std::move(object);
}

// Taken off the screen before a change, an object that can follow a move keeps what it generated until it sees what
// the change was.
void TSmartEntityObjectList::InvalidateEntity(lgl_addr entity) {
    if (TZKEntityObj* object = ObjectOf(entity)) object->RetireGeometry(Clearing::Stale);
}

// In the order of their addresses, so that the scratch drawing is emptied the same way whatever the index's order.
void TSmartEntityObjectList::Invalidate() {
    ++generation_;
    objects_.ForEach([&](lgl_addr entity, const std::unique_ptr<TZKEntityObj>& object) {
        if (object->Shows3d()) shown3d_.insert(entity);
    });
    std::vector<std::pair<lgl_addr, std::unique_ptr<TZKEntityObj>>> dropped;
    dropped.reserve(objects_.size());
    std::exchange(objects_, {}).ForEach([&](lgl_addr entity, std::unique_ptr<TZKEntityObj>& object) {
        dropped.emplace_back(entity, std::move(object));
    });
    std::ranges::sort(dropped, {}, &std::pair<lgl_addr, std::unique_ptr<TZKEntityObj>>::first);
    for (const auto& [entity, object] : dropped) object->ClearGeometry(Clearing::AllObjects);
}

void TSmartEntityObjectList::InvalidateGeometry() {
    ++generation_;
    for (const Handle<TZKEntityObj>& object : Objects()) {
        if (object) object->ClearGeometry(Clearing::Stale);
    }
}

void TSmartEntityObjectList::NoteMoved(TZKEntityObj& object) {
    if (holdLevel_ == 0 || std::exchange(object.movedUnderHold_, true)) return;
    moved_.emplace_back(object);
}

void TSmartEntityObjectList::NoteWaitingMark(TZKEntityObj& object) { marked_.emplace_back(object); }

// The joins that the objects left for later may put marks of their own, which wait too. Whatever fails on the way,
// the hold is over for every object.
void TSmartEntityObjectList::EndHold() {
    if (holdLevel_ == 0 || --holdLevel_ > 0) return;
    const Finally released([this] {
        for (const Handle<TZKEntityObj>& object : std::exchange(marked_, {})) {
            if (object) object->markWaiting_ = false;
        }
        for (const Handle<TZKEntityObj>& object : std::exchange(moved_, {})) {
            if (!object) continue;
            object->movedUnderHold_ = false;
            object->returned_ = false;
        }
    });
    for (std::size_t i = 0; i < moved_.size(); ++i) {
        if (TZKEntityObj* object = moved_[i].get()) object->FinishJoins();
    }
    for (std::size_t i = 0; i < marked_.size(); ++i) {
        TZKEntityObj* object = marked_[i].get();
        if (object && std::exchange(object->markWaiting_, false) && !object->movedUnderHold_) {
            object->ApplyWaitingMark();
        }
    }
}

Drawing& TSmartEntityObjectList::GetScratchDrawing() {
    if (!scratch_) {
        // Its file lies in memory, so every page may as well keep its frame: with the few frames of a drawing on disk,
        // a walk through the generated entities would copy pages out of and into that file at every turn.
        constexpr int EveryPage = std::numeric_limits<int>::max();
        scratch_ = std::make_unique<Drawing>(TDrawingStore::CreateDrawingStore(MemoryStoreFile(), EveryPage));
        scratch_->Store().LiftPageLimit();
        DrawWithLineTypesOf(*scratch_, drawing_);
    }
    return *scratch_;
}

}  // namespace zk
