/*
 * Makes a uniquely named folder for a test, reads and writes files in it, and removes it with all
 * its content at the end.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace zk::test {

TempDir::TempDir() {
    std::string name = std::filesystem::temp_directory_path() / "zandrik-test-XXXXXX";
    // mkdtemp replaces the six X in place, so path_ is taken from the name afterwards.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TempDir::~TempDir() {
    // With an error code remove_all reports failures without throwing, as a destructor needs.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::Write(std::string_view name, std::string_view content) const {
    const auto file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the content is written out before
    // the path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TempDir::Read(std::string_view name) const {
    std::ifstream file(path_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::set<std::string> TemporariesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename();
        if (name.starts_with(".~") && name.ends_with(".tmp")) names.insert(std::move(name));
    }
    return names;
}

}  // namespace zk::test
