// The layer-set command of the layers menu: save the layers of the drawing as a set, load a set, delete one.
#include "fileio/layer_sets_state.h"

#include "base/files/file_system.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "display/regenerate.h"
#include "engine/command.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_file.h"
#include "engine/prompts/ask_key.h"
#include "fileio/crunch/layer_sets.h"
#include "fileio/crunch/messages.h"
#include "kernel/records/hooks.h"
#include "layers/messages.h"

namespace zk {
namespace {

// A small machine of steps: Prompt asks the question that belongs to step_, and the handler of the
// answer sets step_ for the next question. Saving passes through Options before it asks for a
// name, while loading and deleting ask for one straight away.
class LayerSetsState final : public Command {
    enum class Step { Menu, Options, Save, Load, Delete };

    Next Prompt() override {
        switch (step_) {
        case Step::Menu:
            return AskKey(Menu(lbl::LayerSets)
                              .Act(Key::F1, lbl::SaveLayerSet, [this] { step_ = Step::Options; })
                              .Act(Key::F2, lbl::LoadLayerSet, [this] { step_ = Step::Load; })
                              .Act(Key::F4, lbl::DeleteLayerSet, [this] { step_ = Step::Delete; })
                              .Exit(),
                          msg::ChooseLayerSetAction);
        case Step::Options:
            // Both choices write the same field, so exactly one of them is in force. The options
            // live as long as the command, and a second save starts from those of the first.
            return AskKey(Menu(lbl::LayerSets)
                              .Choice(Key::F1, lbl::AllLayersInSet, options_.allLayers, true)
                              .Choice(Key::F2, lbl::OnLayersInSet, options_.allLayers, false)
                              .Toggle(Key::F4, lbl::ViewsInSet, options_.includeViews)
                              .Toggle(Key::F5, lbl::SheetsInSet, options_.includeSheets)
                              .Act(Key::F10, lbl::SaveSetNow, [this] { step_ = Step::Save; })
                              .Back(step_, Step::Menu),
                          msg::ChooseLayerSetContent);
        // Saving proposes the name of the drawing's own file without its extension; the other two
        // propose nothing.
        case Step::Save: return AskName(msg::SaveLayerSetAs, FileUse::Save, CurrentDrawing().Path().stem(), Step::Menu);
        case Step::Load: return AskName(msg::LoadLayerSetFrom, FileUse::Open, {}, Step::Menu);
        // Delete names itself as the step that follows, so several sets can be deleted one after
        // another until an answer without a name leads back to the menu.
        case Step::Delete: return AskName(msg::DeleteLayerSetNamed, FileUse::Open, {}, Step::Delete);
        }
        // Every step returns inside the switch; this only gives the function a value after it.
        return Next::Return();
    }

    Next AskName(Msg prompt, FileUse use, const FilePath& proposed, Step after) {
        // Kept apart from step_, because the handler changes step_ before it decides what to do
        // with the name.
        const Step asked = step_;
        FileNameArgs question{.use = use,
                              .folder = PathEntry::LayerFiles,
                              .filter = msg::LayerSetExtension,
                              .title = prompt,
                              .name = proposed.empty() ? std::optional<FilePath>() : proposed};
        return Ask(StateId::GetFileName, std::move(question), [this, asked, after](FileNameArgs& answer) {
            // This is set before the work is done, so a save or load that fails also returns to
            // the menu.
            step_ = asked == Step::Delete && !answer.name ? Step::Menu : after;
            if (!answer.name) {
                // Giving up a save is not reported, unlike giving up the other two.
                if (asked == Step::Load) WrtReport(msg::NoLayerSetLoaded);
                if (asked == Step::Delete) WrtReport(msg::NoLayerSetDeleted);
                return;
            }
            // Whatever extension the answer has is replaced, so "plan" and "plan.txt" mean the
            // same set.
            const FilePath name = FilePath(*answer.name).replace_extension(GetMsg(msg::LayerSetExtension));
            switch (asked) {
            case Step::Save: Save(name); break;
            case Step::Load: Load(name); break;
            case Step::Delete: Delete(name); break;
            // These steps ask for no name and are listed so that the switch covers the whole enum.
            case Step::Menu:
            case Step::Options: break;
            }
        });
    }

    void Save(const FilePath& name) {
        // The folder comes first: without it there is an error and no attempt to write the set.
        if (!ForceDirs(name.parent_path())) {
            wrterri(msg::LayerSetFolderMissing);
            return;
        }
        const BusyCursor busy;
        const Result<> saved = SaveLayerSet(CurrentDrawing(), name, options_);
        if (saved) {
            WrtReport(GetMsg(msg::LayerSetSaved) + FromUtf8(name.native()));
        } else {
            wrterr(GetMsg(msg::LayerSetNotSaved) + saved.error().text);
        }
    }

    void Load(const FilePath& name) {
        const BusyCursor busy;
        const Result<int> loaded = LoadLayerSet(CurrentDrawing(), name);
        if (!loaded) {
            wrterr(GetMsg(msg::LayerSetNotLoaded) + loaded.error().text);
            return;
        }
        // Reached only after a successful load, so a failed one neither updates the display nor
        // asks for an undo record here.
        UpdateDisplay(CurrentDrawing(), UpdateList, RecordUndo::Yes);
        WrtReport(GetMsg(msg::LayerSetLoaded) + std::to_string(*loaded));
    }

    void Delete(const FilePath& name) {
        // A name without a file is passed over silently, and the question comes again because the
        // step is still Delete.
        if (!FileExists(name)) return;
        const Result<> deleted = DeleteLayerSet(name);
        if (deleted) {
            WrtReport(msg::LayerSetDeleted);
        } else {
            wrterr(deleted.error().text);
        }
    }

    Step step_ = Step::Menu;
    LayerSetOptions options_;
};

}  // namespace

void RegisterLayerSets() { RegisterState<LayerSetsState>(StateId::LayerSets); }

}  // namespace zk
