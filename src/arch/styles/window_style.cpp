/*
 * Lays out the window style as one table that ties each value to its offset in the stored record
 * and its section and key in the style file. The rest of the class hands out this table and brings
 * older data up to date. That happens at opposite ends: a stored block has its plan switches
 * turned after its values are in the record, while a style file has its old keys rewritten before
 * the table is read.
 */
#include "arch/styles/window_style.h"

#include "arch/styles/messages.h"
#include "arch/styles/opening_fields.h"

namespace zk {
namespace {

// One past the last field, the one-byte switch at 1519. A field added behind it needs a larger
// size here.
constexpr std::size_t StoredSize = 1520;
// The upper limit is the last type that can be read: a type added after Sliding would come back as
// Sliding until this names it.
constexpr FieldLimits WindowTypes{0, static_cast<int>(WindowType::Sliding)};
constexpr FieldLimits MuntinEdges{0, static_cast<int>(MuntinEdge::None)};
// None of these may be 0: each divides a width or a height.
constexpr FieldLimits Counts{1, 1000};

constexpr StyleFileKind WindowFiles{"Window Type", WindowTypes, msg::NotAWindowStyle, msg::SaveWindowStyleTitle,
                                    msg::WindowStyleFilter};

// Older files said which parts the plan leaves out.
struct PlanSwitch {
    std::string_view section;
    std::string_view oldKey;
    std::string_view key;
};
constexpr std::array<PlanSwitch, 4> PlanSwitches{{
    {"Jamb", "NoJamb2d", "DoJamb2d"},
    {"Sill", "NoSill2d", "DoSill2d"},
    {"Sash", "NoSash2d", "DoSash2d"},
    {"Glass", "NoGlass2d", "DoGlass2d"},
}};

// The same four switches that PlanSwitches lists for files, here for stored blocks. A change to
// one list most likely concerns the other.
std::array<bool*, 4> PlanSwitchesOf(TWindowStyleRec& w) {
    return {&w.jambs.inPlan, &w.sill.inPlan, &w.sash.inPlan, &w.glass.inPlan};
}

}  // namespace

// Rows stand in the order of the file, which is why the offsets jump about. An offset is part of
// the stored layout: moving one would make blocks already saved load wrong values. The rows point
// into `w`, which has to outlive the table.
StyleFields WindowStyleFields(TWindowStyleRec& w) {
    StyleFields fields{{0, "General", "Window Type", EnumField(&w.type), WindowTypes}};
    AddOpeningSizeFields(fields, w, {.hasFixedWidth = 920, .fixedWidth = 928, .open2d = 936}, "WindowHeight");
    // A look starts right behind a one-byte switch, as at 32 and 33, and so is not aligned;
    // packing copies bytes and does not mind. The quantity is held to 1 to 1000, so a 0 is read as
    // 1.
    fields.insert(fields.end(), {
                                    {1244, "General", "Quantity", &w.quantity, Counts},

                                    {32, "Casing", "DoCasingAtHead", &w.casing.head.on},
                                    {112, "Casing", "CasingHeadWidth", &w.casing.head.width},
                                    {104, "Casing", "CasingHeadThickness", &w.casing.head.thickness},
                                    {120, "Casing", "CasingHeadExtension", &w.casing.head.extension},
                                    {128, "Casing", "DoCasingAtJamb", &w.casing.jamb.on},
                                    {144, "Casing", "CasingJambWidth", &w.casing.jamb.width},
                                    {136, "Casing", "CasingJambThickness", &w.casing.jamb.thickness},
                                    {152, "Casing", "DoCasingAtSill", &w.casing.sill.on},
                                    {168, "Casing", "CasingSillWidth", &w.casing.sill.width},
                                    {160, "Casing", "CasingSillThickness", &w.casing.sill.thickness},
                                    {176, "Casing", "CasingSillExtension", &w.casing.sill.extension},
                                    {33, "Casing", "", &w.casing.look},

                                    {184, "Trim", "DoTrimAtHead", &w.trim.head.on},
                                    {264, "Trim", "TrimHeadWidth", &w.trim.head.width},
                                    {256, "Trim", "TrimHeadThickness", &w.trim.head.thickness},
                                    {272, "Trim", "TrimHeadExtension", &w.trim.head.extension},
                                    {280, "Trim", "DoTrimAtJamb", &w.trim.jamb.on},
                                    {296, "Trim", "TrimJambWidth", &w.trim.jamb.width},
                                    {288, "Trim", "TrimJambThickness", &w.trim.jamb.thickness},
                                    {304, "Trim", "DoTrimAtSill", &w.trim.sill.on},
                                    {320, "Trim", "TrimSillWidth", &w.trim.sill.width},
                                    {312, "Trim", "TrimSillThickness", &w.trim.sill.thickness},
                                    {328, "Trim", "TrimSillExtension", &w.trim.sill.extension},
                                    {185, "Trim", "", &w.trim.look},
                                });
    // The header's zone lies from 1216 on, far from its other fields at 336 to 408, so each offset
    // is passed by itself.
    AddHeaderFields(fields, w.header,
                    {.on = 336, .thickness = 408, .zone = {1216, 1217, 1224, 1232, 1257}, .look = 337});

    // The jamb's rows are added in three steps because the zone rows, which come from a helper,
    // belong between its own in the file.
    fields.insert(fields.end(), {
                                    {416, "Jamb", "DoJamb", &w.jambs.on},
                                    {488, "Jamb", "JambThickness", &w.jambs.thickness},
                                    {496, "Jamb", "DoJambIn", &w.jambs.inside},
                                });
    AddJambZoneFields(fields, w.jambs.zone, {1197, 1198, 1200, 1208, 1256});
    // The four plan switches take the bytes 1515 to 1518. These are the values that Upgrade turns.
    fields.insert(fields.end(), {
                                    {1515, "Jamb", "DoJamb2d", &w.jambs.inPlan},
                                    {417, "Jamb", "", &w.jambs.look},
                                });

    AddSillFields(fields, w.sill, {497, 568, 576, 584, 592});
    // A symbol's name fills the 256 bytes up to its switch: 940 to 1196 for the 3D one and 1258 to
    // 1514 for the 2D one. Both share a section, so their switch keys must differ. The muntin edge
    // takes four bytes at 812 and ends where the glass begins at 816. The pane counts are limited
    // like the quantity, in the lower panes too.
    fields.insert(fields.end(), {
                                    {1516, "Sill", "DoSill2d", &w.sill.inPlan},
                                    {498, "Sill", "", &w.sill.look},

                                    {600, "Sash", "DoSash", &w.sash.on},
                                    {688, "Sash", "DoSashCentered", &w.sash.centred},
                                    {680, "Sash", "SashWidth", &w.sash.width},
                                    {672, "Sash", "SashThickness", &w.sash.thickness},
                                    {696, "Sash", "SashOffset", &w.sash.offset},
                                    {940, "Sash", "Symbol Name 3D", SymbolField{&w.symbol3d, 1196, "User Defined"}},
                                    {1258, "Sash", "Symbol Name 2D", SymbolField{&w.symbol2d, 1514, "User Defined_2D"}},
                                    {1240, "Sash", "OpensIn", &w.sash.opensIn},
                                    {1517, "Sash", "DoSash2d", &w.sash.inPlan},
                                    {1519, "Sash", "ReverseOpening", &w.sash.reversed},
                                    {601, "Sash", "", &w.sash.look},

                                    {704, "Muntins", "DoMuntins", &w.muntins.on},
                                    {784, "Muntins", "MuntinsWidth", &w.muntins.width},
                                    {776, "Muntins", "MuntinsThickness", &w.muntins.thickness},
                                    {792, "Muntins", "DoMuntinsCentered", &w.muntins.centred},
                                    {800, "Muntins", "MuntinsOffset", &w.muntins.offset},
                                    {808, "Muntins", "DoMuntinsSlabs", &w.muntins.slabs},
                                    {812, "Muntins", "MuntinsEdge", EnumField(&w.muntins.edge), MuntinEdges},
                                    {705, "Muntins", "", &w.muntins.look},

                                    {816, "Glass", "DoGlass", &w.glass.on},
                                    {888, "Glass", "GlassThickness", &w.glass.thickness},
                                    {896, "Glass", "DoGlassCentered", &w.glass.centred},
                                    {904, "Glass", "GlassOffset", &w.glass.offset},
                                    {1518, "Glass", "DoGlass2d", &w.glass.inPlan},
                                    {817, "Glass", "", &w.glass.look},

                                    {916, "Panes", "PaneHorz", &w.panes.across, Counts},
                                    {912, "Panes", "PaneVert", &w.panes.up, Counts},
                                    {1252, "Panes", "PaneHorzLower", &w.lowerPanes.across, Counts},
                                    {1248, "Panes", "PaneVertLower", &w.lowerPanes.up, Counts},
                                });
    return fields;
}

TWindowStyleObj::TWindowStyleObj(Drawing& drawing) : ArchStyle(drawing, EntityKind::Window, WindowFiles, StoredSize) {
    SetDefaults();
}

// Assigns into the same record, so tables handed out earlier still point to live values and now
// show the defaults.
void TWindowStyleObj::SetDefaults() { record = {}; }

// The rows are pointers into this object and no copies: the table must not outlive it, and a
// change made through either is seen by both.
StyleFields TWindowStyleObj::Fields() { return WindowStyleFields(record); }

// Blocks before this version hold the opposite meaning at the same offsets. A 1 that meant leaving
// the jamb out is loaded as inPlan = true and becomes false here. It must run once for each load,
// after the values are unpacked, as a second run would turn them back.
void TWindowStyleObj::Upgrade(int varsVersion) {
    if (varsVersion >= PlanSwitchesTurnedVersion) return;
    for (bool* on : PlanSwitchesOf(record)) *on = !*on;
}

// An older file is brought up to date as it is read.
void TWindowStyleObj::ReadFile(TZKIniFile& ini, const FilePath& file, TExternalLoadedFiles* loaded) {
    bool converted = false;
    for (const PlanSwitch& plan : PlanSwitches) {
        // Without this test a file that has only the new key would have it overwritten: the
        // missing old key reads as false, and the part would be switched on.
        if (!ini.Find(plan.section, plan.oldKey)) continue;
        const bool leftOut = ini.ReadBool(plan.section, plan.oldKey, false);
        // An old key left in place would override the new one at every later read. As an example,
        // NoSill2d = 1 is deleted and DoSill2d = 0 takes its place.
        ini.DeleteKey(plan.section, plan.oldKey);
        ini.WriteBool(plan.section, plan.key, !leftOut);
        converted = true;
    }
    // Has to follow the loop, since the table knows only the new keys.
    ArchStyle::ReadFile(ini, file, loaded);
    // A file with no old keys is not written to. A failed save is ignored because the style
    // already has its values from the converted settings in memory; the file on disk is then
    // converted again at the next read.
    if (converted) std::ignore = ini.Save(file);
}

}  // namespace zk
