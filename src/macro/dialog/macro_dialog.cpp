/*
 * Makes dialogs through a factory that is registered at run time, giving null until one is, and
 * splits a properties text into a map keyed by lower-case names.
 */
#include "macro/dialog/macro_dialog.h"

#include <algorithm>

#include "base/text/code_page.h"

namespace zk {
namespace {

MacroDialogFactory& Factory() {
    static MacroDialogFactory factory = nullptr;
    return factory;
}

}  // namespace

void SetMacroDialogFactory(MacroDialogFactory factory) { Factory() = factory; }

std::unique_ptr<MacroDialog> MakeMacroDialog() { return Factory() ? Factory()() : nullptr; }

std::map<std::string, std::string> ParseDialogProperties(std::string_view text, PropertyCase values) {
    std::map<std::string, std::string> items;
    std::size_t at = 0;
    while (at < text.size()) {
        at = text.find_first_not_of(' ', at);
        if (at == std::string_view::npos) {
            break;
        }
        // The last item has no blank after it, so find gives npos; the minimum turns that into the
        // end of the text.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view item = text.substr(at, end - at);
        at = end;
        // Of "A=1 b c=d=e" just a=1 is kept.
        if (std::ranges::count(item, '=') != 1) {
            continue;
        }
        const std::size_t equals = item.find('=');
        const std::string_view value = item.substr(equals + 1);
        items[LowerCase(item.substr(0, equals))] =
            values == PropertyCase::Lower ? LowerCase(value) : std::string(value);
    }
    return items;
}

}  // namespace zk
