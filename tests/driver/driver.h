// Works the real program as a user would, on an unseen desktop and in a profile of its own.
//
//     Driver app;
//     app.Pick({0, 0}).Pick({120, 0}).Key("Shift+F10").Undo();
//     EXPECT_THAT(app.Entities(), IsEmpty());
//
// Every verb returns when the program waits again. It throws when it cannot be carried out, or when the program has
// raised an internal error. Relative file names lie in the profile.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "driver/open_dialog.h"
#include "kernel/records/entity.h"
#include "platform/boxes.h"

namespace zk {
class SystemCalls;
class TfVastel;
}  // namespace zk

namespace zk::test {

class UnseenProgram;

// A point of the view. It is taken exactly, and not rounded to a pixel; grid and ortho apply as they do to the mouse.
struct Inches {
    double x, y;

    Point InUnits() const;
};

struct DriverOptions {
    bool newDrawing = true;  // begin in an empty "plan.qaf", with its grid snap off
    std::string settings;    // sections and keys to lay over the program INI
    // Empty: a fresh profile of the run's own, thrown away at its end. Else this one, as a user's: filled at the first
    // start in it, and kept.
    FilePath profile;
};

class Driver {
public:
    explicit Driver(const DriverOptions& options = {});
    ~Driver();

    // What the end of a run must do: the drawings are closed without saving and their files removed, and a dialog that
    // the run waited for in vain is reported. What is left is memory and windows.
    void Finish();

    // Through the File menu and its dialogs. Opening a drawing that is open brings it to the front.
    Driver& New(const FilePath& name);
    Driver& Open(const FilePath& name);
    Driver& Save() { return Menu("mSave"); }
    // All layers, as DXF of release 14 in inches.
    Driver& Export(const FilePath& name);
    Driver& Close() { return Menu("mClose"); }
    // The current drawing, as its timer autosaves it when the interval is up.
    Driver& Autosave();
    // From now on the program dies, as by a power cut, just before its n-th file call (the next is 1): nothing is
    // saved, closed or unlocked.
    Driver& KillBeforeFileCall(int n);

    Driver& Key(std::string_view key);        // "F7", "Shift+F10", "Enter", "Ctrl+Z", "a"
    Driver& Press(std::string_view caption);  // the function key that says so
    Driver& Menu(std::string_view name);      // a pull-down item: "mSave"
    Driver& Code(int code);                   // a command code or tool, as a toolbar button or a key file sends it
    Driver& Type(std::string_view text);      // and then Enter
    Driver& Move(Inches to);
    Driver& Pick(Inches at);
    Driver& Snap(Inches near);           // with the middle button
    Driver& PickTemplateCell(int cell);  // the middle of a cell of the template pane, row by row from the top left

    // The 3D viewer's window, which must be open: "orbit DX DY" and "pan DX DY" drag with the left and the right
    // button by so many pixels, "wheel N" turns the wheel by N notches, "fit" double-clicks, "key KEY" presses a key,
    // and "press CAPTION" clicks a button of its toolbar.
    Driver& Viewer(std::string_view action);

    // Two picks, with ortho off for the while, and a right click to end the run.
    Driver& Line(Inches from, Inches to);
    Driver& Undo() { return Menu("mEditUndo"); }
    Driver& Redo() { return Menu("mEditRedo"); }

    // For the next box, which otherwise gets its default answer. Cancel also rejects a dialog, which is otherwise
    // accepted as it stands.
    Driver& Answer(Button button);
    // For the next file dialog, which is otherwise cancelled. An empty name takes the one that the dialog proposes.
    Driver& ChooseFile(const FilePath& name);
    // The same, with the kind of file chosen by its place in the dialog's list of kinds, from 1.
    Driver& ChooseFile(const FilePath& name, int kind);
    // For the next dialog. Unless the user closes it, it is accepted afterwards. The test fails if none opens.
    Driver& InDialog(std::function<void(OpenDialog&)> user);
    // Drops the answers, files and dialog work queued for boxes and dialogs that did not come.
    Driver& Forget();

    // The texts of the boxes since the last call.
    std::vector<std::string> TakeBoxes();
    // The titles of the file dialogs since the last call, answered or cancelled.
    std::vector<std::string> TakeFileDialogs();

    // As the windows show them.
    std::string Title() const;
    std::string MenuTitle() const;
    std::string Caption(int functionKey) const;  // empty for a hidden key
    std::string MessageLine() const;
    std::string ErrorLine() const;
    std::string Status() const;  // all of these, a line each

    // Those of the current drawing, layer by layer.
    std::vector<TEntityRec> Entities() const;

    // The main window as a picture.
    Driver& Shot(const FilePath& name);

    // Through the PDF printer, with a group for each layer: at the plot scale and place, or all of it on the paper.
    Driver& Plot(const FilePath& name) { return Plot(name, false); }
    Driver& PlotToFit(const FilePath& name) { return Plot(name, true); }

    FilePath PathOf(const FilePath& name) const;
    TfVastel& Window() const;
    // Lets the program finish what it has put off. For tests that work the windows themselves.
    Driver& Settle();

private:
    Driver& Plot(const FilePath& name, bool fit);
    Driver& RunFileDialog(const FilePath& name, std::string_view item, std::string_view startItem);

    std::unique_ptr<UnseenProgram> program_;
    std::unique_ptr<SystemCalls> killer_;
};

}  // namespace zk::test
