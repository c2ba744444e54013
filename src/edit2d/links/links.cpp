/*
 * Edits, stores and follows the links of the entity that stands first in the picked set, which the
 * caller must fill beforehand. The three form functions differ in the link name and form that they
 * hand to EditLinkAttribute; it loads the present text, runs the form and passes the answer to
 * StoreLink. Both editing and showing a view end with the picked set emptied through
 * ClearLinkHighlight, so the next call needs a new pick.
 */
#include "edit2d/links/links.h"

#include <algorithm>

#include "base/text/strings.h"
#include "display/regenerate.h"
#include "edit2d/links/messages.h"
#include "edit2d/ui/link_form.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/selection/highlight.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// StoreLink cuts to these lengths, but EditLinkAttribute looks a link up by its uncut name. A link
// name must therefore fit in 12 characters; the longest now has 8.
constexpr std::size_t LinkNameLength = 12, LinkTextLength = 255;

std::string Cut(std::string_view text, std::size_t length) { return std::string(text.substr(0, length)); }

// The form as the caller has set it up, on the link entity's present link.
void EditLinkAttribute(Drawing& drawing, std::string_view name, LinkFormModel form) {
    if (auto ent = GetLinkEntity(drawing)) {
        const auto existing = AtrFindInChain(*ent, name);
        if (existing) form.text = std::string(existing->text);
        if (RunLinkForm(form)) {
            // An answer that is not to be kept becomes an empty text, which StoreLink takes as
            // removal. With a view list, the text must equal a listed name exactly.
            const bool keep =
                form.viewList ? std::ranges::find(form.views, form.text) != form.views.end() : !Trim(form.text).empty();
            StoreLink(*ent, name, keep ? form.text : std::string());
        }
    }
    // Runs after a cancelled form as well, so the entity does not stay highlighted.
    ClearLinkHighlight(drawing);
}

}  // namespace

std::optional<TEntityRec> GetLinkEntity(Drawing& drawing) {
    const std::vector<lgl_addr> members = SsMembers(drawing, SelectionSet::Picked);
    if (members.empty()) return std::nullopt;
    return DbGetEntity(drawing, members.front());
}

void ClearLinkHighlight(Drawing& drawing) {
    if (auto ent = GetLinkEntity(drawing)) {
        if (DbLayerIsOn(drawing, ent->layer)) hi_lite(false, *ent, {.keepInSet = false});
        ssClear(drawing, SelectionSet::Picked);
    }
    drawing.Vars().session.linkHighlighted = false;
}

bool StoreLink(TEntityRec& ent, std::string_view name, std::string_view text) {
    const std::string attributeName = Cut(name, LinkNameLength);
    auto existing = AtrFindInChain(ent, attributeName);
    if (Trim(text).empty()) {
        // Removing a link that is not there counts as success.
        if (!existing) return true;
        if (!MayWriteBack(ent)) return false;
        DelAtrFromChain(ent, *existing);
        return UpdateEntityInPlace(ent);
    }
    // A link that exists is rewritten in its own attribute record, and the entity is not written.
    if (existing) {
        existing->kind = AttribKind::LongText;
        existing->text = Cut(text, LinkTextLength);
        return atr_update(*existing);
    }
    TAttribRec added = atr_init(AttribKind::LongText, attributeName);
    added.text = Cut(text, LinkTextLength);
    // The order matters: permission first, then the attribute joins the chain, and the changed
    // entity is written last. A failure stops the steps behind it.
    return MayWriteBack(ent) && AddAtrToChain(ent, added) && UpdateEntityInPlace(ent);
}

std::vector<std::string> LinkableViewNames(Drawing& drawing) {
    std::vector<std::string> names;
    for (const SavedViewRec& view : SavedViews(drawing)) {
        if (!view.hidden) names.emplace_back(TrimRight(view.name.view()));
    }
    return names;
}

void EditFileLink(Drawing& drawing) {
    EditLinkAttribute(drawing, FileLinkName,
                      {.title = msg::FileLinkTitle, .prompt = msg::FileLinkPrompt, .fileButton = true});
}

void EditUrl(Drawing& drawing) {
    EditLinkAttribute(drawing, UrlLinkName, {.title = msg::UrlLinkTitle, .prompt = msg::UrlLinkPrompt});
}

void EditLinkedView(Drawing& drawing) {
    EditLinkAttribute(drawing, ViewLinkName,
                      {.title = msg::ViewLinkTitle,
                       .prompt = msg::ViewLinkPrompt,
                       .viewList = true,
                       .views = LinkableViewNames(drawing)});
}

void ShowLinkedView(Drawing& drawing) {
    const auto ent = GetLinkEntity(drawing);
    if (!ent) return;
    const auto link = AtrFindInChain(*ent, ViewLinkName);
    if (!link) return;
    const auto view = SavedViewNameExists(drawing, std::string(link->text));
    if (!view) return;
    ClearLinkHighlight(drawing);
    // Told not to redraw, as UpdateDisplay brings the view and the list up to date next.
    view_display(ViewGetOrFail(drawing, view->addr), RestoreLayers{drawing.Vars().views.restoreLayers}, Redraw::No);
    UpdateDisplay(drawing, UpdateView | UpdateList);
}

}  // namespace zk
