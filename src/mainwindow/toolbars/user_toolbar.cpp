/*
 * Loads toolbar files into Qt actions and runs the command behind a button when it is clicked. A
 * request to load a file for a hidden or unmade toolbar is kept as pending, and Fill or showEvent
 * carries it out later. A loaded layout goes through Place, which appends its commands to
 * commands_ and gives the buttons tags that index that list, so buttons and commands must be
 * cleared and added together. A click goes from ClickOf through Click to RunToolbarCommand, which
 * chooses by the command's letter. Work then leaves here as posted commands, keys from the key
 * buffer, a started program or another toolbar file.
 */
#include "mainwindow/toolbars/user_toolbar.h"

#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QToolButton>
#include <algorithm>
#include <charconv>
#include <optional>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "commands/command_table.h"
#include "engine/input/feed.h"
#include "engine/input/key_buffer.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/messages.h"
#include "kernel/records/drawing.h"
#include "kernel/records/events.h"
#include "kernel/records/hooks.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/aliases/key_sequence.h"
#include "macro/messages.h"
#include "macro/run/macro_session.h"
#include "mainwindow/messages.h"
#include "mainwindow/toolbars/messages.h"
#include "mainwindow/toolbars/toolbar_dialogs.h"
#include "platform/desktop.h"
#include "symbols/hooks.h"

namespace zk {
namespace {

// The same text that current_ starts with. Putting it back into current_ makes LoadToolbarFile
// take the next name as new, even when it is the name already shown.
constexpr std::string_view NotYetLoaded = "$$$";
constexpr std::string_view KeyFileSection = "KeyFile";
constexpr std::string_view ContextTableFile = "Zdrkwin.cst";

// Drops spaces at the ends, the folder and the last extension: "bars/Draw.DTB" gives "Draw". An
// empty name stays empty, which LoadToolbarFile reads as a request for the default.
std::string FileStem(std::string_view name) { return WithSlashes(std::string(Trim(name))).stem().string(); }

// The whole trimmed text must be one number: " 42 " gives 42, while "42x", "+42", an empty text
// and a number too large for an int give nothing.
std::optional<int> ToNumber(std::string_view text) {
    int number = 0;
    const std::string_view trimmed = Trim(text);
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), number);
    if (error != std::errc() || end != trimmed.data() + trimmed.size()) return std::nullopt;
    return number;
}

// Keys that a button has put into the buffer are played from the root of the command in progress.
void PlayBuffered() {
    // An empty buffer gives Key::None, and then nothing is sent.
    if (const Key first = KeyBufferPop(); first != Key::None) SendMenuKey(first);
}

void RunAlias(std::string_view keys) {
    // A sequence without the '^' is refused with a message before a key is played.
    if (keys.find('^') == keys.npos) {
        wrterr(GetMsg(msg::ToolbarKeysWithoutStart) + std::string(keys));
        return;
    }
    if (RunKeySequence(keys)) {
        // Pushed after the sequence has run and at the front, so Abort is the first key that
        // PlayBuffered pops and sends.
        KeyBufferPushFront(Key::Abort);
        PlayBuffered();
    }
}

// No shell sees the command line, so its characters are only the program's name and its arguments.
void StartProgram(std::string_view commandLine) {
    // Splits at spaces but keeps quoted parts together: "my tool" in quotes followed by a.txt
    // gives the program my tool with one argument. A blank line gives no program, and nothing is
    // started.
    QStringList arguments = QProcess::splitCommand(ToQString(commandLine));
    if (arguments.isEmpty()) return;
    const QString program = arguments.takeFirst();
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // The detached program outlives this call and the QProcess object, so its three standard
    // streams go to the null device instead of being shared with this program.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (!process.startDetached()) wrterr(GetMsg(msg::NotStarted) + FromQString(program));
}

void OpenTemplateFile(std::string_view text) {
    const FilePath file = TemplateFileOf(text, GetPathOrDefault(PathEntry::Templates), GetMsg(msg::TemplateExtension));
    if (!FileExists(file)) {
        wrterr(GetMsg(msg::ToolbarTemplateMissing) + FromUtf8(file.native()));
        return;
    }
    // The posted command carries no argument, so the path and the name must be in the drawing's
    // variables before it is posted. For plan.tpl the name is "plan".
    TemplateVars& templates = CurrentDrawing().Vars().templates;
    templates.path = file.string();
    templates.name = file.stem().string();
    PostCommand(tool::OpenTemplate);
}

}  // namespace

FilePath ToolbarFolder() { return GetPathDir(PathEntry::Toolbars, CreateFolder::Yes); }

namespace {

// The toolbar file of the name, converted from the older key file of the name where there is only that. No name
// names a file, as the standard toolbar mostly has none of its own, so the folder need not be searched for it. A name
// is the program's text, as the lists show it; one that the settings kept as the bytes of the file's name is found too.
std::optional<FilePath> ToolbarFileNamed(const std::string& name) {
    if (name.empty()) return std::nullopt;
    const FilePath folder = ToolbarFolder();
    const std::string spelt = ToUtf8(name);
    const FilePath file = ResolveName(folder / (spelt + ".DTB"));
    if (FileExists(file)) return file;
    // The second look matters only for a name that changes when it is converted to UTF-8. For
    // plain ASCII both spellings are equal and would give the path just tried.
    if (const FilePath asKept = ResolveName(folder / (name + ".DTB")); spelt != name && FileExists(asKept))
        return asKept;
    const FilePath keyFile = ResolveName(folder / (spelt + ".KEY"));
    if (!FileExists(keyFile)) return std::nullopt;
    const Result<std::string> old = ReadFile(keyFile);
    // A key file that can't be read, a target that can't be written and a failed save all count as
    // no file. The key file is left in place, so a failed conversion is tried again at the next
    // lookup. After a successful one the .DTB is found first.
    if (!old || !CanWriteFile(file) || !ConvertKeyFile(*old).Save(file)) return std::nullopt;
    return file;
}

}  // namespace

FilePath ContextTableFileName() { return ToolbarFolder() / ContextTableFile; }

// One table shared by all callers, made at the first call. LoadContextTable fills it and
// ConfigureContextToolbars hands it out for editing.
std::vector<std::string>& ContextTable() {
    static std::vector<std::string> table;
    return table;
}

void LoadContextTable() {
    // Cleared before reading, so a missing or unreadable file leaves an empty table rather than
    // the old lines.
    ContextTable().clear();
    if (const Result<std::string> text = ReadFile(ContextTableFileName())) {
        for (const std::string_view line : SplitLines(*text)) ContextTable().emplace_back(line);
    }
}

Availability ToolbarCommandAvailability(const ToolbarCommand& command) {
    switch (command.letter) {
    case 'B': return {SymbolHooks().openInBrowser != nullptr, "The symbol browser"};
    case 'M': return CheckCommand(tool::RunMacro);
    case 'T': return CheckCommand(tool::OpenTemplate);
    case 'L':
    // A text that is no number is looked up as number 0 here; RunCommandNumber has the message for
    // such a text.
    case 'V': return CheckCommand(ToolOf(ToNumber(command.text).value_or(0)));
    default: return {};
    }
}

// A macro button queues its file for Macros, which runs it; one macro runs at a time.
void RunMacroOf(std::string_view text) {
    // The hook may be unset, so it is tested before it is called.
    if (Hooks().runningMacro && Hooks().runningMacro()) {
        wrterri(msg::MacroAlreadyRunning);
        return;
    }
    const FilePath file = MacroFileOf(text, GetPathDir(PathEntry::Macros));
    if (!FileExists(file)) {
        wrterr(GetMsg(msg::ToolbarMacroMissing) + FromUtf8(file.native()));
        return;
    }
    // The file is queued before the command is posted, so it is there when the command looks for
    // it.
    macroQueuePush(FromUtf8(file.native()));
    PostCommand(tool::RunMacro);
}

void RunCommandNumber(std::string_view text) {
    if (const std::optional<int> number = ToNumber(text)) return PostCommand(ToolOf(*number));
    wrterr(GetMsg(msg::ToolbarCommandNotANumber) + std::string(text));
}

bool DrawingTakesButtons() {
    if (FindCurrentDrawing()) return true;
    wrterr(GetMsg(msg::ButtonNeedsDrawing) + GetMsg(msg::NoDrawingOpen));
    return false;
}

void RunToolbarCommand(const ToolbarCommand& command, TUserDefinedToolbar& toolbar) {
    if (command.text.empty()) return;
    // Tested before the key buffer is cleared, so a refused click leaves the waiting keys alone.
    // The message names what is missing, or the command's own text when there is no name for it.
    if (const Availability now = ToolbarCommandAvailability(command); !now.available) {
        return NotAvailable(now.what.empty() ? command.text : now.what);
    }
    // Keys left from earlier must not mix with those of this button. The clearing also matters for
    // 'C', since LoadToolbarFile does nothing while keys wait.
    KeyBufferClear();
    switch (command.letter) {
    case 'A': return RunAlias(command.text);
    case 'B': OpenInBrowser(command.text); return;
    case 'C': return toolbar.ChangeToolbarFile(command.text);
    // Only the first character counts. Going through unsigned char keeps a byte such as 0xE9 at
    // 233, where a signed char would give -23.
    case 'K': KeyBufferPushFront(Key{static_cast<unsigned char>(command.text.front())}); return PlayBuffered();
    case 'L':
    case 'V': return RunCommandNumber(command.text);
    case 'M': return RunMacroOf(command.text);
    case 'P': return StartProgram(command.text);
    case 'T': return OpenTemplateFile(command.text);
    default: return;
    }
}

TUserDefinedToolbar::TUserDefinedToolbar(QMainWindow& window, const char* name, MenuText title, Role role,
                                         std::string iniKey, std::string defaultFile)
    : MadeWhenShown(ToQString(MenuCaptionText(title)), window),
      title_(title),
      role_(role),
      iniKey_(std::move(iniKey)),
      images_(this) {
    setObjectName(name);
    setFont(ToolbarFont());  // for the caption that stands in for a missing file
    const int size = images_.IconSize();
    setIconSize(QSize(size, size));
    if (!iniKey_.empty()) {
        // While the toolbar is hidden or has no content, this only notes the name and the file is
        // read when the toolbar is shown.
        LoadToolbarFile(Read_Ini_String(KeyFileSection, iniKey_), Appending::No, defaultFile);
    } else if (role_ == Role::Context) {
        ShowPlaceholder();
        // Runs at each wait for input, so it must be cheap when nothing has changed:
        // LoadToolbarFile returns at once when the name is the one already shown. This branch has
        // no settings key, so ChangeToolbarFile writes nothing either.
        subscriptions_.push_back(Events().waitingForInput.Listen([this](auto&&...) {
            SetContextId(ShownLabels().contextToolbar);
            ShowContextToolbar();
        }));
    }
}

void TUserDefinedToolbar::LoadToolbarFile(std::string_view name, Appending appending, std::string_view defaultName) {
    // LoadPendingFile passes pending_ itself as the name, so the stem is copied out before
    // pending_ is assigned below.
    const std::string stem = FileStem(name);
    if (isHidden() || !HasContent()) {
        // A later request replaces an earlier one; only the last is loaded when the toolbar
        // appears.
        pending_ = stem.empty() ? FileStem(defaultName) : stem;
        pendingAppending_ = appending;
        hasPending_ = true;
        return;
    }
    if (EqualNoCase(stem, current_) || KeyBufferHasKeys()) return;

    // Set before the file is looked for, so a name without a file is remembered too, and asking
    // for it again does not search the folder again.
    current_ = stem.empty() ? FileStem(defaultName) : stem;
    ShowCaption();

    const std::optional<FilePath> file = ToolbarFileNamed(current_);
    if (!file) {
        // The standard toolbar gets no placeholder and keeps the buttons that it has.
        if (role_ != Role::Standard) ShowPlaceholder();
        return;
    }
    const Result<TZKIniFile> ini = TZKIniFile::Load(*file);
    // When appending, the old buttons and commands both stay, and Place numbers the new tags after
    // them.
    if (appending == Appending::No) {
        ClearItems();
        commands_.clear();
    }
    const TZKIniFile unreadable;  // named, so that choosing between it and the file read copies neither
    Place(ReadToolbarLayout(ini ? *ini : unreadable, appending));
    // No action beyond the fixed ones means that the file gave nothing to show.
    if (actions().size() == fixedCount_ && role_ != Role::Standard) ShowPlaceholder();
}

void TUserDefinedToolbar::ChangeToolbarFile(std::string_view name) {
    // Written before loading, so the choice is kept even when the load is put off or finds no
    // file.
    if (!iniKey_.empty()) Write_Ini_String(KeyFileSection, iniKey_, FileStem(name));
    LoadToolbarFile(name);
}

void TUserDefinedToolbar::ShowContextToolbar() { ChangeToolbarFile(ContextToolbarName(ContextTable(), contextId_)); }

void TUserDefinedToolbar::ConfigureContextToolbars() {
    EditContextTable(ContextTable());
    // The edited table may still name the same file; without this mark LoadToolbarFile would
    // return early.
    current_ = NotYetLoaded;
    ShowContextToolbar();
}

void TUserDefinedToolbar::Click(int tag) {
    // The tag may come from outside a button, so it is checked against the list before it is used
    // as an index.
    if (tag < 0 || tag >= std::ssize(commands_) || !DrawingTakesButtons()) return;
    RunToolbarCommand(commands_[static_cast<std::size_t>(tag)], *this);
}

void TUserDefinedToolbar::Fill() { LoadPendingFile(); }

void TUserDefinedToolbar::showEvent(QShowEvent* event) {
    MadeWhenShown::showEvent(event);
    LoadPendingFile();
}

void TUserDefinedToolbar::LoadPendingFile() {
    // The flag is cleared before the call, because LoadToolbarFile sets it again when the toolbar
    // still can't load. Fill and showEvent both come here, and the second one finds nothing left
    // to do.
    if (std::exchange(hasPending_, false)) LoadToolbarFile(pending_, pendingAppending_);
}

// A right click goes back one step, as in the drawing.
void TUserDefinedToolbar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) SendMenuKey(Key::ShiftF10);
}

void TUserDefinedToolbar::ClearItems() {
    const QList<QAction*> all = actions();
    // Works on a copy of the list, from the back down to the fixed buttons. With 5 actions and 2
    // fixed ones, those at 4, 3 and 2 go.
    for (qsizetype i = all.size() - 1; i >= fixedCount_; --i) {
        removeAction(all[i]);
        delete all[i];
    }
}

// A button whose letter only opens its entries has no click of its own.
std::function<void()> TUserDefinedToolbar::ClickOf(int tag) {
    if (commands_[static_cast<std::size_t>(tag)].letter == 'E') return {};
    // Keeps the tag and not a reference to the command, since commands_ may move in memory when a
    // file is appended.
    return [this, tag] { Click(tag); };
}

ItemState TUserDefinedToolbar::StateOf(int tag, std::string_view hint) const {
    const ToolbarCommand& command = commands_[static_cast<std::size_t>(tag)];
    if (command.letter == 'E') return {};
    Availability now = ToolbarCommandAvailability(command);
    if (now.available) return {};
    if (now.what.empty()) now.what = Trim(hint);
    return {.enabled = false, .tip = NotAvailableText(now)};
}

void TUserDefinedToolbar::Place(const ToolbarLayout& layout) {
    // Tags in a layout count from 0. With 5 commands already held, the layout's tag 2 becomes 7.
    const int firstTag = static_cast<int>(commands_.size());
    // The commands go in first, because ClickOf and StateOf look them up by tag while the buttons
    // are made.
    commands_.insert(commands_.end(), layout.commands.begin(), layout.commands.end());
    for (const ToolbarItem& item : layout.items) {
        const int end = static_cast<int>(actions().size());
        if (item.kind == ToolbarItem::Kind::Separator) {
            images_.InsertSeparator(end);
            continue;
        }
        const int tag = item.tag + firstTag;
        if (item.kind != ToolbarItem::Kind::DropDown) {
            images_.AddButton(end, tag, ClickOf(tag), item.icon, item.hint, StateOf(tag, item.hint));
            continue;
        }
        // A drop-down whose own command is missing only opens its entries, and is disabled when they all are.
        std::vector<ItemState> entryStates;
        // The entries' states are needed before the drop-down exists, as its own state depends on
        // them. Separators get no state here, so the second loop must skip them too to keep its
        // iterator in step.
        for (const ToolbarItem& entry : item.entries) {
            if (entry.kind != ToolbarItem::Kind::Separator)
                entryStates.push_back(StateOf(entry.tag + firstTag, entry.hint));
        }
        const bool ownCommand = ToolbarCommandAvailability(commands_[static_cast<std::size_t>(tag)]).available;
        const bool anyEntry = std::ranges::any_of(entryStates, &ItemState::enabled);
        // With its own command unavailable but one of two entries enabled, the drop-down stays
        // enabled and has no click of its own.
        QAction* dropDown = images_.AddSubmenu(end, tag, ownCommand ? ClickOf(tag) : nullptr, item.icon, item.hint,
                                               ownCommand || anyEntry ? ItemState{} : StateOf(tag, item.hint));
        auto state = entryStates.begin();
        for (const ToolbarItem& entry : item.entries) {
            if (entry.kind == ToolbarItem::Kind::Separator) {
                dropDown->menu()->addSeparator();
                continue;
            }
            const int entryTag = entry.tag + firstTag;
            // end was taken before the drop-down was added, so it is now the drop-down's own
            // position.
            images_.AddDropDownEntry(end, entryTag, ClickOf(entryTag), entry.icon, entry.hint, *state++);
        }
    }
}

// An empty toolbar offers what can fill it.
void TUserDefinedToolbar::ShowPlaceholder() {
    ClearItems();
    commands_.clear();
    const QString caption = "  " + windowTitle() + "  ";
    if (role_ == Role::Context) {
        QAction* button =
            addAction(images_.IconOf("DTB_Context"), caption, this, [this] { ConfigureContextToolbars(); });
        button->setToolTip(ToQString(GetMsg(msg::ContextToolbarHint)));
        button->setStatusTip(button->toolTip());
        SetLook(*button, {.style = Qt::ToolButtonTextBesideIcon});
        return;
    }
    const std::vector<std::string> files = ListToolbarFiles(ToolbarFolder());
    if (files.empty()) {
        QAction* blank = addAction(images_.IconOf("_Default"), caption);
        blank->setToolTip(ToQString(GetMsg(msg::NoToolbarFiles)));
        blank->setEnabled(false);
        SetLook(*blank, {.style = Qt::ToolButtonTextBesideIcon});
        return;
    }
    // The chooser is a layout like one read from a file, so Place gives its entries tags and
    // clicks in the usual way.
    ToolbarLayout chooser = ToolbarFileChooser(files);
    chooser.items.front().hint = GetMsg(msg::ChooseToolbarFile);
    Place(chooser);
}

void TUserDefinedToolbar::ShowCaption() {
    std::string caption = MenuCaptionText(title_);
    // The title "Draw" with the file "House" gives "Draw : House".
    if (!current_.empty()) caption += " : " + current_;
    setWindowTitle(ToQString(caption));
}

}  // namespace zk
