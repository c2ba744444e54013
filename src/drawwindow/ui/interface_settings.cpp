/*
 * Moves the interface settings between the program INI, the shared preferences and the running
 * program. Loading starts from the initial values of InterfaceSettings and lays the stored ones
 * over them. Writing goes the other way and then applies the result: first the INI, then the
 * preferences, then the screen background, the toolbars, the key captions and last the main
 * window's appearance. The key colours pass through one table in both directions. The main window
 * is reached through hooks that may be empty, so each is tested before it is called.
 */
#include "drawwindow/ui/interface_settings.h"

#include "base/settings/ini_file.h"
#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/label_files.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "engine/menu/function_keys.h"
#include "fileio/documents.h"

namespace zk {
namespace {

constexpr std::string_view MenuButtons = "MenuBtn";
// Holds the font of the drawing windows; their background colour has a section of its own,
// BackGroundColor.
constexpr std::string_view DrawingArea = "DrawingArea";
constexpr std::string_view Colours = "MenuTextColor";
constexpr std::string_view Background = "BackGroundColor";
constexpr std::string_view BackgroundKey = "DrawingAreaColor";
constexpr std::string_view Toolbars = "Toolbars";
constexpr std::string_view HideKey = "HideWhenInactive";
constexpr std::string_view ShortLabelsKey = "ShortLabels";
constexpr std::string_view IconSizeKey = "IconSize";
// Indexed by toolbar: 0 gets Draw and 1 gets Edit when the defaults are put back.
constexpr const char* ToolbarDefaults[] = {"Draw", "Edit"};

// Each colour of the page and its key; one table reads and writes them.
struct ColourKey {
    // A row fills either plain, or both set and part. NormalButton, for instance, leaves plain
    // null and names normal and text.
    std::string_view key;
    Rgb InterfaceSettings::*plain = nullptr;
    KeyColourSet InterfaceSettings::*set = nullptr;
    Rgb KeyColourSet::*part = nullptr;

    // A plain colour wins; otherwise the set is picked first and then the part in it, so
    // HighLightOnClr leads to settings.switchOn.highlight. A row with neither would go through a
    // null member pointer. The result is a reference, so that loading can assign through it.
    Rgb& Of(InterfaceSettings& settings) const { return plain ? settings.*plain : settings.*set.*part; }
};

constexpr ColourKey ColourKeys[] = {
    {"FunctionKey", &InterfaceSettings::functionKey},
    {"NormalButton", nullptr, &InterfaceSettings::normal, &KeyColourSet::text},
    {"HighLight", nullptr, &InterfaceSettings::normal, &KeyColourSet::highlight},
    {"HighLightTextClr", nullptr, &InterfaceSettings::normal, &KeyColourSet::highlightText},
    {"ToggleButtonOn", nullptr, &InterfaceSettings::switchOn, &KeyColourSet::text},
    {"HighLightOnClr", nullptr, &InterfaceSettings::switchOn, &KeyColourSet::highlight},
    {"HighLightOnTextClr", nullptr, &InterfaceSettings::switchOn, &KeyColourSet::highlightText},
    {"ToggleButtonOff", nullptr, &InterfaceSettings::switchOff, &KeyColourSet::text},
    {"HighLightOffClr", nullptr, &InterfaceSettings::switchOff, &KeyColourSet::highlight},
    {"HighLightOffTextClr", nullptr, &InterfaceSettings::switchOff, &KeyColourSet::highlightText},
    {"LayerButtonActive", nullptr, &InterfaceSettings::activeLayer, &KeyColourSet::text},
    {"HighLightActiveLyrClr", nullptr, &InterfaceSettings::activeLayer, &KeyColourSet::highlight},
    {"HighLightActiveLyrTextClr", nullptr, &InterfaceSettings::activeLayer, &KeyColourSet::highlightText},
};

// Of the fonts that nobody stored: smaller on a smaller screen.
int DefaultPoints(int screenWidth) { return screenWidth > 1024 ? 10 : 8; }

// Uses the same three keys as ReadFontChoice; a key renamed in one of them must be renamed in the
// other.
void WriteFont(TZKIniFile& ini, std::string_view section, const FontChoice& font) {
    ini.WriteString(section, "FONTNAME", font.name);
    ini.WriteInteger(section, "POINT_SIZE", font.points);
    ini.WriteString(section, "STYLE", font.style);
}

}  // namespace

// With both flags BOLD comes first, and ReadFontChoice relies on that order when it tests the
// start and the end of the text. Neither flag gives an empty text.
std::string FontStyleText(bool bold, bool italic) {
    return bold && italic ? "BOLD ITALIC" : bold ? "BOLD" : italic ? "ITALIC" : "";
}

// Each key falls back on its own, so a section that holds just a size still gets the fallback's
// name and style.
FontChoice ReadFontChoice(std::string_view section, FontChoice fallback) {
    FontChoice font;
    font.name = Read_Ini_String(section, "FONTNAME", fallback.name);
    // A stored size that is not positive, such as 0, is replaced by the fallback's size.
    font.points = PositiveOrDefault(Read_Ini_Integer(section, "POINT_SIZE", fallback.points), fallback.points);
    const std::string style = UpperCase(Trim(Read_Ini_String(section, "STYLE", fallback.style)));
    // The style is rebuilt from two tests rather than kept as read: " bold italic " becomes BOLD
    // ITALIC, BOLD UNDERLINE becomes BOLD, and ITALIC BOLD meets neither test and comes out blank.
    font.style = FontStyleText(style.starts_with("BOLD"), style.ends_with("ITALIC"));
    return font;
}

InterfaceSettings LoadInterfaceSettings(int screenWidth) {
    const Preferences& prefs = Prefs();
    InterfaceSettings settings;
    settings.menuFont = ReadFontChoice(MenuButtons, {"", DefaultPoints(screenWidth), ""});
    settings.drawingFont = ReadFontChoice(DrawingArea, {"courier new", DefaultPoints(screenWidth), ""});
    for (const ColourKey& colour : ColourKeys) {
        Rgb& value = colour.Of(settings);
        // The value still holds the initial colour from InterfaceSettings at this point, and is
        // handed over as the fallback before it is overwritten.
        value = PasStrToRGB(Read_Ini_String(Colours, colour.key), value);
    }
    settings.drawingArea = PasStrToRGB(Read_Ini_String(Background, BackgroundKey), settings.drawingArea);
    settings.hint = PasStrToRGB(Read_Ini_String("Hints", "Color"), settings.hint);
    settings.hintDelay = prefs.hintDelay;
    settings.hintHideDelay = prefs.hintHideDelay;
    settings.snapHintDelay = prefs.dynamicSnapDelay;
    settings.snapHintHideDelay = prefs.dynamicSnapHideDelay;
    settings.dynamicSnap = prefs.dynamicSnap;
    settings.dynamicSnapHint = prefs.dynamicSnapHint;
    settings.snapType = prefs.dynamicSnapType;
    settings.hideUndockedToolbars = Read_Ini_Integer(Toolbars, HideKey, 1) != 0;
    settings.dockedCloseButton = Read_Ini_Bool(Toolbars, "DockedCloseButton", true);
    settings.stretchedToolbars = Read_Ini_Bool(Toolbars, "Stretched", true);
    settings.classicStyle = Read_Ini_Bool(MenuButtons, "Classic", false);
    settings.shortLabels = UsesShortLabels();
    settings.iconSize = Read_Ini_Integer("KeyFile", IconSizeKey, 16);
    for (int which = 0; which < 2; ++which) {
        // Without the hook both entries stay empty, and WriteInterfaceSettings then leaves the
        // toolbars alone.
        if (DrawWindowHooks().userToolbar) settings.toolbars[which] = DrawWindowHooks().userToolbar(which);
    }
    return settings;
}

InterfaceSettings InterfaceDefaults(int screenWidth, const InterfaceSettings& now) {
    constexpr int NarrowScreen = 800, NarrowPoints = 6;
    InterfaceSettings settings;
    // A width of 800 to 1024 gives 8 points and a wider screen 10; 799 or less gives 6 points, and
    // ms serif for the keys.
    if (screenWidth >= NarrowScreen) {
        settings.menuFont = {"ms sans serif", DefaultPoints(screenWidth), ""};
        settings.drawingFont = {"courier new", DefaultPoints(screenWidth), ""};
    } else {
        settings.menuFont = {"ms serif", NarrowPoints, ""};
        settings.drawingFont = {"courier new", NarrowPoints, ""};
    }
    settings.hint = {255, 255, 202};
    // The caption length and the key style are carried over from the current settings, so a reset
    // does not change them. What is not set in this function takes its initial value from
    // InterfaceSettings.
    settings.shortLabels = now.shortLabels;
    settings.classicStyle = now.classicStyle;
    for (int which = 0; which < 2; ++which) {
        // The whole choice is copied first and then just its file replaced, so its other parts
        // survive; an empty choice stays empty.
        settings.toolbars[which] = now.toolbars[which];
        if (settings.toolbars[which]) settings.toolbars[which]->file = ToolbarDefaults[which];
    }
    return settings;
}

void WriteInterfaceSettings(const InterfaceSettings& settings) {
    // The old background and caption length are taken before the INI is edited, as the new values
    // are compared with them further down to decide what has to be redrawn.
    const Rgb backgroundBefore = PasStrToRGB(Read_Ini_String(Background, BackgroundKey), {});
    const bool shortLabelsBefore = UsesShortLabels();
    // ColourKey::Of needs settings it may change, and the parameter is const; the copy is there
    // for that call alone.
    InterfaceSettings written = settings;
    EditProgramIni([&](TZKIniFile& ini) {
        WriteFont(ini, MenuButtons, settings.menuFont);
        WriteFont(ini, DrawingArea, settings.drawingFont);
        for (const ColourKey& colour : ColourKeys)
            ini.WriteString(Colours, colour.key, RGBToPasStr(colour.Of(written)));
        ini.WriteString(Background, BackgroundKey, RGBToPasStr(settings.drawingArea));
        ini.WriteString("Hints", "Color", RGBToPasStr(settings.hint));
        ini.WriteInteger(Toolbars, HideKey, settings.hideUndockedToolbars ? 1 : 0);
        ini.WriteInteger(MenuButtons, ShortLabelsKey, settings.shortLabels ? 1 : 0);
        ini.WriteString(MenuButtons, "Classic", settings.classicStyle ? "TRUE" : "FALSE");
        ini.WriteInteger("KeyFile", IconSizeKey, settings.iconSize);
    });

    Preferences& prefs = Prefs();
    prefs.hintDelay = settings.hintDelay;
    prefs.hintHideDelay = settings.hintHideDelay;
    prefs.dynamicSnapDelay = settings.snapHintDelay;
    prefs.dynamicSnapHideDelay = settings.snapHintHideDelay;
    prefs.dynamicSnap = settings.dynamicSnap;
    prefs.dynamicSnapHint = settings.dynamicSnapHint;
    prefs.dynamicSnapType = settings.snapType;
    // The members differ in type, some int and some bool, so each is wrapped in a PreferenceField
    // to let one list hold them. The values were assigned above, before any of them is saved.
    for (const PreferenceField field :
         {PreferenceField(&Preferences::hintDelay), PreferenceField(&Preferences::hintHideDelay),
          PreferenceField(&Preferences::dynamicSnapDelay), PreferenceField(&Preferences::dynamicSnapHideDelay),
          PreferenceField(&Preferences::dynamicSnap), PreferenceField(&Preferences::dynamicSnapHint),
          PreferenceField(&Preferences::dynamicSnapType)}) {
        SavePreference(field);
    }

    if (settings.drawingArea != backgroundBefore) {
        // The new background has to be in place before the drawings are regenerated, or they would
        // be built with the old colour.
        SetScreenBackground(settings.drawingArea);
        // Built anew, as the markers that doors and windows hide are drawn in the background's colour.
        for (Drawing* open : OpenDrawings()) {
            UpdateDisplay(*open, UpdatePanes);
            RegenerateAndRedraw(*open);
        }
    }
    for (int which = 0; which < 2; ++which) {
        if (settings.toolbars[which] && DrawWindowHooks().setUserToolbar) {
            DrawWindowHooks().setUserToolbar(which, *settings.toolbars[which]);
        }
    }
    if (settings.shortLabels != shortLabelsBefore) {
        LoadLabelFiles();
        // The label files are read before any key is relabelled. The call with nullptr is made
        // even when no drawing is open, and each open drawing follows with its own.
        RelabelAllKeys(nullptr);
        for (Drawing* open : OpenDrawings()) RelabelAllKeys(open);
    }
    // Comes last, when the INI, the preferences and the toolbars already hold the new values.
    if (DrawWindowHooks().applyAppearance) DrawWindowHooks().applyAppearance();
}

}  // namespace zk
