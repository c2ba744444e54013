#include "driver/unseen_program.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>
#include <fstream>
#include <iostream>

#include "app/register.h"
#include "app/startup.h"
#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "fileio/documents.h"
#include "mainwindow/failures.h"
#include "platform/boxes.h"
#include "widgets/application_events.h"
#include "widgets/messages.h"

namespace zk::test {
namespace {

constexpr std::string_view Desktop = R"({"screens": [{"name": "unseen", "x": 0, "y": 0, "width": 1366, "height": 768,
                                                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

void LayOverProgramIni(std::string_view settings) {
    const TZKIniFile changes = TZKIniFile::Parse(settings);
    EditProgramIni([&](TZKIniFile& ini) {
        for (const std::string& section : changes.Sections()) {
            for (const std::string& key : changes.Keys(section)) {
                ini.WriteString(section, key, changes.ReadString(section, key));
            }
        }
    });
}

// Qt would remark on the unseen desktop at every start.
void PrintUnlessAboutDesktop(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (text.startsWith("This plugin does not support") || text.contains("XDG_RUNTIME_DIR")) return;
    std::cerr << text.toStdString() << '\n';
}

Button DefaultAnswer(Buttons buttons) {
    for (const Button button : {Button::Yes, Button::Ok}) {
        if (buttons.Has(button)) return button;
    }
    return SafeAnswer(buttons);
}

template <class T>
T TakeFirst(std::deque<T>& queue) {
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

// A kept profile is left as the user's own start would find it: its INI is written only when there is something to
// lay over it.
FilePath ProfileOfRun(std::optional<FreshProfile>& fresh, const FilePath& kept, std::string_view settings) {
    if (kept.empty()) return fresh.emplace().Path();
    ForceDirs(kept);
    SwitchProfile(kept);
    if (!settings.empty()) {
        if (const Result<> filled = FillProfile(); !filled) throw std::runtime_error(filled.error().text);
    }
    return kept;
}

// Written only when it differs, since a kept profile's start would otherwise truncate a file that has blocks.
FilePath WriteDesktop(const FilePath& profile) {
    const FilePath file = profile / "desktop.json";
    if (ReadFile(file).value_or("") != Desktop) std::ofstream(file) << Desktop;
    return file;
}

}  // namespace

UnseenProgram::UnseenProgram(std::string_view settings, const FilePath& profile)
    : profile_(ProfileOfRun(fresh_, profile, settings)),
      arguments_{"zdrive", "-platform", "offscreen:configfile=" + WriteDesktop(profile_).string()} {
    for (std::string& argument : arguments_) argumentPointers_.push_back(argument.data());
    argumentCount_ = static_cast<int>(arguments_.size());
    argumentPointers_.push_back(nullptr);
    qInstallMessageHandler(PrintUnlessAboutDesktop);
    application_.emplace(argumentCount_, argumentPointers_.data());
    dialogsShown_ = ListenToApplicationEvents({QEvent::Show}, [this](QObject* target, QEvent*) {
        if (auto* dialog = qobject_cast<QDialog*>(target); dialog && dialog->isModal()) WorkDialogWhenShown(*dialog);
        return false;
    });

    if (!settings.empty()) LayOverProgramIni(settings);
    if (!RunStartupChecks(RegisterAll)) throw std::runtime_error(boxes.back());
    failureReported_ =
        FailureReported().Listen([this](const std::exception& failure) { failures.push_back(failure.what()); });
    window_ = std::make_unique<TfVastel>();
    window_->show();
    window_->activateWindow();
}

UnseenProgram::~UnseenProgram() { Finish(); }

void UnseenProgram::Finish() {
    if (std::exchange(finished_, true)) return;
    EXPECT_TRUE(dialogUsers.empty()) << "A dialog that the test waited for never opened.";
    // A failure in the last dialog or box of a test, which no later step was there to raise.
    for (const std::string& failure : std::exchange(failures, {})) ADD_FAILURE() << failure;
    for (Drawing* drawing : OpenDrawings()) ReleaseDrawing(*drawing, CloseMode::Discard);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    wrterr("");
}

Button UnseenProgram::AnswerBox(const BoxRequest& box) {
    boxes.push_back(box.text);
    if (answers.empty()) return DefaultAnswer(box.buttons);
    const Button answer = TakeFirst(answers);
    if (answer != Button::Cancel && !box.buttons.Has(answer))
        failures.push_back("No such button in: " + ToUtf8(box.text));
    return answer;
}

// A new drawing starts from the default drawing that the settings name, as it does after the dialog. The dialog
// refuses a new drawing in a folder that does not exist, and the user then gives up.
FileChoice UnseenProgram::AnswerFileDialog(const FileRequest& request) {
    fileDialogs.push_back(request.title);
    if (files.empty()) return {};
    FileChoice choice{{TakeFirst(files)}, fileKinds.empty() ? 1 : TakeFirst(fileKinds)};
    if (choice.names.front().empty()) {
        FilePath proposed = request.folder / request.proposal;
        if (!request.extension.empty()) proposed.replace_extension(request.extension);
        choice.names.front() = proposed;
    }
    const FilePath folder = choice.names.front().parent_path();
    if (request.purpose == FilePurpose::New && !FolderExists(folder)) {
        ShowMsgText(GetMsg(msg::TypedFolderMissing) + FromUtf8(folder.native()) + GetMsg(msg::TypedFolderAgain));
        return {};
    }
    if (request.purpose == FilePurpose::New) choice.templateFile = DefaultDrawingFromSettings();
    return choice;
}

void UnseenProgram::WorkDialogWhenShown(QDialog& dialog) {
    std::function<void(OpenDialog&)> user = [](OpenDialog&) {};
    if (!dialogUsers.empty()) {
        user = TakeFirst(dialogUsers);
    } else if (!answers.empty() && answers.front() == Button::Cancel) {
        answers.pop_front();
        user = &OpenDialog::Cancel;
    }
    QTimer::singleShot(0, &dialog, [this, shown = &dialog, user] { WorkDialog(*shown, user); });
}

// A dialog that refuses to be accepted is rejected, so nothing ever blocks.
void UnseenProgram::WorkDialog(QDialog& dialog, const std::function<void(OpenDialog&)>& user) {
    OpenDialog open(dialog, Profile());
    if (const auto off = open.OffTheScreen()) failures.push_back(*off);
    try {
        user(open);
        if (open.IsOpen()) open.Ok();
    } catch (const std::exception& failure) {
        failures.push_back(failure.what());
    }
    if (open.IsOpen()) open.Cancel();
}

}  // namespace zk::test
