/*
 * Carries out a macro's request to add an entity: the variable is checked and read from macro
 * memory, the entity goes to the drawing's current layer, and the variable is rewritten only when
 * the add succeeds.
 */
#include "macro/machine/entity_ops.h"

#include "base/scoped.h"
#include "kernel/model/entities/entities.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/machine/macro_machine.h"
#include "macro/messages.h"
#include "macro/records/macro_records.h"

namespace zk {

void MacroAddEnt(MacroMachine& machine) {
    const MacroAddr var = machine.Stack().PopAddr();
    MacroMemory& memory = machine.Memory();
    const auto kind = static_cast<EntityKind>(memory.GetInt(var + MacroEntityKindAt));
    const int number = memory.GetInt(var + MacroEntityKindAt);
    // Both ends of the range are accepted; any other kind stops the macro before the drawing is
    // touched.
    if (number < static_cast<int>(EntityKind::Line) || number > static_cast<int>(EntityKind::LastObject)) {
        machine.MacroError(msg::MacroEntityKindUnknown);
        return;
    }
    Drawing& drawing = CurrentDrawing();
    MacroEntity read = MacroGetEnt(memory, var, drawing);
    if (read.exchanged == MacroExchange::CountRefused) {
        machine.MacroError(msg::MacroEntityCountTooLarge);
        return;
    }
    TEntityRec& ent = read.ent;
    ent.addr = {};
    TDrawingVars& vars = drawing.Vars();
    // Stays engaged until the function returns, so that it covers the add; other kinds leave it
    // empty.
    std::optional<Override<std::int32_t>> weight;
    if (kind == EntityKind::Text) {
        weight.emplace(vars.style.weight, vars.text.weight);
    }
    if (AddEntityToLayer(drawing, ent, vars.style, vars.layers.current)) {
        MacroPutEnt(memory, var, ent);
    }
}

}  // namespace zk
