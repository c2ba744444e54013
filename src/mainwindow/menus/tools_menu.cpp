#include <fmt/format.h>

#include "base/files/file_path.h"
#include "base/settings/ini_file.h"
#include "base/settings/program_ini.h"
#include "drawwindow/ui/settings_dialog.h"
#include "fileio/import/colour_map.h"
#include "kernel/model/layers/layers.h"
#include "kernel/vars/drawing_vars.h"
#include "mainwindow/menus/messages.h"
#include "mainwindow/menus/top_menus.h"
#include "widgets/dialogs/colour_dialog.h"

namespace zk {
namespace {

bool OrthoIsOn(const TDrawingVars& vars) { return vars.input.ortho; }
bool GridSnapIsOn() { return FindCurrentDrawing() && CurrentLayerRec().grid.snapOn; }

MenuItem::Condition TypesIn(InputStyle style) {
    return Setting([style](const TDrawingVars& vars) { return vars.input.style == style; });
}

MenuItem GeometryMenu() {
    std::vector<MenuItem> items{
        KeyItem("mGeomDivide", mnu::Divide, 594).Needs(StateId::Divide),
        KeyItem("mGeomIntersect", mnu::Intersect, 595).Needs(StateId::Intersect),
        KeyItem("mGeomOff", mnu::Offset, 596).Needs(StateId::Offset),
        CommandItem("mGeomTang", mnu::Tangents, ToolCode{60}).Needs(StateId::Tangents),
    };
    return Submenu("mGeometry", mnu::Geometry, std::move(items));
}

MenuItem MeasureMenu() {
    std::vector<MenuItem> items{
        KeyItem("mMeasLine", mnu::MeasureLine, 598).Needs(StateId::Measures),
        KeyItem("mMeasPnt2Pnt", mnu::MeasurePoints, 599).Needs(StateId::Measures),
        Separator(),
        KeyItem("mMeasDiam", mnu::MeasureDiameter, 600).Needs(StateId::Measures),
        KeyItem("mMeasRad", mnu::MeasureRadius, 601).Needs(StateId::Measures),
        KeyItem("mMeasChord", mnu::MeasureChord, 602).Needs(StateId::Measures),
        KeyItem("mMeasArcLen", mnu::MeasureArc, 603).Needs(StateId::Measures),
        KeyItem("mMeasCircum", mnu::MeasureCircumference, 604).Needs(StateId::Measures),
        Separator(),
        KeyItem("mMeasIncAng", mnu::MeasureIncluded, 605).Needs(StateId::Measures),
        KeyItem("mMeasExclAng", mnu::MeasureExcluded, 606).Needs(StateId::Measures),
        KeyItem("mMeasLineAng", mnu::MeasureDirection, 607).Needs(StateId::Measures),
        Separator(),
        KeyItem("mMeasAreaPerim", mnu::MeasureArea, 608).Needs(StateId::Area),
        KeyItem("mMeasTakeOff", mnu::TakeOff, 609).Needs(StateId::TakeOff),
    };
    return Submenu("mMeasure", mnu::Measure, std::move(items));
}

MenuItem InputModeMenu() {
    std::vector<MenuItem> items{
        KeyItem("mInputRelPolar", mnu::RelativePolar, 182).CheckedWhen(TypesIn(InputStyle::RelativePolar)),
        KeyItem("mInputAbsPolar", mnu::AbsolutePolar, 181).CheckedWhen(TypesIn(InputStyle::AbsolutePolar)),
        KeyItem("mInputRelCart", mnu::RelativeCartesian, 180).CheckedWhen(TypesIn(InputStyle::RelativeCartesian)),
        KeyItem("mInputAbsCart", mnu::AbsoluteCartesian, 179).CheckedWhen(TypesIn(InputStyle::AbsoluteCartesian)),
        KeyItem("mInputDirDis", mnu::DirectionDistance, 240).CheckedWhen(TypesIn(InputStyle::DirectionDistance)),
    };
    return Submenu("mInputmode", mnu::InputMode, std::move(items));
}

MenuItem OptionsMenu() {
    std::vector<MenuItem> items{
        KeyItem("mDisplay", mnu::Display, 7100).Needs(StateId::Display),
        KeyItem("mObjSnap", mnu::ObjectSnap, 7101).Needs(StateId::ObjectSnap),
        KeyItem("m2dsettings", mnu::Settings2d, 7102).Needs(StateId::Settings),
        KeyItem("m3dsettings", mnu::Settings3d, 7103).Needs(StateId::Settings3d),
    };
    return Submenu("mOptions", mnu::DrawingSettings, std::move(items));
}

}  // namespace

MenuItem ToolsMenu() {
    std::vector<MenuItem> items{
        KeyItem("mOmode", mnu::Ortho, 515).CheckedWhen(Setting(OrthoIsOn)),
        KeyItem("mSnapGrid", mnu::GridSnap, 531).CheckedWhen(GridSnapIsOn),
        Separator(),
        KeyItem("mIdentify", mnu::Identify, 579).Needs(StateId::Identify),
        KeyItem("mCoordinateIdentification", mnu::LabelCoordinates, 568).Needs(StateId::LabelCoordinates),
        KeyItem("mReferencePoint", mnu::ReferencePoint, 534).Needs(StateId::ReferencePoint),
        KeyItem("mSnapPnt", mnu::SnapPoints, 535).Needs(StateId::SnapPoints),
        UnavailableItem("mDirectory", mnu::DrawingInformation),
        Separator(),
        UnavailableItem("mLayers", mnu::LayerManager),
        KeyItem("mGrids", mnu::Grids, 549).Needs(StateId::Grids),
        GeometryMenu(),
        MeasureMenu(),
        Separator(),
        KeyItem("mLinkEnt", mnu::LinkEntities, 610).Needs(StateId::LinkLines),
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
        CommandItem("mExplodeEnts", mnu::Explode, ToolCode{105}).Needs(StateId::Explode3d),
        CommandItem("mExtractSmartEnts", mnu::ExplodeObjects, ToolCode{190}).Needs(StateId::ExplodeObjects),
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
    MenuItem menu =
        Submenu("mToolBox", mnu::Toolbox, {UnavailableItem("mToolBoxConfigure", mnu::ConfigureToolbox), Separator()});
    menu.entries = BuildToolboxMenu;
    return menu;
}

namespace {

constexpr std::string_view ToolboxSection = "ToolBox";

// The values of the section in the order of the file, without the empty ones.
std::vector<std::string> ToolboxValues(const TZKIniFile& ini) {
    std::vector<std::string> values;
    for (const std::string& key : ini.Keys(ToolboxSection)) {
        if (std::string value = ini.ReadString(ToolboxSection, key); !value.empty()) values.push_back(std::move(value));
    }
    return values;
}

}  // namespace

void ConvertToolboxKeys(TZKIniFile& ini) {
    if (!ini.Find(ToolboxSection, "MCR_1")) return;
    const std::vector<std::string> macros = ToolboxValues(ini);
    ini.EraseSection(ToolboxSection);
    for (std::size_t place = 0; place < macros.size(); ++place) {
        ini.WriteString(ToolboxSection, fmt::format("MCR_{:02}", place + 1), macros[place]);
    }
}

std::vector<FileEntry> BuildToolboxMenu() {
    if (ProgramIniFileOpen().Find(ToolboxSection, "MCR_1"))
        EditProgramIni([](TZKIniFile& ini) { ConvertToolboxKeys(ini); });
    std::vector<FileEntry> entries;
    for (const std::string& macro : ToolboxValues(ProgramIniFileOpen())) {
        FileEntry& entry = entries.emplace_back();
        entry.name = WithSlashes(FilePath(macro));
        entry.caption = entry.name.stem().string();
        entry.itemName = "Macro_" + std::to_string(entries.size());
        entry.enabled = false;  // there is no macro interpreter to run them yet
    }
    return entries;
}

}  // namespace zk
