// The files that plotting asks the user for: settings, pen tables and plots to write.
#pragma once

#include <optional>
#include <string>

#include "base/files/file_path.h"

namespace zk {

// Where the dialog starts, what it offers, and what it proposes.
struct PlotFileRequest {
    std::string title;
    std::string filter;     // "PDF files|*.pdf|"
    std::string extension;  // without its dot; added to a name that has none
    FilePath folder;
    FilePath proposal;
    int* chosenFilter = nullptr;  // when given, receives the place in `filter` of the type that the user chose, from 1
};

// Nothing when the user cancels.
std::optional<FilePath> ChooseFileToWrite(const PlotFileRequest& request);
std::optional<FilePath> ChooseFileToOpen(const PlotFileRequest& request);

}  // namespace zk
