/*
 * Drives the program from within its own process: verbs become Qt events, menu triggers or direct
 * calls. Answers, file names and dialog work are queued in UnseenProgram, and must be queued
 * before the verb that opens the box or dialog; RunFileDialog and Export keep that order
 * themselves. The key, menu and mouse verbs end in Settle, which runs the pending events and
 * throws the first failure that the program has collected. Requests that cannot be carried out
 * throw through Fail. KillingFiles puts itself in front of the program's file calls and ends the
 * process at a chosen one.
 */
#include "driver/driver.h"

#include <fmt/format.h>

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <csignal>
#include <cstdio>

#include "base/files/file_system.h"
#include "base/files/system_calls.h"
#include "base/text/code_page.h"
#include "base/units/formats.h"
#include "display/output/device_mapping.h"
#include "display/screen.h"
#include "drawwindow/draw_form.h"
#include "driver/unseen_program.h"
#include "engine/input/feed.h"
#include "fileio/documents.h"
#include "fileio/saving.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/search/search.h"
#include "kernel/vars/drawing_vars.h"
#include "mainwindow/keys/key_panel.h"
#include "mainwindow/keys/panel_button.h"
#include "mainwindow/line_windows.h"
#include "mainwindow/menus/menu_bar.h"
#include "mainwindow/workspace.h"
#include "platform/desktop.h"
#include "plot/plotting.h"
#include "symbols/templates/template_pane.h"

namespace zk::test {
namespace {

// Being noreturn, it lets functions that must return a reference, such as Press and ViewerCanvas,
// end in a call to it.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> text, Args&&... args) {
    throw std::runtime_error(fmt::format(text, std::forward<Args>(args)...));
}

TDrawform& FormIn(const TfVastel& window) {
    TDrawform* form = window.Drawings().CurrentForm();
    if (!form) Fail("No drawing is open.");
    return *form;
}

// Without a focused child the window itself receives the key, so there is a target in either case.
QWidget* FocusIn(TfVastel& window) { return window.focusWidget() ? window.focusWidget() : &window; }

void TypeCharacter(TfVastel& window, QChar typed) {
    // Qt's codes for letters are those of the capitals, so "a" goes out as the code of A with the
    // text "a". The case lives in the text alone, and no Shift is sent for a capital.
    QTest::sendKeyEvent(QTest::Click, FocusIn(window), Qt::Key(typed.toUpper().unicode()), QString(typed), {});
}

// An item counts only if the menu that holds it is offered too. A menu's own action has that menu
// as its parent, so without the comparison with menuAction() the recursion would not end.
bool IsOffered(const QAction& item) {
    const auto* menu = qobject_cast<const QMenu*>(item.parent());
    return item.isEnabled() && item.isVisible() &&
           (!menu || menu->menuAction() == &item || IsOffered(*menu->menuAction()));
}

// The items that a menu makes from a list, such as the macros of the Tools menu, are named by their place in it and
// have no entry in the menu bar's table: they are found among the items that the menus show.
QAction* FindListedItem(const QList<QAction*>& actions, const QString& name) {
    // The search goes depth first. An action that opens a submenu is not a match itself, even
    // under the right name; only what lies inside it can be.
    for (QAction* action : actions) {
        if (action->objectName() == name && !action->menu()) return action;
        if (action->menu()) {
            if (QAction* found = FindListedItem(action->menu()->actions(), name)) return found;
        }
    }
    return nullptr;
}

// Passes each file call on, until the one before which the program is to die.
class KillingFiles final : public SystemCalls {
public:
    explicit KillingFiles(int nth) : left_(nth) {}

private:
    // Each of these overrides calls Live() exactly once, so every kind of file call moves the
    // count by one. A new override must do the same, or the n-th call shifts.
    int Open(const char* name, int flags) override { return Live().Open(name, flags); }
    int Close(int file) override { return Live().Close(file); }
    ssize_t Read(int file, std::span<std::byte> bytes, off_t offset) override {
        return Live().Read(file, bytes, offset);
    }
    ssize_t Write(int file, std::span<const std::byte> bytes, off_t offset) override {
        return Live().Write(file, bytes, offset);
    }
    int Resize(int file, off_t size) override { return Live().Resize(file, size); }
    int Sync(int file) override { return Live().Sync(file); }
    int Lock(int file) override { return Live().Lock(file); }
    int SetPermissions(int file, mode_t mode) override { return Live().SetPermissions(file, mode); }
    int Rename(const char* from, const char* to) override { return Live().Rename(from, to); }
    int Link(const char* from, const char* to) override { return Live().Link(from, to); }
    int Remove(const char* name) override { return Live().Remove(name); }
    int MakeFolder(const char* name, mode_t mode) override { return Live().MakeFolder(name, mode); }
    int RemoveFolder(const char* name) override { return Live().RemoveFolder(name); }

    SystemCalls& Live() {
        // The count drops before the test: with 3, two calls pass and the third ends the process
        // before it reaches the real call. SIGKILL cannot be caught, so no destructor or handler
        // runs; the flush before it saves what the test has printed so far.
        if (--left_ == 0) {
            std::fflush(nullptr);
            std::raise(SIGKILL);
        }
        return next_;
    }

    int left_;
    // This must be declared before installed_. Members are initialised in the order of
    // declaration, and once installed_ has replaced the active pointer, next_ would refer to this
    // object and Live() would hand the calls back to itself.
    SystemCalls& next_ = *active;
    Override<SystemCalls*> installed_{active, this};
};

}  // namespace

Point Inches::InUnits() const { return {x * UnitsPerInch, y * UnitsPerInch}; }

Driver::Driver(const DriverOptions& options)
    : program_(std::make_unique<UnseenProgram>(options.settings, options.profile)) {
    Settle();
    if (!options.newDrawing) return;
    New("plan.qaf");
    // This is a copy of the record. The change reaches the drawing only through lyr_put, and the
    // snap settings are refreshed after that.
    TLayerRec layer = CurrentLayerRec();
    layer.grid.snapOn = false;
    lyr_put(layer);
    RefreshSnapSettings(CurrentDrawing());
}

// Defined here because the header only declares UnseenProgram and SystemCalls, and the unique_ptr
// members need the full types to delete them. killer_ is the later member and so is destroyed
// before program_.
Driver::~Driver() = default;

void Driver::Finish() { program_->Finish(); }

FilePath Driver::PathOf(const FilePath& name) const { return program_->Profile() / name; }

TfVastel& Driver::Window() const { return program_->Window(); }

Driver& Driver::Settle() {
    constexpr int Rounds = 3;  // an event may post the next, as a layout does
    for (int round = 0; round < Rounds; ++round) {
        QApplication::processEvents();
        // processEvents() does not carry out deleteLater() for objects of the running loop level,
        // so those deletions are sent by hand. Otherwise closed windows would linger and could
        // still be found.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (TDrawform* form = Window().Drawings().CurrentForm()) form->RebuildDrawArea();
    // The list is emptied as it is read, so a failure is thrown once and does not spoil the next
    // verb. Only the first is shown, as later ones may follow from it.
    if (const auto failures = std::exchange(program_->failures, {}); !failures.empty()) Fail("{}", failures.front());
    return *this;
}

// Files

Driver& Driver::New(const FilePath& name) { return RunFileDialog(name, "mNew", "mStartNew"); }

Driver& Driver::Open(const FilePath& name) { return RunFileDialog(name, "mOpen", "mStartOpen"); }

Driver& Driver::RunFileDialog(const FilePath& name, std::string_view item, std::string_view startItem) {
    const Drawing* before = FindCurrentDrawing();
    // The file is queued first because the dialog opens while Menu triggers the item. Which item
    // is used depends on whether a drawing was open beforehand.
    ChooseFile(name).Menu(before ? item : startItem);
    const Drawing* after = FindCurrentDrawing();
    // A change of current drawing counts as success. If it is unchanged, that is right only when
    // the named file is the one already in front, as when "plan.qaf" is opened while it is
    // current.
    if (after == before && (!after || FindOpenDrawing(PathOf(name)) != after)) Fail("{} did not open.", name.string());
    return *this;
}

Driver& Driver::Export(const FilePath& name) {
    // Menu comes last, since it is the trigger that uses up the queued file name and dialog work.
    ChooseFile(name).InDialog([](OpenDialog& options) { options.Click("Inches"); }).Menu("mDxfAll");
    if (!FileExists(PathOf(name))) Fail("{} was not written.", name.string());
    return *this;
}

Driver& Driver::KillBeforeFileCall(int n) {
    // KillingFiles counts down before it compares with zero, so a start of 0 would go to -1 and
    // never strike.
    if (n < 1) Fail("The file calls count from 1.");
    killer_ = std::make_unique<KillingFiles>(n);
    return *this;
}

Driver& Driver::Autosave() {
    Settle();
    if (!AutosaveDrawing(CurrentDrawing())) Fail("The autosave failed: {}", ToUtf8(ErrorLine()));
    return Settle();
}

// Keys and menus

Driver& Driver::Key(std::string_view key) {
    const QString name = ToQString(key);
    // Qt gives the name "Enter" to the keypad's key, while the main one is "Return".
    const QKeySequence sequence(name == "Enter" ? "Return" : name, QKeySequence::PortableText);
    // Single characters are taken before the sequence is looked at, so that their case is kept: a
    // key sequence would read "a" and "A" alike.
    if (name.size() == 1) {
        TypeCharacter(Window(), name.front());
    } else if (sequence.count() == 1 && sequence[0].key() != Qt::Key_unknown) {
        const Qt::Key code = sequence[0].key();
        // The codes of printable keys lie below Key_Escape. Those and the three named keys carry
        // text, as on a keyboard; function keys and arrows go out with none.
        const bool types =
            code < Qt::Key_Escape || code == Qt::Key_Escape || code == Qt::Key_Return || code == Qt::Key_Backspace;
        const QString text = types ? QString(QChar::fromLatin1(QTest::keyToAscii(code))) : QString();
        const Qt::KeyboardModifiers held = sequence[0].keyboardModifiers();
        QTest::sendKeyEvent(QTest::Click, FocusIn(Window()), code, text, held);
        // The fingers come off Shift, Ctrl and Alt too, so that the next click is a plain one.
        for (const auto& [modifier, key] :
             {std::pair{Qt::ShiftModifier, Qt::Key_Shift}, std::pair{Qt::ControlModifier, Qt::Key_Control},
              std::pair{Qt::AltModifier, Qt::Key_Alt}}) {
            if (held & modifier) QTest::sendKeyEvent(QTest::Release, FocusIn(Window()), key, QString(), Qt::NoModifier);
        }
    } else {
        Fail("There is no key \"{}\".", key);
    }
    return Settle();
}

Driver& Driver::Type(std::string_view text) {
    for (const char typed : text) Key({&typed, 1});
    return Key("Enter");
}

Driver& Driver::Press(std::string_view caption) {
    for (int key = 1; key <= FunctionKeyCount; ++key) {
        // A hidden key has an empty caption, so an empty request would otherwise match the first
        // hidden key. Where two keys say the same, the lower number wins.
        if (caption.empty() || !EqualNoCase(Caption(key), caption)) continue;
        QTest::mouseClick(&Window().Keys().ButtonOf(key), Qt::LeftButton);
        return Settle();
    }
    Fail("No function key says \"{}\".\n{}", caption, ToUtf8(Status()));
}

Driver& Driver::Menu(std::string_view name) {
    QAction* item = Window().Menus().FindMenuItem(name);
    if (!item) {
        Window().Menus().RefreshItems();  // as opening the menus shows what their lists hold now
        item = FindListedItem(Window().Menus().actions(), QString::fromUtf8(name.data(), name.size()));
    }
    if (!item) Fail("There is no menu item \"{}\".", name);
    // trigger() does nothing on a disabled action, so without this check the step would be lost
    // silently and the test would go on.
    if (!IsOffered(*item)) Fail("The menu item \"{}\" cannot be chosen now.", name);
    item->trigger();
    return Settle();
}

Driver& Driver::Code(int code) {
    SendCommand(CommandCode{code});
    return Settle();
}

// The mouse

Driver& Driver::Move(Inches to) {
    FormIn(Window()).MoveTo(to.InUnits());
    return Settle();
}

Driver& Driver::Pick(Inches at) {
    // Move settles before the button goes down, so the program has already dealt with the cursor's
    // arrival at the point.
    FormIn(Move(at).Window()).Press(MouseButton::Left, {});
    return Settle();
}

Driver& Driver::Snap(Inches near) {
    FormIn(Move(near).Window()).Press(MouseButton::Middle, {});
    return Settle();
}

// The viewer

namespace {

QWidget& ViewerCanvas() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A viewer that was closed may still exist as a hidden window, so only a visible one
        // counts.
        if (window->objectName() != "ObjectViewer" || !window->isVisible()) continue;
        if (auto* canvas = window->findChild<QWidget*>("ModelCanvas")) return *canvas;
    }
    Fail("The 3D viewer is not open.");
}

void Drag(QWidget& canvas, Qt::MouseButton button, QPoint by) {
    const QPoint from = canvas.rect().center();
    QTest::mousePress(&canvas, button, {}, from);
    // In Qt a move has no button of its own; the one held down is passed among the buttons, which
    // is what makes this a drag. The whole way is covered in a single move from the middle of the
    // canvas.
    QMouseEvent moved(QEvent::MouseMove, from + by, canvas.mapToGlobal(from + by), Qt::NoButton, button, {});
    QApplication::sendEvent(&canvas, &moved);
    QTest::mouseRelease(&canvas, button, {}, from + by);
}

void Wheel(QWidget& canvas, int notches) {
    // Qt counts wheel turns in eighths of a degree, and a usual notch is 15 degrees, hence 120.
    // Two notches back are -240.
    constexpr int Notch = 120;
    const QPointF at = canvas.rect().center();
    QWheelEvent turned(at, canvas.mapToGlobal(at), {}, {0, notches * Notch}, Qt::NoButton, {}, Qt::NoScrollPhase,
                       false);
    QApplication::sendEvent(&canvas, &turned);
}

void PressViewerButton(QWidget& canvas, std::string_view caption) {
    for (QAction* action : canvas.window()->findChildren<QAction*>()) {
        // The ampersand that marks a shortcut letter is taken out of a copy of the text, so the
        // button's own label stays as it is.
        if (EqualNoCase(FromQString(action->text().remove('&')), caption)) return action->trigger();
    }
    Fail("The 3D viewer has no button \"{}\".", caption);
}

}  // namespace

Driver& Driver::Viewer(std::string_view action) {
    QWidget& canvas = ViewerCanvas();
    const std::string_view verb = action.substr(0, action.find(' '));
    // "orbit 30 -10" splits into "orbit" and "30 -10". For "fit" the rest would start at 4, past
    // the size of 3, and substr would throw; the minimum makes it an empty rest instead.
    const std::string_view rest = action.substr(std::min(action.size(), verb.size() + 1));
    std::istringstream numbers{std::string(rest)};
    int x = 0;
    int y = 0;
    if (verb == "orbit" || verb == "pan") {
        if (!(numbers >> x >> y)) Fail("The viewer's {} needs two numbers of pixels.", verb);
        Drag(canvas, verb == "orbit" ? Qt::LeftButton : Qt::RightButton, {x, y});
    } else if (verb == "wheel") {
        if (!(numbers >> x)) Fail("The viewer's wheel needs a number of notches.");
        Wheel(canvas, x);
    } else if (verb == "fit") {
        QTest::mouseDClick(&canvas, Qt::LeftButton);
    } else if (verb == "key") {
        const QKeySequence sequence(ToQString(rest), QKeySequence::PortableText);
        if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) Fail("There is no key \"{}\".", rest);
        QTest::sendKeyEvent(QTest::Click, &canvas, sequence[0].key(), QString(), sequence[0].keyboardModifiers());
    } else if (verb == "press") {
        PressViewerButton(canvas, rest);
    } else {
        Fail("The viewer cannot \"{}\".", action);
    }
    return Settle();
}

Driver& Driver::PickTemplateCell(int cell) {
    Drawing& drawing = FormIn(Window()).Shown();
    const TemplatePane& template_ = TemplatePaneOf(drawing);
    const Screen& screen = ScreenOf(drawing);
    const std::optional<DeviceRect> pane = screen.TemplateArea();
    if (!template_.shown || !pane) Fail("No template is shown.");
    // A division count of zero means one undivided cell here, which also keeps the divisions below
    // from dividing by zero.
    const int columns = std::max(template_.divisionsX, 1);
    const int rows = std::max(template_.divisionsY, 1);
    if (cell < 0 || cell >= columns * rows) Fail("The template has no cell {}.", cell);
    const double width = 1.0 * (pane->right - pane->left) / columns;
    const double height = 1.0 * (pane->top - pane->bottom) / rows;
    // The pane's top is greater than its bottom, so rows are counted downwards by subtracting.
    // With left 0, right 400, top 300, bottom 0 and 4 by 3 cells, cell 5 is column 1 of row 1, and
    // its middle is (150, 150).
    const Point pixel{pane->left + (cell % columns + 0.5) * width, pane->top - (cell / columns + 0.5) * height, 0};
    const Point world = screen.Mapping().DeviceToWorld(pixel);
    return Pick({world.x / UnitsPerInch, world.y / UnitsPerInch});
}

Driver& Driver::Line(Inches from, Inches to) {
    {
        // The braces limit the override to the two picks, each of which settles while ortho is
        // off. It has ended when the right button is pressed.
        const Override anyAngle(FormIn(Window()).Shown().Vars().input.ortho, false);
        Pick(from).Pick(to);
    }
    FormIn(Window()).Press(MouseButton::Right, {});
    return Settle();
}

// Boxes and dialogs

Driver& Driver::Answer(Button button) {
    program_->answers.push_back(button);
    return *this;
}

Driver& Driver::ChooseFile(const FilePath& name) { return ChooseFile(name, 1); }

Driver& Driver::ChooseFile(const FilePath& name, int kind) {
    // The name and its kind are queued together, so the two lists stay in step. An empty name is
    // kept empty, since PathOf would turn it into the profile folder.
    program_->files.push_back(name.empty() ? name : PathOf(name));
    program_->fileKinds.push_back(kind);
    return *this;
}

Driver& Driver::InDialog(std::function<void(OpenDialog&)> user) {
    program_->dialogUsers.push_back(std::move(user));
    return *this;
}

Driver& Driver::Forget() {
    // Only the queued input is dropped. The boxes and file dialogs recorded so far stay for
    // TakeBoxes and TakeFileDialogs.
    program_->answers.clear();
    program_->files.clear();
    program_->fileKinds.clear();
    program_->dialogUsers.clear();
    return *this;
}

std::vector<std::string> Driver::TakeBoxes() { return std::exchange(program_->boxes, {}); }

std::vector<std::string> Driver::TakeFileDialogs() { return std::exchange(program_->fileDialogs, {}); }

// Looking

std::string Driver::Title() const { return FromQString(Window().windowTitle()); }
std::string Driver::MenuTitle() const { return FromQString(Window().Keys().Title()); }
std::string Driver::MessageLine() const { return FromQString(Window().Prompts().Text()); }
std::string Driver::ErrorLine() const { return FromQString(Window().Reports().Text()); }

std::string Driver::Caption(int functionKey) const {
    const PanelButton& button = Window().Keys().ButtonOf(functionKey);
    // Press and Status rely on the empty text to pass over hidden keys.
    return button.isHidden() ? "" : FromQString(button.text().trimmed());
}

std::string Driver::Status() const {
    std::string keys;
    for (int key = 1; key <= FunctionKeyCount; ++key) {
        const char* mark = Window().Keys().ButtonOf(key).IsLit() ? "*" : "";
        if (!Caption(key).empty()) keys += fmt::format(" {}={}{}", FunctionKeyName(key), Caption(key), mark);
    }
    const QLineEdit& field = Window().Prompts().Field();
    return fmt::format("title: {}\nmenu: {}\nkeys:{}\nmessage: {}\n{}error: {}\n", Title(), MenuTitle(), keys,
                       MessageLine(), field.isHidden() ? "" : fmt::format("field: {}\n", FromQString(field.text())),
                       ErrorLine());
}

// The zk:: is needed, as the plain name would find this method itself.
std::vector<TEntityRec> Driver::Entities() const { return zk::Entities(FormIn(Window()).Shown()).ToVector(); }

Driver& Driver::Plot(const FilePath& name, bool fit) {
    const Result<> plotted = PlotToPdf(FormIn(Window()).Shown(), PathOf(name), fit ? Framing::Fit : Framing::ToScale);
    if (!plotted) Fail("{}", ToUtf8(plotted.error().text));
    return Settle();
}

Driver& Driver::Shot(const FilePath& name) {
    // decodeName reads the path's bytes in the system's file name encoding. The format is PNG
    // whatever the extension says.
    if (!Window().grab().save(QFile::decodeName(PathOf(name).c_str()), "PNG"))
        Fail("Could not write {}.", name.string());
    return *this;
}

}  // namespace zk::test
