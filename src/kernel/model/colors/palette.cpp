/*
 * Keeps the 256 palette entries and answers what a colour number looks like, both as defined and
 * as drawn. An entry's colour is set first, and AdjustPaletteToBackground then derives its screen
 * colour, inverting or pushing where needed. A flag beside each entry records an inversion, so
 * that OwnColour can undo it. Searches for the nearest entry remember their last answer, which
 * each change to a colour has to clear.
 */
#include "kernel/model/colors/palette.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ranges>

#include "base/files/profile.h"
#include "base/settings/program_ini.h"
#include "base/text/strings.h"
#include "kernel/model/colors/messages.h"

namespace zk {
namespace {

// Position decides the number: the first name belongs to colour 1, so a new name in the middle
// would shift those after it.
constexpr Msg BasicColorNames[] = {
    msg::ColorWhite,      msg::ColorRed,       msg::ColorGreen,     msg::ColorBlue,         msg::ColorCyan,
    msg::ColorMagenta,    msg::ColorBrown,     msg::ColorLightGrey, msg::ColorDarkGrey,     msg::ColorLightRed,
    msg::ColorLightGreen, msg::ColorLightBlue, msg::ColorLightCyan, msg::ColorLightMagenta, msg::ColorYellow,
};

// The keys of one push, in section "PaletteFile" of the program INI.
struct PushKeys {
    std::string_view on;
    std::string_view percentage;
    std::string_view threshold;
};
constexpr PushKeys DisplayPushKeys{"Display RGB Push", "Display RGB Push Percentage", "Display RGB Push Threshold"};
constexpr PushKeys PlotterPushKeys{"Plotter RGB Push", "Plotter RGB Push Percentage", "Plotter RGB Push Threshold"};

std::optional<PushStrength> ReadPush(const PushKeys& keys) {
    constexpr std::string_view Section = "PaletteFile";
    if (!Read_Ini_Bool(Section, keys.on, false)) return std::nullopt;
    // A percentage of 15 becomes 0.15, and -40 becomes 0.4, as the sign is dropped.
    return PushStrength{.fraction = std::fabs(Read_Ini_Integer(Section, keys.percentage, 15)) / 100,
                        .threshold = Read_Ini_Integer(Section, keys.threshold, PushStrength{}.threshold)};
}

// Without the square root, which would not change which colour is nearest: (10, 0, 0) and (0, 20,
// 0) are 100 + 400 = 500 apart.
int SquaredDistance(Rgb a, Rgb b) {
    const auto square = [](int n) { return n * n; };
    return square(a.red - b.red) + square(a.green - b.green) + square(a.blue - b.blue);
}

}  // namespace

std::string DefaultColorName(int index) {
    // Colour 15 is the last with a name of its own; 16 gives "Color_16".
    if (index >= 1 && index <= std::ssize(BasicColorNames)) return GetMsg(BasicColorNames[index - 1]);
    return fmt::format("Color_{}", index);
}

PushSettings PushSettings::FromIni() {
    PushSettings push{ReadPush(DisplayPushKeys), ReadPush(PlotterPushKeys)};
    // 250 percent is held to 1.0, the same limit that SetDisplayPushFraction keeps.
    if (push.display) push.display->fraction = std::min(push.display->fraction, 1.0);
    return push;
}

Palette::Palette(PushSettings push) : push_(push) { ResetPalette(); }

void Palette::SetDisplayPushFraction(double fraction) {
    if (push_.display) push_.display->fraction = std::min(std::fabs(fraction), 1.0);
}

void Palette::ResetPalette() {
    lastNearest_.reset();
    entries_.fill({});
    inverted_.fill(false);
    // Set before the defaults, which fill only blank names; entry 0 would otherwise be called
    // "Color_0".
    entries_[0].name = "Black";
    FillPaletteDefaults();
}

void Palette::SetPaletteColor(int index, Rgb colour) {
    TPaletteEntry& entry = entries_.at(index);
    // The screen colour starts out equal to the new one, so a push for the background is missing
    // until the palette is adjusted again.
    entry.colour = entry.screen = colour;
    inverted_.at(index) = false;
    lastNearest_.reset();
}

void Palette::SetPaletteColorName(int index, std::string_view name) {
    entries_.at(index).name = name.substr(0, ColorNameLength);
}

void Palette::FillPaletteDefaults() {
    for (int index = 0; index < PaletteSize; ++index) {
        TPaletteEntry& entry = entries_[index];
        if (Trim(entry.name).empty()) entry.name = DefaultColorName(index);
        // This takes back a push but not an inversion, which lives in the colour itself.
        entry.screen = entry.colour;
    }
}

void Palette::AdjustPaletteToBackground(Rgb background) {
    background_ = background;
    lastNearest_.reset();
    for (int index = 1; index < PaletteSize; ++index) {
        TPaletteEntry& entry = entries_[index];
        Rgb& colour = entry.colour;
        // Inverting comes before pushing, which works on the new colour. The flag is toggled, not
        // set, because a later background that equals the inverted colour turns the entry back to
        // its own.
        if (colour == background) {
            colour = InverseRGB(colour);
            inverted_[index] = !inverted_[index];
        }
        entry.screen =
            push_.display ? RGBPush(background, colour, *push_.display, Nearness(colour, background)) : colour;
    }
}

Rgb Palette::OwnColour(int index) const {
    const Rgb colour = entries_.at(index).colour;
    return inverted_.at(index) ? InverseRGB(colour) : colour;
}

Rgb Palette::GetColorRGB(std::int32_t number) const {
    // 1000 is packed colour 0, while 300 and -1 lie outside both ranges and give entry 1.
    return number >= FirstDirectColor ? SplitRGB(number - FirstDirectColor) : EntryFor(number).colour;
}

Rgb Palette::ColorNumToRGB(std::int32_t number) const {
    // A direct colour is shown as defined; only palette entries have a separate screen colour.
    return number >= FirstDirectColor ? GetColorRGB(number) : EntryFor(number).screen;
}

std::string Palette::GetPaletteColorName(std::int32_t number) const { return strpad(EntryFor(number).name, 8); }

Rgb Palette::PushScreenColor(Rgb colour) const {
    // Before any adjustment the background counts as black.
    return push_.display ? RGBPush(background_.value_or(Black), colour, *push_.display, Near::No) : colour;
}

Rgb Palette::PushPlotColor(Rgb colour) const {
    return push_.plotter ? RGBPush(White, colour, *push_.plotter, Nearness(colour, White)) : colour;
}

int Palette::NearestPaletteIndex(Rgb colour) const {
    if (lastNearest_ && lastNearest_->first == colour) return lastNearest_->second;
    const auto distance = [&](const TPaletteEntry& entry) { return SquaredDistance(entry.colour, colour); };
    const auto nearest = std::ranges::min_element(entries_.begin() + 1, entries_.end(), {}, distance);
    // The search starts at entry 1, but the index is counted from entry 0, so it can be used as a
    // colour number directly.
    lastNearest_ = {colour, static_cast<int>(nearest - entries_.begin())};
    return lastNearest_->second;
}

int Palette::NearestColorNum(Rgb colour) const {
    // Entries equal to the background have been inverted by the adjustment, so the inverse is what
    // to look for. With no background set, the comparison is false and the colour is searched as
    // it is.
    return NearestPaletteIndex(colour == background_ ? InverseRGB(colour) : colour);
}

Palette& ThePalette() {
    static ProfileCache<Palette> palette;
    return palette.Get();
}

}  // namespace zk
