// What a colour number means. 0 to 255 are entries of the palette, 1000 and above are 1000 + a packed colour, and any
// other number stands for entry 1.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "kernel/model/colors/rgb.h"

namespace zk {

inline constexpr int PaletteSize = 256;
inline constexpr std::size_t ColorNameLength = 81;
inline constexpr std::int32_t FirstDirectColor = 1000;

constexpr bool IsPaletteColor(std::int32_t number) { return number >= 0 && number < PaletteSize; }
constexpr std::int32_t RGBtoZDRKRGB(Rgb colour) { return FirstDirectColor + PackRGB(colour); }

std::string DefaultColorName(int index);

struct TPaletteEntry {
    Rgb colour;
    std::string name;
    Rgb screen;  // the colour as it is drawn on the present background

    bool operator==(const TPaletteEntry&) const = default;
};

// Colours are pushed only where there is a strength.
struct PushSettings {
    std::optional<PushStrength> display;
    std::optional<PushStrength> plotter;

    static PushSettings FromIni();
};

class Palette {
public:
    explicit Palette(PushSettings push = PushSettings::FromIni());

    const TPaletteEntry& operator[](int index) const { return entries_.at(index); }

    // Every entry black, under its default name.
    void ResetPalette();
    void SetPaletteColor(int index, Rgb colour);
    void SetPaletteColorName(int index, std::string_view name);
    // Names the entries that have no name, and draws every entry in its own colour again.
    void FillPaletteDefaults();

    // Keeps entries 1 to 255 visible. One that equals the background is inverted for good.
    void AdjustPaletteToBackground(Rgb background);
    // How far that pushes a colour, from 0 to 1. It can be set only while the settings ask for pushing at all.
    double DisplayPushFraction() const { return push_.display.value_or(PushStrength{}).fraction; }
    void SetDisplayPushFraction(double fraction);
    // The one last adjusted to.
    std::optional<Rgb> Background() const { return background_; }

    // An entry's colour as the palette gives it, before any inversion for the background: what it stands for where
    // the background is not this one's, as in an exchanged file.
    Rgb OwnColour(int index) const;
    // The colour of a number as it is defined, and as it is drawn on screen.
    Rgb GetColorRGB(std::int32_t number) const;
    Rgb ColorNumToRGB(std::int32_t number) const;
    Rgb ContrastColorOfNum(std::int32_t number) const { return ContrastRGB(GetColorRGB(number)); }
    // Padded to the eight characters of a function-key label.
    std::string GetPaletteColorName(std::int32_t number) const;

    // For colours that are not the palette's: against the background, and against white paper.
    Rgb PushScreenColor(Rgb colour) const;
    Rgb PushPlotColor(Rgb colour) const;

    // The closest of entries 1 to 255; the lowest among equals.
    int NearestPaletteIndex(Rgb colour) const;
    // The same, but the background's own colour finds the entry closest to its inverse.
    int NearestColorNum(Rgb colour) const;

private:
    const TPaletteEntry& EntryFor(std::int32_t number) const { return entries_[IsPaletteColor(number) ? number : 1]; }

    std::array<TPaletteEntry, PaletteSize> entries_;
    std::array<bool, PaletteSize> inverted_{};  // the entries whose colour is the inverse of their own
    PushSettings push_;
    std::optional<Rgb> background_;
    // The last colour that NearestPaletteIndex was asked for, with its answer, until an entry's colour changes: the
    // doors and windows of a drawing ask for the background's once each.
    mutable std::optional<std::pair<Rgb, int>> lastNearest_;
};

// The one that the program draws with.
Palette& ThePalette();

inline Rgb ZDRKRGBtoRGB(std::int32_t number) { return ThePalette().ColorNumToRGB(number); }

}  // namespace zk
