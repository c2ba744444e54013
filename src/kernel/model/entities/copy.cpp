#include "kernel/model/entities/copy.h"

#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/owned_chains.h"
#include "kernel/model/entities/part_hooks.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/storage/entity_chain.h"
#include "kernel/model/storage/entity_hooks.h"
#include "kernel/model/storage/formed_entity.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/store/blob.h"
#include "kernel/store/entity_fields.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// A copy of the source's record becomes what the target is to add: owning no chains yet.
void MakeBare(TEntityRec& copy) {
    copy.groupEnd = false;
    if (copy.kind == EntityKind::XRef) copy.xref.space = XRefPart::Unbound;
    if (ChainEnds* vertices = VertexChainOf(copy)) *vertices = {};
    if (ChainEnds* voids = VoidChainOf(copy)) *voids = {};
    if (copy.kind == EntityKind::Polyline) copy.matrix = {};  // there are no vertices yet to fold it into
}

bool CopyTexts(const TEntityRec& source, TEntityRec& copy) {
    const auto copyText = [&](lgl_addr text, lgl_addr& target) {
        const auto head = CopyBlob(source.drawing->Store(), text, copy.drawing->Store());
        target = head.value_or(lgl_addr{});
        return head.has_value();
    };
    if (source.kind == EntityKind::SymbolRef) return copyText(source.symbolRef.valueBlock, copy.symbolRef.valueBlock);
    if (source.kind != EntityKind::AttribText) return true;

    const AttribField& from = source.text.field;
    AttribField& to = copy.text.field;
    return copyText(from.tag, to.tag) && copyText(from.prompt, to.prompt) &&
           copyText(from.defaultValue, to.defaultValue);
}

bool CopyAttributes(const TEntityRec& source, TEntityRec& copy, const CopyOptions& options) {
    if (source.attributes.empty()) return true;
    DelAtrChain(copy);  // adding a text has given it those of its font
    const bool whole = !options.attributes || CopyAtrChain(source, copy);
    stored::Attributes.Set(copy.drawing->Store(), copy.addr, copy.attributes);
    return whole;
}

bool Complete(const TEntityRec& source, TEntityRec& copy, const CopyOptions& options) {
    copy.matrix = source.matrix;
    copy.group = source.group;
    const bool whole =
        CopyTexts(source, copy) && PartFloorHooks().copyChains(source, copy) && CopyAttributes(source, copy, options);
    return StoreEntityRecord(copy) && whole;
}

void TakeBack(EntityHome target, TEntityRec& copy) {
    if (target.entities.last == copy.addr) {
        RetractEnds(target.drawing.Store(), target.entities, copy.addr,
                    {DbError::DeletedEntityNotFirst, DbError::DeletedEntityNotLast});
    }
    ReleaseEntityStorage(copy);
    --target.count;
}

bool OwnsNoChain(const TEntityRec& source) {
    const ChainEnds* vertices = VertexChainOf(source);
    const ChainEnds* voids = VoidChainOf(source);
    return (!vertices || vertices->empty()) && (!voids || voids->empty());
}

// The copy is a record made of the source's, which becomes the new entity's.
bool AddBare(EntityHome target, Drawing& source, TEntityRec& copy, const CopyOptions& options) {
    if (!PartFloorHooks().copyPattern(copy, target.drawing)) return false;
    MakeBare(copy);
    MapLineTypesToDrawing(source, target.drawing, copy);
    copy.material = TranslateMaterialIndex(source, target.drawing, copy.material);
    // A bare copy would be measured without its vertices and texts.
    return DbAddEntity(target, copy, GetEntityStyle(copy),
                       {.widenExtents = false, .link = options.add.link, .lockChecked = options.add.lockChecked});
}

void Join(EntityHome target, std::uint32_t sourceSets, TEntityRec& copy, const CopyOptions& options) {
    // The first of its layer starts the layer's extents afresh. Any other object copied while the writes of objects
    // are deferred is measured once it stands where the run leaves it.
    const bool first = target.count == 1;
    if (options.add.widenExtents && (first || !EntityFloorHooks().deferExtents(copy))) {
        EntityFloorHooks().widenExtents(copy, target, first);
    }
    if (options.selectionSets) PartFloorHooks().joinSets(sourceSets, copy);
}

// The record is made in the place that is returned, since it is large and a paste copies many.
std::optional<TEntityRec> CopyInto(EntityHome target, const TEntityRec& source, const CopyOptions& options) {
    std::optional<TEntityRec> made(std::in_place, source);
    TEntityRec& copy = *made;
    if (!AddBare(target, *source.drawing, copy, options)) {
        made.reset();
        return made;
    }
    if (!Complete(source, copy, options)) {
        TakeBack(target, copy);
        made.reset();
        return made;
    }
    if (copy.kind == EntityKind::XRef) PartFloorHooks().fixUpXRef(source, copy, options.bindXRef);
    Join(target, source.selectionBits, copy, options);
    return made;
}

}  // namespace

bool CopiesWhole(const TEntityRec& source) {
    return KeepsAllInItsBlocks(source.kind) && source.attributes.empty() && source.group == GroupWords{} &&
           OwnsNoChain(source);
}

std::optional<TEntityRec> DbCopyEntity(EntityHome target, const TEntityRec& source, CopyOptions options) {
    // The floors above look after an object while it is copied, and a whole entity is none.
    if (CopiesWhole(source)) {
        std::optional<TEntityRec> copy(std::in_place, source);
        if (!DbCopyWholeEntity(target, *copy, options)) copy.reset();
        return copy;
    }
    std::optional<TEntityRec> copy;
    PartFloorHooks().whileCopying(source, target.drawing, [&] { copy = CopyInto(target, source, options); });
    return copy;
}

bool DbCopyWholeEntity(EntityHome target, TEntityRec& ent, CopyOptions options) {
    Drawing& source = *ent.drawing;
    const std::uint32_t sourceSets = ent.selectionBits;
    if (!AddBare(target, source, ent, options)) return false;
    Join(target, sourceSets, ent, options);
    return true;
}

std::optional<TEntityRec> ent_copy(const TEntityRec& source, CopyTo layer, CopyOptions options) {
    Drawing& drawing = *source.drawing;
    const lgl_addr address = layer == CopyTo::CurrentLayer ? drawing.Vars().layers.current : source.layer;
    if (!MayChangeLayer(drawing, address)) return std::nullopt;

    TLayerRec home = GetLayerChecked(drawing, address);
    auto copy = DbCopyEntity(home, source, options);
    if (copy) DbPutLayer(home);
    return copy;
}

}  // namespace zk
