// The prompt for a file name: it reads the keys that a macro has queued, and otherwise opens the file dialog.
#include "widgets/file_name_state.h"

#include <fmt/format.h>

#include "base/settings/extensions.h"
#include "base/settings/paths.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "engine/input/key_buffer.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_file.h"
#include "platform/boxes.h"
#include "widgets/file_dialog.h"
#include "widgets/messages.h"

namespace zk {
namespace {

// Where the two records differ: the folder and the filter, and what becomes of the folder chosen.
FilePath StartFolder(const FileNameArgs& args) { return GetPathDir(args.folder, CreateFolder::Yes); }
// This record holds the folder itself, so it is taken as it stands; the other names a path entry
// that GetPathDir turns into a folder.
FilePath StartFolder(const FileNameInFolderArgs& args) { return args.folder; }
std::string FilterText(const FileNameArgs& args) { return GetMsg(args.filter); }
std::string FilterText(const FileNameInFolderArgs& args) { return args.filter; }

void KeepFolder(FileNameArgs& args, const FilePath& chosen) {
    // Written to the same entry that StartFolder reads, so the next prompt with that entry starts
    // where this file was chosen.
    if (args.rememberFolder) SetPathDir(chosen.parent_path(), args.folder);
}
void KeepFolder(FileNameInFolderArgs& args, const FilePath& chosen) {
    args.folder = chosen.parent_path() / "";  // with its separator, as folders are kept
}

// One state serves both records, and they differ through the overloads above alone: a further
// record needs its own StartFolder, FilterText and KeepFolder. The record is held by reference and
// the answer is written into it, so it must outlive the state.
template <class Args>
class FileNameState final : public State {
public:
    explicit FileNameState(Args& args) : args_(args) {}

    Next Enter() override {
        // The dialog proposes the name without its folder and extension.
        if (args_.name) proposal_ = args_.name->stem();
        // The stem has been taken by now: "plans/house.qaf" proposes "house".
        args_.name.reset();
        args_.tooLong = false;
        const FilePath folder = StartFolder(args_);
        const FileFilter filter = PrepareFileFilter(FilterText(args_));
        // The queued keys answer only when no macro comment is shown and the buffer still holds
        // some.
        const std::optional<FilePath> chosen =
            comment_.IsShown() || KeyBufferAtEnd() ? FromDialog(folder, filter) : FromKeys(folder, filter);
        // After a cancel the folder stays as it was, and the name is left empty to say so.
        if (chosen) KeepFolder(args_, *chosen);
        args_.name = chosen;
        return Next::Return();
    }

    // Enter finishes the whole prompt by itself, so nothing is left to do here.
    Next Resume() override { return Next::Return(); }

private:
    // Shift+F10 among the keys leaves the prompt, as Cancel does.
    std::optional<FilePath> FromKeys(const FilePath& folder, const FileFilter& filter) {
        std::string typed;
        while (KeyBufferHasKeys()) {
            const Key key = KeyBufferPop();
            if (key == Key::ShiftF10) return std::nullopt;
            // Enter ends the name, and the keys behind it stay queued for the next reader. Running
            // out of keys ends it as well.
            if (key == Key::Enter) break;
            if (const auto character = PrintableOf(key)) typed += *character;
        }
        FilePath name = NameFromKeys(typed, folder, filter.extension, args_.keepExtension);
        // The folder counts too. With a limit of 12, "C:/a/long.qaf" has 13 characters and is cut
        // to "C:/a/long.qa"; the flag tells the caller, as no message is shown here.
        if (name.native().size() > args_.maxLength) {
            args_.tooLong = true;
            name = FilePath(name.native().substr(0, args_.maxLength));
        }
        return name;
    }

    std::optional<FilePath> FromDialog(const FilePath& folder, const FileFilter& filter) {
        const std::string title = args_.title.number == 0 ? GetMsgLineText() : GetMsg(args_.title);
        // Only symbols and 3D objects are shown beside the list.
        const std::string extension = "." + filter.extension;
        const bool plain = !IsSymbolFileExt(extension) && !IsO2cFileExt(extension);
        // A name that is too long brings the dialog back with the same folder and proposal, until
        // one fits or the user cancels.
        for (;;) {
            const FileChoice choice =
                ChooseFiles({.purpose = args_.use == FileUse::Open ? FilePurpose::Open : FilePurpose::Save,
                             .title = title,
                             .filter = filter.filter,
                             .extension = filter.extension,
                             .folder = folder,
                             .proposal = proposal_,
                             .plain = plain});
            if (choice.names.empty()) return std::nullopt;
            FilePath name = choice.names.front();
            // Removed before the length is measured: with a limit of 10, "a/house.qaf" has 11
            // characters but passes as "a/house".
            if (!args_.keepExtension) name.replace_extension();
            if (name.native().size() <= args_.maxLength) return name;
            ShowMsgDlg(fmt::format("{}{}{}", GetMsg(msg::NameTooLong), args_.maxLength, GetMsg(msg::NameTooLongEnd)),
                       BoxKind::Error);
        }
    }

    Args& args_;
    FilePath proposal_;
    const MacroComment comment_;
};

}  // namespace

void RegisterFileNameState() {
    RegisterState<FileNameState<FileNameArgs>, FileNameArgs>(StateId::GetFileName);
    RegisterState<FileNameState<FileNameInFolderArgs>, FileNameInFolderArgs>(StateId::GetFileNamePreset);
}

}  // namespace zk
