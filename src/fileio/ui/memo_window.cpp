// The drawing memo's window: what to report, the project's fields, and the report in a fixed-pitch font.
#include "fileio/ui/memo_window.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "fileio/memo/memo.h"
#include "fileio/memo/messages.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "widgets/dialog.h"

namespace zk {
namespace {

// The first two limit text fields; NumberLength counts the characters typed, while ProjectNumber
// decides which values are accepted.
constexpr int ProjectNameLength = 9;
constexpr int EmployeeLength = 7;
constexpr int NumberLength = 5;
constexpr QSize SmallestSize{500, 425};

bool HasSymbols(Drawing& drawing) {
    const auto symbols = Symbols(drawing);
    return symbols.begin() != symbols.end();
}

// The report is never edited in place: whatever changes the drawing or the choice of sections
// calls Rebuild, which makes all the lines again from the drawing.
class TFMemo final : public Dialog {
public:
    explicit TFMemo(Drawing& drawing)
        : Dialog("FMemo", msg::MemoTitle, {.buttons = DialogButtons::None, .resizable = true}), drawing_(drawing) {
        setMinimumSize(SmallestSize);
        auto* top = new QHBoxLayout;
        top->addWidget(ShowBox());
        top->addLayout(Fields());
        Body().addLayout(top);

        report_->setObjectName("TextMemo");
        report_->setReadOnly(true);
        // Wrapping would break the columns that the fixed-pitch font lines up.
        report_->setLineWrapMode(QPlainTextEdit::NoWrap);
        QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        // The system's fixed font may come in another size, so it takes the size of the dialog's
        // own font.
        fixed.setPointSizeF(font().pointSizeF());
        report_->setFont(fixed);
        Body().addWidget(report_, 1);

        auto* buttons = new QHBoxLayout;
        buttons->addWidget(Button("BtnFile", msg::MemoWriteFile, [this] {
            // The lines are made afresh from the drawing and the boxes, not read back from the
            // report widget.
            ExportDrawingMemo(drawing_, Lines());
            Rebuild();
        }));
        buttons->addWidget(Button("ClearTimeBtn", msg::MemoResetTimes, [this] {
            if (!ConfirmYesNo(GetMsgText(msg::MemoResetBothTimes))) return;
            ResetEditingTimes(drawing_, ResetTimes::Both);
            Rebuild();
        }));
        purge_ = Button("BtnSymPurge", msg::MemoPurgeSymbols, [this] { Purge(); });
        buttons->addWidget(purge_);
        buttons->addStretch();
        buttons->addWidget(Button("BtnClose", msg::MemoClose, [this] { reject(); }));
        Body().addLayout(buttons);

        // Needs symbols_ and purge_, so it comes after both are made. It also comes before
        // Rebuild, so that the first report already follows the state of the boxes.
        EnableSymbols();
        Rebuild();
    }

private:
    QGroupBox* ShowBox() {
        auto* box = new QGroupBox(Caption(msg::MemoShowGroup).text);
        auto* column = new QVBoxLayout(box);
        const auto check = [&](const char* name, const Caption& caption, bool on) {
            auto* control = new QCheckBox(caption.text);
            control->setObjectName(name);
            // Set before the signal is connected. Otherwise ticking the layers box would call
            // Rebuild while symbols_ and paths_ are still null, and Lines reads all four boxes.
            control->setChecked(on);
            connect(control, &QCheckBox::toggled, this, [this] { Rebuild(); });
            column->addWidget(control);
            return control;
        };
        project_ = check("ChkProj", lbl::MemoProjectBox, false);
        layers_ = check("ChkLayer", lbl::Layers, true);
        symbols_ = check("ChkSymbol", lbl::MemoSymbolsBox, false);
        paths_ = check("ChkPath", msg::MemoPathsBox, false);
        return box;
    }

    QFormLayout* Fields() {
        auto* form = new QFormLayout;
        ProjectVars& project = drawing_.Vars().project;
        const auto text = [&](const char* name, Msg caption, std::string& field, int length) {
            auto* edit = new QLineEdit(ToQString(field));
            edit->setObjectName(name);
            edit->setMaxLength(length);
            // Capturing field by reference binds to the string inside the drawing, not to this
            // function's parameter, so it stays valid after Fields returns. The drawing must
            // outlive the window. The locals edit and length are copied because they do not.
            connect(edit, &QLineEdit::editingFinished, this, [this, edit, &field, length] {
                // setMaxLength counts characters of the QString, while this cut counts chars of
                // the converted std::string, which is what the field holds.
                field = FromQString(edit->text()).substr(0, length);
                Rebuild();
            });
            form->addRow(Caption(caption).text, edit);
        };
        const auto number = [&](const char* name, Msg caption, int& field) {
            auto* edit = new QLineEdit(QString::number(field));
            edit->setObjectName(name);
            edit->setMaxLength(NumberLength);
            connect(edit, &QLineEdit::editingFinished, this, [this, edit, &field] {
                const std::optional<int> value = ProjectNumber(FromQString(edit->text()));
                // A refused entry leaves the drawing untouched: the edit goes back to the stored
                // number and gets the focus again, and the report needs no rebuilding.
                if (!value) {
                    ShowMsgDlg(GetMsgText(msg::MemoNumberRange), BoxKind::Information);
                    edit->setText(QString::number(field));
                    edit->setFocus();
                    return;
                }
                field = *value;
                Rebuild();
            });
            form->addRow(Caption(caption).text, edit);
        };
        text("EProj", msg::MemoProject, project.name, ProjectNameLength);
        text("EEmpl", msg::MemoEmployee, project.employee, EmployeeLength);
        number("EDept", msg::MemoDepartment, project.department);
        number("EPhase", msg::MemoPhase, project.phase);
        number("EBill", msg::MemoBilling, project.billing);
        number("EService", msg::MemoService, project.service);
        return form;
    }

    QPushButton* Button(const char* name, Msg caption, std::function<void()> action) {
        auto* button = new QPushButton(Caption(caption).text);
        button->setObjectName(name);
        // Buttons in a dialog are auto-default unless told otherwise, so Enter in one of the edits
        // would also press a button. With this off, Enter just finishes the edit.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, std::move(action));
        return button;
    }

    std::vector<std::string> Lines() const {
        const MemoSections sections{.project = project_->isChecked(),
                                    .layers = layers_->isChecked(),
                                    .symbols = symbols_->isChecked(),
                                    .paths = paths_->isChecked()};
        return DrawingMemoLines(drawing_, sections, MemoFactsOf(drawing_));
    }

    // Replaces the whole text. It reads the four boxes through Lines, so it must not run before
    // ShowBox has finished.
    void Rebuild() {
        QStringList text;
        for (const std::string& line : Lines()) text << ToQString(line);
        report_->setPlainText(text.join('\n'));
    }

    void Purge() {
        const std::optional<int> count = PurgeMemoSymbols(drawing_);
        // No value and a count of zero both leave the window as it is.
        if (!count || *count <= 0) return;
        // When the last symbol has gone, this unticks and disables the symbols box. The Rebuild
        // after it is still needed, because a box that stays as it was sends no signal.
        EnableSymbols();
        Rebuild();
    }

    void EnableSymbols() {
        const bool any = HasSymbols(drawing_);
        // Unticked before it is disabled, or the section would stay in the report with no way to
        // turn it off. If the box was ticked, this sends toggled and so rebuilds the report.
        if (!any) symbols_->setChecked(false);
        symbols_->setEnabled(any);
        purge_->setEnabled(any);
    }

    Drawing& drawing_;
    QCheckBox* project_ = nullptr;
    QCheckBox* layers_ = nullptr;
    QCheckBox* symbols_ = nullptr;
    QCheckBox* paths_ = nullptr;
    QPushButton* purge_ = nullptr;
    // Made by the initializer, before the constructor's body runs, so the handlers connected there
    // find it. Adding it to the body's layout gives it a parent, which then owns it.
    QPlainTextEdit* report_ = new QPlainTextEdit;
};

}  // namespace

// Without a desktop this returns with the drawing unchanged. The result of Run is ignored, since
// the edits have already been made by then.
void ShowDrawingMemo(Drawing& drawing) {
    if (!HasDesktop()) return;
    TFMemo window(drawing);
    window.Run();
}

}  // namespace zk
