/*
 * Runs the shading states and the menu that starts them and saves the result. A run state fills a
 * depth buffer from the current view, and Show both keeps its picture and displays it. The kept
 * picture is one for the whole program, not one for each drawing, and saving reads it from there.
 * Answers go back to the asking state through the argument record that it passed.
 */
#include "view3d/shade/shade_states.h"

#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "display/shading/shade_view.h"
#include "engine/machine/state_table.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/ask_file.h"
#include "engine/prompts/ask_key.h"
#include "kernel/model/views/view.h"
#include "kernel/records/hooks.h"
#include "view3d/shade/messages.h"
#include "view3d/shade/shading_settings.h"
#include "view3d/ui/shaded_window.h"
#include "view3d/ui/shading_settings_dialog.h"

namespace zk {
namespace {

// Empty until the first shading. Being a static inside a function, it is made at first use and
// lasts until the program ends.
std::optional<Image>& LastPicture() {
    static std::optional<Image> picture;
    return picture;
}

// Replaces the kept picture before showing the new one, so saving gives what was shown last, even
// after a stopped run.
void Show(const ZBuffer& buffer) {
    LastPicture() = buffer.Picture();
    ShowShadedPicture(buffer.Picture());
}

// The display driver has no shading of its own to switch on.
bool ProbeShadeDriver() { return false; }

TModeRec LayersOn() {
    TModeRec mode = mode_init(CurrentDrawing());
    mode_lyr(mode, Scan::LayersOn);
    return mode;
}

// Each of them shades once, on the step after its entry, and returns. Started without a record, they work on one of
// their own.
template <class Args>
class ShadeRunState : public State {
public:
    // The record is held by reference, so what Run writes reaches the asker. own_ is declared
    // before args_ and thus exists when the reference is bound to it.
    ShadeRunState() : args_(own_) {}
    explicit ShadeRunState(Args& args) : args_(args) {}

    Next Enter() override { return Next::Again(); }

    Next Resume() override {
        Lblsinit();
        Run(args_);
        return Next::Return();
    }

protected:
    virtual void Run(Args& args) = 0;

protected:
    Args own_{};

private:
    Args& args_;
};

class ShadeState final : public ShadeRunState<ShadeArgs> {
public:
    using ShadeRunState::ShadeRunState;
    // Fills the mode for a start without a record; args_ refers to own_, so Run sees it. An asker
    // with its own record must set the mode itself, as QuickShade does.
    ShadeState() { own_.mode = LayersOn(); }

private:
    void Run(ShadeArgs& args) override {
        // Cleared first, so the asker reads true only after a run that reached its end.
        args.shaded = false;
        // Painted at once, since the shading below keeps the program busy and the message tells
        // how to stop it.
        WrtReport(msg::Shading, Repaint::Now);
        const BusyCursor busy;
        CurrentShadingMode() = ProbeShadeDriver() ? ShadingMode::DriverWithoutMode : ShadingMode::Software;
        Drawing& drawing = CurrentDrawing();
        const View view = CurrentView(drawing);
        ZBuffer buffer = ViewBuffer(view);
        const ShadeOutcome outcome = ShadeView(drawing, view, args.mode, buffer);
        Show(buffer);
        args.shaded = outcome == ShadeOutcome::Done;
        if (args.shaded) {
            WrtReport(msg::ShadingDone);
        } else {
            wrterri(msg::ShadingStopped);
        }
    }
};

// Shades the one entity named in the record. No outcome is looked at here, so the run counts as
// shaded once the picture is shown.
class ShadeEntityState final : public ShadeRunState<ShadeEntityArgs> {
public:
    using ShadeRunState::ShadeRunState;

private:
    void Run(ShadeEntityArgs& args) override {
        args.shaded = false;
        WrtReport(msg::Shading, Repaint::Now);
        Drawing& drawing = CurrentDrawing();
        const View view = CurrentView(drawing);
        ZBuffer buffer = ViewBuffer(view);
        ShadeEntity(drawing, view, args.ent, buffer);
        Show(buffer);
        args.shaded = true;
        WrtReport(msg::ShadingDone);
    }
};

class ShadeNothingState final : public ShadeRunState<ShadeRunArgs> {
public:
    using ShadeRunState::ShadeRunState;

private:
    // Clears the low eight bits of the first value and keeps the rest: 0x1234 becomes 0x1200.
    void Run(ShadeRunArgs& args) override { args.values[0] &= ~0xFF; }
};

// The second state is asked whether or not the first one finished, as its answer is not looked at.
Next QuickShade() {
    return Ask(StateId::Shade, ShadeArgs{.mode = LayersOn()},
               [](ShadeArgs&) { return Ask(StateId::ShadeRun, ShadeRunArgs{}, [](ShadeRunArgs&) {}); });
}

// The quick shader: the layers that are on, as the view shows them.
class QuickShadeState final : public Command {
    Next Prompt() override {
        // The flag is set as it is read: the first prompt shades, and the one after the return
        // finds it true and ends the command.
        if (std::exchange(done_, true)) return Next::Return();
        return QuickShade();
    }

    bool done_ = false;
};

class ShadingMenuState final : public Command {
    Next Prompt() override {
        const Menu menu = Menu(lbl::Shading)
                              .Act(Key::F1, lbl::ShadeNow, [] { return QuickShade(); })
                              .Act(Key::F2, lbl::SaveShaded, [] { return SavePicture(); })
                              .Act(Key::F3, lbl::ShadingSettingsKey, [] { (void)RunShadingSettings(CurrentDrawing()); })
                              .Exit();
        return AskKey(menu, msg::ChooseShading);
    }

    // Returning no next state keeps the user in the shading menu, after a failure as well as after
    // a save.
    static std::optional<Next> SavePicture() {
        if (!LastPicture()) {
            wrterri(msg::NoShadedPicture);
            return std::nullopt;
        }
        FileNameArgs question{.use = FileUse::Save,
                              .folder = PathEntry::Bitmaps,
                              .filter = msg::ShadedPictureFilter,
                              .title = msg::ShadedPictureTitle};
        return AskFileName(std::move(question), [](const FilePath& name) -> std::optional<Next> {
            // A bare name gets the PNG ending, so "view" becomes "view.png" while "view.bmp" stays
            // as typed.
            const FilePath file = name.extension().empty() ? FilePath(name).replace_extension(".png") : name;
            // The picture is fetched when the name arrives. It was checked before asking, and
            // shading replaces it without emptying it.
            if (const Result<> written = WriteShadedPicture(*LastPicture(), file); !written) {
                wrterr(written.error().text);
            } else {
                WrtReport(GetMsg(msg::ShadedPictureSaved) + FromUtf8(file.native()) + GetMsg(msg::EndAfterName));
            }
            return std::nullopt;
        });
    }
};

}  // namespace

// One mode for the whole program, set anew by each run of ShadeState; before the first it reads
// Software.
ShadingMode& CurrentShadingMode() {
    static ShadingMode mode = ShadingMode::Software;
    return mode;
}

const std::optional<Image>& LastShadedPicture() { return LastPicture(); }

// Two of the ids share ShadeEntityState, so a change to that class affects both.
void RegisterShadeStates() {
    RegisterState<ShadeState, ShadeArgs>(StateId::Shade);
    RegisterState<ShadeEntityState, ShadeEntityArgs>(StateId::ShadeEntity);
    RegisterState<ShadeEntityState, ShadeEntityArgs>(StateId::ShadeSettings);
    RegisterState<ShadeNothingState, ShadeRunArgs>(StateId::ShadeRun);
    RegisterState<QuickShadeState>(StateId::QuickShade);
    RegisterState<ShadingMenuState>(StateId::GlSettings);
    FollowLampsThroughUndo();
}

}  // namespace zk
