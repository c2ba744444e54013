// Checks the spelling of the texts that the user selects, or of every text of the drawing.
#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_answer.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/editing.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/views/current_view.h"
#include "text/spelling/entity_texts.h"
#include "text/spelling/messages.h"
#include "text/spelling/speller.h"
#include "text/spelling/states.h"

namespace zk {
namespace {

// The speller keeps its settings in a section of the same name. Another name here would lose the
// values already stored.
constexpr std::string_view UserSection = "SSCE USer";
constexpr std::string_view DynamicKey = "Dynamic";
constexpr std::string_view AutoZoomKey = "AutoZoom";
// Check puts these in place of the kinds that a selection brings, so that entities of other kinds
// are neither checked nor counted.
constexpr KindSet CheckedKinds{EntityKind::Text, EntityKind::AttribText, EntityKind::SymbolRef, EntityKind::PlainText,
                               EntityKind::RichText};

// Prompt asks the question that step_ names. The callbacks of the menu and of the answers change
// step_ or do the work, and the next Prompt carries on from there.
class SpellCheckState final : public Command {
public:
    // A speller without a dictionary ends the command before it asks anything: the message is
    // given here, and the first Prompt then returns.
    SpellCheckState() {
        const Speller& speller = GetSpeller();
        if (speller.Enabled()) return;
        if (speller.WhyNotOpened().empty()) {
            wrterri(msg::SpellingUnavailable);
        } else {
            wrterr(speller.WhyNotOpened());
        }
        step_ = Step::Done;
    }

private:
    enum class Step { Select, ResetLexicon, WholeDrawing, Done };

    Next Prompt() override {
        switch (step_) {
        case Step::Select: return AskTexts();
        case Step::ResetLexicon:
            return AskAnswer(msg::ReallyResetLexicon, [this](bool yes) {
                // Set before the answer is looked at, so that a no leads back to the selection as
                // well.
                step_ = Step::Select;
                if (!yes) return;
                GetSpeller().ResetLexicon();
                WrtReport(msg::LexiconReset);
            });
        case Step::WholeDrawing:
            return AskAnswer(msg::CheckWholeDrawing, [this](bool yes) {
                step_ = Step::Select;
                if (!yes) return;
                TModeRec mode = mode_init(CurrentDrawing());
                // Texts on layers that are switched off are left out of the whole drawing's check.
                mode_lyr(mode, Scan::LayersOn);
                Check(mode);
            });
        case Step::Done: return Next::Return();
        }
        return Next::Return();
    }

    Next AskTexts() {
        // The view is put back at this prompt and not at the end of Check, and only when the run
        // has moved it.
        if (viewMoved_ && savedView_) view_setcurr(*savedView_, Redraw::Yes);
        // Cleared so that later prompts do not undo a view that the user has chosen since.
        viewMoved_ = false;
        Speller& speller = GetSpeller();
        Menu menu(lbl::SpellCheck);
        menu.Act(Key::F8, lbl::SpellWholeDrawing, [this] { step_ = Step::WholeDrawing; });
        menu.Act(Key::F10, lbl::SpellLexicons, [] { GetSpeller().EditLexicons(); });
        menu.Act(Key::ShiftF1, lbl::SpellOptions, [] { GetSpeller().ShowOptions(); });
        menu.Act(
            Key::ShiftF3, lbl::SpellDynamic, [this] { ToggleDynamic(); }, SwitchLook(dynamic_));
        if (dynamic_)
            menu.Act(
                Key::ShiftF4, lbl::SpellAutoZoom, [this] { ToggleAutoZoom(); }, SwitchLook(autoZoom_));
        if (speller.LexiconGrown()) menu.Act(Key::ShiftF8, lbl::ResetOwnWords, [this] { step_ = Step::ResetLexicon; });
        menu.Exit();
        return AskSelection(menu, msg::SelectToSpellCheck, [this](const Selection& picked) { Check(picked); });
    }

    void ToggleDynamic() {
        dynamic_ = !dynamic_;
        WrtReport(!dynamic_ ? msg::NotFramed : autoZoom_ ? msg::FramedAndZoomed : msg::FramedOnly);
        Write_Ini_Bool(UserSection, DynamicKey, dynamic_);
    }

    void ToggleAutoZoom() {
        autoZoom_ = !autoZoom_;
        WrtReport(autoZoom_ ? msg::FramedAndZoomed : msg::FramedOnly);
        Write_Ini_Bool(UserSection, AutoZoomKey, autoZoom_);
    }

    // Entities on locked layers are left as they are. A cancel ends the run after the entity that it came in.
    void Check(TModeRec mode) {
        mode.kinds = CheckedKinds;
        // Taken before the first text is framed, as the run may move the view.
        savedView_ = view_getcurr(CurrentDrawing());
        // Zooming needs framing: with dynamic_ false and autoZoom_ true the run does neither, and
        // the stored zoom choice takes effect again when framing is switched on.
        SpellRun run{.dynamic = dynamic_, .autoZoom = dynamic_ && autoZoom_};
        int checked = 0;
        for (const lgl_addr address : SelectedAddresses(mode)) {
            std::optional<TEntityRec> ent = ent_get(address);
            // An address whose entity cannot be fetched is passed over and not counted.
            if (!ent) continue;
            ++checked;
            CheckEntityTexts(*ent, run);
            // Tested after the count, so a cancel in the third entity reports 3.
            if (run.cancelled) break;
        }
        viewMoved_ = run.viewMoved;
        WrtCountMsg(checked, msg::SpellCheckedOutcome);
    }

    Step step_ = Step::Select;
    bool dynamic_ = Read_Ini_Bool(UserSection, DynamicKey, false);
    bool autoZoom_ = Read_Ini_Bool(UserSection, AutoZoomKey, false);
    bool viewMoved_ = false;
    std::optional<SavedViewRec> savedView_;
};

}  // namespace

void RegisterSpellCheck() { RegisterState<SpellCheckState>(StateId::SpellCheck); }

}  // namespace zk
