// The spelling module: dictionaries through the desktop's spelling library.
#include <hunspell/hunspell.hxx>

#include "text/spelling/spelling_module.h"

namespace zk {
namespace {

class HunspellEngine final : public SpellingEngine {
public:
    HunspellEngine(const char* affixFile, const char* wordFile) : engine_(affixFile, wordFile) {}

    std::string Encoding() const override { return engine_.get_dict_encoding(); }
    bool Knows(const std::string& word) const override { return engine_.spell(word); }
    std::vector<std::string> Suggest(const std::string& word) const override { return engine_.suggest(word); }
    void Add(const std::string& word) override { engine_.add(word); }
    void Remove(const std::string& word) override { engine_.remove(word); }

private:
    mutable Hunspell engine_;  // its checks are not const, though they change nothing that we see
};

}  // namespace
}  // namespace zk

extern "C" __attribute__((visibility("default"))) zk::SpellingEngine* ZkOpenSpellingEngine(const char* affixFile,
                                                                                           const char* wordFile) {
    return new zk::HunspellEngine(affixFile, wordFile);
}
