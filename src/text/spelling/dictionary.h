// The dictionaries of the desktop's spelling library, behind words in Windows-1252.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "base/result.h"

namespace zk {

class Dictionary {
public:
    // Why not, as a sentence for the user, when the two files cannot be read or the spelling module cannot be loaded.
    static Result<std::unique_ptr<Dictionary>> Open(const FilePath& affixFile, const FilePath& wordFile);
    virtual ~Dictionary() = default;

    virtual bool Knows(std::string_view word) const = 0;
    virtual std::vector<std::string> Suggest(std::string_view word) const = 0;
    // For this run only; the caller keeps what is to last.
    virtual void Add(std::string_view word) = 0;
    virtual void Remove(std::string_view word) = 0;
};

struct InstalledDictionary {
    std::string name;  // as en_GB
    FilePath affixFile;
    FilePath wordFile;
};
// Those of the system, then those of the user's spelling folder; a name that comes twice counts once.
std::vector<InstalledDictionary> InstalledDictionaries();

}  // namespace zk
