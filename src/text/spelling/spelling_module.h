// Between the program and its spelling module, the only code that links the desktop's spelling library. The module is
// built with the program and shares its C++, but it is loaded, not linked, and needs nothing of the program: it takes
// and gives words in the encoding that the dictionary's affix file names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zk {

inline constexpr std::string_view SpellingModuleName = "zandrik-spelling.so";

class SpellingEngine {
public:
    virtual ~SpellingEngine() = default;

    // As the affix file names it, as "UTF-8" or "ISO8859-1".
    virtual std::string Encoding() const = 0;
    virtual bool Knows(const std::string& word) const = 0;
    virtual std::vector<std::string> Suggest(const std::string& word) const = 0;
    virtual void Add(const std::string& word) = 0;
    virtual void Remove(const std::string& word) = 0;
};

}  // namespace zk

extern "C" {

// A dictionary of the two files, which the caller has found readable; the caller owns it.
using ZkOpenSpellingEngineEntry = zk::SpellingEngine* (*)(const char* affixFile, const char* wordFile);
inline constexpr const char* ZkOpenSpellingEngineName = "ZkOpenSpellingEngine";
}
