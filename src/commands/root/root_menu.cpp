#include "commands/root/root_menu.h"

#include "base/text/lines.h"
#include "commands/edit_forms.h"
#include "commands/root/messages.h"
#include "display/busy_cursor.h"
#include "edit2d/cleanup/messages.h"
#include "edit2d/geometry/messages.h"
#include "edit2d/messages.h"
#include "engine/command_flags.h"
#include "engine/input/key_buffer.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_key.h"
#include "kernel/model/search/filter.h"
#include "kernel/store/db_error.h"
#include "layers/messages.h"
#include "plot/messages.h"
#include "plot/plotting.h"
#include "text/messages.h"
#include "tools2d/curves/messages.h"

namespace zk {
namespace {

// The view may have changed since the menu was shown, so the form is chosen only now.
Action<> Edit(EditForms forms) {
    return [forms] { return Next::Start(forms.Preferring2d()); };
}

Next Quit() {
    wrtmsgi(msg::Quitting);
    while (KeyMacro().running && KeyBufferHasKeys() && KeyBufferPop() != Key::Pause) {
    }
    return Next::Return();
}

}  // namespace

RootMenuState::RootMenuState() {
    SetLastOperationCode(0);
    Flags().messagesOff = Flags().menu3D = false;
}

Next RootMenuState::Prompt() {
    if (TEntityFilterRec* mask = GetGlobalMask()) mask->active = false;
    SetBusyCursor(false);
    return AskKey(page_ == Page::Edit ? EditPage() : UtilityPage());
}

Menu RootMenuState::EditPage() {
    return Menu(lbl::EditMenu)
        .Act(Key::F1, lbl::Move, Edit(edit::Move))
        .Act(Key::F2, lbl::Copy, Edit(edit::Copy))
        .Act(Key::F3, lbl::Rotate, Edit(edit::Rotate))
        .Act(Key::F4, lbl::Mirror, Edit(edit::Mirror))
        .Act(Key::F5, lbl::Stretch, Edit(edit::Stretch))
        .Act(Key::F6, lbl::Enlarge, Edit(edit::Enlarge))
        .Act(Key::F7, lbl::Erase, Edit(edit::Erase))
        .Start(Key::F8, lbl::LinkLines, StateId::LinkLines)
        .Start(Key::F9, lbl::Cleanup, StateId::Cleanup)
        .Start(Key::F10, lbl::Change, StateId::Change)
        .Start(Key::ShiftF1, lbl::Identify, StateId::Identify)
        .Start(Key::ShiftF3, lbl::Architect, StateId::Architect)
        .Start(Key::ShiftF4, lbl::Polygons, StateId::Polygons)
        .Start(Key::ShiftF5, lbl::Curves, StateId::Curves)
        .Start(Key::ShiftF6, lbl::Text, StateId::Text)
        .Start(Key::ShiftF7, lbl::LineType, StateId::LineType)
        .Start(Key::ShiftF8, lbl::Menus3d, StateId::Edit3d)
        .Start(Key::ShiftF9, lbl::Macros, StateId::RunMacro)
        .Act(Key::ShiftF10, lbl::UtilityMenu, [this] { page_ = Page::Utility; });
}

Menu RootMenuState::UtilityPage() {
    return Menu(lbl::UtilityMenu)
        .Start(Key::F1, lbl::ToScale, StateId::ToScale)
        .Start(Key::F2, lbl::GotoView, StateId::GotoView3d)
        .Start(Key::F3, lbl::Layers, StateId::Layers)
        .Start(Key::F4, lbl::Template, StateId::Template)
        .Start(Key::F5, lbl::Hatch, StateId::Hatch)
        .Start(Key::F6, lbl::Geometry, StateId::Geometry)
        .Start(Key::F7, lbl::Measures, StateId::Measures)
        .Start(Key::F8, lbl::Dimension, StateId::Dimension)
        .Start(Key::F9, lbl::Freehand, StateId::Freehand)
        .Start(Key::F10, lbl::Settings, StateId::Settings)
        .Start(Key::ShiftF1, lbl::Grids, StateId::Grids)
        .Start(Key::ShiftF2, lbl::Display, StateId::Display)
        .Start(Key::ShiftF3, lbl::ObjectSnap, StateId::ObjectSnap)
        .Act(Key::ShiftF5, lbl::Plotter,
             [] { return CheckPrintersInstalled() ? std::optional(Next::Start(StateId::Plotter)) : std::nullopt; })
        .Act(Key::ShiftF7, lbl::DrawingInfo, [] { NotAvailable("Drawing information"); })
        .Start(Key::ShiftF8, lbl::WindowIn, StateId::WindowIn)
        .Act(Key::ShiftF9, lbl::Quit, Quit)
        .Act(Key::ShiftF10, lbl::EditMenu, [this] { page_ = Page::Edit; });
}

}  // namespace zk
