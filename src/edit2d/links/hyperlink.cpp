// The link command: pick an entity, and enter, change or remove its link to a file, an address or a saved view; or
// find every entity that has a link of the kind, and read the link of one.
#include <string>

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "display/picking/pick.h"
#include "edit2d/links/links.h"
#include "edit2d/links/messages.h"
#include "edit2d/states.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/messages.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/highlight.h"
#include "kernel/model/selection/sets.h"

namespace zk {
namespace {

enum class LinkKind { File, Url, View };

std::string_view LinkName(LinkKind kind) {
    switch (kind) {
    case LinkKind::File: return FileLinkName;
    case LinkKind::Url: return UrlLinkName;
    case LinkKind::View: return ViewLinkName;
    }
    return UrlLinkName;
}

// The nearest entity on any layer, locked or not: links are read and written on every layer.
std::optional<TEntityRec> NearestOnAnyLayer(Point at) {
    TModeRec search = mode_init();
    mode_lyr(search, Scan::AllLayers);
    mode_lyrlocked(search, LockFilter::Any);
    return ent_near_pnt(at, search, ReportMiss::Yes);
}

}  // namespace

void ReportLinkCount(int count) { wrterr(GetMsg(msg::EntitiesWithLink) + std::to_string(count)); }

namespace {

class HyperlinkState final : public Command {
public:
    ~HyperlinkState() override { unhilite_all(); }

private:
    enum class Step { Attach, Show };

    Next Prompt() override {
        switch (step_) {
        case Step::Attach: {
            Menu menu(lbl::Links);
            menu.Choice(Key::F8, lbl::UrlLink, kind_, LinkKind::Url);
            menu.Choice(Key::F9, lbl::FileLink, kind_, LinkKind::File);
            menu.Choice(Key::F10, lbl::ViewLink, kind_, LinkKind::View);
            menu.Act(Key::ShiftF5, lbl::FindLinks, [this] { FindAll(); });
            const std::string prompt =
                GetMsg(msg::Select) + GetMsg(msg::TheEntityTo) + GetMsg(msg::ToLink) + GetMsg(msg::FullStop);
            return AskPoint(menu.Exit(), prompt, [this](Point p) { Edit(p); });
        }
        case Step::Show:
            return AskPoint(Menu(lbl::Links).Exit([this] {
                unhilite_all();
                step_ = Step::Attach;
            }),
                            msg::ClickToReadLink, [this](Point p) { Read(p); });
        }
        return Next::Return();
    }

    // The entity stands alone in the picked set, highlighted, while its form is open.
    void Edit(Point at) {
        auto ent = NearestOnAnyLayer(at);
        if (!ent) return;
        Drawing& drawing = CurrentDrawing();
        ClearLinkHighlight(drawing);
        if (!ssAdd(SelectionSet::Picked, *ent)) return;
        hi_lite(true, *ent, {.keepInSet = false});
        switch (kind_) {
        case LinkKind::File: return EditFileLink(drawing);
        case LinkKind::Url: return EditUrl(drawing);
        case LinkKind::View: return EditLinkedView(drawing);
        }
    }

    void FindAll() {
        TModeRec search = mode_init();
        mode_lyr(search, Scan::AllLayers);
        int count = 0;
        for (TEntityRec& ent : Entities(search)) {
            if (!AtrFindInChain(ent, LinkName(kind_))) continue;
            hi_lite(true, ent);
            ++count;
        }
        ReportLinkCount(count);
        step_ = Step::Show;
    }

    void Read(Point at) {
        const auto ent = NearestOnAnyLayer(at);
        if (!ent) return;
        if (const auto link = AtrFindInChain(*ent, LinkName(kind_))) return wrterr(link->text);
        wrterri(msg::HasNoSuchLink);
    }

    Step step_ = Step::Attach;
    LinkKind kind_ = LinkKind::Url;
};

}  // namespace

void RegisterHyperlink() { RegisterState<HyperlinkState>(StateId::Hyperlink); }

}  // namespace zk
