#include "view3d/viewer/viewed_object.h"

#include "base/text/code_page.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/objects/kind_names.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/records/drawing.h"
#include "kernel/store/entity_fields.h"
#include "kernel/store/store.h"

namespace zk {

std::optional<std::vector<TEntityRec>> EntitiesOf(Drawing& drawing, const ViewedObject& object) {
    switch (object.kind) {
    case ViewedObject::Kind::Drawing: return DrawingEntities(drawing);
    case ViewedObject::Kind::Entity: {
        auto ent = DbGetEntity(drawing, object.address);
        if (!ent) return std::nullopt;
        return std::vector{*ent};
    }
    case ViewedObject::Kind::Symbol: {
        const auto symbol = ReadSymbolRecord(drawing, object.address);
        if (!symbol) return std::nullopt;
        std::vector<TEntityRec> entities;
        for (const TEntityRec& ent : SymbolEntities(*symbol)) entities.push_back(ent);
        return entities;
    }
    }
    return std::nullopt;  // a kind that no caller makes
}

std::string NameOf(Drawing& drawing, const ViewedObject& object) {
    switch (object.kind) {
    case ViewedObject::Kind::Drawing: return FromUtf8(drawing.Path().filename().native());
    case ViewedObject::Kind::Entity: {
        const auto ent = DbGetEntity(drawing, object.address);
        return ent ? GetEntTypeName(*ent) : std::string();
    }
    case ViewedObject::Kind::Symbol: {
        const auto symbol = ReadSymbolRecord(drawing, object.address);
        return symbol ? std::string(symbol->name) : std::string();
    }
    }
    return {};
}

std::optional<OrbitCamera> CameraOf(Drawing& drawing, const ViewedObject& object) {
    switch (object.kind) {
    case ViewedObject::Kind::Drawing: return StoredCamera(drawing);
    case ViewedObject::Kind::Entity: {
        const auto ent = DbGetEntity(drawing, object.address);
        return ent ? StoredCamera(*ent) : std::nullopt;
    }
    case ViewedObject::Kind::Symbol: {
        const auto symbol = ReadSymbolRecord(drawing, object.address);
        return symbol ? StoredCamera(*symbol) : std::nullopt;
    }
    }
    return std::nullopt;
}

// A camera is how the user looked, not what the drawing holds: it makes no step of undo, and asks for no save. Undoing
// an earlier step of its owner leaves it alone, as the journal links and unlinks attributes by their neighbours of the
// moment and keeps what hangs from an entity when it takes the entity away or writes it anew. An entity's attributes
// are joined to it by their chain alone, so a camera is kept for an entity on a locked layer too, and the entity is not
// drawn or regenerated for it.
bool KeepCamera(Drawing& drawing, const ViewedObject& object, const OrbitCamera& camera) {
    const Unrecorded apart(drawing);
    const NoWorkWrites noWork(drawing.Store());
    switch (object.kind) {
    case ViewedObject::Kind::Drawing: return StoreCamera(drawing, camera);
    case ViewedObject::Kind::Entity: {
        auto ent = DbGetEntity(drawing, object.address);
        if (!ent || !StoreCamera(*ent, camera)) return false;
        stored::Attributes.Set(drawing.Store(), ent->addr, ent->attributes);
        return true;
    }
    case ViewedObject::Kind::Symbol: {
        auto symbol = ReadSymbolRecord(drawing, object.address);
        return symbol && StoreCamera(*symbol, camera) && sym_update(*symbol);
    }
    }
    return false;
}

}  // namespace zk
