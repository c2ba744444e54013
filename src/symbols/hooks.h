// What the symbol commands ask of the windows above them. Each is empty until the windows exist.
#pragma once

#include <functional>
#include <string_view>

namespace zk {

class Drawing;
struct TSymbolRec;

struct SymbolCallbacks {
    // The drawing's template pane was shown, hidden, or has other content.
    std::function<void(Drawing&)> templateChanged;
    // The symbol browser lists its source afresh.
    std::function<void()> refreshBrowser;
    // Shows or hides the symbol browser's window.
    std::function<void(bool on)> showBrowser;
    // Shows the browser with a template file or a folder of symbols that is named from outside.
    std::function<void(std::string_view name)> openInBrowser;
    // Shows a symbol in the 3D viewer: one of the drawing's, or one of a file read into a drawing of its own. False,
    // with the reason on the error line, when there is nothing to show.
    std::function<bool(Drawing& drawing, Drawing& holder, const TSymbolRec& symbol)> viewSymbol;
    // Draws the hidden lines of the saved view that the drawing's symbol names into it again. False, with the reason
    // on the error line, when it could not.
    std::function<bool(Drawing& drawing, const TSymbolRec& symbol)> updateHiddenView;
};
SymbolCallbacks& SymbolHooks();

// Both are safe to call while nothing listens.
void TemplateChanged(Drawing& drawing);
void RefreshBrowser();
void SetBrowserWindowVisible(bool on);
// False when there is no browser to show it in.
bool OpenInBrowser(std::string_view name);

}  // namespace zk
