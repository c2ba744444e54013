// The user's profile: the folder that holds the settings and the user's own copy of the support files.
#pragma once

#include <chrono>
#include <optional>

#include "base/files/file_path.h"
#include "base/result.h"

namespace zk {

// The program folder, which is the profile: $ZANDRIK_HOME, else zandrik in the user's data folder.
const FilePath& GetExeDir();

// Where working and recovery files outlast a restart: zandrik in the user's state folder, or a profile that was chosen.
const FilePath& GetStateDir();

// The desktop's documents folder: $XDG_DOCUMENTS_DIR, else as user-dirs.dirs names it, else Documents in the home
// folder.
FilePath DocumentsFolder();

FilePath ExecutableFile();
// Where the built-in icons are installed.
FilePath BuiltInIconFolder();
FilePath ShippedDataFolder();

// Copies the shipped files that the profile lacks, and renews those that the user has not changed. A shipped file that
// has kept its inode, size and times since the last fill is not read again; the times of one written less than
// `settled` before the fill are not trusted, because the clock that stamps files moves in steps. The temporaries that
// a program killed while it wrote a setting left in the profile are removed first; another program's are kept.
Result<> FillProfile(const FilePath& shipped = ShippedDataFolder(),
                     std::chrono::nanoseconds settled = std::chrono::seconds(2));

// Moves to another profile, which empties every ProfileCache.
void SwitchProfile(const FilePath& folder);
int ProfileSwitches();

// Holds something that was read from the profile, and makes it anew for another profile.
template <class T>
class ProfileCache {
public:
    T& Get() {
        if (!value_ || madeAt_ != ProfileSwitches()) {
            madeAt_ = ProfileSwitches();
            value_.emplace();
        }
        return *value_;
    }

private:
    std::optional<T> value_;
    int madeAt_ = 0;
};

}  // namespace zk
