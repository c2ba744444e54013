// The frame that the line type and the hatch pattern managers share: the drawing's own entries beside the files of
// the library, each list with a sample, and the buttons that load, reload, save and purge them.
#pragma once

#include <string>
#include <vector>

#include "base/text/messages.h"
#include "widgets/dialog.h"

class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;

namespace zk {

class Drawing;

// What the frame says for one kind of entry.
struct LibraryWords {
    Msg drawingList, libraryList;  // the captions of the two lists
    Msg reload, save, saveAs, purge, convert, load;
    Msg ok, cancel, apply;
    Msg theEntry;     // joined with the entry's name and LoadReplaces
    Msg theFile;      // joined with the file's name and ExistsAlready
    Msg reallyPurge;  // followed by PurgeCannotBeUndone
};

class LibraryManager {
public:
    LibraryManager(const LibraryManager&) = delete;
    LibraryManager& operator=(const LibraryManager&) = delete;

    void Run();

protected:
    // A kind adds its own rows below the sample of each list. The samples are `sampleWidth` by `sampleHeight` pixels.
    LibraryManager(std::string dialogName, Msg title, const LibraryWords& words, int sampleWidth, int sampleHeight);
    virtual ~LibraryManager() = default;

    // The drawing's own entries, in the order of the list.
    virtual std::vector<std::string> EntryNames() const = 0;
    virtual bool Holds(const std::string& name) const = 0;
    // Makes the entry from the library's file, to be loaded when the dialog is applied.
    virtual void TakeFromLibrary(const std::string& name, bool replaces) = 0;
    // With `values`, the edits show the entry's values again too.
    virtual void ShowInternal(bool values) = 0;
    virtual void ShowExternal(bool values) = 0;
    virtual void Reload() = 0;
    virtual void Save() = 0;
    virtual void SaveAs() = 0;
    virtual void Purge() = 0;
    virtual void Convert() = 0;
    virtual void Apply() = 0;
    // What OK does: apply, and whatever else the kind's OK means.
    virtual void Accept() { Apply(); }

    void ListInternal(const std::string& select);
    // The current entry counts only while it is selected: Ctrl+click takes the selection away and leaves it current.
    std::string SelectedName() const;
    // Takes each chosen file of the library; one whose entry the drawing holds is replaced if the user agrees.
    void Load();
    // True when the user agrees to replace the file, whose name is shown as given.
    bool MayReplaceFile(const std::string& shown) const;
    bool MayPurge() const;
    // Lets an entry be saved only once it is in the drawing as the list shows it.
    void EnableSaving(bool savable, bool anyUnused);

    QGridLayout& DrawingRows() const { return *drawingRows_; }
    QGridLayout& LibraryRows() const { return *libraryRows_; }

    Dialog dialog_;
    QListWidget* internal_;
    QListWidget* external_;
    QLabel* internalSample_;
    QLabel* externalSample_;
    QPushButton *reload_ = nullptr, *save_ = nullptr, *saveAs_ = nullptr, *purge_ = nullptr, *load_ = nullptr;

private:
    LibraryWords words_;
    QGridLayout* drawingRows_;
    QGridLayout* libraryRows_;
};

}  // namespace zk
