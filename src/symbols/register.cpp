/*
 * Enters the commands and states of symbols, templates, attributes, reports and the clipboard, one
 * group after another, and gives the text hooks the function that defines a new attribute text.
 */
#include "symbols/register.h"

#include "symbols/attributes/new_attribute_text.h"
#include "symbols/attributes/register.h"
#include "symbols/clipboard/register.h"
#include "symbols/explode/register.h"
#include "symbols/files/symbol_file_states.h"
#include "symbols/reports/report_command.h"
#include "symbols/states.h"

namespace zk {

void RegisterSymbols() {
    RegisterPlaceSymbol();
    RegisterChooseSymbol();
    RegisterCreateSymbol();
    RegisterSymbolSettingsStates();
    RegisterReplaceSymbols();
    RegisterTemplateStates();
    RegisterTemplateMenu();
    RegisterTemplateSymbol();
    RegisterPrepareSymbol();
    RegisterAttributeCommands();
    RegisterPurgeSymbols();
    RegisterSymbolFieldCommands();
    RegisterExplode();
    RegisterClipboard();
    RegisterReportForm();
    RegisterSymbolFileStates();
    // A plain assignment to the shared hooks, so a later one would replace it.
    GetTextHooks().defineAttribute = DefineNewAttributeText;
}

}  // namespace zk
