/*
 * Passes a macro's text, its line-break marks turned into newlines, to a function registered at
 * run time, and does nothing until one is registered.
 */
#include "macro/files/macro_output.h"

#include "base/text/code_page.h"

namespace zk {
namespace {

MacroOutputShower& Shower() {
    static MacroOutputShower shower = nullptr;
    return shower;
}

}  // namespace

std::string MacroOutputText(std::string_view text) {
    constexpr std::string_view Break = "+nl";
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        // Steps over the whole mark: "a+NLb" becomes "a", a newline and "b".
        if (StartsWithNoCase(text.substr(at), Break)) {
            result += '\n';
            at += Break.size();
        } else {
            result += text[at++];
        }
    }
    return result;
}

void SetMacroOutputShower(MacroOutputShower shower) { Shower() = shower; }

void ShowMacroOutput(std::string_view text) {
    if (Shower()) {
        Shower()(MacroOutputText(text));
    }
}

}  // namespace zk
