#include "platform/web/web_fetch.h"

#include <dlfcn.h>

#include <QUrl>
#include <memory>

#include "base/files/profile.h"
#include "platform/desktop.h"
#include "platform/messages.h"
#include "platform/web/web_module.h"

namespace zk {
namespace {

FilePath ModuleFile() { return ExecutableFile().parent_path().parent_path() / "lib/zandrik/zandrik-web.so"; }

// Loaded once and kept: a module that Qt objects of it outlive must not be unloaded.
Result<ZkFetchWebTextEntry> Module() {
    static const Result<ZkFetchWebTextEntry> loaded = []() -> Result<ZkFetchWebTextEntry> {
        void* handle = dlopen(ModuleFile().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            return Error{GetMsg(msg::WebModuleNotLoaded) + (why ? std::string(why) : ModuleFile().native())};
        }
        const auto fetch = reinterpret_cast<ZkFetchWebTextEntry>(dlsym(handle, ZkFetchWebTextEntryName));
        if (!fetch) return Error{GetMsg(msg::WebModuleNotLoaded) + ModuleFile().native()};
        return fetch;
    }();
    return loaded;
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
