// The dictionaries of the spelling module, which is loaded when the first is opened: most runs check no spelling.
#include "text/spelling/dictionary.h"

#include <algorithm>

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/text/code_page.h"
#include "base/text/messages.h"
#include "platform/modules.h"
#include "text/spelling/messages.h"
#include "text/spelling/spelling_module.h"

namespace zk {
namespace {

constexpr std::string_view SystemFolder = "/usr/share/hunspell";
constexpr std::string_view AffixExtension = ".aff";
constexpr std::string_view WordExtension = ".dic";

// The engine takes words in the encoding that the affix file names. Our right quote is its apostrophe.
class ModuleDictionary final : public Dictionary {
public:
    explicit ModuleDictionary(std::unique_ptr<SpellingEngine> engine)
        : engine_(std::move(engine)), utf8_(EqualNoCase(engine_->Encoding(), "UTF-8")) {}

    bool Knows(std::string_view word) const override { return engine_->Knows(Encoded(word)); }

    std::vector<std::string> Suggest(std::string_view word) const override {
        std::vector<std::string> suggestions;
        for (const std::string& suggestion : engine_->Suggest(Encoded(word)))
            suggestions.push_back(Decoded(suggestion));
        return suggestions;
    }

    void Add(std::string_view word) override { engine_->Add(Encoded(word)); }
    void Remove(std::string_view word) override { engine_->Remove(Encoded(word)); }

private:
    std::string Encoded(std::string_view word) const {
        std::string plain(word);
        // This has to come before the conversion, as the quote is a single byte only until then.
        // Suggestions keep the plain apostrophe on the way back.
        std::ranges::replace(plain, '\x92', '\'');
        // Words are converted for a UTF-8 dictionary alone; for another encoding the bytes pass on
        // as they stand.
        return utf8_ ? ToUtf8(plain) : plain;
    }
    std::string Decoded(std::string_view word) const { return utf8_ ? FromUtf8(word) : std::string(word); }

    // Must be declared before utf8_: members are initialised in this order, and utf8_ asks the
    // engine for its encoding.
    std::unique_ptr<SpellingEngine> engine_;
    bool utf8_;
};

}  // namespace

Result<std::unique_ptr<Dictionary>> Dictionary::Open(const FilePath& affixFile, const FilePath& wordFile) {
    // The files are tried before the module is loaded, so that the message can name the one that
    // cannot be read.
    for (const FilePath& file : {affixFile, wordFile}) {
        if (!CanReadFile(file)) return Error{GetMsg(msg::DictionaryFileUnreadable) + FromUtf8(file.native())};
    }
    const Result<void*> entry = ModuleEntry(SpellingModuleName, ZkOpenSpellingEngineName);
    if (!entry) return Error{GetMsg(msg::SpellingModuleNotLoaded) + entry.error().text};
    // The entry arrives untyped, and nothing checks the cast, so this type and the module's
    // function must change together. The engine that it returns belongs to the caller, here the
    // unique_ptr.
    const auto open = reinterpret_cast<ZkOpenSpellingEngineEntry>(*entry);
    return std::unique_ptr<Dictionary>(
        std::make_unique<ModuleDictionary>(std::unique_ptr<SpellingEngine>(open(affixFile.c_str(), wordFile.c_str()))));
}

std::vector<InstalledDictionary> InstalledDictionaries() {
    std::vector<InstalledDictionary> found;
    // The order decides which of two equal names stays: the system's folder comes first, so its
    // dictionary wins.
    for (const FilePath& folder : {FilePath(SystemFolder), GetPathDir(PathEntry::SpellCheck)}) {
        std::vector<InstalledDictionary> here;
        for (const FileInfo& file : ListFolder(folder, "*" + std::string(WordExtension))) {
            const FilePath affix = FilePath(file.name).replace_extension(AffixExtension);
            const std::string name = file.name.stem().string();
            // Looks in the folders already finished, not in this one, and takes en_gb and en_GB as
            // the same name.
            const bool known = std::ranges::any_of(found, [&](const auto& d) { return EqualNoCase(d.name, name); });
            // A word file counts only with its affix file beside it: en_GB.dic needs en_GB.aff.
            if (FileExists(affix) && !known) here.push_back({name, affix, file.name});
        }
        // Sorted folder by folder, which keeps the system's dictionaries ahead of the user's.
        std::ranges::sort(here, LessNoCase{}, &InstalledDictionary::name);
        found.insert(found.end(), here.begin(), here.end());
    }
    return found;
}

}  // namespace zk
