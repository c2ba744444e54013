// The settings menu, and the drawing's password.
#include <algorithm>

#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "commands/root/messages.h"
#include "commands/settings/drawing/messages.h"
#include "commands/settings/states.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "engine/cursor/cursor.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "fileio/autosave_timer.h"
#include "fileio/documents.h"
#include "fileio/ui/prompts.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/records/events.h"
#include "kernel/vars/current_vars.h"
#include "platform/desktop.h"

namespace zk {
namespace {

// The reference is to the drawing's own field and not to a local copy, because the answer arrives
// after this function has returned. AskSmallestGrid relies on the same.
Next AskAperture() {
    int& aperture = CurrentVars().selection.aperture;
    return AskInteger(msg::AperturePrompt, aperture, 3, Into(aperture), Sign::Dropped);
}

Next AskSmallestGrid() {
    int& pixels = CurrentVars().grid.minSpacing;
    return AskInteger(msg::SmallestGridPrompt, pixels, 3, Into(pixels), Sign::Dropped);
}

Next AskPanStep() {
    // The setting is a fraction, but the prompt works in percent. An entry of 25 gives 0.25, and
    // 150 is cut to 1.0, a whole window. Zero or less restores the default, read from a freshly
    // made CurrentViewVars.
    return AskReal(msg::PanStepPrompt, CurrentVars().view.panStep * 100, [](double percent) {
        CurrentVars().view.panStep = percent > 0 ? std::min(percent / 100, 1.0) : CurrentViewVars{}.panStep;
    });
}

// Shares its prompt with AskPanStep, but takes the fraction as typed, without a division by 100.
Next AskColourPush() {
    return AskReal(msg::PanStepPrompt, ThePalette().DisplayPushFraction(), [](double fraction) {
        ThePalette().SetDisplayPushFraction(fraction);
        // The order matters: the palette is adjusted with the new fraction, and only then is the
        // display updated, so that it shows the new colours.
        ThePalette().AdjustPaletteToBackground(ScreenBackground());
        UpdateDisplay(CurrentDrawing(), UpdateView);
    });
}

// Stores the interval in the program's settings file and in the current drawing before the timers
// of all open drawings apply it. Without a desktop the values are still stored, but no timer is
// touched.
void SetAutosaveInterval(int minutes) {
    Write_Ini_Integer("General", "Autosave Interval", minutes);
    CurrentVars().project.autosaveMinutes = minutes;
    if (!HasDesktop()) return;
    for (Drawing* drawing : OpenDrawings()) drawing->Get<AutosaveTimer>().ApplyAutosaveInterval();
}

Next AskAutosaveInterval() {
    return AskInteger(msg::AutosavePrompt, CurrentVars().project.autosaveMinutes, 5, SetAutosaveInterval,
                      Sign::Dropped);
}

// Returns nothing when the big cursor goes on, as there is no more to ask. When it goes off, the
// flag has already changed before the prompt, so leaving the prompt keeps the small cursor at its
// old size.
std::optional<Next> ToggleBigCursor() {
    CursorVars& cursor = CurrentVars().cursor;
    cursor.fullScreen = !cursor.fullScreen;
    if (cursor.fullScreen) return std::nullopt;
    return AskInteger(msg::CursorSizePrompt, cursor.size, 4, [&cursor](int size) { cursor.size = std::max(size, 1); });
}

// Without a point, this switches the fixed origin off but keeps the old coordinates in
// input.origin. The reference point is reset last, because it is given the variables that were
// just changed.
void SetFixedOrigin(std::optional<Point> origin) {
    InputVars& input = CurrentVars().input;
    input.fixedOrigin = origin.has_value();
    input.origin = origin.value_or(input.origin);
    ResetReferencePoint(input);
    WrtReport(origin ? msg::FixedOriginOn : msg::FixedOriginOff);
}

// Leaving the prompt switches the fixed origin off, which undoes what ToggleFixedOrigin set in
// advance. A key without a meaning here asks again.
Next AskFixedOrigin() {
    Menu keys;
    keys.Act(Key::F1, lbl::AbsoluteZero, [] { SetFixedOrigin(Point{}); })
        .Exit([] { SetFixedOrigin(std::nullopt); })
        .Otherwise([](Key) { return AskFixedOrigin(); });
    return AskPoint(keys, msg::EnterFixedOrigin, SetFixedOrigin);
}

std::optional<Next> ToggleFixedOrigin() {
    InputVars& input = CurrentVars().input;
    if (input.fixedOrigin) return SetFixedOrigin(std::nullopt), std::nullopt;
    // Set for as long as the prompt lasts, with the last point as origin. SetFixedOrigin then
    // either replaces that origin or clears the flag.
    input.fixedOrigin = true;
    input.origin = Cursor().lastPoint;
    return AskFixedOrigin();
}

void ToggleZByLayer() {
    ElevationVars& z = CurrentVars().z;
    z.byLayer = !z.byLayer;
    // The test is whether the layer has values of its own, not whether they differ from zero, so a
    // stored base of 0 is loaded too. When the setting goes off, or the layer has no values yet,
    // the current base and height stay and StoreCurrentLayerZ is called.
    if (const auto own = z.byLayer ? GetLayerZ(CurrentLayerRec()) : std::nullopt) {
        z.base = own->base;
        z.height = own->height;
        Events().settingsChanged(CurrentDrawing());
    } else {
        StoreCurrentLayerZ();
    }
    WrtReport(z.byLayer ? msg::ZByLayerOn : msg::ZByLayerOff);
}

class SettingsMenuState final : public Command {
    // Builds the menu anew at each prompt, so that the switches show their present state. Settings
    // that need more than a flipped flag, such as the big cursor, use Act with SwitchLook in place
    // of Toggle.
    Next Prompt() override {
        TDrawingVars& vars = CurrentVars();
        Menu keys(lbl::Settings);
        keys.Start(Key::F1, lbl::Password, StateId::Password)
            .Start(Key::F2, lbl::DistanceUnits, StateId::DistanceUnits)
            .Start(Key::F3, lbl::AngleStyles, StateId::AngleType)
            .Start(Key::F4, lbl::ValueLists, StateId::ValueLists)
            .Act(Key::F5, lbl::Aperture, AskAperture)
            .Act(Key::F6, lbl::SmallestGrid, AskSmallestGrid)
            .Act(Key::F7, lbl::PanStep, AskPanStep)
            .On(Key::F8, AskColourPush)
            .Act(Key::F9, lbl::Autosave, AskAutosaveInterval)
            .Toggle(Key::ShiftF1, lbl::PointMarks, vars.input.markPoints, msg::PointMarksOn, msg::PointMarksOff)
            .Act(Key::ShiftF3, lbl::BigCursor, ToggleBigCursor, SwitchLook(vars.cursor.fullScreen))
            .Toggle(Key::ShiftF4, lbl::DistanceSigns, vars.units.showSign, msg::DistanceSignsOn, msg::DistanceSignsOff)
            .Act(Key::ShiftF6, lbl::FixedOrigin, ToggleFixedOrigin, SwitchLook(vars.input.fixedOrigin))
            .Toggle(Key::ShiftF7, lbl::FollowGridAngle, vars.input.followGridAngle, msg::FollowGridAngleOn,
                    msg::FollowGridAngleOff)
            .Act(Key::ShiftF9, lbl::ZByLayer, ToggleZByLayer, SwitchLook(vars.z.byLayer))
            .Exit();
        return AskPoint(keys, msg::ChooseSetting, {});
    }
};

// The file format keeps the password as plain text. It never goes to the message lines, which are logged.
class PasswordState final : public Command {
    // msg::PasswordTooLong states this number in words of its own. An entry of 11 characters
    // passes, and one of 12 is refused.
    static constexpr std::size_t LongestPassword = 11;

    // An empty optional means that the user cancelled, which the caller must keep apart from an
    // empty password. Only the prompt goes to the message line, never the answer.
    static std::optional<std::string> AskWith(Msg prompt) {
        wrtmsgi(prompt);
        return AskDrawingPassword(GetMsg(prompt));
    }

    // Cancelling the first entry ends the command, while cancelling the second, or typing too long
    // a password, starts again from the first. Two different entries end the command with the old
    // password in place.
    Next Prompt() override {
        const auto first = AskWith(msg::NewPassword);
        if (!first) return Next::Return();
        if (first->size() > LongestPassword) return wrterri(msg::PasswordTooLong), Next::Again();

        const auto second = AskWith(msg::RepeatPassword);
        if (!second) return Next::Again();
        if (second == first) CurrentVars().project.password = *first;
        wrterri(second == first ? msg::PasswordChanged : msg::PasswordsDiffer);
        return Next::Return();
    }
};

}  // namespace

// Ties the classes to their ids. The settings menu starts the password command by
// StateId::Password, so that id needs its entry as much as the menu's own.
void RegisterSettingsMenu() {
    RegisterState<SettingsMenuState>(StateId::Settings);
    RegisterState<PasswordState>(StateId::Password);
}

}  // namespace zk
