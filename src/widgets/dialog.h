// What every dialog is built on. Enter or the middle mouse button confirms, Escape or the right one cancels, and it
// opens where it was left. A body that is taller or wider than the screen scrolls, so OK and Cancel stay on it. Its
// controls edit a copy of the model, so cancelling has nothing to undo:
//
//     bool RunGridDialog(Grid& grid) {
//         Grid edited = grid;
//         Dialog dialog("GridForm", msg::GridTitle);
//         Form form(dialog.Body());
//         form.Check(msg::ShowGrid, edited.shown);
//         dialog.EnableWhen(form.Distance(msg::Spacing, edited.spacing, {.min = 1}), [&] { return edited.shown; });
//         if (!dialog.Run()) return false;
//         grid = edited;
//         return true;
//     }
#pragma once

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "widgets/caption.h"

namespace zk {

enum class DialogButtons { OkCancel, OkOnly, None };

struct DialogOptions {
    DialogButtons buttons = DialogButtons::OkCancel;
    bool resizable = false;    // its size is then remembered too
    bool mouseAnswers = true;  // even so, a control with a menu of its own (CustomContextMenu) keeps the right button
};

class Dialog : public QDialog {
public:
    // The name is its section in the placement file. Without one, it always opens in the middle.
    Dialog(std::string name, const Caption& title, DialogOptions options = {});

    // The column above the buttons.
    QVBoxLayout& Body() const { return *body_; }
    QPushButton& OkButton() const { return *buttons_->button(QDialogButtonBox::Ok); }
    QPushButton& CancelButton() const { return *buttons_->button(QDialogButtonBox::Cancel); }
    // In the row of OK and Cancel, at its other end.
    QPushButton& AddButton(const Caption& caption, std::function<void()> action);

    // These run when the dialog opens, and whenever a bound control has changed.
    void OnChange(std::function<void()> listener);
    void EnableWhen(QWidget& control, std::function<bool()> condition);
    void Changed();
    // Shows the model again, after something other than its controls has changed it.
    void Reload();

    // True when it was confirmed.
    bool Run() { return exec() == Accepted; }

    // Asked at OK, when the model is complete. The dialog stays open unless it agrees.
    std::function<bool()> mayAccept;
    // While it is asked: whether the middle mouse button, rather than a key or a button, confirmed.
    bool AnsweredByMouse() const { return answeredByMouse_; }

    void accept() override;
    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* target, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool AnswerToMouse(const QWidget& target, QEvent& event);

    // What the screen leaves a dialog once the desktop has framed it.
    QSize Room() const;
    // Gives the body as much of the room as the rest of the dialog leaves it.
    void FitToScreen();

    std::string name_;
    DialogOptions options_;
    QVBoxLayout* body_ = new QVBoxLayout;
    class FittingScroll* scroll_ = nullptr;
    QHBoxLayout* buttonRow_ = new QHBoxLayout;
    QHBoxLayout* extraButtons_ = new QHBoxLayout;  // at the other end of the row from OK and Cancel
    QDialogButtonBox* buttons_ = new QDialogButtonBox;
    std::vector<std::function<void()>> listeners_;
    Qt::MouseButton pressed_ = Qt::NoButton;
    bool answeredByMouse_ = false;
};

// The window that a new dialog belongs to.
QWidget* DialogParent();

}  // namespace zk
