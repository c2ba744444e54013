// What plotting asks of the layers above it. Each may be empty.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/files/file_path.h"

namespace zk {

// A file to write: where the dialog starts, what it offers, and what it proposes.
struct PlotFileRequest {
    std::string title;
    std::string filter;     // "PDF files|*.pdf|"
    std::string extension;  // without its dot; added to a name that has none
    FilePath folder;
    FilePath proposal;
    int* chosenFilter = nullptr;  // when given, receives the place in `filter` of the type that the user chose, from 1
};

struct PlotCallbacks {
    // Nothing when the user cancels.
    std::function<std::optional<FilePath>(const PlotFileRequest&)> chooseFileToWrite;
    std::function<std::optional<FilePath>(const PlotFileRequest&)> chooseFileToOpen;
};

inline PlotCallbacks& PlotHooks() {
    static PlotCallbacks hooks;
    return hooks;
}

}  // namespace zk
