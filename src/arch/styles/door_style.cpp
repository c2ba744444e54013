/*
 * Ties each value of a door style record to a row that gives its offset in the stored form, its
 * section and key in the text form, a pointer into the record and, for some, limits. The rows hold
 * pointers and no values, so the record must outlive them and must not move while they are in use.
 * A new style object hands the base class its stored size and file kind, then fills its record
 * from the drawing's settings. Rows that windows need as well come from shared helpers, which are
 * given the offsets that differ.
 */
#include "arch/styles/door_style.h"

#include "arch/styles/messages.h"
#include "arch/styles/opening_fields.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// The highest offset among the rows is 1703, for DoDoor2D, which is the last byte of this size. A
// row placed beyond it needs a larger size here.
constexpr std::size_t StoredSize = 1704;
// The upper end follows the enumerator, so Overhead has to stay the last door type for the range
// to cover them all. The same limits serve the file kind below and the first row of the table.
constexpr FieldLimits DoorTypes{0, static_cast<int>(DoorType::Overhead)};
constexpr FieldLimits SwingShapes{0, static_cast<int>(SwingShape::Line)};
// A door of no panels would divide by zero.
constexpr FieldLimits PanelCounts{1, 1000};

constexpr StyleFileKind DoorFiles{"Door Type", DoorTypes, msg::NotADoorStyle, msg::SaveDoorStyleTitle,
                                  msg::DoorStyleFilter};

}  // namespace

// The order of the rows is that of the file, while the offsets jump about, so a row can be moved
// or given another offset independently. In each part the look is stored one past the switch, such
// as 32 and 33 for the casing.
StyleFields DoorStyleFields(TDoorStyleRec& d) {
    StyleFields fields{{0, "General", "Door Type", EnumField(&d.type), DoorTypes}};
    // Only the offsets that are particular to doors are passed. The helper itself places the other
    // heights, and "DoorHeight" becomes the key of the value at offset 8.
    AddOpeningSizeFields(fields, d, {.hasFixedWidth = 848, .fixedWidth = 856, .open2d = 1440}, "DoorHeight");
    fields.insert(fields.end(), {
                                    {32, "Casing", "DoCasingAtHead", &d.casing.head.on},
                                    {128, "Casing", "DoCasingAtJamb", &d.casing.jamb.on},
                                    {112, "Casing", "CasingHeadWidth", &d.casing.head.width},
                                    {104, "Casing", "CasingHeadThickness", &d.casing.head.thickness},
                                    {120, "Casing", "CasingHeadExtension", &d.casing.head.extension},
                                    {144, "Casing", "CasingJambWidth", &d.casing.jamb.width},
                                    {136, "Casing", "CasingJambThickness", &d.casing.jamb.thickness},
                                    {33, "Casing", "", &d.casing.look},

                                    {152, "Trim", "DoTrimAtHead", &d.trim.head.on},
                                    {248, "Trim", "DoTrimAtJamb", &d.trim.jamb.on},
                                    {232, "Trim", "TrimHeadWidth", &d.trim.head.width},
                                    {264, "Trim", "TrimJambWidth", &d.trim.jamb.width},
                                    {224, "Trim", "TrimHeadThickness", &d.trim.head.thickness},
                                    {256, "Trim", "TrimJambThickness", &d.trim.jamb.thickness},
                                    {240, "Trim", "TrimHeadExtension", &d.trim.head.extension},
                                    {153, "Trim", "", &d.trim.look},
                                });
    // The zone's numbers are matched by position: flush, centred, depth, offset, from inside. Two
    // of them swapped would still compile and would tie a value to the wrong place. The last,
    // 1445, does not follow on from the others.
    AddHeaderFields(fields, d.header,
                    {.on = 272, .thickness = 344, .zone = {1416, 1417, 1424, 1432, 1445}, .look = 273});

    // The jamb section is put together in three steps, because the shared zone rows belong between
    // these switches and the look.
    fields.insert(fields.end(), {
                                    {352, "Jamb", "DoJamb", &d.jambs.on},
                                    {432, "Jamb", "DoJambIn", &d.jambs.inside},
                                    {424, "Jamb", "JambThickness", &d.jambs.thickness},
                                });
    // By position again: flush at 1392, centred at 1393, depth at 1400, offset at 1408 and from
    // inside at 1444, just before the header's 1445.
    AddJambZoneFields(fields, d.jambs.zone, {1392, 1393, 1400, 1408, 1444});
    fields.push_back({353, "Jamb", "", &d.jambs.look});

    // By position: the switch at 433, the thickness at 504, then the extensions inwards at 520,
    // outwards at 528 and sideways at 536.
    AddSillFields(fields, d.sill, {433, 504, 520, 528, 536});
    // The first row completes the sill, whose look the helper leaves to its caller. In the symbol
    // rows further down, the number inside SymbolField is 256 more than the row's own offset: 864
    // and 1120, 1446 and 1702, 1121 and 1377.
    fields.insert(fields.end(), {
                                    {434, "Sill", "", &d.sill.look},

                                    {544, "Stop", "DoStop", &d.stop.on},
                                    {624, "Stop", "stopWidth", &d.stop.width},
                                    {616, "Stop", "StopThickness", &d.stop.thickness},
                                    {545, "Stop", "", &d.stop.look},

                                    {632, "Door", "DoDoor", &d.leaf.on},
                                    {712, "Door", "DoDoorFlush", &d.leaf.flush},
                                    {704, "Door", "DoorThickness", &d.leaf.thickness},
                                    {720, "Door", "DoorOffset", &d.leaf.offset},
                                    {1703, "Door", "DoDoor2D", &d.leaf.besideSymbol},
                                    {864, "Door", "Symbol Name 3D", SymbolField{&d.symbol3d, 1120, "User Defined"}},
                                    {1446, "Door", "Symbol Name 2D", SymbolField{&d.symbol2d, 1702, "User Defined_2D"}},
                                    {1378, "Door", "DoSwing", &d.swing.on},
                                    {1380, "Door", "SwingType", EnumField(&d.swing.shape), SwingShapes},
                                    {1384, "Door", "SwingMatchesDoor", &d.swing.matchesLeaf},
                                    {1388, "Door", "SwingColor", &d.swing.colour},
                                    {633, "Door", "", &d.leaf.look},

                                    {728, "Knob", "DoKnob", &d.knob.on},
                                    {832, "Knob", "DoKnobInside", &d.knob.inside},
                                    {833, "Knob", "DoKnobOutside", &d.knob.outside},
                                    {808, "Knob", "KnobDiameter", &d.knob.diameter},
                                    {800, "Knob", "KnobExtension", &d.knob.extension},
                                    {824, "Knob", "KnobHeight", &d.knob.height},
                                    {816, "Knob", "KnobOffset", &d.knob.offset},
                                    {1121, "Knob", "Symbol Name 3D", SymbolField{&d.knob.symbol, 1377, "User Defined"}},
                                    {729, "Knob", "", &d.knob.look},

                                    {836, "Panels", "Count", &d.panels.count, PanelCounts},
                                    {840, "Panels", "Spacing", &d.panels.spacing},
                                });
    return fields;
}

// Only the two swing settings depend on the drawing; the rest are the record's own initial values.
TDoorStyleRec DoorStyleDefaults(const Drawing& drawing) {
    TDoorStyleRec door;
    door.swing.matchesLeaf = drawing.Vars().doors.swingInCurrentColour;
    door.swing.colour = drawing.Vars().doors.swingColour;
    return door;
}

// The base class is built first, so Owner() can be used by the time the defaults are set. The
// class is final, so the virtual call made here is the one below.
TDoorStyleObj::TDoorStyleObj(Drawing& drawing) : ArchStyle(drawing, EntityKind::Door, DoorFiles, StoredSize) {
    SetDefaults();
}

// Replaces the whole record, edits included. It is assigned in place, so rows obtained earlier
// still point at its members.
void TDoorStyleObj::SetDefaults() { record = DoorStyleDefaults(Owner()); }

// Writing through these rows changes this object's record directly.
StyleFields TDoorStyleObj::Fields() { return DoorStyleFields(record); }

}  // namespace zk
