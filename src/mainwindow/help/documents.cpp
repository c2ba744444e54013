/*
 * Opens the program's own documents, asks whether a newer version exists, and follows links stored
 * in drawings. Own documents go through ShowOrOpen, which shows text in a window and leaves the
 * rest to ShellOpenFile. Stored links are first sorted by KindOfLink, and the kind decides whether
 * they are opened, asked about or refused. Whether certain files exist, and the update address,
 * are remembered in function-local FileAnswer objects, so that refreshing the menu stays cheap.
 */
#include "mainwindow/help/documents.h"

#include <filesystem>
#include <optional>

#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "base/files/file_system.h"
#include "base/settings/extensions.h"
#include "base/settings/ini_file.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "base/version.h"
#include "fileio/opening.h"
#include "kernel/records/drawing.h"
#include "mainwindow/help/messages.h"
#include "mainwindow/menus/messages.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "platform/web/web_fetch.h"
#include "widgets/dialog.h"

namespace zk {
namespace {

constexpr std::string_view AddOnFolder = "add-ons";
constexpr std::string_view UpdateFile = "update.ini";

// What the Help menu finds in a file, asked again only when the file may have changed: when its name or its folder's
// time differs (a file that comes, goes or is renamed changes that), or its own time or size. The menu is refreshed
// with every drawing that is activated, and a look at the folder and the file costs far less than finding the file by
// name and reading it.
template <class Answer>
class FileAnswer {
public:
    // A plain function pointer, so a lambda passed here cannot capture anything: the answer must
    // depend on the file alone, as nothing else is stamped.
    explicit FileAnswer(Answer (*find)(const FilePath& file)) : find_(find) {}

    Answer Get(const FilePath& file) {
        // Taken before the file is read. If the file changes during the reading, the older stamp
        // is kept and the next call asks again.
        Stamp now = StampOf(file);
        if (!answer_ || now != stamp_) {
            answer_ = find_(file);
            stamp_ = std::move(now);
        }
        return *answer_;
    }

private:
    struct Stamp {
        FilePath file;
        std::filesystem::file_time_type folderTime, fileTime;
        std::uintmax_t size = 0;

        bool operator==(const Stamp&) const = default;
    };

    static Stamp StampOf(const FilePath& file) {
        // With an error code these calls do not throw. For a missing file they return fixed
        // values, so two looks at it compare equal and the answer for a missing file is remembered
        // too.
        std::error_code missing;
        Stamp stamp{file, std::filesystem::last_write_time(file.parent_path(), missing), {}};
        stamp.fileTime = std::filesystem::last_write_time(file, missing);
        stamp.size = std::filesystem::file_size(file, missing);
        return stamp;
    }

    Answer (*find_)(const FilePath& file);
    std::optional<Answer> answer_;
    Stamp stamp_;
};

QUrl UrlOf(std::string_view target) {
    const QString text = ToQString(Trim(target));
    const QUrl url(text);
    // A scheme of one letter is a drive: "C:/plans/a.pdf" parses with the scheme "c" and is taken
    // as a local path, as is text with no scheme at all.
    return url.scheme().size() > 1 ? url : QUrl::fromLocalFile(text);
}

// In a window of its own, which stays open beside the drawings. A document that is shown already comes to the front.
void ShowDocument(const FilePath& document) {
    Result<std::string> text = ReadFile(document);
    if (!text) return (void)ShowMsgDlg(text.error().text, BoxKind::Warning);

    // The path serves as the window's object name, by which the loop below finds a document that
    // is already shown.
    const QString key = QFile::decodeName(document.c_str());
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        // A window that has been closed may still await its deletion in this list, hence the test
        // for visibility.
        if (shown->objectName() == key && shown->isVisible()) {
            shown->raise();
            shown->activateWindow();
            return;
        }
    }
    auto* window = new Dialog("HelpWindow", RemoveAmpersands(mnu::Guide.caption),
                              {.buttons = DialogButtons::OkOnly, .resizable = true});
    window->setObjectName(key);
    // Nothing else keeps hold of the window, so closing it must free it; rejecting it by Escape
    // does so as well.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setModal(false);
    window->setWindowTitle(QFileInfo(key).completeBaseName());
    auto* page = new QTextBrowser;
    page->setOpenLinks(false);  // a link leaves the guide only through the desktop, and only to the web
    QObject::connect(page, &QTextBrowser::anchorClicked, page, [page](const QUrl& link) {
        if (link.scheme() == "http" || link.scheme() == "https") QDesktopServices::openUrl(link);
        // The page follows no links itself, so a link such as "#layers" is scrolled to here. One
        // that names another file has a path and is ignored.
        if (link.hasFragment() && link.path().isEmpty()) page->scrollToAnchor(link.fragment());
    });
    page->setMarkdown(QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())));
    page->setMinimumSize(720, 520);
    window->Body().addWidget(page);
    // The page would keep Escape to itself.
    QObject::connect(new QShortcut(Qt::Key_Escape, window), &QShortcut::activated, window, &QDialog::reject);
    window->show();
}

void ReportMissingHelp(const FilePath& document) {
    ShowMsgDlg(GetMsg(msg::HelpMissing) + "\n\n" + GetMsg(msg::HelpMissingWhere) + "\n" + FromUtf8(document.native()) +
                   "\n" + GetMsg(msg::HelpMissingWhat) + "\n" + GetMsg(msg::HelpMissingOr),
               BoxKind::Warning);
}

bool IsTextDocument(const FilePath& document) {
    const std::string extension = UpperCase(document.extension().string());
    return extension == ".MD" || extension == ".TXT";
}

// Three pieces of one message, joined in this order by ShowOrOpen.
struct NoViewer {
    Msg what, install, again;
};
constexpr NoViewer NoViewerForHelp{msg::NoViewerForHelp, msg::NoViewerForHelp2, msg::NoViewerForHelp3};
constexpr NoViewer NoViewerForNews{msg::NoViewerForNews, msg::NoViewerForNews2, msg::NoViewerForNews3};

// The documents are the program's own: a text is shown here, anything else by the desktop.
void ShowOrOpen(const FilePath& document, const NoViewer& noViewer = NoViewerForHelp) {
    if (IsTextDocument(document)) return ShowDocument(document);
    // A missing file also returns true, having been reported already, so false here means only
    // that no viewer was found. noProgramMessage stays off so that the fuller text below is the
    // one shown.
    if (!ShellOpenFile(document.string(), {.showMessages = true})) {
        ShowMsgDlg(GetMsg(noViewer.what) + GetMsg(noViewer.install) + GetMsg(noViewer.again), BoxKind::Warning);
    }
}

bool IsProgramFile(const QFileInfo& file) {
    // Folders often carry the execute permission too, so it counts for files only. A .desktop file
    // starts a program without having it, and is caught by its suffix.
    return (file.isFile() && file.isExecutable()) || file.suffix().compare("desktop", Qt::CaseInsensitive) == 0;
}

// Trailing zeros are dropped, so that "2.0" and "2" both give {2} and compare equal; "1.10.0"
// gives {1, 10}. A part that is not a number counts as 0.
std::vector<int> VersionParts(std::string_view version) {
    std::vector<int> parts;
    for (const QString& part : ToQString(version).split('.')) parts.push_back(part.toInt());
    while (!parts.empty() && parts.back() == 0) parts.pop_back();
    return parts;
}

}  // namespace

bool ShellOpenFile(std::string_view target, ShellOpen options) {
    const QUrl url = UrlOf(target);
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
        const bool folderThere = QFileInfo(url.toLocalFile()).absoluteDir().exists();
        if (options.showMessages)
            ShowMsgDlg(GetMsg(folderThere ? msg::DocumentNotFound : msg::FolderNotFound), BoxKind::Warning);
        // True although nothing was opened: false is kept for the lack of a program, and callers
        // answer it with advice to install one.
        return true;
    }
    if (QDesktopServices::openUrl(url)) return true;
    if (options.openWithAllowed) return true;  // the desktop has offered its choice of program
    // Needs both flags; with showMessages alone the caller has to report the lack of a program
    // itself.
    if (options.noProgramMessage && options.showMessages) ShowMsgDlg(GetMsg(msg::NoProgramForFile), BoxKind::Warning);
    return false;
}

FilePath HelpFolder() { return GetPathDir(PathEntry::Help, CreateFolder::Yes); }

void OpenHelpDocument(const FilePath& document) {
    if (!FileExists(document)) return ReportMissingHelp(document);
    ShowOrOpen(document);
}

void OpenGuide() { OpenHelpDocument(HelpFolder() / GetMsg(msg::GuideFile)); }

bool WhatsNewExists() {
    static FileAnswer<bool> exists(FileExists);
    // The folder is asked for on every call, so choosing another help folder changes the file name
    // in the stamp and brings a new look.
    return exists.Get(HelpFolder() / GetMsg(msg::WhatsNewFile));
}

void OpenWhatsNew() {
    // Checked again, since the file may have gone after the menu was built; then nothing happens.
    if (WhatsNewExists()) ShowOrOpen(HelpFolder() / GetMsg(msg::WhatsNewFile), NoViewerForNews);
}

bool RevisionHistoryExists() {
    static FileAnswer<bool> exists(FileExists);
    return exists.Get(GetPathDir(PathEntry::Install, CreateFolder::Yes) / GetMsg(msg::RevisionHistoryFile));
}

void OpenRevisionHistory() {
    if (RevisionHistoryExists()) ShowOrOpen(GetPathDir(PathEntry::Install) / GetMsg(msg::RevisionHistoryFile));
}

std::vector<FileEntry> AddOnDocuments() {
    std::vector<FileEntry> entries;
    const FilePath folder = HelpFolder() / AddOnFolder;
    // One pass for each kind, so the text documents are listed before the PDF files.
    for (const std::string_view mask : {"*.md", "*.pdf"}) {
        for (const FileInfo& file : ListFolder(folder, mask)) {
            if (file.isFolder) continue;
            // The name is copied into the action, which outlives this loop. A document deleted in
            // the meantime is reported by OpenHelpDocument.
            entries.push_back({file.name, [name = file.name] { OpenHelpDocument(name); }});
        }
    }
    return entries;
}

std::string ForumAddress() { return std::string(Trim(Read_Ini_String("General", "ForumAddress"))); }

std::string UpdateAddress() {
    static FileAnswer<std::string> address([](const FilePath& name) {
        const Result<TZKIniFile> file = TZKIniFile::Load(name);
        // A file that cannot be read gives an empty address, which the callers take as no update
        // check. That answer is remembered as well, until the file changes.
        return file ? std::string(Trim(file->ReadString("Update Information", "URL"))) : std::string();
    });
    return address.Get(GetPathDir(PathEntry::Install) / UpdateFile);
}

void OpenForum() {
    const QUrl address(ToQString(ForumAddress()));
    // An empty address has no scheme, so it is turned away here along with anything that is not a
    // web address.
    if (address.scheme() == "https" || address.scheme() == "http") QDesktopServices::openUrl(address);
}

std::string VersionInAnswer(std::string_view answer) {
    // At least one dot is required, so a lone number is passed over: "Release 3 is 7.2.1" yields
    // "7.2.1". The first match counts.
    static const QRegularExpression number(R"((\d+(?:\.\d+)+))");
    const QRegularExpressionMatch found = number.match(ToQString(answer));
    return found.hasMatch() ? FromQString(found.captured(1)) : std::string();
}

bool IsNewerVersion(std::string_view offered, std::string_view ours) {
    // Vectors compare part by part as numbers: {1, 10} is greater than {1, 9}, and {1, 2, 1}
    // greater than {1, 2}.
    return VersionParts(offered) > VersionParts(ours);
}

void StartUpdateCheck() {
    const QUrl address(ToQString(UpdateAddress()));
    if (address.isEmpty()) return;
    if (address.scheme() != "https") return (void)ShowMsgDlg(GetMsg(msg::UpdateNotSecure), BoxKind::Warning);

    // The handler captures nothing, so it does not matter whether this function has returned by
    // the time it runs.
    FetchWebText(UpdateAddress(), 64 * 1024, [](Result<std::string> answer) {
        if (!answer) return (void)ShowMsgDlg(GetMsg(msg::UpdateFailed) + answer.error().text, BoxKind::Warning);
        const std::string offered = VersionInAnswer(*answer);
        // An answer without a version is reported as a failed check, not as the newest version.
        if (offered.empty()) {
            return (void)ShowMsgDlg(GetMsg(msg::UpdateFailed) + GetMsg(msg::UpdateUnreadable), BoxKind::Warning);
        }
        if (IsNewerVersion(offered, ProgramVersion())) {
            ShowMsgDlg(GetMsg(msg::UpdateNewer) + offered, BoxKind::Information);
        } else {
            ShowMsgDlg(GetMsg(msg::UpdateCurrent), BoxKind::Information);
        }
    });
}

void SetupUpdateCheck() {
    constexpr std::string_view Section = "Update", Done = "Initial Q7";
    // Any text in the entry counts as done. Without an address nothing is recorded, so the check
    // still takes place at the first start that finds one.
    if (!Trim(Read_Ini_String(Section, Done)).empty() || UpdateAddress().empty()) return;
    StartUpdateCheck();
    // Written once the check has been started, whatever comes of it, so a failed check is not
    // repeated at the next start.
    Write_Ini_String(Section, Done, FromQString(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)));
}

LinkKind KindOfLink(std::string_view link) {
    const std::string_view text = Trim(link);
    if (text.empty() || text == GetMsg(msg::NoLink)) return LinkKind::None;
    const QUrl url = UrlOf(text);
    const QString scheme = url.scheme().toLower();
    if (scheme == "http" || scheme == "https" || scheme == "mailto") return LinkKind::Web;
    // Addresses with other schemes, such as ftp, count as documents, so that OpenStoredLink asks
    // before opening them.
    if (!url.isLocalFile()) return LinkKind::Document;
    const QFileInfo file(url.toLocalFile());
    // Tested before the drawing extension: an executable file named like a drawing is still a
    // program.
    if (IsProgramFile(file)) return LinkKind::Program;
    if (IsDwgFileExt(FromQString(file.suffix()))) return LinkKind::Drawing;
    return LinkKind::Document;
}

void OpenStoredLink(std::string_view link) {
    const std::string text(Trim(link));
    switch (KindOfLink(text)) {
    case LinkKind::None: return;
    case LinkKind::Web: ShellOpenFile(text); return;
    // UrlOf also resolves a link written as a file URL, so the drawing is opened by its plain path
    // in either form.
    case LinkKind::Drawing: OpenDrawingFile(FromQString(UrlOf(text).toLocalFile())); return;
    case LinkKind::Program: ShowMsgDlg(GetMsg(msg::LinkIsProgram) + text, BoxKind::Warning); return;
    case LinkKind::Document:
        // This case declares a variable and must stay the last: a label after it would jump past
        // the initialisation, which does not compile.
        const std::string question = GetMsg(msg::ConfirmLink) + "\n" + text + "\n" + GetMsg(msg::ConfirmLinkQuestion);
        // Only Yes opens the link; closing the box in another way leaves it alone.
        if (ShowMsgDlg(question, BoxKind::Confirmation, {Button::Yes, Button::No}) == Button::Yes) {
            ShellOpenFile(text, {.showMessages = true});
        }
        return;
    }
}

std::string GetVersionText() { return GetMsg(msg::VersionPrefix) + std::string(ProgramVersion()); }

void ShowAboutBox() {
    Dialog box("", msg::AboutTitle, {.buttons = DialogButtons::OkOnly});
    auto* icon = new QLabel;
    icon->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    icon->setAlignment(Qt::AlignCenter);
    auto* name = new QLabel(ToQString(ProgramTitle));
    QFont large = name->font();
    // Relative to the label's own font, so a 10 point font gives a title of 16 points.
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    name->setFont(large);
    name->setAlignment(Qt::AlignCenter);
    box.Body().addWidget(icon);
    box.Body().addWidget(name);
    for (const std::string& line : {GetVersionText(), GetMsg(msg::AboutComment), GetMsg(msg::AboutNotice)}) {
        auto* label = new QLabel(ToQString(line));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        box.Body().addWidget(label);
    }
    box.Run();
}

}  // namespace zk
