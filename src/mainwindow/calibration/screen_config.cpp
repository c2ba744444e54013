#include "mainwindow/calibration/screen_config.h"

#include "base/settings/ini_file.h"
#include "base/settings/program_ini.h"

namespace zk {
namespace {

constexpr std::string_view Section = "Screen Calibration";
constexpr double PerInch = 32, PerMillimetre = 32 / 25.4;
constexpr double ShortestMeasure = 0.1;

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

TScreenConfig::TScreenConfig() : aspectRatio_(Read_Ini_aFloat("General", "Aspect Ratio", 1)) {
    TScreenCalRec stored = ReadScreenCalibration();
    ApplyScreenCalibration(stored);
}

void TScreenConfig::ApplyScreenCalibration(TScreenCalRec& calibration) {
    if (!calibration.calibrated) return;
    if (calibration.widthInScreenUnits == 0 || calibration.heightInScreenUnits == 0 ||
        calibration.measuredWidth < ShortestMeasure || calibration.measuredHeight < ShortestMeasure) {
        calibration.calibrated = false;
        return;
    }
    const double factor = calibration.units == TScreenCalRec::Units::Millimetres ? PerMillimetre : PerInch;
    unitSize_ = calibration.measuredWidth * factor / calibration.widthInScreenUnits;
    const double verticalUnitSize = calibration.measuredHeight * factor / calibration.heightInScreenUnits;
    aspectRatio_ = unitSize_ / verticalUnitSize;
}

TScreenConfig& ScreenConfig() {
    static TScreenConfig config;
    return config;
}

}  // namespace zk
