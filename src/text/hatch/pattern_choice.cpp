// Chooses a hatch pattern from a list of pages, by name, or after a look at it at one of the drawing's scales.
#include <algorithm>

#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/preview/preview_mode.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_value.h"
#include "engine/prompts/messages.h"
#include "kernel/model/hatches/pattern_files.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"
#include "text/hatch/messages.h"
#include "text/hatch/pattern_load.h"
#include "text/hatch/states.h"

namespace zk {
namespace {

// Names take function keys 1 to 15, which leaves 16 and 17 free for turning pages. A larger page
// would collide with those two keys.
constexpr int NamesPerPage = 15;
constexpr int PatternNameLength = 255;
constexpr int PreviousPageKey = 16;
constexpr int NextPageKey = 17;

// A pattern's name is data with no separate explanation, so it fills both the caption and the
// hint.
KeyLabel NameCaption(const std::string& name) { return {.caption = name, .hint = name}; }

// Key handlers mostly just change mode_ or first_, and the next Prompt acts on the result. The
// chosen name goes back to the caller through args_.
class HatchPatternChoiceState final : public Command {
public:
    explicit HatchPatternChoiceState(HatchPatternArgs& args) : args_(args) {}
    // Covers every way out, so the preview window does not keep showing patterns after the choice
    // has ended.
    ~HatchPatternChoiceState() override { SetPreviewMode(PreviewMode::Off); }

private:
    enum class Mode { Done, List, Preview };

    Next Prompt() override {
        switch (mode_) {
        case Mode::Done: return Next::Return();
        case Mode::List: return AskFromList();
        case Mode::Preview: return AskPreviewScale();
        }
        return Next::Return();
    }

    Next AskFromList() {
        // The preview window shows the pattern of the key under the mouse.
        SetPreviewMode(PreviewMode::HatchPattern);
        // Read again at each prompt, and with the pattern files included, so names that are not
        // yet in the drawing can be chosen too.
        const std::vector<std::string> names = ListHatchPatterns(CurrentDrawing(), {.sorted = true, .withFiles = true});
        // Keeps the page start inside the list, or at 0 when the list is empty. Going back from 4
        // gives -11, which becomes 0 here.
        first_ = std::clamp(first_, 0, std::max(0, static_cast<int>(names.size()) - 1));
        const bool previous = first_ > 0;
        // With 40 names, a page starting at 15 has a successor because 30 is below 40, while one
        // starting at 30 has none.
        const bool next = first_ + NamesPerPage < static_cast<int>(names.size());

        Menu menu(lbl::HatchPattern);
        for (int n = 0; n < NamesPerPage && first_ + n < static_cast<int>(names.size()); ++n) {
            const std::string& name = names[static_cast<std::size_t>(first_ + n)];
            // The handler copies the name, since the list is local and gone by the time a key is
            // pressed.
            menu.Act(FunctionKey(n + 1), NameCaption(name), [this, name] { Select(name); });
        }
        // Page Up and Page Down are bound even where there is no page to turn to, so both handlers
        // test for one themselves.
        const auto turnBack = [this, previous] {
            if (previous) first_ -= NamesPerPage;
        };
        const auto turnOn = [this, next] {
            if (next) first_ += NamesPerPage;
        };
        if (previous) menu.Act(FunctionKey(PreviousPageKey), lbl::PreviousPage, turnBack);
        if (next) menu.Act(FunctionKey(NextPageKey), lbl::NextPage, turnOn);
        menu.On(Key::PageUp, turnBack).On(Key::PageDown, turnOn);
        menu.Act(
            Key::ShiftF8, lbl::ScaleToView,
            [this] {
                scaleToView_ = !scaleToView_;
                // Saved at once, so the next choice opens with the same setting.
                Write_Ini_Bool("HatchPatterns", "Scale to View", scaleToView_);
                WrtReport(scaleToView_ ? msg::ScaleToViewOn : msg::ScaleToViewOff);
            },
            SwitchLook(scaleToView_));
        if (!scaleToView_) menu.Act(Key::ShiftF9, lbl::PreviewAtScale, [this] { mode_ = Mode::Preview; });
        menu.Exit([this] { mode_ = Mode::Done; });
        return AskString(menu, msg::TypePatternName, {.text = args_.name, .maxLength = PatternNameLength},
                         [this](const std::string& typed) { Select(typed); });
    }

    // The choice stays open for a name that is found nowhere.
    void Select(const std::string& name) {
        Drawing& drawing = CurrentDrawing();
        if (name.empty()) return;
        // Loading comes before any change to the settings. On failure the current pattern stays as
        // it was and mode_ remains List, so the question is put again.
        if (!LoadPatternToHatch(drawing, name)) return;
        HatchVars& hatch = drawing.Vars().hatch;
        hatch.pattern = name;
        if (const auto pattern = FindHatchPattern(drawing, name)) {
            // The pattern's own defaults replace whatever scale and angle were current.
            hatch.scale = pattern->defaults.scale;
            hatch.angle = pattern->defaults.angle;
        }
        args_.name = name;
        // Comes after the assignments, so that the line shows the new pattern with its scale and
        // angle.
        ShowHatchStatus();
        mode_ = Mode::Done;
    }

    // The drawing's copy of the pattern keeps the scale at which it is previewed.
    Next AskPreviewScale() {
        SetPreviewMode(PreviewMode::Off);  // the keys name scales
        Drawing& drawing = CurrentDrawing();
        const ScaleList& scales = drawing.Vars().lists.scales;
        Menu menu(lbl::PreviewAtScale);
        // Scales count from 1. The last function key is kept for Exit, so scales that would reach
        // it get no key.
        for (int n = 1; n <= static_cast<int>(scales.count) && n < FunctionKeyCount; ++n) {
            menu.Act(FunctionKey(n), NameCaption(ScaleName(scales, n)), [&drawing, n] {
                if (auto pattern = FindHatchPattern(drawing, drawing.Vars().hatch.pattern)) {
                    // Stores the position in the scale list, not the factor. mode_ stays Preview,
                    // so another scale can be tried right away.
                    pattern->defaults.displayScale = n;
                    WriteHatchHeader(*pattern);
                }
            });
        }
        menu.Act(FunctionKey(FunctionKeyCount), lbl::Exit, [this] { mode_ = Mode::List; });
        // Exit leads back to the list, whereas a key without a meaning here ends the whole choice.
        menu.Otherwise([this](Key) { mode_ = Mode::Done; });
        return AskKey(menu, GetMsg(msg::PreviewScaleOf) + UpperCase(CurrentDrawing().Vars().hatch.pattern) +
                                GetMsg(msg::FullStop));
    }

    HatchPatternArgs& args_;
    Mode mode_ = Mode::List;
    int first_ = 0;  // of the page, in the sorted list
    bool scaleToView_ = Read_Ini_Bool("HatchPatterns", "Scale to View", true);
};

}  // namespace

void RegisterHatchPatternChoice() {
    RegisterState<HatchPatternChoiceState, HatchPatternArgs>(StateId::GetHatchPattern);
}

}  // namespace zk
