// Turns a terrain of markers or triangles into contour lines, with their colours and height labels.
#include "model3d/terrain/contour_state.h"

#include <cmath>

#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "base/units/distance_text.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_colour.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_value.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/messages.h"
#include "kernel/model/colors/palette.h"
#include "kernel/vars/drawing_vars.h"
#include "model3d/terrain/contour_run.h"
#include "model3d/terrain/contour_settings.h"
#include "model3d/terrain/messages.h"
#include "platform/desktop.h"
#include "text/messages.h"
#include "text/ui/font_dialog.h"

namespace zk {
namespace {

// Measured on the absolute value, so a negative aspect passes and zero does not.
constexpr double SmallestAspect = 1e-12;
constexpr std::size_t LongestColourList = 68;  // of the band colours' hint, before it is cut short
constexpr int WeightDigits = 3;
constexpr int BandCountDigits = 2;

// The order is that of labelPosition, 0 to 7, and of the modes of ContourLabelPlace. The index is
// what gets stored, so moving an entry would change the meaning of settings already in drawings.
constexpr Label LabelPlaces[] = {lbl::LabelAtTopEnd, lbl::LabelAtBottomEnd, lbl::LabelAtLeftEnd, lbl::LabelAtRightEnd,
                                 lbl::LabelAtTop,    lbl::LabelAtBottom,    lbl::LabelAtLeft,    lbl::LabelAtRight};
// Runs parallel to LabelPlaces and must keep the same length and order.
constexpr Key LabelPlaceKeys[] = {Key::ShiftF1, Key::ShiftF2, Key::ShiftF3, Key::ShiftF4,
                                  Key::ShiftF5, Key::ShiftF6, Key::ShiftF7, Key::ShiftF8};

std::string Distance(double value) { return SignedDisText(value, CurrentDrawing().Vars().units.distance); }

std::string ColourName(std::int32_t colour) { return ThePalette().GetPaletteColorName(colour); }

// Builds a key label whose hint is made at run time, so that it can show a current value such as
// the band size.
KeyLabel Captioned(Label label, std::string hint, KeyLook look = KeyLook::Normal) {
    return {.caption = LblGetText(label), .hint = std::move(hint), .look = look, .labelNumber = label.number};
}

// The contour command: a main page that also takes the selection, and two pages of settings below
// it. The callbacks change settings_, the working copy, and Store writes it to the drawing; a run
// uses the same copy.
class ContourState final : public Command {
public:
    ContourState() : settings_(ReadContourSettings(CurrentDrawing())) {}

private:
    enum class Step { Main, BandColours, Labels };

    // Builds the menu of the current page afresh at each call, so captions and switch looks follow
    // the settings as they are now.
    Next Prompt() override {
        switch (step_) {
        case Step::Main: return AskMain();
        case Step::BandColours: return AskBandColours();
        case Step::Labels: return AskLabels();
        }
        // Reached if step_ holds none of the listed values; the switch has no default.
        return Next::Return();
    }

    // Each change goes into the drawing at once, and the levels are reported.
    void Store() {
        StoreContourSettings(CurrentDrawing(), settings_);
        WrtReport(GetMsg(msg::ContourBaseIs) + Distance(settings_.base) + GetMsg(msg::ContourIncrementIs) +
                  Distance(settings_.increment));
    }

    // Shift+F2 and Shift+F3 change their meaning with the colouring: interval and colour of the
    // highlight, size and colours of the bands, or just a beep when both are off.
    Next AskMain() {
        Menu menu(lbl::Contours);
        menu.Act(Key::F8, lbl::ContourBase, [this] { return AskBase(); })
            .Act(Key::F9, lbl::ContourIncrement, [this] { return AskIncrement(msg::EnterContourIncrement); })
            .Act(
                Key::F10, lbl::HiliteContours, [this] { ToggleHilite(); }, SwitchLook(settings_.doHilite))
            .Act(
                Key::ShiftF1, lbl::ColourBands, [this] { ToggleBands(); },
                SwitchLook(settings_.doColourSlice && !settings_.doHilite));
        // Highlighting is tested first, as in ContourColour. The settings file can switch on both
        // at once, and then the bands' switch shows as off and their keys stay hidden.
        if (settings_.doHilite) {
            menu.Act(
                Key::ShiftF2,
                Captioned(lbl::HiliteInterval, GetMsg(msg::EnterHiliteInterval) + Distance(settings_.hiliteInterval)),
                [this] { return AskInterval(msg::EnterHiliteInterval); });
            menu.Act(Key::ShiftF3,
                     Captioned(lbl::HiliteColour, GetMsg(msg::HiliteColourHint) + ColourName(settings_.hiliteColour)),
                     [this] { return AskHiliteColour(); });
        } else if (settings_.doColourSlice) {
            menu.Act(Key::ShiftF2, Captioned(lbl::BandSize, GetMsg(msg::BandSizeHint) + Distance(settings_.sliceSize)),
                     [this] { return AskBandSize(); });
            menu.Act(Key::ShiftF3, Captioned(lbl::BandColours, BandColourList()),
                     [this] { step_ = Step::BandColours; });
        } else {
            menu.On(Key::ShiftF2, [] { Beep(); }).On(Key::ShiftF3, [] { Beep(); });
        }
        menu.Act(
            Key::ShiftF4, lbl::LabelContours, [this] { Toggle(settings_.labelContours); },
            SwitchLook(settings_.labelContours));
        if (settings_.labelContours) {
            menu.Act(Key::ShiftF5, lbl::LabelSettings, [this] { step_ = Step::Labels; });
        } else {
            // Without labels there is nothing to set, so the key beeps.
            menu.On(Key::ShiftF5, [] { Beep(); });
        }
        // These two keys work as a pair over the single flag fromPoints, so exactly one of them
        // shows as on.
        menu.Act(Key::ShiftF7,
                 Captioned(lbl::FromPolygons, GetMsg(msg::FromPolygonsHint), SwitchLook(!settings_.fromPoints)),
                 [this] { SetSource(false); })
            .Act(Key::ShiftF8,
                 Captioned(lbl::FromPoints, GetMsg(msg::FromPointsHint), SwitchLook(settings_.fromPoints)),
                 [this] { SetSource(true); })
            .Exit();
        // A selection without a marker or triangle, whichever the source needs, makes nothing and
        // gives no message. The number of contours made is not used here.
        return AskSelection(menu, msg::SelectTerrain, [this](const Selection& selection) {
            if (HasContourSource(selection, settings_)) (void)RunContours(selection, settings_);
        });
    }

    // "Red, Green, Blue", cut short with "..." once it grows long.
    std::string BandColourList() const {
        std::string list;
        for (int band = 0; band < std::min(settings_.numSliceColours, MostBandColours); ++band) {
            // The length is checked before a name is added, so the list can run past the limit by
            // one name. At 65 characters, a comma and a five-letter name bring it to 71, and the
            // next turn adds the dots and stops.
            if (list.size() >= LongestColourList) {
                list += "...";
                break;
            }
            if (band > 0) list += ",";
            list += ColourName(settings_.sliceColours[band]);
        }
        return list;
    }

    // The reference must be to a field of settings_, since Store writes that record and nothing
    // else.
    void Toggle(bool& setting) {
        setting = !setting;
        Store();
    }

    // Highlight and bands exclude each other here: switching one on switches the other off.
    // Switching it off again doesn't bring the other back.
    void ToggleHilite() {
        settings_.doHilite = !settings_.doHilite;
        if (settings_.doHilite) settings_.doColourSlice = false;
        Store();
    }

    void ToggleBands() {
        settings_.doColourSlice = !settings_.doColourSlice;
        if (settings_.doColourSlice) settings_.doHilite = false;
        Store();
    }

    void SetSource(bool fromPoints) {
        settings_.fromPoints = fromPoints;
        Store();
    }

    // Takes any distance, including zero and negative ones, because the base just shifts the
    // levels.
    Next AskBase() {
        return AskDistance(msg::EnterContourBase, settings_.base, [this](double base) {
            settings_.base = base;
            Store();
        });
    }

    // Asks again with a different prompt until the value is large enough. Returning a Next puts
    // the question once more, while nullopt accepts the answer. With the limit at 0.5, an entry of
    // 0.4 is refused and leaves the old increment as the value offered.
    Next AskIncrement(Msg prompt) {
        return AskDistance(prompt, settings_.increment, [this](double increment) -> std::optional<Next> {
            if (increment < SmallestContourStep) {
                Beep();
                return AskIncrement(msg::IncrementTooSmall);
            }
            settings_.increment = increment;
            Store();
            return std::nullopt;
        });
    }

    // Follows the pattern of AskIncrement. ContourColour ignores an interval that isn't above the
    // same limit, and divides by it otherwise.
    Next AskInterval(Msg prompt) {
        return AskDistance(prompt, settings_.hiliteInterval, [this](double interval) -> std::optional<Next> {
            if (interval < SmallestContourStep) {
                Beep();
                return AskInterval(msg::HiliteIntervalTooSmall);
            }
            settings_.hiliteInterval = interval;
            Store();
            return std::nullopt;
        });
    }

    Next AskBandSize() {
        return AskDistance(msg::EnterBandSize, settings_.sliceSize, [this](double size) -> std::optional<Next> {
            // A size that is too small brings back the same prompt after a beep; the stored size
            // is untouched.
            if (size < SmallestContourStep) {
                Beep();
                return AskBandSize();
            }
            settings_.sliceSize = size;
            Store();
            return std::nullopt;
        });
    }

    Next AskHiliteColour() {
        return AskColour(msg::EnterHiliteColour, settings_.hiliteColour, [this](int colour) {
            settings_.hiliteColour = colour;
            Store();
        });
    }

    // The band colours

    Next AskBandColours() {
        Menu menu;
        // A count from the settings file is not checked on loading, so it is capped here to stay
        // inside the colour array.
        const int count = std::min(settings_.numSliceColours, MostBandColours);
        for (int band = 1; band <= count; ++band) {
            const Key key = FunctionKey(band);
            // The band number is captured by value, as the loop variable is gone by the time the
            // key is pressed.
            menu.Act(key,
                     KeyLabel{.caption = ColourName(settings_.sliceColours[band - 1]),
                              .hint = GetMsg(msg::BandColourHint) + std::to_string(band)},
                     [this, band] { return AskBandColour(band); });
        }
        // Keys of bands not in use beep: with 8 bands, those for 9 to 16.
        for (int band = count + 1; band <= MostBandColours; ++band) menu.On(FunctionKey(band), [] { Beep(); });
        menu.Act(Key::ShiftF8, lbl::BandCount, [this] { return AskBandCount(); });
        // Leaving this page goes back to the main one instead of ending the command.
        menu.Exit([this] { step_ = Step::Main; });
        return AskKey(menu, msg::ChooseBandColour);
    }

    Next AskBandColour(int band) {
        return AskColour(msg::EnterBandColour, settings_.sliceColours[band - 1], [this, band](int colour) {
            // Bands count from 1 on the keys and from 0 in the array. Colours are held here as
            // single bytes, unlike the 32-bit highlight and text colours.
            settings_.sliceColours[band - 1] = static_cast<std::uint8_t>(colour);
            Store();
        });
    }

    // A count outside 2 to 16 is moved to the nearest limit and offered as the new default: typing
    // 20 asks again with 16, typing 1 with 2. It is stored once an answer within the range is
    // given.
    Next AskBandCount() {
        return AskInteger(msg::EnterBandCount, settings_.numSliceColours, BandCountDigits,
                          [this](int count) -> std::optional<Next> {
                              if (count < FewestBandColours || count > MostBandColours) {
                                  settings_.numSliceColours = std::clamp(count, FewestBandColours, MostBandColours);
                                  return AskBandCount();
                              }
                              settings_.numSliceColours = count;
                              Store();
                              return std::nullopt;
                          });
    }

    // The labels

    Next AskLabels() {
        Menu menu;
        menu.Act(Key::F1, lbl::TextSize, [this] { return AskLabelSize(); });
        // The angle has a key just while it is fixed, because AddLabel otherwise takes the
        // direction from the contour.
        if (settings_.fixedAngle) menu.Act(Key::F2, lbl::TextAngle, [this] { return AskLabelAngle(); });
        menu.Act(Key::F3, lbl::Weight, [this] { return AskLabelWeight(); })
            .Act(Key::F4, lbl::SettingsSlant, [this] { return AskLabelSlant(); })
            .Act(Key::F5, lbl::SettingsAspect, [this] { return AskLabelAspect(); })
            .Act(Key::F6, lbl::ByColour, [this] { return AskLabelColour(); })
            .Act(Key::F7, lbl::Font, [this] { ChooseLabelFont(); })
            .Act(
                Key::F9, lbl::FixedLabelAngle, [this] { settings_.fixedAngle = !settings_.fixedAngle; },
                SwitchLook(settings_.fixedAngle));
        // The loop index serves as key, caption and stored value at once; its type matches
        // labelPosition.
        for (std::uint8_t place = 0; place < std::size(LabelPlaces); ++place) {
            menu.Choice(LabelPlaceKeys[place], LabelPlaces[place], settings_.labelPosition, place);
        }
        menu.Exit([this] { step_ = Step::Main; });
        return AskKey(menu, msg::ChooseLabelSetting);
    }

    // The size must be above zero. AddLabel also scales the gaps between an open contour's end and
    // its label by it.
    Next AskLabelSize() {
        return AskTextSize(msg::EnterTextSize, settings_.labelSize, TypedSize::InDrawing,
                           [this](double size) -> std::optional<Next> {
                               if (size <= 0) {
                                   Beep();
                                   return AskLabelSize();
                               }
                               settings_.labelSize = size;
                               Store();
                               return std::nullopt;
                           });
    }

    Next AskLabelAngle() {
        return AskAngle(msg::EnterTextAngle, settings_.labelAngle, [this](double angle) {
            settings_.labelAngle = angle;
            Store();
        });
    }

    // Accepts whole weights from 1, typed with at most three digits; anything lower is asked for
    // again.
    Next AskLabelWeight() {
        return AskInteger(msg::EnterTextWeight, settings_.labelWeight, WeightDigits,
                          [this](int weight) -> std::optional<Next> {
                              if (weight < 1) {
                                  Beep();
                                  return AskLabelWeight();
                              }
                              settings_.labelWeight = weight;
                              Store();
                              return std::nullopt;
                          });
    }

    Next AskLabelSlant() {
        return AskAngle(msg::EnterTextSlant, settings_.labelSlant, [this](double slant) {
            settings_.labelSlant = slant;
            Store();
        });
    }

    Next AskLabelAspect() {
        return AskReal(msg::EnterTextAspect, settings_.labelAspect, [this](double aspect) -> std::optional<Next> {
            // An aspect of 0 would leave the text without width, so it is refused along with
            // values too close to it; -1 is accepted.
            if (std::abs(aspect) <= SmallestAspect) {
                Beep();
                return AskLabelAspect();
            }
            settings_.labelAspect = aspect;
            Store();
            return std::nullopt;
        });
    }

    // The colour chosen here applies to labels alone. AddLabel gives a label its contour's colour
    // when this value is below 1.
    Next AskLabelColour() {
        return AskColour(msg::EnterLabelColour, settings_.textColour, [this](int colour) {
            settings_.textColour = colour;
            Store();
        });
    }

    // Lends the label settings to the font dialog as a text style and takes them back when the
    // dialog is accepted.
    void ChooseLabelFont() {
        TTextStyleRec style;
        // Marks these parts of the style as given, since all of them are filled in from the
        // settings below.
        style.fontSet = style.sizeSet = style.slantSet = style.aspectSet = style.weightSet = style.trueTypeSet = true;
        style.fontName = std::string(settings_.font.view());
        style.size = settings_.labelSize;
        style.angle = settings_.labelAngle;
        style.slant = settings_.labelSlant;
        style.aspect = settings_.labelAspect;
        style.weight = settings_.labelWeight;
        style.fontKind = settings_.trueType ? FontKind::TrueType : FontKind::Shx;
        TTFProperties trueType{.outline = settings_.trueTypeOutline,
                               .filled = settings_.trueTypeFill,
                               .outlineColour = settings_.trueTypeOutlineColour,
                               .fillColour = settings_.trueTypeFillColour};
        // The dialog works on the local style and trueType, so a cancelled one leaves settings_ as
        // it was.
        if (!RunFontDialog(FontDialogMode::Object, style, trueType)) return;
        settings_.font = style.fontName;
        settings_.labelSize = style.size;
        settings_.labelSlant = style.slant;
        settings_.labelAspect = style.aspect;
        settings_.labelWeight = style.weight;
        // The settings keep the kind of font as one flag, so any kind other than TrueType comes
        // back as false.
        settings_.trueType = style.fontKind == FontKind::TrueType;
        settings_.trueTypeOutline = trueType.outline;
        settings_.trueTypeFill = trueType.filled;
        settings_.trueTypeOutlineColour = trueType.outlineColour;
        settings_.trueTypeFillColour = trueType.fillColour;
        // One write covers all the fields taken over above.
        Store();
    }

    Step step_ = Step::Main;
    // Read from the drawing when the command starts and kept for as long as it lives.
    TContourSettings settings_;
};

}  // namespace

// Ties the command to its state id; until this has run, the id has no ContourState behind it.
void RegisterContours() { RegisterState<ContourState>(StateId::Contours); }

}  // namespace zk
