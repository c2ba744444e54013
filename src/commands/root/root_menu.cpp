/*
 * Builds the two pages of the root menu from constant tables and answers which keys lead to a
 * given command. A table row holds either one state or a pair of edit forms; AddKeys turns the
 * rows into menu keys, and RootKeysTo searches the same rows, so both follow a change to a table.
 * The page on show is kept in page_, which the page key changes and the next Prompt reads.
 */
#include "commands/root/root_menu.h"

#include <algorithm>
#include <span>
#include <variant>

#include "base/text/lines.h"
#include "commands/root/messages.h"
#include "dims/measures/messages.h"
#include "display/busy_cursor.h"
#include "edit2d/change/messages.h"
#include "edit2d/cleanup/messages.h"
#include "edit2d/geometry/messages.h"
#include "edit2d/messages.h"
#include "engine/command_flags.h"
#include "engine/input/key_buffer.h"
#include "engine/menu/edit_forms.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_key.h"
#include "fileio/ui/memo_window.h"
#include "kernel/model/search/filter.h"
#include "kernel/store/db_error.h"
#include "layers/messages.h"
#include "macro/messages.h"
#include "plot/messages.h"
#include "plot/plotting.h"
#include "text/messages.h"
#include "tools2d/curves/messages.h"

namespace zk {
namespace {

// The view may have changed since the menu was shown, so the form is chosen only now.
Action<> Edit(EditForms forms) {
    // Only the pair of forms is captured, by value, so the action stays valid after AddKeys has
    // returned.
    return [forms] { return Next::Start(forms.Preferring2d()); };
}

// A key of a page that starts a command. The edit commands choose their form when the key is pressed.
struct RootKey {
    Key key;
    Label label;
    std::variant<StateId, EditForms> command;

    // An edit row matches either of its forms, so a search for the flat or the solid one finds the
    // same key. std::get runs only when the row holds no EditForms, so it cannot throw here.
    bool Starts(StateId state) const {
        const EditForms* forms = std::get_if<EditForms>(&command);
        return forms ? forms->flat == state || forms->solid == state : std::get<StateId>(command) == state;
    }
};

// Both pages use this key to turn to the other one, so neither table may give it to a command.
constexpr Key PageKey = Key::ShiftF10;

// The keys within a page must differ. The rows with edit:: values hold two forms, and those with a
// StateId start that state whatever the view is.
const RootKey EditKeys[] = {
    {Key::F1, lbl::Move, edit::Move},
    {Key::F2, lbl::Copy, edit::Copy},
    {Key::F3, lbl::Rotate, edit::Rotate},
    {Key::F4, lbl::Mirror, edit::Mirror},
    {Key::F5, lbl::Stretch, edit::Stretch},
    {Key::F6, lbl::Enlarge, edit::Enlarge},
    {Key::F7, lbl::Erase, edit::Erase},
    {Key::F8, lbl::LinkLines, StateId::LinkLines},
    {Key::F9, lbl::Cleanup, StateId::Cleanup},
    {Key::F10, lbl::Change, StateId::Change},
    {Key::ShiftF1, lbl::Identify, StateId::Identify},
    {Key::ShiftF3, lbl::Architect, StateId::Architect},
    {Key::ShiftF4, lbl::Polygons, StateId::Polygons},
    {Key::ShiftF5, lbl::Curves, StateId::Curves},
    {Key::ShiftF6, lbl::Text, StateId::Text},
    {Key::ShiftF7, lbl::LineType, StateId::LineType},
    {Key::ShiftF8, lbl::Menus3d, StateId::Edit3d},
    {Key::ShiftF9, lbl::Macros, StateId::RunMacro},
};

// UtilityPage adds Shift+F5, Shift+F7, Shift+F9 and the page key by hand, so a new row here must
// avoid those as well.
const RootKey UtilityKeys[] = {
    {Key::F1, lbl::ToScale, StateId::ToScale},
    {Key::F2, lbl::GotoView, StateId::GotoView3d},
    {Key::F3, lbl::Layers, StateId::Layers},
    {Key::F4, lbl::Template, StateId::Template},
    {Key::F5, lbl::Hatch, StateId::Hatch},
    {Key::F6, lbl::Geometry, StateId::Geometry},
    {Key::F7, lbl::Measures, StateId::Measures},
    {Key::F8, lbl::Dimension, StateId::Dimension},
    {Key::F9, lbl::Freehand, StateId::Freehand},
    {Key::F10, lbl::Settings, StateId::Settings},
    {Key::ShiftF1, lbl::Grids, StateId::Grids},
    {Key::ShiftF2, lbl::Display, StateId::Display},
    {Key::ShiftF3, lbl::ObjectSnap, StateId::ObjectSnap},
    {Key::ShiftF8, lbl::WindowIn, StateId::WindowIn},
};

void AddKeys(Menu& menu, std::span<const RootKey> keys) {
    for (const RootKey& row : keys) {
        if (const EditForms* forms = std::get_if<EditForms>(&row.command)) {
            // The flat form is what Needs receives, even if the press later starts the solid one.
            menu.Act(row.key, row.label, Edit(*forms)).Needs(forms->flat);
        } else {
            menu.Start(row.key, row.label, std::get<StateId>(row.command));
        }
    }
}

Next Quit() {
    wrtmsgi(msg::Quitting);
    // The order of the tests matters: a key is popped only while a macro runs and the buffer holds
    // one. The loop ends after it has taken a Pause, so from A, Pause, B it removes A and Pause
    // and leaves B. With no macro running, typed keys stay in the buffer.
    while (KeyMacro().running && KeyBufferHasKeys() && KeyBufferPop() != Key::Pause) {
    }
    return Next::Return();
}

}  // namespace

RootMenuState::RootMenuState() {
    SetLastOperationCode(0);
    // One chained assignment clears both flags, so a new root menu starts with messages on and the
    // 3D menu off.
    Flags().messagesOff = Flags().menu3D = false;
}

Next RootMenuState::Prompt() {
    // A global filter or busy cursor left by an earlier command is switched off before the user is
    // asked again. There may be no filter, hence the null test.
    if (TEntityFilterRec* mask = GetGlobalMask()) mask->active = false;
    SetBusyCursor(false);
    return AskKey(page_ == Page::Edit ? EditPage() : UtilityPage());
}

Menu RootMenuState::EditPage() {
    Menu menu(lbl::EditMenu);
    AddKeys(menu, EditKeys);
    // The handler only changes page_; the other page appears when Prompt next runs. It captures
    // this, so the menu must not outlive the state.
    return menu.Act(PageKey, lbl::UtilityMenu, [this] { page_ = Page::Utility; });
}

Menu RootMenuState::UtilityPage() {
    Menu menu(lbl::UtilityMenu);
    AddKeys(menu, UtilityKeys);
    return menu
        .Act(Key::ShiftF5, lbl::Plotter,
             [] { return CheckPrintersInstalled() ? std::optional(Next::Start(StateId::Plotter)) : std::nullopt; })
        .Act(Key::ShiftF7, lbl::DrawingInfo, [] { ShowDrawingMemo(CurrentDrawing()); })
        .Act(Key::ShiftF9, lbl::Quit, Quit)
        .Act(PageKey, lbl::EditMenu, [this] { page_ = Page::Edit; });
}

// For example, Change gives {F10}, while Layers gives {Shift+F10, F3}, because the page must be
// turned first. The path holds only from the Edit page, where a new root menu begins.
std::optional<std::vector<Key>> RootKeysTo(StateId state) {
    const auto keyIn = [state](std::span<const RootKey> keys) -> std::optional<Key> {
        const auto found = std::ranges::find_if(keys, [state](const RootKey& k) { return k.Starts(state); });
        return found == keys.end() ? std::nullopt : std::optional(found->key);
    };
    // The Edit page is searched first, so a command on both pages would get the shorter path.
    if (const auto key = keyIn(EditKeys)) return std::vector{*key};
    if (const auto key = keyIn(UtilityKeys)) return std::vector{PageKey, *key};
    return std::nullopt;
}

}  // namespace zk
