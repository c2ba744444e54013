#include "symbols/hooks.h"

namespace zk {

SymbolCallbacks& SymbolHooks() {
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

}  // namespace zk
