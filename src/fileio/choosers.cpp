/*
 * Builds the requests for the file dialogs of drawings and sifts the answers. ChooseDrawings
 * settles on a start folder, asks once and remembers where the first chosen name lies.
 * AskSaveAsName asks in a loop: the answer is first given its final name, MaySaveAs then tests
 * that name, and a refusal brings the dialog up again. An answer without names ends either of
 * them, with nothing remembered and no target.
 */
#include "fileio/choosers.h"

#include "base/files/file_system.h"
#include "base/settings/messages.h"
#include "base/settings/paths.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "fileio/files/lock_file.h"
#include "fileio/files/names.h"
#include "fileio/messages.h"
#include "widgets/file_dialog.h"

namespace zk {
namespace {

// Nothing is put between the filters, so one that is followed by another must bring its own
// closing bar.
std::string Joined(std::initializer_list<Msg> filters) {
    std::string joined;
    for (const Msg filter : filters) joined += GetMsg(filter);
    return joined;
}

// Open drawings are asked about as well as the disk, since one may have a name without having a
// file yet. With number 1 on disk and number 2 open, number 3 is proposed.
FilePath ProposeName(const FilePath& folder) {
    for (int number = 1;; ++number) {
        FilePath name = folder / (GetMsg(msg::NewDrawingName) + std::to_string(number) + GetDwgExt());
        if (!FileExists(name) && !IsDrawingOpen(name)) return name;
    }
}

FileRequest NewRequest(const FilePath& folder) {
    return {FilePurpose::New, GetMsg(msg::NewDrawingTitle), GetMsg(msg::DrawingFilter), GetMsg(msg::DrawingExtension),
            folder,           ProposeName(folder)};
}

// The first filter shows every kind that the others name, so that nothing that opens is hidden at first.
std::string WithEveryKindFirst(std::initializer_list<Msg> kinds) {
    std::string masks;
    for (const Msg kind : kinds) {
        const std::string filter = GetMsg(kind);
        const std::size_t from = filter.find('|');
        if (from == std::string::npos) continue;
        const std::size_t to = filter.find('|', from + 1);
        // The mask is what stands between the first two bars: in "A|*.a|" they are at 1 and 5, so
        // 3 characters from 2 give "*.a". Without a second bar the rest of the text is taken.
        // Masks are joined by semicolons.
        masks += (masks.empty() ? "" : ";") + filter.substr(from + 1, to == std::string::npos ? to : to - from - 1);
    }
    return GetMsg(msg::EveryKindThatOpens) + "|" + masks + "|" + Joined(kinds);
}

FileRequest OpenRequest(const FilePath& folder) {
    const std::string filter =
        WithEveryKindFirst({msg::DrawingFilter, msg::EarlierDrawingFilter, msg::BackupFilter, msg::AutosaveFilter,
                            msg::RecoveryFilter, msg::DwgFilter, msg::DxfFilter}) +
        GetMsg(msg::AllFilesFilter);
    return {FilePurpose::OpenSeveral, GetMsg(msg::OpenDrawingTitle), filter, GetMsg(msg::DrawingExtension), folder};
}

// A drawing is saved as another beside itself at first, where the rest of its job most likely lies.
FileRequest SaveRequest(const Document& document) {
    if (document.Role() == DocumentRole::EditSession) {
        return {FilePurpose::Save, GetMsg(msg::SaveSymbolTitle), GetMsg(msg::SymbolFilter),
                GetMsg(msg::SymbolExtension).substr(1), GetPathDir(PathEntry::SymbolInsert)};
    }
    return {FilePurpose::Save, GetMsg(msg::SaveDrawingTitle),
            Joined({msg::Version13Filter, msg::Version12Filter, msg::Version11Filter}), GetMsg(msg::DrawingExtension),
            FolderBesideOr(document.Path(), PathEntry::Drawings)};
}

// The index counts from 1 in the order in which SaveRequest joins its version filters, so the two
// must change together. Any index but 2 and 3 gives the ordinary kind.
SaveKind KindOfFilter(int index) {
    if (index == 2) return SaveKind::Version12;
    return index == 3 ? SaveKind::Version11 : SaveKind::Drawing;
}

bool MaySaveAs(const FilePath& name) {
    if (IsDrawingOpen(name)) {
        ShowMsgDlg(GetMsg(msg::TheFile) + FromUtf8(name.filename().native()) + GetMsg(msg::IsOpenAlready),
                   BoxKind::Information);
        return false;
    }
    if (IsLocked(name)) {
        AskOpenLockedDrawing(name, {Button::Ok}, msg::ChooseAnotherName);
        return false;
    }
    // A free name passes without a question; for one that exists, the answer of CanWriteFile
    // decides.
    return !FileExists(name) || CanWriteFile(name, AskUser::Yes);
}

}  // namespace

FileChoice ChooseDrawings(OpenIntent intent, const FilePath& startFolder) {
    // A drawing that is made or opened most likely belongs with the one in front, so the dialog starts beside it.
    const FilePath beside = FolderOfCurrentDrawing();
    // The caller's folder counts only if it exists, then the one beside the current drawing, then
    // the remembered one. The last two are not tested here, so the check below falls back to the
    // installation folder when the one picked is gone.
    FilePath folder = FolderExists(startFolder) ? startFolder
                      : !beside.empty()         ? beside
                                                : GetPathDir(PathEntry::Drawings);
    if (!FolderExists(folder)) folder = GetPathDir(PathEntry::Install);

    FileChoice choice = ChooseFiles(intent == OpenIntent::New ? NewRequest(folder) : OpenRequest(folder));
    if (!choice.names.empty()) SetPathDir(choice.names.front(), PathEntry::Drawings, PathIs::File);
    return choice;
}

std::optional<SaveTarget> AskSaveAsName(const Document& document) {
    const DocumentRole role = document.Role();
    for (;;) {
        const FileChoice choice = ChooseFiles(SaveRequest(document));
        if (choice.names.empty()) return std::nullopt;
        // The name of a drawing is completed before it is tested; otherwise the test could pass
        // for one name and the save go to another. The name from an edit session is taken as
        // chosen.
        const FilePath name =
            role == DocumentRole::Drawing ? DrawingNameFor(choice.names.front()) : choice.names.front();
        if (MaySaveAs(name)) return SaveTarget{name, KindOfFilter(choice.filterIndex)};
    }
}

}  // namespace zk
