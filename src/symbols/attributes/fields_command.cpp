// Edits the fields of one chosen symbol after another, and names the symbols that the user chooses.
#include "base/settings/paths.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "engine/command.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "kernel/model/symbols/messages.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/desktop.h"
#include "symbols/attributes/messages.h"
#include "symbols/attributes/register.h"
#include "symbols/attributes/ui/fields_dialog.h"
#include "symbols/insert/choose_symbol.h"
#include "symbols/messages.h"

namespace zk {
namespace {

// A symbol whose fields were confirmed goes back to its file, or to a new one in the folder of symbols.
void WriteBack(const TSymbolRec& symbol) {
    const std::optional<FilePath> found = FindSymbolFile(symbol.name.str());
    const FilePath file = found ? *found : GetPathDir(PathEntry::Symbols) / SymbolFileName(symbol.name.str());
    if (WriteSymbolFile(symbol, file) != WriteOutcome::Written)
        wrterr(GetMsg(msg::CannotCreateFile) + FromUtf8(file.native()));
}

class EditSymbolFieldsState final : public Command {
public:
    // Started from a dialog, it works on the drawing's current symbol, read from its file when the drawing lacks it.
    EditSymbolFieldsState() : named_(ModalWindowShown()) {}

private:
    Next Prompt() override {
        if (named_) {
            if (std::optional<TSymbolRec> symbol = SymbolNamed(CurrentDrawing().Vars().symbols.current)) Edit(*symbol);
            return Next::Return();
        }
        return AskSymbol(Menu(lbl::EditSymbolFields).Exit(), msg::ChooseSymbolForFields, [](const TSymbolRec& chosen) {
            TSymbolRec symbol = chosen;
            Edit(symbol);
        });
    }

    static void Edit(TSymbolRec& symbol) {
        if (EditSymbolFields(symbol)) WriteBack(symbol);
    }

    const bool named_;
};

class PickSymbolsState final : public Command {
    Next Prompt() override {
        return AskSymbol(Menu(lbl::SymbolFields).Exit(), msg::ChooseSymbolsToList, [](const TSymbolRec& symbol) {
            WrtReport(GetMsg(msg::ChosenSymbol) + symbol.name.str() + GetMsg(msg::EndAfterName));
        });
    }
};

}  // namespace

void RegisterSymbolFieldCommands() {
    RegisterState<EditSymbolFieldsState>(StateId::EditSymbolFields);
    RegisterState<PickSymbolsState>(StateId::PickSymbols);
}

}  // namespace zk
