// The one place that knows the spelling library.
#include "text/spelling/dictionary.h"

#include <hunspell/hunspell.hxx>

#include <algorithm>

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/text/code_page.h"

namespace zk {
namespace {

constexpr std::string_view SystemFolder = "/usr/share/hunspell";
constexpr std::string_view AffixExtension = ".aff";
constexpr std::string_view WordExtension = ".dic";

// The library takes words in the encoding that the affix file names. Our right quote is its apostrophe.
class HunspellDictionary final : public Dictionary {
public:
    HunspellDictionary(const FilePath& affixFile, const FilePath& wordFile)
        : engine_(affixFile.c_str(), wordFile.c_str()), utf8_(EqualNoCase(engine_.get_dict_encoding(), "UTF-8")) {}

    bool Knows(std::string_view word) const override { return engine_.spell(Encoded(word)); }

    std::vector<std::string> Suggest(std::string_view word) const override {
        std::vector<std::string> suggestions;
        for (const std::string& suggestion : engine_.suggest(Encoded(word))) suggestions.push_back(Decoded(suggestion));
        return suggestions;
    }

    void Add(std::string_view word) override { engine_.add(Encoded(word)); }
    void Remove(std::string_view word) override { engine_.remove(Encoded(word)); }

private:
    std::string Encoded(std::string_view word) const {
        std::string plain(word);
        std::ranges::replace(plain, '\x92', '\'');
        return utf8_ ? ToUtf8(plain) : plain;
    }
    std::string Decoded(std::string_view word) const { return utf8_ ? FromUtf8(word) : std::string(word); }

    mutable Hunspell engine_;  // its checks are not const, though they change nothing that we see
    bool utf8_;
};

}  // namespace

std::unique_ptr<Dictionary> Dictionary::Open(const FilePath& affixFile, const FilePath& wordFile) {
    if (!CanReadFile(affixFile) || !CanReadFile(wordFile)) return nullptr;
    return std::make_unique<HunspellDictionary>(affixFile, wordFile);
}

std::vector<InstalledDictionary> InstalledDictionaries() {
    std::vector<InstalledDictionary> found;
    for (const FilePath& folder : {FilePath(SystemFolder), GetPathDir(PathEntry::SpellCheck)}) {
        std::vector<InstalledDictionary> here;
        for (const FileInfo& file : ListFolder(folder, "*" + std::string(WordExtension))) {
            const FilePath affix = FilePath(file.name).replace_extension(AffixExtension);
            const std::string name = file.name.stem().string();
            const bool known = std::ranges::any_of(found, [&](const auto& d) { return EqualNoCase(d.name, name); });
            if (FileExists(affix) && !known) here.push_back({name, affix, file.name});
        }
        std::ranges::sort(here, LessNoCase{}, &InstalledDictionary::name);
        found.insert(found.end(), here.begin(), here.end());
    }
    return found;
}

}  // namespace zk
