// Edits the attribute values of one reference after another.
#include "engine/command.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/editing.h"
#include "kernel/model/symbols/symbols.h"
#include "symbols/attributes/instance_attributes.h"
#include "symbols/attributes/messages.h"
#include "symbols/attributes/register.h"

namespace zk {
namespace {

// Each point is tried for a symbol reference, and a hit goes to EditInstanceAttributes, which
// collects, edits and stores the values. A point that hits none, or a reference for which SymbolOf
// finds no symbol, changes nothing.
class EditAttributesState final : public Command {
    Next Prompt() override {
        return AskPoint(Menu(lbl::AttributeValuesMenu).Exit(), msg::ClickReferenceForValues, [](Point at) {
            std::optional<TEntityRec> reference = Pick(at, KindSet{EntityKind::SymbolRef});
            if (!reference) return;
            // AskValues::Yes brings up the dialog even when every value is preset.
            if (const std::optional<TSymbolRec> symbol = SymbolOf(*reference)) {
                (void)EditInstanceAttributes(*reference, *symbol, AskValues::Yes);
            }
        });
    }
};

}  // namespace

void RegisterAttributeCommands() { RegisterState<EditAttributesState>(StateId::EditAttributes); }

}  // namespace zk
