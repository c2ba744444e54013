/*
 * Carries the colour dialog's custom colours between the list that Qt holds for the whole process
 * and the program's settings. The constructor reads the switch once and, when it is on, fills Qt's
 * slots; Keep() reads the slots back and writes them in a single edit of the settings. With the
 * switch off, both leave everything as it is.
 */
#include "widgets/custom_colours.h"

#include <fmt/format.h>
#include <QColorDialog>
#include <charconv>

#include "base/settings/program_ini.h"

namespace zk {
namespace {

constexpr std::string_view Section = "PaletteFile";
constexpr unsigned White = 0xFFFFFF;

std::string KeyOf(int index) { return std::string("Color") + static_cast<char>('A' + index); }

}  // namespace

Rgb CustomColourFromText(std::string_view text) {
    unsigned value = White;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // from_chars stops at the first character that it cannot read and still reports success, so
    // the end is compared too: "12G" would otherwise pass as 12.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > White) value = White;
    return Rgb{static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>((value >> 8) & 0xFF),
               static_cast<std::uint8_t>((value >> 16) & 0xFF)};
}

std::string CustomColourText(Rgb colour) {
    return fmt::format("{:06X}", unsigned(colour.red) | unsigned(colour.green) << 8 | unsigned(colour.blue) << 16);
}

SettingsCustomColours::SettingsCustomColours() : own_(Read_Ini_Bool(Section, "DoCustomColors", false)) {
    if (!own_) return;
    for (int index = 0; index < CustomColourCount; ++index) {
        const Rgb colour = CustomColourFromText(Read_Ini_String(Section, KeyOf(index), "FFFFFF"));
        QColorDialog::setCustomColor(index, QColor(colour.red, colour.green, colour.blue));
    }
}

void SettingsCustomColours::Keep() const {
    if (!own_) return;
    EditProgramIni([](TZKIniFile& ini) {
        for (int index = 0; index < CustomColourCount; ++index) {
            const QColor colour = QColorDialog::customColor(index);
            ini.WriteString(
                Section, KeyOf(index),
                CustomColourText(Rgb{static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
                                     static_cast<std::uint8_t>(colour.blue())}));
        }
    });
}

}  // namespace zk
