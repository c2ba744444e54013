/*
 * Builds a macro's dialog out of Qt widgets and reports what the user does in it as DialogEvent
 * calls. Add makes one element at a time and answers with its index in entries_, and that number
 * then names it as a parent, in Value and SetValue, and in the events. The form has to be added
 * before its controls, which end up inside it, and before Show, which disables the program's other
 * windows. While ProcessEvents waits, the widgets' signals go through Report, which calls the
 * macro's handler and ends the wait. The destructor deletes the form and gives the other windows
 * back.
 */
#include "macro/ui/macro_dialog_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <vector>

#include "base/text/code_page.h"
#include "macro/dialog/macro_dialog.h"
#include "platform/desktop.h"
#include "widgets/file_dialog.h"

namespace zk {
namespace {

using Kind = DialogEntryKind;

// Add's answer when it refuses a request or the user picks no file.
constexpr int NoEntry = -1;
// The same number as NoEntry, so Value(-1) gives an empty string, whereas Value(-2) gives nullopt.
constexpr int SecondTextEntry = -1;  // the value of a text that nothing here sets

// The modal results that a button's properties may name.
constexpr int ResultNone = 0;
// Reported as the value of the Closed event, so that the macro can tell how the form was closed.
constexpr int ResultOk = 1;
constexpr int ResultCancel = 2;

// The form: its close, from any button or the title bar, is one of the dialog's events.
class MacroForm final : public QDialog {
public:
    // Set by AddForm; called after QDialog has dealt with the close.
    std::function<void()> closed;

private:
    // Closing hides the form without deleting it, so a handler of the Closed event can still read
    // the controls through Value.
    void closeEvent(QCloseEvent* event) override {
        QDialog::closeEvent(event);
        if (closed) closed();
    }
};

// The pointers turn null when Qt deletes the widget, for example together with its form, while the
// entry stays and keeps the later numbers in place.
struct Entry {
    Kind kind;
    QPointer<QWidget> control;
    QPointer<QWidget> container;  // where the children of this entry are placed
};

class MacroDialogForm final : public MacroDialog {
public:
    // Entries 0 and 1 exist from the start and have no widget, so the first element that a macro
    // adds gets number 2.
    MacroDialogForm() {
        entries_.push_back({Kind::FileName, nullptr, nullptr});
        entries_.push_back({Kind::Spare, nullptr, nullptr});
    }

    // Deleting the form also deletes its controls, and with them the connections that hold this
    // object. The main window is activated last, once it is enabled again.
    ~MacroDialogForm() override {
        delete form_.data();
        for (const QPointer<QWidget>& window : disabled_) {
            if (window) window->setEnabled(true);
        }
        if (QWidget* main = MainWindow()) {
            main->activateWindow();
        }
    }

    // The parent's number is checked for every kind, forms and file dialogs included. A kind
    // outside the enumeration matches no case here or in MakeControl and ends as NoEntry.
    int Add(const DialogEntryRequest& request) override {
        const auto kind = static_cast<Kind>(request.kind);
        if (request.parent < 0 || request.parent >= static_cast<int>(entries_.size())) {
            return NoEntry;
        }
        // This reference is good until the push_back below, which may move the entries.
        const Entry& parent = entries_[request.parent];
        switch (kind) {
        case Kind::Form: return AddForm(request);
        case Kind::OpenFile:
        case Kind::SaveFile: return RunFileDialog(request, kind == Kind::SaveFile);
        case Kind::FileName:
        case Kind::Spare: return NoEntry;
        case Kind::Pages:
        case Kind::Page:
        case Kind::Label:
        case Kind::Edit:
        case Kind::Button:
        case Kind::CheckBox:
        case Kind::Image:
        case Kind::List:
        case Kind::Combo: break;
        }
        // A parent without a container passes its children on to the form: a label added under
        // entry 0 or under an edit lies directly on the form. Before any form exists there is
        // nowhere to put it, and the answer is NoEntry.
        QWidget* into = parent.container ? parent.container.data() : form_.data();
        if (!into || (kind == Kind::Pages && parent.kind != Kind::Form) ||
            (kind == Kind::Page && parent.kind != Kind::Pages)) {
            return NoEntry;
        }
        // Taken before the control is made, because the control's signals capture it. It equals
        // the index that push_back gives as long as nothing is added in between.
        const int number = static_cast<int>(entries_.size());
        QWidget* control = MakeControl(kind, request, into, number);
        if (!control) {
            return NoEntry;
        }
        const bool container = kind == Kind::Pages || kind == Kind::Page;
        entries_.push_back({kind, control, container ? control : nullptr});
        return number;
    }

    // Gives nullopt for a number that does not exist, and an empty string for an entry that exists
    // but has no text to read, such as a button, a list or a control already deleted.
    std::optional<std::string> Value(int entry) override {
        if (entry == SecondTextEntry) return secondText_;
        if (entry < 0 || entry >= static_cast<int>(entries_.size())) return std::nullopt;
        const Entry& e = entries_[entry];
        // Must come before the test of the control, since entry 0 has none and would give an empty
        // string.
        if (entry == 0) return lastFileName_;
        if (!e.control) return std::string();
        switch (e.kind) {
        // The casts here and in SetValue rely on MakeControl having made the widget class that
        // belongs to the entry's kind.
        case Kind::Edit: return FromQString(static_cast<QLineEdit*>(e.control.data())->text());
        case Kind::CheckBox: return static_cast<QCheckBox*>(e.control.data())->isChecked() ? "1" : "0";
        case Kind::Combo: return FromQString(static_cast<QComboBox*>(e.control.data())->currentText());
        default: return std::string();
        }
    }

    // Edits and labels have their text replaced, while lists and combos gain one more item with
    // each call. None of this raises an event, because the signals connected in MakeControl follow
    // the user's actions and not these setters.
    bool SetValue(int entry, std::string_view text) override {
        if (entry < 0 || entry >= static_cast<int>(entries_.size()) || !entries_[entry].control) return false;
        QWidget* control = entries_[entry].control;
        switch (entries_[entry].kind) {
        case Kind::Edit: static_cast<QLineEdit*>(control)->setText(ToQString(text)); return true;
        case Kind::Label: static_cast<QLabel*>(control)->setText(ToQString(text)); return true;
        case Kind::CheckBox: {
            // Takes a whole number, with spaces around it allowed: " 2 " checks the box, "0"
            // clears it, and "true" leaves it as it is and returns false.
            bool number = false;
            const int value = ToQString(text).trimmed().toInt(&number);
            if (!number) return false;
            static_cast<QCheckBox*>(control)->setChecked(value != 0);
            return true;
        }
        case Kind::List: static_cast<QListWidget*>(control)->addItem(ToQString(text)); return true;
        case Kind::Combo: static_cast<QComboBox*>(control)->addItem(ToQString(text)); return true;
        default: return false;
        }
    }

    // Returns at once without waiting for the form to close; the caller keeps it alive with
    // ProcessEvents. The other windows stay disabled until this object is destroyed, even if the
    // form is closed earlier.
    bool Show(std::function<void(const DialogEvent&)> events) override {
        if (!form_) return false;
        events_ = std::move(events);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Windows that are disabled already are not recorded, so the destructor does not
            // enable what something else had disabled. A second Show adds no duplicates for the
            // same reason.
            if (window != form_ && window->isEnabled() && window->isWindow()) {
                window->setEnabled(false);
                disabled_.emplace_back(window);
            }
        }
        form_->show();
        form_->raise();
        form_->activateWindow();
        return true;
    }

    // With no wait, handles what is pending and returns. Otherwise it returns at the first event
    // or when the time is up: with 250 ms and a click after 40 ms, it returns after about 40 ms.
    void ProcessEvents(std::chrono::milliseconds wait) override {
        if (wait.count() <= 0) {
            QCoreApplication::processEvents();
            return;
        }
        QEventLoop loop;
        waiting_ = &loop;
        // The loop is the timer's context, so a timer still running when the loop is gone does not
        // fire.
        QTimer::singleShot(wait, &loop, &QEventLoop::quit);
        loop.exec();
        // The loop is a local, so Report must not find its address after this call.
        waiting_ = nullptr;
    }

private:
    static QWidget* MainWindow() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->inherits("QMainWindow")) return window;
        }
        return nullptr;
    }

    // The handler runs before the loop is told to quit, so its work is done when ProcessEvents
    // returns. It must leave this object alive, since waiting_ is read afterwards. Before Show
    // there is no handler and the event is dropped.
    void Report(int control, int value, int code) {
        if (events_) events_({.control = control, .value = value, .code = code});
        if (waiting_) waiting_->quit();
    }

    // A second form replaces the first. The old controls keep their numbers, but their pointers
    // are null, so Value gives an empty string for them and SetValue returns false.
    int AddForm(const DialogEntryRequest& request) {
        delete form_.data();
        auto* form = new MacroForm;
        form_ = form;
        form->setWindowTitle(ToQString(request.text1));
        form->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                             Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
        // Qt needs a real size, so a width of 0 or -1 becomes 1.
        form->setFixedSize(std::max(request.width, 1), std::max(request.height, 1));
        // One negative coordinate is enough to centre the form both ways. On a free area of 1920
        // by 1040 from the origin, a form of 400 by 300 goes to 759, 369.
        if (request.left < 0 || request.top < 0) {
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            form->move(screen.center() - QPoint(request.width / 2, request.height / 2));
        } else {
            form->move(request.left, request.top);
        }
        // The result is cleared as it is read, so a later close from the title bar reports
        // ResultNone and not the last button's result.
        form->closed = [this] { Report(0, std::exchange(closingResult_, ResultNone), DialogEvent::Closed); };
        const int number = static_cast<int>(entries_.size());
        entries_.push_back({Kind::Form, form, form});
        return number;
    }

    // Each control is shown explicitly, because a child added to a form already on the screen
    // would stay hidden. The control is the context of its own connections, so they end with it.
    QWidget* MakeControl(Kind kind, const DialogEntryRequest& request, QWidget* into, int number) {
        // The casts wrap at 65536, turning -1 into 65535. Tests for a negative size therefore look
        // at the request and not at these bounds.
        const QRect bounds(static_cast<std::uint16_t>(request.left), static_cast<std::uint16_t>(request.top),
                           static_cast<std::uint16_t>(request.width), static_cast<std::uint16_t>(request.height));
        // The hint is the second text for labels, edits, images and lists, and the third for
        // buttons, check boxes and combos.
        const auto hint = [](QWidget* control, const std::string& text) {
            if (!text.empty()) control->setToolTip(ToQString(text));
        };
        switch (kind) {
        case Kind::Pages: {
            auto* pages = new QTabWidget(into);
            if (request.width < 0 || request.height < 0) {
                pages->setGeometry(into->rect());
            } else {
                pages->setGeometry(bounds);
            }
            pages->show();
            return pages;
        }
        // The request's bounds are not used, since the tab widget places, sizes and shows its
        // pages itself.
        case Kind::Page: {
            auto* pages = static_cast<QTabWidget*>(into);
            auto* page = new QWidget;
            pages->addTab(page, ToQString(request.text1));
            pages->setTabToolTip(pages->indexOf(page), ToQString(request.text2));
            return page;
        }
        case Kind::Label: {
            auto* label = new QLabel(ToQString(request.text1), into);
            label->setAttribute(Qt::WA_TranslucentBackground);
            label->setGeometry(bounds);
            hint(label, request.text2);
            label->show();
            return label;
        }
        case Kind::Edit: {
            auto* edit = new QLineEdit(ToQString(request.text1), into);
            edit->setGeometry(bounds);
            hint(edit, request.text2);
            // Shared by the two handlers below, so that leaving an edit reports a change only if
            // the user typed. Typing and pressing Enter, then moving to another control, gives one
            // event and not two.
            auto changed = std::make_shared<bool>(false);
            QObject::connect(edit, &QLineEdit::textEdited, edit, [changed] { *changed = true; });
            QObject::connect(edit, &QLineEdit::editingFinished, edit, [this, changed, number] {
                if (std::exchange(*changed, false)) Report(number, 300, DialogEvent::EditChanged);
            });
            edit->show();
            return edit;
        }
        case Kind::Button: {
            auto* button = new QPushButton(ToQString(request.text1), into);
            button->setGeometry(bounds);
            hint(button, request.text3);
            const auto properties = ParseDialogProperties(request.text2);
            // A button with blank properties reports its click. One with a modal result of mrok or
            // mrcancel closes the form and sends no Clicked event of its own.
            if (request.text2.find_first_not_of(' ') == std::string::npos) {
                QObject::connect(button, &QPushButton::clicked, button,
                                 [this, number] { Report(number, 400, DialogEvent::Clicked); });
            } else if (const auto result = properties.find("modalresult"); result != properties.end()) {
                const int closing = result->second == "mrok"       ? ResultOk
                                    : result->second == "mrcancel" ? ResultCancel
                                                                   : ResultNone;
                if (closing != ResultNone) {
                    QObject::connect(button, &QPushButton::clicked, button, [this, closing] {
                        // Has to be set before close(), which runs the closed handler, and so the
                        // report, before it returns.
                        closingResult_ = closing;
                        if (form_) form_->close();
                    });
                }
            }
            button->show();
            return button;
        }
        case Kind::CheckBox: {
            auto* box = new QCheckBox(ToQString(request.text1), into);
            box->move(bounds.topLeft());
            // The requested height is ignored in favour of the style's own, as for a combo.
            box->resize(bounds.width(), box->sizeHint().height());
            const auto properties = ParseDialogProperties(request.text2);
            const auto checked = properties.find("checked");
            box->setChecked(checked != properties.end() && checked->second == "true");
            hint(box, request.text3);
            QObject::connect(box, &QCheckBox::clicked, box,
                             [this, number] { Report(number, 410, DialogEvent::Clicked); });
            box->show();
            return box;
        }
        case Kind::Image: {
            auto* image = new QLabel(into);
            const QPixmap picture(ToQString(request.text1));
            image->setPixmap(picture);
            // Both sizes negative stretch the picture over the whole parent, and one negative
            // keeps its own size: a picture of 64 by 32 at 10, 10 with width -1 and height 50
            // stays 64 by 32. Otherwise it is stretched to the bounds.
            if (request.width < 0 && request.height < 0) {
                image->setScaledContents(true);
                image->setGeometry(into->rect());
            } else if (request.width < 0 || request.height < 0) {
                image->setGeometry(QRect(bounds.topLeft(), picture.size()));
            } else {
                image->setScaledContents(true);
                image->setGeometry(bounds);
            }
            hint(image, request.text2);
            image->show();
            return image;
        }
        case Kind::List: {
            auto* list = new QListWidget(into);
            list->setGeometry(bounds);
            hint(list, request.text2);
            list->show();
            return list;
        }
        case Kind::Combo: {
            auto* combo = new QComboBox(into);
            // Comes before setEditText, which has no effect on a combo without an edit field.
            combo->setEditable(true);
            if (!request.text2.empty()) combo->setEditText(ToQString(request.text2));
            combo->move(bounds.topLeft());
            combo->resize(bounds.width(), combo->sizeHint().height());
            hint(combo, request.text3);
            QObject::connect(combo, &QComboBox::activated, combo,
                             [this, number] { Report(number, 702, DialogEvent::Clicked); });
            combo->show();
            return combo;
        }
        case Kind::FileName:
        case Kind::Spare:
        case Kind::Form:
        case Kind::OpenFile:
        case Kind::SaveFile: return nullptr;
        }
        return nullptr;
    }

    // The name and filter come from the fourth text and then the third, which wins where both have one.
    int RunFileDialog(const DialogEntryRequest& request, bool save) {
        // Under entry 0 the name is kept just for Value(0). Any other parent has to be able to
        // display it, hence an edit or a label.
        const Entry& parent = entries_[request.parent];
        if (request.parent != 0 && parent.kind != Kind::Edit && parent.kind != Kind::Label) {
            return NoEntry;
        }
        auto items = ParseDialogProperties(request.text4, PropertyCase::KeepValues);
        for (auto& [name, value] : ParseDialogProperties(request.text3, PropertyCase::KeepValues)) {
            items[name] = value;
        }
        FileRequest question{.purpose = save ? FilePurpose::Save : FilePurpose::Open, .title = request.text1};
        if (const auto filter = items.find("filter"); filter != items.end()) question.filter = filter->second;
        if (const auto name = items.find("filename"); name != items.end()) question.proposal = FilePath(name->second);
        const FileChoice choice = ChooseFiles(question);
        // Without a choice, the last file name and the parent's text stay as they were.
        if (choice.names.empty()) {
            return NoEntry;
        }
        lastFileName_ = choice.names.front().string();
        if (request.parent != 0) {
            (void)SetValue(request.parent, lastFileName_);
        }
        // No entry is made for a file dialog, so success is the parent's own number, which may be
        // 0, and NoEntry means failure.
        return request.parent;
    }

    // Grows and never shrinks, because the index of an entry is the number the macro holds.
    std::vector<Entry> entries_;
    QPointer<QDialog> form_;
    std::vector<QPointer<QWidget>> disabled_;
    std::function<void(const DialogEvent&)> events_;
    // Set while ProcessEvents waits, null otherwise.
    QEventLoop* waiting_ = nullptr;
    int closingResult_ = ResultNone;
    std::string lastFileName_;
    std::string secondText_;
};

}  // namespace

// Each macro dialog gets an object of its own from the factory, with its own numbering.
void RegisterMacroDialogForm() {
    SetMacroDialogFactory([]() -> std::unique_ptr<MacroDialog> { return std::make_unique<MacroDialogForm>(); });
}

}  // namespace zk
