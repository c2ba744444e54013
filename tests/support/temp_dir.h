// A folder that lives as long as a test needs it.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "base/scoped.h"

namespace zk::test {

class TempDir : Pinned {
public:
    TempDir();
    ~TempDir();

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    // Creates a file, and the folders on the way to it.
    std::filesystem::path Write(std::string_view name, std::string_view content) const;
    std::string Read(std::string_view name) const;

private:
    std::filesystem::path path_;
};

// The hidden temporaries in a folder, which replace the files beside them, by name.
std::set<std::string> TemporariesIn(const std::filesystem::path& folder);

}  // namespace zk::test
