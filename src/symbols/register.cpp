#include "symbols/register.h"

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
    RegisterPrepareSymbol();
}

}  // namespace zk
