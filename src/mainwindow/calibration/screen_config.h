// How large the screen really is, so that a drawing can be shown at its true size: the length of one screen unit
// (a hundredth of a logical inch) and the ratio of its width to its height, measured by the user.
#pragma once

#include <cstdint>

namespace zk {

class TZKIniFile;

struct TScreenCalRec {
    enum class Units : std::uint8_t { Inches, Millimetres };

    bool calibrated = false;
    Units units = Units::Inches;
    double measuredWidth = 0;   // of the horizontal line, in the units
    double measuredHeight = 0;  // of the vertical line
    std::int32_t widthInScreenUnits = 0;
    std::int32_t heightInScreenUnits = 0;
};

// [Screen Calibration] of the program INI.
TScreenCalRec ReadScreenCalibration(const TZKIniFile& ini);
TScreenCalRec ReadScreenCalibration();
void WriteScreenCalibration(const TScreenCalRec& calibration, TZKIniFile& ini);
void WriteScreenCalibration(const TScreenCalRec& calibration);

class TScreenConfig {
public:
    static constexpr double UncalibratedUnitSize = 0.4725;

    // From [General] "Aspect Ratio" and the stored calibration.
    TScreenConfig();

    // Values that cannot be right switch the calibration off rather than give a unit of no size. The program's own
    // configuration then shows every open drawing at the sizes of the new calibration.
    void ApplyScreenCalibration(TScreenCalRec& calibration);

    // Reads the program INI again, for the program's own configuration: what the views show follows it, and no drawing
    // is redrawn.
    void Reload();

    double UnitSize() const { return unitSize_; }  // in drawing units of 1/32 inch
    double AspectRatio() const { return aspectRatio_; }

private:
    void Load();
    // Gives the views the real size of a pixel and the screen's aspect.
    void ApplyToViews() const;

    double unitSize_ = UncalibratedUnitSize;
    double aspectRatio_ = 1;
    bool calibrated_ = false;
    bool constructing_ = true;
};

TScreenConfig& ScreenConfig();

// Draws two lines for the user to measure, and takes the lengths. False after Cancel, which also marks the record
// not calibrated.
bool RunScreenCalibration(TScreenCalRec& calibration);

}  // namespace zk
