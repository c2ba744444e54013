/*
 * Loads and saves the contour tool's settings as one raw block of bytes attached to the drawing. A
 * drawing without the block gets one built from the settings file, with gaps filled from the
 * drawing's own variables, and it is stored at once. From then on the drawing's block is what
 * counts, so later edits to the settings file don't reach it.
 */
#include "model3d/terrain/contour_settings.h"

#include <bit>
#include <cstring>
#include <span>

#include "base/units/formats.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/vars/drawing_vars.h"
#include "model3d/terrain/terrain_ini.h"

namespace zk {
namespace {

constexpr std::string_view SettingsAttribute = "qvMkCntr2";
constexpr std::string_view Section = "MakeContour";
// By these two figures a unit is 1/32 inch, or 0.79375 mm: a metre is about 1259.84 units, and a
// foot is 12 * 32 = 384.
constexpr double MetreInUnits = 1000 / 0.79375;
constexpr double FootInUnits = 384;
constexpr double BandsPerWallWidth = 1000;
constexpr int HiliteIntervalIncrements = 5;

TContourSettings FromIni(const Drawing& drawing) {
    const TDrawingVars& vars = drawing.Vars();
    TerrainIni ini(Section);
    TContourSettings settings;
    settings.base = ini.Real("CntourBase", 0);
    // Must be read before the highlight interval, whose default is five of these increments: 1920
    // units when the increment is a foot.
    settings.increment = ini.Real("CntourIncrement", DefaultContourIncrement(drawing));
    settings.fromPoints = ini.Switch("FromPnt", true);
    settings.doHilite = ini.Switch("DoHilite", false);
    settings.hiliteInterval = ini.Real("HiliteInterval", HiliteIntervalIncrements * settings.increment);
    settings.hiliteColour = ini.Integer("HiliteClr", 15);
    settings.doColourSlice = ini.Switch("DoClrSlice", false);
    settings.sliceSize = ini.Real("SliceSize", BandsPerWallWidth * vars.walls.width);
    settings.numSliceColours = ini.Integer("NumSliceClrs", 8);
    for (int band = 1; band <= MostBandColours; ++band) {
        // The file numbers the bands from 1 and the array from 0. A band without an entry takes
        // its own number as its colour.
        settings.sliceColours[band - 1] =
            static_cast<std::uint8_t>(ini.Integer("ColourSlice" + std::to_string(band), band));
    }
    settings.labelContours = ini.Switch("LabelContours", false);
    settings.labelSize = ini.Real("LabelTextSize", vars.text.size);
    settings.labelSlant = ini.Real("LabelTextSlant", vars.text.slant);
    settings.labelWeight = ini.Integer("LabelTextWeight", vars.text.weight);
    settings.labelAngle = ini.Real("LabelTextAngle", 0);
    settings.labelAspect = ini.Real("LabelTextAspect", vars.text.aspect);
    settings.fixedAngle = ini.Switch("FixedTxtAngle", false);
    settings.textColour = ini.Integer("TextColour", 1);
    settings.trueType = ini.Switch("TTFont", vars.text.fontKind == FontKind::TrueType);
    settings.trueTypeOutline = ini.Switch("TTOutline", vars.text.trueType.outline);
    settings.trueTypeFill = ini.Switch("TTFill", vars.text.trueType.filled);
    settings.trueTypeOutlineColour = ini.Integer("TTOutlineClr", vars.text.trueType.outlineColour);
    settings.trueTypeFillColour = ini.Integer("TTFillClr", vars.text.trueType.fillColour);
    settings.font = ini.Text("TextFont", "");
    // An empty name gives way to the drawing's current text font, so the block is stored with that
    // font.
    if (settings.font.view().empty()) settings.font = vars.text.font;
    return settings;
}

}  // namespace

double DefaultContourIncrement(const Drawing& drawing) {
    using enum UnitSystem;
    const UnitSystem system = drawing.Vars().units.distance.unitSystem;
    const bool metric = system == Metres || system == Centimetres || system == Millimetres ||
                        system == AutomaticMetric || system == MetresMillimetres;
    return metric ? MetreInUnits : FootInUnits;
}

TContourSettings ReadContourSettings(Drawing& drawing) {
    TContourSettings settings;
    // A view of the record itself, so reading the attribute fills the settings in place. This
    // relies on the packed layout that the header's assertions hold fixed.
    auto bytes = std::as_writable_bytes(std::span(&settings, 1));
    if (GetAtrBytes(AttribChain(drawing), SettingsAttribute, bytes)) return settings;
    settings = FromIni(drawing);
    StoreContourSettings(drawing, settings);
    return settings;
}

// A setting is no step of the user's work to undo.
void StoreContourSettings(Drawing& drawing, const TContourSettings& settings) {
    // The guard works until the function ends, so it has to stand before the write.
    const Unrecorded quiet(drawing);
    (void)PutAtrBytes(AttribOwner(drawing), SettingsAttribute, std::as_bytes(std::span(&settings, 1)));
}

}  // namespace zk
