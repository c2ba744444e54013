/*
 * Passes requests of the symbol commands on to one set of callbacks shared by the whole program.
 * Each wrapper tests its callback first, because calling an empty std::function throws.
 */
#include "symbols/hooks.h"

namespace zk {

SymbolCallbacks& SymbolHooks() {
    // Built on the first call, so callbacks can be set even during static initialisation.
    static SymbolCallbacks callbacks;
    return callbacks;
}

void TemplateChanged(Drawing& drawing) {
    if (SymbolHooks().templateChanged) SymbolHooks().templateChanged(drawing);
}

void RefreshBrowser() {
    if (SymbolHooks().refreshBrowser) SymbolHooks().refreshBrowser();
}

void SetBrowserWindowVisible(bool on) {
    if (SymbolHooks().showBrowser) SymbolHooks().showBrowser(on);
}

bool OpenInBrowser(std::string_view name) {
    if (!SymbolHooks().openInBrowser) return false;
    SymbolHooks().openInBrowser(name);
    return true;
}

}  // namespace zk
