#include "view3d/viewer/viewed_object.h"

#include "kernel/model/entities/entities.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/kind_names.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/records/drawing.h"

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
    case ViewedObject::Kind::Drawing: return drawing.Path().filename().string();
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

bool KeepCamera(Drawing& drawing, const ViewedObject& object, const OrbitCamera& camera) {
    switch (object.kind) {
    case ViewedObject::Kind::Drawing: return StoreCamera(drawing, camera);
    case ViewedObject::Kind::Entity: {
        auto ent = DbGetEntity(drawing, object.address);
        return ent && StoreCamera(*ent, camera) && ent_update(*ent);
    }
    case ViewedObject::Kind::Symbol: {
        auto symbol = ReadSymbolRecord(drawing, object.address);
        return symbol && StoreCamera(*symbol, camera) && sym_update(*symbol);
    }
    }
    return false;
}

}  // namespace zk
