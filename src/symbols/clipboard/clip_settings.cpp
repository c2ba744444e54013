/*
 * Reads the settings for the clipboard's picture, after writing the switches as on to a file that
 * lacks them.
 */
#include "symbols/clipboard/clip_settings.h"

#include "base/settings/program_ini.h"

namespace zk {
namespace {

constexpr const char* Section = "Clipboard";
constexpr const char* SwitchKeys[] = {"CopyInColor", "CopyBitmap", "MultiStroke"};
constexpr double DefaultPenWidthFactor = 10;

}  // namespace

ClipboardSettings ReadClipboardSettings() {
    // CopyInColor stands for all three switches: once it is there, whatever its value, nothing is
    // written.
    if (!ProgramIniFileOpen().Find(Section, "CopyInColor")) {
        for (const char* key : SwitchKeys) Write_Ini_Bool(Section, key, true);
    }
    ClipboardSettings settings;
    settings.copyInColour = Read_Ini_Bool(Section, "CopyInColor", true);
    settings.copyBitmap = Read_Ini_Bool(Section, "CopyBitmap", true);
    settings.multiStroke = Read_Ini_Bool(Section, "MultiStroke", true);
    // A missing factor reads as 0 and, like a negative one, gives way to 10.
    const double factor = Read_Ini_aFloat(Section, "PenWidthFactor", 0);
    settings.penWidthFactor = factor > 0 ? factor : DefaultPenWidthFactor;  // no pen is narrower than none
    return settings;
}

}  // namespace zk
