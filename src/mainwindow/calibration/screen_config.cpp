/*
 * Turns two lines measured with a ruler into the size of a screen unit and the screen's aspect,
 * and hands both to the views. The constructor and Reload go through Load, which sets the
 * uncalibrated values first and then applies the record stored in the program INI; a new
 * measurement goes straight to ApplyScreenCalibration. Only the instance behind ScreenConfig
 * touches the views and the open drawings, any other just computes. While constructing_ is set,
 * applying a calibration stops at the numbers and redraws nothing.
 */
#include "mainwindow/calibration/screen_config.h"

#include <QGuiApplication>
#include <QScreen>

#include "base/settings/ini_file.h"
#include "base/settings/program_ini.h"
#include "base/units/formats.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "fileio/documents.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"

namespace zk {
namespace {

constexpr std::string_view Section = "Screen Calibration";
// Drawing units in one measured unit: 32 to the inch, hence 32 / 25.4 or about 1.26 to the
// millimetre.
constexpr double PerInch = 32, PerMillimetre = 32 / 25.4;
// Compared with the lengths in whichever unit the user chose, so it stands for 0.1 inch or 0.1 mm.
constexpr double ShortestMeasure = 0.1;
constexpr double ScreenUnitsPerInch = 100;  // a screen unit is a hundredth of a logical inch
constexpr double UsualDotsPerInch = 96;

struct DotsPerInch {
    double x = UsualDotsPerInch, y = UsualDotsPerInch;
};

DotsPerInch LogicalDotsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? DotsPerInch{screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()} : DotsPerInch{};
}

bool IsProgramConfig(const TScreenConfig* config);

}  // namespace

TScreenCalRec ReadScreenCalibration(const TZKIniFile& ini) {
    return {
        .calibrated = ini.ReadBool(Section, "Calibrated", false),
        .units = ini.ReadInteger(Section, "Units", 0) == 1 ? TScreenCalRec::Units::Millimetres
                                                           : TScreenCalRec::Units::Inches,
        .measuredWidth = ini.ReadFloat(Section, "CalLineWidth", 0),
        .measuredHeight = ini.ReadFloat(Section, "CalLineHeight", 0),
        .widthInScreenUnits = ini.ReadInteger(Section, "CalLineWidthPixels", 0),
        .heightInScreenUnits = ini.ReadInteger(Section, "CalLineHeightPixels", 0),
    };
}

TScreenCalRec ReadScreenCalibration() { return ReadScreenCalibration(ProgramIniFileOpen()); }

void WriteScreenCalibration(const TScreenCalRec& calibration, TZKIniFile& ini) {
    // Stored as the enum's position, 0 for inches and 1 for millimetres, which the reader relies
    // on; reordering the enum would change the meaning of stored files.
    ini.WriteInteger(Section, "Units", static_cast<int>(calibration.units));
    ini.WriteBool(Section, "Calibrated", calibration.calibrated);
    ini.WriteFloat(Section, "CalLineWidth", calibration.measuredWidth);
    ini.WriteFloat(Section, "CalLineHeight", calibration.measuredHeight);
    ini.WriteInteger(Section, "CalLineWidthPixels", calibration.widthInScreenUnits);
    ini.WriteInteger(Section, "CalLineHeightPixels", calibration.heightInScreenUnits);
}

void WriteScreenCalibration(const TScreenCalRec& calibration) {
    EditProgramIni([&](TZKIniFile& ini) { WriteScreenCalibration(calibration, ini); });
}

TScreenConfig::TScreenConfig() {
    // constructing_ is still true here, and it has to be: otherwise applying the calibration would
    // call ScreenConfig() while its static object is being initialised, which is undefined
    // behaviour.
    Load();
    constructing_ = false;
}

void TScreenConfig::Load() {
    unitSize_ = UncalibratedUnitSize;
    aspectRatio_ = Read_Ini_aFloat("General", "Aspect Ratio", 1);
    calibrated_ = false;
    // A local copy: if the stored values are rejected, only this copy loses its mark, and the INI
    // stays as it is.
    TScreenCalRec stored = ReadScreenCalibration();
    ApplyScreenCalibration(stored);
}

void TScreenConfig::Reload() {
    const Override constructing(constructing_, true);
    Load();
    if (IsProgramConfig(this)) ApplyToViews();
}

void TScreenConfig::ApplyScreenCalibration(TScreenCalRec& calibration) {
    // An uncalibrated record changes nothing, so the values already in force stay.
    if (!calibration.calibrated) return;
    // The zero tests also protect the two divisions below.
    if (calibration.widthInScreenUnits == 0 || calibration.heightInScreenUnits == 0 ||
        calibration.measuredWidth < ShortestMeasure || calibration.measuredHeight < ShortestMeasure) {
        calibration.calibrated = false;
        return;
    }
    const double factor = calibration.units == TScreenCalRec::Units::Millimetres ? PerMillimetre : PerInch;
    // A line of 600 screen units measured as 6 inches gives 6 * 32 / 600 = 0.32; measured as 152.4
    // mm it gives the same.
    unitSize_ = calibration.measuredWidth * factor / calibration.widthInScreenUnits;
    const double verticalUnitSize = calibration.measuredHeight * factor / calibration.heightInScreenUnits;
    // Width over height of one unit: with 0.32 across and 0.25 down the aspect is 1.28.
    aspectRatio_ = unitSize_ / verticalUnitSize;
    calibrated_ = true;
    // constructing_ must be tested first, since IsProgramConfig calls ScreenConfig().
    if (constructing_ || !IsProgramConfig(this)) return;

    // Has to come before the loop, which copies the new ScreenAspect() into each viewport.
    ApplyToViews();
    for (Drawing* drawing : OpenDrawings()) {
        UpdateScaleFactors(drawing->Vars());
        Screen* screen = drawing->Find<Screen>();
        if (!screen) continue;
        drawing->Get<Viewport>().aspect = ScreenAspect();
        screen->RecalcViewWindow();
        if (drawing == FindCurrentDrawing()) {
            UpdateDisplay(*drawing, UpdateView | UpdateScaleField);
        } else {
            ClearAndRegen(*drawing);
        }
    }
}

// Until the screen is calibrated, a pixel is taken to be as large as on a screen of the usual density.
void TScreenConfig::ApplyToViews() const {
    const DotsPerInch dots = LogicalDotsPerInch();
    // From screen units to pixels: 100 units make a logical inch, so at 96 dots per inch a unit of
    // 0.32 gives 0.32 * 100 / 96, about 0.333 per pixel.
    ScreenUnitSize() = calibrated_ ? unitSize_ * ScreenUnitsPerInch / dots.x : UnitsPerInch / UsualDotsPerInch;
    // Changes nothing where both densities agree; with 96 dots across and 120 down, a ratio of 1
    // becomes 1.25.
    ScreenAspect() = aspectRatio_ * dots.y / dots.x;
}

TScreenConfig& ScreenConfig() {
    static TScreenConfig config;
    return config;
}

namespace {

bool IsProgramConfig(const TScreenConfig* config) { return config == &ScreenConfig(); }

}  // namespace

}  // namespace zk
