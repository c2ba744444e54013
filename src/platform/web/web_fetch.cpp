/*
 * Lets only https addresses through, finds the web module's C function at the first such question,
 * and hands the question to it. The caller's callback travels as a heap copy behind the plain
 * context pointer; Answered takes ownership of it, turns the C arguments into a result and frees
 * it after the call.
 */
#include "platform/web/web_fetch.h"

#include <QUrl>
#include <memory>

#include "platform/desktop.h"
#include "platform/messages.h"
#include "platform/modules.h"
#include "platform/web/web_module.h"

namespace zk {
namespace {

// Found once and kept: the module is never unloaded.
Result<ZkFetchWebTextEntry> Module() {
    // A failure is kept as well: a module that could not be loaded is not tried again while the
    // program runs.
    static const Result<ZkFetchWebTextEntry> found = []() -> Result<ZkFetchWebTextEntry> {
        const Result<void*> entry = ModuleEntry("zandrik-web.so", ZkFetchWebTextEntryName);
        if (!entry) return Error{GetMsg(msg::WebModuleNotLoaded) + entry.error().text};
        return reinterpret_cast<ZkFetchWebTextEntry>(*entry);
    }();
    return found;
}

void Answered(void* context, const char* error, const char* text, std::size_t size) {
    const std::unique_ptr<WebAnswer> answered(static_cast<WebAnswer*>(context));
    if (error) return (*answered)(Error{FromQString(QString::fromUtf8(error))});
    (*answered)(std::string(text, size));
}

}  // namespace

void FetchWebText(const std::string& address, std::size_t most, WebAnswer answered) {
    const QUrl url(ToQString(address));
    if (url.scheme() != "https") return answered(Error{GetMsg(msg::WebAddressNotSecure)});
    const Result<ZkFetchWebTextEntry> fetch = Module();
    if (!fetch) return answered(fetch.error());
    (*fetch)(url.toEncoded().constData(), most, Answered, new WebAnswer(std::move(answered)));
}

}  // namespace zk
