/*
 * Turns a plot file request into one call of the file dialog, to save or to open, and hands back
 * the first name chosen.
 */
#include "plot/file_choice.h"

#include "widgets/file_dialog.h"

namespace zk {
namespace {

std::optional<FilePath> Choose(const PlotFileRequest& request, FilePurpose purpose) {
    const FileChoice choice =
        ChooseFiles({purpose, request.title, request.filter, request.extension, request.folder, request.proposal});
    // Tested before the filter is written, so that `chosenFilter` keeps its value when no name
    // comes back.
    if (choice.names.empty()) return std::nullopt;
    if (request.chosenFilter) *request.chosenFilter = choice.filterIndex;
    return choice.names.front();
}

}  // namespace

std::optional<FilePath> ChooseFileToWrite(const PlotFileRequest& request) { return Choose(request, FilePurpose::Save); }

std::optional<FilePath> ChooseFileToOpen(const PlotFileRequest& request) { return Choose(request, FilePurpose::Open); }

}  // namespace zk
