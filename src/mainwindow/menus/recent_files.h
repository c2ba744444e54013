// The drawings that were opened or saved last, and the folders that they lie in.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "base/scoped.h"

class QTimer;

namespace zk {

class TZKIniFile;

// The latest name first, none twice, and no more than its section of the program INI allows.
class RecentList {
public:
    RecentList(const TZKIniFile& ini, std::string_view section, std::string_view keyPrefix);

    const std::vector<FilePath>& Names() const { return names_; }
    void Push(const FilePath& name);
    void Write(TZKIniFile& ini) const;

private:
    std::string KeyAt(std::size_t place) const;

    std::string_view section_, keyPrefix_;
    std::size_t limit_;
    std::vector<FilePath> names_;
};

// Follows opening and saving while it lives, and writes the lists back as they change: once the event loop has had its
// turn, which paints the drawing that was just opened, since writing them syncs the program INI and its folder, which
// takes milliseconds on a local disk and more on a slow one. Whatever is still to be written is written as it goes.
class RecentFiles : Pinned {
public:
    RecentFiles();
    ~RecentFiles();

    void LoadRecentLists();
    void SaveRecentLists() const;
    // Writes the lists now if a change is still waiting to be written: before a run ends without taking the windows
    // apart.
    void SavePendingLists() const;

    const RecentList& Files() const { return *files_; }
    const RecentList& Folders() const { return *folders_; }

private:
    void RememberRecentFile(const FilePath& name);

    std::optional<RecentList> files_, folders_;
    std::unique_ptr<QTimer> saving_;  // runs while a change waits to be written
};

}  // namespace zk
