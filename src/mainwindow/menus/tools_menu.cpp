/*
 * Builds the Tools menu, the short one for a program without a drawing, and the Toolbox menu with
 * its macros. Items join a name and a text to a command code or a function, and their check marks
 * are conditions that are called later, not values fixed here. The Toolbox list is made by
 * BuildToolboxMenu, which has old INI keys converted first and then turns each macro into an
 * entry. A click on one goes through RunToolboxMacro, which queues the file and posts the command
 * that runs it.
 */
#include "base/files/file_path.h"
#include "base/files/file_system.h"
#include "base/settings/ini_file.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "commands/command_table.h"
#include "drawwindow/ui/settings_dialog.h"
#include "drawwindow/ui/settings_model.h"
#include "engine/input/command_code.h"
#include "engine/input/feed.h"
#include "fileio/import/colour_map.h"
#include "kernel/model/layers/layers.h"
#include "kernel/records/hooks.h"
#include "kernel/vars/drawing_vars.h"
#include "layers/ui/xref_manager_window.h"
#include "macro/messages.h"
#include "macro/run/macro_session.h"
#include "mainwindow/menus/messages.h"
#include "mainwindow/menus/top_menus.h"
#include "widgets/dialogs/colour_dialog.h"

namespace zk {
namespace {

bool OrthoIsOn(const TDrawingVars& vars) { return vars.input.ortho; }
// Grid snap belongs to the current layer, so the mark may change with the layer. The test for a
// drawing comes first, so that no layer is asked for without one.
bool GridSnapIsOn() { return FindCurrentDrawing() && CurrentLayerRec().grid.snapOn; }

MenuItem::Condition TypesIn(InputStyle style) {
    return Setting([style](const TDrawingVars& vars) { return vars.input.style == style; });
}

MenuItem GeometryMenu() {
    std::vector<MenuItem> items{
        CodeItem("mGeomDivide", mnu::Divide, cmd::Divide),
        CodeItem("mGeomIntersect", mnu::Intersect, cmd::Intersect),
        CodeItem("mGeomOff", mnu::Offset, cmd::Offset),
        CodeItem("mGeomTang", mnu::Tangents, cmd::GeometryTangents),
    };
    return Submenu("mGeometry", mnu::Geometry, std::move(items));
}

MenuItem MeasureMenu() {
    std::vector<MenuItem> items{
        CodeItem("mMeasLine", mnu::MeasureLine, cmd::MeasureLine),
        CodeItem("mMeasPnt2Pnt", mnu::MeasurePoints, cmd::MeasurePoints),
        Separator(),
        CodeItem("mMeasDiam", mnu::MeasureDiameter, cmd::MeasureDiameter),
        CodeItem("mMeasRad", mnu::MeasureRadius, cmd::MeasureRadius),
        CodeItem("mMeasChord", mnu::MeasureChord, cmd::MeasureChord),
        CodeItem("mMeasArcLen", mnu::MeasureArc, cmd::MeasureArc),
        CodeItem("mMeasCircum", mnu::MeasureCircumference, cmd::MeasureCircumference),
        Separator(),
        CodeItem("mMeasIncAng", mnu::MeasureIncluded, cmd::MeasureIncluded),
        CodeItem("mMeasExclAng", mnu::MeasureExcluded, cmd::MeasureExcluded),
        CodeItem("mMeasLineAng", mnu::MeasureDirection, cmd::MeasureDirection),
        Separator(),
        CodeItem("mMeasAreaPerim", mnu::MeasureArea, cmd::MeasureArea),
        CodeItem("mMeasTakeOff", mnu::TakeOff, cmd::TakeOff),
    };
    return Submenu("mMeasure", mnu::Measure, std::move(items));
}

// All five marks compare the same variable with a different style, so two items are never checked
// together.
MenuItem InputModeMenu() {
    std::vector<MenuItem> items{
        CodeItem("mInputRelPolar", mnu::RelativePolar, cmd::RelativePolar)
            .CheckedWhen(TypesIn(InputStyle::RelativePolar)),
        CodeItem("mInputAbsPolar", mnu::AbsolutePolar, cmd::AbsolutePolar)
            .CheckedWhen(TypesIn(InputStyle::AbsolutePolar)),
        CodeItem("mInputRelCart", mnu::RelativeCartesian, cmd::RelativeCartesian)
            .CheckedWhen(TypesIn(InputStyle::RelativeCartesian)),
        CodeItem("mInputAbsCart", mnu::AbsoluteCartesian, cmd::AbsoluteCartesian)
            .CheckedWhen(TypesIn(InputStyle::AbsoluteCartesian)),
        CodeItem("mInputDirDis", mnu::DirectionDistance, cmd::DirectionDistance)
            .CheckedWhen(TypesIn(InputStyle::DirectionDistance)),
    };
    return Submenu("mInputmode", mnu::InputMode, std::move(items));
}

MenuItem OptionsMenu() {
    std::vector<MenuItem> items{
        CodeItem("mDisplay", mnu::Display, cmd::Display),
        CodeItem("mObjSnap", mnu::ObjectSnap, cmd::ObjectSnap),
        CodeItem("m2dsettings", mnu::Settings2d, cmd::Settings2d),
        CodeItem("m3dsettings", mnu::Settings3d, cmd::Settings3d),
    };
    return Submenu("mOptions", mnu::DrawingSettings, std::move(items));
}

}  // namespace

MenuItem ToolsMenu() {
    std::vector<MenuItem> items{
        CodeItem("mOmode", mnu::Ortho, cmd::ToggleOrtho).CheckedWhen(Setting(OrthoIsOn)),
        CodeItem("mSnapGrid", mnu::GridSnap, cmd::ToggleGridSnap).CheckedWhen(GridSnapIsOn),
        Separator(),
        CodeItem("mIdentify", mnu::Identify, cmd::Identify),
        CodeItem("mCoordinateIdentification", mnu::LabelCoordinates, cmd::LabelCoordinates),
        CodeItem("mReferencePoint", mnu::ReferencePoint, cmd::ReferencePoint),
        CodeItem("mSnapPnt", mnu::SnapPoints, cmd::SnapPoints),
        CodeItem("mDirectory", mnu::DrawingInformation, tool::DrawingInformation),
        Separator(),
        CodeItem("mLayers", mnu::LayerManager, tool::LayerManager),
        DrawingItem("mXrefMgr", mnu::XRefManager, [](Drawing& drawing) { ShowXRefManager(drawing); }),
        CodeItem("mGrids", mnu::Grids, cmd::Grids),
        GeometryMenu(),
        MeasureMenu(),
        Separator(),
        CodeItem("mLinkEnt", mnu::LinkEntities, cmd::LinkEntities),
        CodeItem("mSpellCheck", mnu::SpellCheck, tool::SpellCheck),
        Separator(),
        InputModeMenu(),
        OptionsMenu(),
        Separator(),
        DrawingItem("mPalette", mnu::Palette,
                    [](Drawing&) {
                        std::int32_t colour = 1;
                        (void)PickColor(ColourMode::EditPalette, colour);
                    }),
        {"mTbl", mnu::ColourMapping, RunColourMapDialog},
        Separator(),
        CodeItem("mExplodeEnts", mnu::Explode, tool::Explode3d),
        CodeItem("mExtractSmartEnts", mnu::ExplodeObjects, tool::ExplodeObjects),
        Separator(),
        MenuItem{"mPrefOptions", mnu::Preferences, [] { (void)RunSettingsDialog(); }},
    };
    return Submenu("mTools", mnu::Tools, std::move(items));
}

MenuItem StartToolsMenu() {
    return Submenu("mStartupTools", mnu::Tools,
                   {MenuItem{"mStartupPrefOptions", mnu::Preferences, [] { (void)RunSettingsDialog(); }}});
}

MenuItem ToolboxMenu() {
    const auto configure = [] {
        // RunSettingsDialog takes no page, so the page is handed over through the remembered one,
        // which must be set before the dialog runs.
        RememberedSettingsPage() = SettingsPage::Toolbox;
        (void)RunSettingsDialog();
    };
    MenuItem menu = Submenu("mToolBox", mnu::Toolbox,
                            {MenuItem{"mToolBoxConfigure", mnu::ConfigureToolbox, configure}, Separator()});
    // The function is stored, not its result, so the macros can be listed anew whenever the menu
    // asks for its entries.
    menu.entries = BuildToolboxMenu;
    return menu;
}

namespace {

constexpr std::string_view ToolboxSection = "ToolBox";

// A macro of the menu is queued for Macros, which runs it; one macro runs at a time.
void RunToolboxMacro(const FilePath& file) {
    // The hook may be unset, and calling an empty one would fail; without it no macro counts as
    // running.
    if (Hooks().runningMacro && Hooks().runningMacro()) {
        wrterri(msg::MacroAlreadyRunning);
        return;
    }
    // The file is looked for at the click, since it may have gone after the menu was built.
    if (!FileExists(file)) {
        wrterr(GetMsg(msg::ToolboxMacroMissing) + FromUtf8(file.native()));
        return;
    }
    // The posted command carries no file name, so the macro must be in the queue before it.
    macroQueuePush(FromUtf8(file.native()));
    PostCommand(tool::RunMacro);
}

}  // namespace

// MCR_1 is found only in the old form, since the new one writes that number as MCR_01. Without it
// the INI is left alone. The macros are all read before the first is written, because the list is
// an argument of the writing call.
void ConvertToolboxKeys(TZKIniFile& ini) {
    if (ini.Find(ToolboxSection, "MCR_1")) WriteToolboxMacros(ini, ToolboxMacros(ini));
}

std::vector<FileEntry> BuildToolboxMenu() {
    // Looking first keeps the INI from being edited each time the menu is built.
    if (ProgramIniFileOpen().Find(ToolboxSection, "MCR_1"))
        EditProgramIni([](TZKIniFile& ini) { ConvertToolboxKeys(ini); });
    std::vector<FileEntry> entries;
    // Asked once for all entries. When macros can't run, they are still listed, but disabled.
    const bool canRun = CheckCommand(tool::RunMacro).available;
    for (const std::string& macro : ToolboxMacros(ProgramIniFileOpen())) {
        // The reference holds only for this turn, as the next emplace_back may move the entries.
        FileEntry& entry = entries.emplace_back();
        // The settings hold the program's text, and the file's name is in the system's.
        entry.name = WithSlashes(FilePath(ToUtf8(macro)));
        entry.caption = FromUtf8(entry.name.stem().native());
        // The new entry is already counted, so the first macro is Macro_1 and the tenth Macro_10,
        // without the leading zero of the INI keys.
        entry.itemName = "Macro_" + std::to_string(entries.size());
        entry.enabled = canRun;
        // The click keeps its own copy of the path, since the entry it came from doesn't stay at
        // its address.
        entry.click = [file = entry.name] { RunToolboxMacro(file); };
    }
    return entries;
}

}  // namespace zk
