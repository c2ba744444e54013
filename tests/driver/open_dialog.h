// A dialog that is waiting for the user. Controls go by their captions, without "&", ":" and "...", or by object name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/files/file_path.h"

class QDialog;
class QWidget;

namespace zk::test {

class OpenDialog {
public:
    OpenDialog(QDialog& dialog, FilePath profile) : dialog_(dialog), profile_(std::move(profile)) {}

    // Types into a box and leaves it, or chooses the entry of a list.
    OpenDialog& Set(std::string_view caption, std::string_view text);
    // A button, a check box, a radio button, a tab, or the check box of an entry of a list.
    OpenDialog& Click(std::string_view caption);
    OpenDialog& Key(std::string_view key);  // "Enter", "Esc", "Ctrl+A"
    // As a user trying things: so many changes to what can be worked, each a text typed, an entry chosen, a box
    // checked, a tab turned or a button pressed, and now and then a value beyond what the field takes. The same seed
    // makes the same changes to the same dialog.
    OpenDialog& Change(int changes, unsigned seed);
    void Ok();
    void Cancel();

    std::string Title() const;
    std::string Text(std::string_view caption) const;
    bool IsChecked(std::string_view caption) const;
    bool IsEnabled(std::string_view caption) const;
    bool IsOpen() const;
    // What keeps part of it off the screen, with room left for the title bar that a desktop adds; nothing when it fits.
    std::optional<std::string> OffTheScreen() const;
    OpenDialog& Shot(const FilePath& name);

    QWidget& Control(std::string_view caption) const;
    QDialog& Window() const { return dialog_; }

private:
    QWidget& Usable(std::string_view caption) const;

    QDialog& dialog_;
    FilePath profile_;
};

}  // namespace zk::test
