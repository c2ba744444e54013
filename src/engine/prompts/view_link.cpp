/*
 * Links an entity to a saved view through a text attribute, and shows that view on request. The
 * linker copies the names of the views that are not hidden once, pages through them on function
 * keys, and also accepts a typed name. Both ways end in Link, which writes the attribute. The
 * entity is kept by address and read again for each use.
 */
#include "engine/prompts/view_link.h"

#include "base/text/lines.h"
#include "base/text/strings.h"
#include "engine/hooks.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_value.h"
#include "engine/prompts/messages.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/selection/highlight.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr int ViewsPerPage = 10;
constexpr int TypedNameLength = 8;

}  // namespace

bool ShowViewLinkedTo(const TEntityRec& ent) {
    const auto link = AtrFindInChain(ent, ViewLinkAttribute);
    // Without a link attribute, or when no saved view has its name, view stays empty: nothing is
    // displayed and the result is false.
    const auto view = link ? FindSavedView(*ent.drawing, link->text) : std::nullopt;
    if (view) view_display(*view, RestoreLayers{ent.drawing->Vars().views.restoreLayers}, Redraw::Yes);
    return view.has_value();
}

ViewLinker::ViewLinker(lgl_addr entity) : entity_(entity) {
    for (const SavedViewRec& view : SavedViews(CurrentDrawing())) {
        if (!view.hidden) views_.emplace_back(view.name);
    }
    Highlight(true);
}

ViewLinker::~ViewLinker() { Highlight(false); }

Next ViewLinker::Prompt() {
    Menu menu(lbl::GotoView);
    const int first = page_ * ViewsPerPage;
    for (int i = first; i < first + ViewsPerPage && i < std::ssize(views_); ++i) {
        // Keys restart on each page. With 23 views, page_ 2 starts at index 20 and puts the last
        // three on F1 to F3.
        menu.Act(FunctionKey(i - first + 1), KeyLabel{views_[i]}, [this, i] { Link(views_[i]); });
    }
    const auto back = [this] { return Turn(-1); };
    const auto forward = [this] { return Turn(+1); };
    // Turning back is offered only past page 0, and forward only if views remain, so page_ stays
    // within the list.
    if (page_ > 0) menu.Act(Key::ShiftF1, lbl::PreviousPage, back).On(Key::PageUp, back);
    if (first + ViewsPerPage < std::ssize(views_))
        menu.Act(Key::ShiftF2, lbl::NextPage, forward).On(Key::PageDown, forward);
    menu.Exit({}).Otherwise([this](Key) { return Prompt(); });

    return AskString(menu, msg::ViewToLink, {.maxLength = TypedNameLength},
                     [this](std::string name) { LinkByName(name); });
}

Next ViewLinker::Turn(int pages) {
    page_ += pages;
    return Prompt();
}

void ViewLinker::LinkByName(std::string name) {
    if (Trim(name).empty()) return;
    // Names are looked up and saved at a fixed eight characters: "ABC" gets five trailing spaces.
    name.resize(TypedNameLength, ' ');
    if (!FindSavedView(CurrentDrawing(), name)) {
        // Without the hook a new name cannot be saved, so no link is written to a view that does
        // not exist.
        if (!EngineHooks().saveViewAs) return NotAvailable("Saving a view");
        EngineHooks().saveViewAs(CurrentDrawing(), name);
    }
    Link(name);
}

void ViewLinker::Link(std::string_view view) const {
    auto ent = ent_get(entity_);
    // The entity is stored only if it was found, may be changed and took the attribute.
    if (ent && MayChangeEntity(*ent) && PutAttrib(*ent, TextAttrib(ViewLinkAttribute, view))) ent_update(*ent);
}

void ViewLinker::Highlight(bool on) const {
    if (auto ent = ent_get(entity_)) hi_lite(on, *ent);
}

}  // namespace zk
