// The link command: pick an entity, and enter, change or remove its link to a file, an address or a saved view.
#include "edit2d/links/links.h"
#include "edit2d/links/messages.h"
#include "edit2d/states.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/editing.h"
#include "kernel/model/selection/highlight.h"
#include "kernel/model/selection/sets.h"

namespace zk {
namespace {

using LinkEditor = void (*)(Drawing&);

class HyperlinkState final : public Command {
    Next Prompt() override {
        Menu menu(lbl::Links);
        menu.Choice(Key::F1, lbl::FileLink, editor_, LinkEditor{EditFileLink});
        menu.Choice(Key::F2, lbl::UrlLink, editor_, LinkEditor{EditUrl});
        menu.Choice(Key::F3, lbl::ViewLink, editor_, LinkEditor{EditLinkedView});
        return AskPoint(menu.Exit(), msg::SelectLinkEntity, [this](Point p) { PickAt(p); });
    }

    // The entity stands alone in the picked set, highlighted, while its form is open.
    void PickAt(Point at) {
        auto ent = Pick(at);
        if (!ent) return;
        Drawing& drawing = CurrentDrawing();
        ClearLinkHighlight(drawing);
        if (!ssAdd(SelectionSet::Picked, *ent)) return;
        hi_lite(true, *ent, {.keepInSet = false});
        editor_(drawing);
    }

    LinkEditor editor_ = EditFileLink;
};

}  // namespace

void RegisterHyperlink() { RegisterState<HyperlinkState>(StateId::Hyperlink); }

}  // namespace zk
