/*
 * Lets the user define an attribute in a dialog and stores it as a text entity with its tag,
 * prompt and default value. The entity is added first, its text blocks are written next, and only
 * then is the record updated to hold them. The returned flags tell a cancelled dialog, a confirmed
 * but unstored text and a stored one apart.
 */
#include "symbols/attributes/new_attribute_text.h"

#include "kernel/model/entities/entities.h"
#include "kernel/model/symbols/instance_values.h"
#include "kernel/vars/current_vars.h"
#include "symbols/attributes/attribute_definition.h"
#include "symbols/attributes/ui/definition_dialog.h"

namespace zk {

AttributeDefined DefineNewAttributeText(TEntityRec& ent, const TEntityStyleRec& style) {
    AttributeDefinition definition{.flags = ent.text.field.flags};
    const DefinitionAnswer answer = EditAttributeDefinition(DefinitionEdit::New, definition);
    if (!answer.confirmed) return {};
    ent.text.field.flags = definition.flags;
    // The wish for more attributes is returned even when the store refuses this one.
    AttributeDefined defined{.confirmed = true, .more = answer.addMore};
    if (!AddEntityToLayer(ent, style, CurrentVars().layers.current)) return defined;
    Drawing& drawing = *ent.drawing;
    AttribField& field = ent.text.field;
    const bool written = WriteTextBlock(drawing, field.tag, definition.tag) &&
                         WriteTextBlock(drawing, field.prompt, definition.prompt) &&
                         WriteTextBlock(drawing, field.defaultValue, definition.value);
    // Either all three blocks are there or the entity goes again, so no half-written definition
    // stays in the drawing.
    if (!written) {
        ent_del(ent);
        return defined;
    }
    ent_update(ent);
    (void)definition.link.StoreInEntity(ent);  // a full store keeps the text, without its link
    defined.stored = true;
    return defined;
}

}  // namespace zk
