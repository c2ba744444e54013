// The registrations of the symbol commands, which RegisterSymbols calls.
#pragma once

namespace zk {

void RegisterPlaceSymbol();
void RegisterChooseSymbol();
void RegisterCreateSymbol();
void RegisterSymbolSettingsStates();
void RegisterReplaceSymbols();
void RegisterTemplateStates();
void RegisterTemplateMenu();
void RegisterTemplateSymbol();
void RegisterPrepareSymbol();

}  // namespace zk
