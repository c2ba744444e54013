/*
 * Reads and writes a text's placement through one structure, by way of the entity's PlacedText
 * object where it has one, and in the record's own fields for the text kinds.
 */
#include "kernel/model/texts/text_placement.h"

#include "kernel/model/objects/entity_object.h"

namespace zk {

PlacedText* TextObjectOf(const TEntityRec& ent) { return dynamic_cast<PlacedText*>(ObjectOf(ent)); }

std::optional<TextPlacement> GetTextPlacement(const TEntityRec& ent) {
    if (const PlacedText* object = TextObjectOf(ent)) return object->GetTextPlacement();
    if (!IsTextKind(ent.kind)) return std::nullopt;
    const TextPart& text = ent.text;
    return TextPlacement{text.position, text.second, text.flags, text.size, text.angle, text.baseZ, text.heightZ};
}

void SetTextPlacement(TEntityRec& ent, const TextPlacement& placement) {
    // No return follows: an entity of a text kind gets its own fields set as well, whether or not
    // it has an object.
    if (PlacedText* object = TextObjectOf(ent)) object->SetTextPlacement(placement);
    if (!IsTextKind(ent.kind)) return;
    TextPart& text = ent.text;
    text.position = placement.position;
    text.second = placement.second;
    text.flags = placement.flags;
    text.size = placement.size;
    text.angle = placement.angle;
    text.baseZ = placement.baseZ;
    text.heightZ = placement.heightZ;
}

}  // namespace zk
