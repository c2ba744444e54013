// The running program behind a Driver, with a stand-in for the user at its boxes and dialogs.
#pragma once

#include <deque>

#include "app/application.h"
#include "base/signal.h"
#include "driver/open_dialog.h"
#include "fileio/ui/prompts.h"
#include "mainwindow/main_window.h"
#include "platform/boxes.h"
#include "support/fresh_profile.h"

namespace zk::test {

class UnseenProgram {
public:
    // In the profile given, or in a fresh one when that is empty.
    UnseenProgram(std::string_view settings, const FilePath& profile);
    ~UnseenProgram();

    // Closes the drawings without saving, and reports a dialog that the run waited for in vain. Once only.
    void Finish();

    const FilePath& Profile() const { return profile_; }
    TfVastel& Window() const { return *window_; }

    std::deque<Button> answers;
    std::deque<FilePath> files;
    std::deque<int> fileKinds;  // the filter chosen with each of the files
    std::deque<std::function<void(OpenDialog&)>> dialogUsers;
    std::vector<std::string> boxes;
    std::vector<std::string> fileDialogs;  // the titles of those that were asked for
    std::vector<std::string> failures;

private:
    void WorkDialogWhenShown(QDialog& dialog);
    Button AnswerBox(const BoxRequest& box);
    FileChoice AnswerFileDialog(const FileRequest& request);
    void WorkDialog(QDialog& dialog, const std::function<void(OpenDialog&)>& user);

    std::optional<FreshProfile> fresh_;
    FilePath profile_;
    std::vector<std::string> arguments_;
    std::vector<char*> argumentPointers_;
    int argumentCount_ = 0;
    std::optional<Application> application_;
    Subscription dialogsShown_;
    ScopedBoxPresenter presenter_{[this](const BoxRequest& box) { return AnswerBox(box); }};
    ScopedFileChooser chooser_{[this](const FileRequest& request) { return AnswerFileDialog(request); }};
    Subscription failureReported_;
    std::unique_ptr<TfVastel> window_;
    bool finished_ = false;
};

}  // namespace zk::test
