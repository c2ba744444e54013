/*
 * Sets up a temporary profile through the environment, then registers what drawing walls needs.
 */
#include "app/scratch_profile.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "arch/register.h"
#include "base/files/profile.h"
#include "display/register.h"

namespace zk {

ScratchProfile::ScratchProfile(std::string_view program)
    : folder_(std::filesystem::temp_directory_path() / (std::string(program) + "-XXXXXX")) {
    // mkdtemp replaces the X's in place, so folder_ then holds the real name.
    if (!mkdtemp(folder_.data())) throw std::runtime_error("Cannot make a temporary profile.");
    setenv("ZANDRIK_HOME", folder_.c_str(), true);
    setenv("QT_QPA_PLATFORM", "offscreen", true);
    if (const Result<> filled = FillProfile(); !filled) {
        // A constructor that throws gets no destructor call, so the folder is removed here.
        std::filesystem::remove_all(folder_);
        throw std::runtime_error(filled.error().text);
    }
    RegisterDisplay();
    RegisterArch();
}

ScratchProfile::~ScratchProfile() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace zk
