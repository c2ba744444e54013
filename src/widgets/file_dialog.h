// The file dialog that every feature asks for files with. With neither a desktop nor a stand-in, it is cancelled.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/scoped.h"

class QImage;
class QWidget;

namespace zk {

enum class FilePurpose { Open, OpenSeveral, New, Save };

struct FileRequest {
    FilePurpose purpose = FilePurpose::Open;
    std::string title;
    std::string filter;     // "Drawings|*.qaf|All files|*.*|"
    std::string extension;  // without its dot; added to a name that has none
    FilePath folder;
    FilePath proposal;
    int filterIndex = 1;              // the filter shown first, from 1
    bool plain = false;               // without the preview that an open dialog has beside its list
    const QImage* preview = nullptr;  // what is to be saved, shown beside the list
    // Options of the caller's, right of the list and below it. They are handed back when the dialog closes.
    QWidget* rightFrame = nullptr;
    QWidget* bottomFrame = nullptr;
    std::function<void(const FilePath&)> onFileSelected;  // at every change of the selection
};

struct FileChoice {
    std::vector<FilePath> names;  // none when cancelled
    int filterIndex = 1;
    FilePath templateFile;  // what a new drawing is to start from; none for an empty one
};

// Where the files that belong with the drawing in front are looked for first: the folder that holds it. Empty without a
// drawing, or when its folder is gone.
FilePath FolderOfCurrentDrawing();

// The drawing that new drawings start from, as the settings have it; none when they are to start empty.
FilePath DefaultDrawingFromSettings();

// No question is asked about replacing a file.
FileChoice ChooseFiles(const FileRequest& request);

// While one of these lives, it answers in place of the user.
class ScopedFileChooser {
public:
    using Chooser = std::function<FileChoice(const FileRequest&)>;
    explicit ScopedFileChooser(Chooser chooser);

private:
    Override<Chooser> installed_;
};

}  // namespace zk
