#include "support/fresh_profile.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "base/files/profile.h"

namespace zk::test {

FreshProfile::FreshProfile() : previous_(GetExeDir()) {
    const char* documents = std::getenv("XDG_DOCUMENTS_DIR");
    previousDocuments_ = documents ? documents : "";
    // Drawings, exports and plots go into the documents folder: this one lies within the profile.
    setenv("XDG_DOCUMENTS_DIR", (Path() / "Documents").c_str(), 1);
    std::filesystem::create_directory(Path() / "Documents");
    SwitchProfile(Path());
    if (const Result<> filled = FillProfile(); !filled) throw std::runtime_error(filled.error().text);
}

FreshProfile::~FreshProfile() {
    SwitchProfile(previous_);
    setenv("XDG_DOCUMENTS_DIR", previousDocuments_.c_str(), 1);
}

}  // namespace zk::test
