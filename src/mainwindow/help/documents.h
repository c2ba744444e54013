// The program's documents, the forum, the update check, and the links that drawings carry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "mainwindow/menus/menu_item.h"

namespace zk {

// Opens a file or address with the program that the desktop gives its kind. False only when there is none and
// no choice of program may be offered.
struct ShellOpen {
    bool openWithAllowed = false;
    bool noProgramMessage = false;
    bool showMessages = false;
};
bool ShellOpenFile(std::string_view target, ShellOpen options = {});

// Our own guide is shown in a window of the program; what is missing is said so.
FilePath HelpFolder();
void OpenHelpDocument(const FilePath& document);
void OpenGuide();
bool WhatsNewExists();
void OpenWhatsNew();
bool RevisionHistoryExists();
void OpenRevisionHistory();
// The add-on documents, for the Help menu.
std::vector<FileEntry> AddOnDocuments();

// [General] "ForumAddress" and [Update Information] "URL" of update.ini: empty means that nothing is asked.
std::string ForumAddress();
std::string UpdateAddress();
void OpenForum();
// Asks the update address, over HTTPS, which version is the newest, and says whether this one is. Downloads nothing.
void StartUpdateCheck();
// At the first start after an update address has been set: the check above, once for the installation, which
// [Update] "Initial Q7" then records with the date.
void SetupUpdateCheck();
// The newest version that an answer names; empty when it names none.
std::string VersionInAnswer(std::string_view answer);
// "1.10" is newer than "1.9".
bool IsNewerVersion(std::string_view offered, std::string_view ours);

// A link stored in a drawing. Programs are never started; anything but http, https and mailto is first asked about.
enum class LinkKind { Web, Drawing, Document, Program, None };
LinkKind KindOfLink(std::string_view link);
void OpenStoredLink(std::string_view link);

// The about box, and the version text that it shows.
void ShowAboutBox();
std::string GetVersionText();

}  // namespace zk
