// Puts another symbol in the place of the references to one, or to every other, within a selection.
#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/editing.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/search/search.h"
#include "kernel/model/symbols/instance_values.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/texts/attribute_values.h"
#include "kernel/vars/current_vars.h"
#include "symbols/insert/choose_symbol.h"
#include "symbols/messages.h"
#include "symbols/states.h"
#include "symbols/templates/template_pane.h"

namespace zk {
namespace {

using enum Key;

// Goes through up to three steps: the symbol to replace, its replacement, and the references to
// change. The callbacks set step_ and Prompt asks for whatever it names. Replace leaves the step
// alone, so the chosen pair stays in force for a further selection.
class ReplaceSymbolsState final : public Command {
public:
    ReplaceSymbolsState() {
        // In browser mode the symbol picked there is the one to replace, and the first question is
        // skipped. If the drawing has no symbol of that name, the question is asked after all.
        if (!TemplatePaneOf().browserMode) return;
        if (auto symbol = FindSymbolByName(CurrentDrawing(), CurrentVars().browser.symbol)) {
            replaced_ = *symbol;
            step_ = Step::Replacement;
        }
    }

private:
    enum class Step { Replaced, Replacement, Select };

    Next Prompt() override {
        switch (step_) {
        case Step::Replaced: {
            const Menu keys = Menu(lbl::ReplaceSymbols)
                                  .Act(F1, lbl::EverySymbol,
                                       [this] {
                                           // An empty replaced_ stands for every symbol, so one
                                           // left over from an earlier choice has to be cleared.
                                           replaced_.reset();
                                           step_ = Step::Replacement;
                                       })
                                  .Exit();
            return AskSymbol(keys, msg::ClickSymbolToReplace, [this](const TSymbolRec& symbol) {
                replaced_ = symbol;
                step_ = Step::Replacement;
            });
        }
        case Step::Replacement:
            return AskSymbol(Menu(lbl::ReplaceSymbols).Back(step_, Step::Replaced), msg::ClickReplacement,
                             [this](const TSymbolRec& symbol) {
                                 replacement_ = symbol;
                                 step_ = Step::Select;
                             });
        case Step::Select: break;
        }
        const Menu keys =
            Menu(lbl::ReplaceSymbols)
                .Act(F8, lbl::TakeEveryOne, [this] { Replace(ModeInitWithFilter(LayerSearch::AsChosen, nullptr)); })
                .Act(F10, lbl::OtherSymbol, [this] { step_ = Step::Replaced; })
                .Exit();
        return AskSelection(keys, msg::SelectReferencesToReplace,
                            [this](const Selection& selection) { Replace(selection); });
    }

    bool Replaces(const TEntityRec& ent) const {
        if (ent.kind != EntityKind::SymbolRef) return false;
        // Names are compared, not addresses. When every symbol is to go, references that already
        // show the replacement are passed over and so not counted.
        if (replaced_) return SymbolNamesMatch(ent.symbolRef.name.str(), replaced_->name.str());
        return !SymbolNamesMatch(ent.symbolRef.name.str(), replacement_.name.str());
    }

    void Replace(const TModeRec& selection) {
        // References hold the name without the file extension.
        const std::string name(StripSymbolFileExt(replacement_.name.str()));
        int count = 0;
        for (const lgl_addr address : SelectedAddresses(selection)) {
            const auto ent = ent_get(address);
            // A selection may hold entities of other kinds; they are left as they are.
            if (!ent || !Replaces(*ent)) continue;
            count += Modify(address, [&](TEntityRec& reference) {
                // The values are renumbered while the reference still names the old symbol, since
                // SymbolOf is asked about it; after the two assignments below it would name the
                // replacement. If the old symbol is not found, the values stay as they are.
                if (const auto replaced = SymbolOf(reference)) KeepValuesByTag(reference, *replaced);
                reference.symbolRef.name = name;
                reference.symbolRef.symbol = replacement_.addr;
            });
        }
        WrtReport(std::to_string(count) + GetMsg(msg::ReferencesReplaced));
    }

    // Each value stays with its tag, where the replacement numbers its fields otherwise.
    void KeepValuesByTag(TEntityRec& reference, const TSymbolRec& replaced) const {
        Drawing& drawing = *reference.drawing;
        const std::string old = ReadTextBlock(drawing, reference.symbolRef.valueBlock);
        const std::string block = ValuesRenumbered(reference, SymbolFieldTags(replaced), SymbolFieldTags(replacement_));
        // Equal blocks mean that the fields are numbered alike, so nothing is journalled or
        // written.
        if (block == old) return;
        // The journal gets both texts, which undo and redo need, as the write below replaces the
        // old one. If that write fails the user is told, and the replacement goes on.
        drawing.Journal().RecordEditSymAttributes(reference, old, block);
        if (!WriteTextBlock(drawing, reference.symbolRef.valueBlock, block)) wrterri(msg::ValuesNotKept);
    }

    Step step_ = Step::Replaced;
    std::optional<TSymbolRec> replaced_;  // none: every symbol but the replacement
    TSymbolRec replacement_;
};

}  // namespace

void RegisterReplaceSymbols() { RegisterState<ReplaceSymbolsState>(StateId::ReplaceSymbols); }

}  // namespace zk
