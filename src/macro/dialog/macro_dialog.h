// The dialog that a macro builds for itself at run time: a form of numbered entries, shown without waiting, whose
// events the macro polls for. The window is made in ui/; the ops and the tests see only this.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zk {

// Macros know the kinds by number.
enum class DialogEntryKind {
    FileName = 0,  // built in: entry 0, whose value is the last file chosen
    Spare = 1,     // built in: entry 1
    Form = 100,
    Pages = 101,
    Page = 102,
    Label = 200,
    Edit = 300,
    Button = 400,
    CheckBox = 410,
    Image = 500,
    OpenFile = 600,  // run at once; no entry is added
    SaveFile = 601,
    List = 701,
    Combo = 702,
};

// What the form tells the macro: which control, a value and a code.
struct DialogEvent {
    enum Code { Closed = 10100, EditChanged = 10300, Clicked = 10400 };

    int control = 0;
    int value = 0;
    int code = 0;
    std::uint8_t flag = 0;
};

// An entry to add, with the texts in the program's code page. Left, top, width and height are pixels; a form with a
// negative left or top is centred on the screen.
struct DialogEntryRequest {
    int kind = 0;
    int parent = 0;
    std::string text1, text2, text3, text4;
    int left = 0, top = 0, width = 0, height = 0;
};

class MacroDialog {
public:
    virtual ~MacroDialog() = default;

    // The new entry's number; for a file dialog the number of the entry that took the name, or 0. -1 when the parent
    // cannot take it, or the user cancelled the file dialog.
    virtual int Add(const DialogEntryRequest& request) = 0;
    // None for a number out of range; an empty text for a kind without a value.
    virtual std::optional<std::string> Value(int entry) = 0;
    virtual bool SetValue(int entry, std::string_view text) = 0;
    // Shows the form without waiting, and the other windows of the program can no longer be used until the dialog is
    // freed. False when there is no form.
    virtual bool Show(std::function<void(const DialogEvent&)> events) = 0;
    // Handles what the user has done, waiting at most so long for it.
    virtual void ProcessEvents(std::chrono::milliseconds wait) = 0;
};

// The windows are made by whoever registered; without that, no dialog can be made.
using MacroDialogFactory = std::unique_ptr<MacroDialog> (*)();
void SetMacroDialogFactory(MacroDialogFactory factory);
std::unique_ptr<MacroDialog> MakeMacroDialog();

// A properties text: items of a name, "=" and a value, separated by blanks. Both are in lower case; an item with no
// "=" or with more than one is left out, and of two with one name the later wins.
// File names keep their case with `Case::KeepValues`.
enum class PropertyCase { Lower, KeepValues };
std::map<std::string, std::string> ParseDialogProperties(std::string_view text,
                                                         PropertyCase values = PropertyCase::Lower);

}  // namespace zk
