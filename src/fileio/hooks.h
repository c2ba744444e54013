// What opening and saving ask of other parts of the program. Each may be empty.
#pragma once

#include <functional>
#include <string>

#include "base/files/file_path.h"
#include "base/message.h"
#include "kernel/vars/start_values.h"
#include "platform/write_check.h"

namespace zk {

class Drawing;

enum class SaveKind { Drawing, Version11, Version12 };

struct FileCallbacks {
    // The windows
    std::function<WindowPixels()> newWindowSize;
    std::function<void(const FilePath&)> addRecentFile;
    std::function<void(Drawing&)> drawingRenamed;  // an edit session, saved under another name

    // Saving. False means that it failed, or that the user declined.
    std::function<bool(Drawing&, const FilePath&, AskUser)> writeBackEditSession;
    std::function<std::string(Drawing&)> editSessionTitle;
    std::function<void(Drawing&, const FilePath& from, const FilePath& to)> rebaseXRefPaths;
    std::function<void(Drawing&, const FilePath& savedAs)> writePreview;

    // Opening
    std::function<bool(Drawing&, const FilePath&)> importDrawing;  // DWG or DXF
    // A file that File > Import is given and that is a model of another program, which its own import then reads.
    // False when the file is none.
    std::function<bool(const FilePath&)> importModel;
    std::function<void(Drawing&, Msg)> offerToFindFiles;  // of references or images, after this message
    std::function<void(Drawing&)> loadPrinterSettings;
};

inline FileCallbacks& FileHooks() {
    static FileCallbacks hooks;
    return hooks;
}

}  // namespace zk
