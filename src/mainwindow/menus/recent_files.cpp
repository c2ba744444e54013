/*
 * Keeps the lists of recently used files and folders, newest first, and stores them in the
 * program's ini file. A file reported through the addRecentFile hook goes to the front of both
 * lists, the folder list taking its parent folder. That starts a timer whose timeout writes both
 * lists, and the destructor writes whatever is still waiting.
 */
#include "mainwindow/menus/recent_files.h"

#include <QTimer>

#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "fileio/hooks.h"

namespace zk {
namespace {

std::size_t ReadLimit(const TZKIniFile& ini, std::string_view section) {
    constexpr int Usual = 4, Most = 10;
    const int limit = ini.ReadInteger(section, "Max", Usual);
    // A negative limit gives the usual 4 and one above 10 is cut to 10, so -1 becomes 4 and 25
    // becomes 10. Zero stays zero, and the list then keeps nothing.
    return static_cast<std::size_t>(limit < 0 ? Usual : std::min(limit, Most));
}

}  // namespace

RecentList::RecentList(const TZKIniFile& ini, std::string_view section, std::string_view keyPrefix)
    : section_(section), keyPrefix_(keyPrefix), limit_(ReadLimit(ini, section)) {
    // Reads from the last place to the first, because Push puts each name in front; the name under
    // place 0 thus ends up first.
    for (std::size_t place = limit_; place-- > 0;) Push(Trim(ini.ReadString(section, KeyAt(place))));
}

// Places count from 0 but keys from 1: place 0 of the files is "FILE1".
std::string RecentList::KeyAt(std::size_t place) const { return std::string(keyPrefix_) + std::to_string(place + 1); }

void RecentList::Push(const FilePath& name) {
    if (name.empty()) return;
    // Dropping the old entry first, whatever its case, moves a repeated name to the front without
    // pushing another one out.
    std::erase_if(names_, [&name](const FilePath& old) { return EqualNoCase(old.native(), name.native()); });
    names_.insert(names_.begin(), name);
    if (names_.size() > limit_) names_.pop_back();
}

void RecentList::Write(TZKIniFile& ini) const {
    // Covers all the places up to the limit, so that a list now shorter leaves no old names in the
    // later keys.
    for (std::size_t place = 0; place < limit_; ++place) {
        ini.WriteString(section_, KeyAt(place), place < names_.size() ? names_[place].string() : "");
    }
}

RecentFiles::RecentFiles() : saving_(std::make_unique<QTimer>()) {
    LoadRecentLists();
    saving_->setSingleShot(true);
    // With no delay the timeout comes once the event loop runs again, so several files remembered
    // in one go cause a single write.
    saving_->setInterval(0);
    QObject::connect(saving_.get(), &QTimer::timeout, [this] { SaveRecentLists(); });
    FileHooks().addRecentFile = [this](const FilePath& name) { RememberRecentFile(name); };
}

RecentFiles::~RecentFiles() {
    // The hook holds this object's address and must be gone before the object is.
    FileHooks().addRecentFile = nullptr;
    SavePendingLists();
}

void RecentFiles::LoadRecentLists() {
    const TZKIniFile& ini = ProgramIniFileOpen();
    files_.emplace(ini, "Recent File List", "FILE");
    folders_.emplace(ini, "Recent Folder List", "DIR");
}

void RecentFiles::SaveRecentLists() const {
    // Cancels a waiting timeout, which would only write the same lists again.
    saving_->stop();
    EditProgramIni([this](TZKIniFile& ini) {
        files_->Write(ini);
        folders_->Write(ini);
    });
}

void RecentFiles::SavePendingLists() const {
    if (saving_->isActive()) SaveRecentLists();
}

void RecentFiles::RememberRecentFile(const FilePath& name) {
    files_->Push(name);
    folders_->Push(AsFolder(name.parent_path()));
    // Within moments rather than as the windows are taken apart, for a run may end without that, or not end well.
    saving_->start();
}

}  // namespace zk
