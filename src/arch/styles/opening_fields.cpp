/*
 * Appends the rows that door and window styles have in common to a table under construction. The
 * callers supply the offsets at which their record stores the values; the keys and the order of
 * the rows are fixed here. The rows point into the part that is passed in, so it must outlive the
 * table.
 */
#include "arch/styles/opening_fields.h"

namespace zk {
namespace {

// Header and jambs have the same five values and differ only in their keys, so one function can
// serve both.
struct ZoneKeys {
    std::string_view flush;
    std::string_view centred;
    std::string_view depth;
    std::string_view offset;
    std::string_view fromInside;
};

// Filled by position, in the order of the members above.
constexpr ZoneKeys HeaderZoneKeys{"HeaderFlush", "HeaderCentered", "HeaderDepth", "HeaderOffset", "HeaderOffsetInside"};
constexpr ZoneKeys JambZoneKeys{"JambFlush", "JambCentered", "JambDepth", "JambOffset", "JambOffsetInside"};

// The offsets and keys are paired member by member, so both structs have to list the same five
// values.
void AddZoneFields(StyleFields& fields, std::string_view section, const ZoneKeys& keys, WallZone& zone,
                   ZoneOffsets at) {
    const std::string name(section);
    fields.insert(fields.end(), {
                                    {at.flush, name, keys.flush, &zone.flush},
                                    {at.centred, name, keys.centred, &zone.centred},
                                    {at.depth, name, keys.depth, &zone.depth},
                                    {at.offset, name, keys.offset, &zone.offset},
                                    {at.fromInside, name, keys.fromInside, &zone.fromInside},
                                });
}

}  // namespace

void AddOpeningSizeFields(StyleFields& fields, OpeningStyleRec& style, OpeningSizeOffsets at,
                          std::string_view heightKey) {
    // Three offsets vary with the kind of opening. The other four are the same for all callers: 4,
    // 16, 24 and 8. The height is stored before the head and sill heights but its row comes last.
    fields.insert(fields.end(), {
                                    {at.hasFixedWidth, "General", "DoFixedWidth", &style.hasFixedWidth},
                                    {at.fixedWidth, "General", "FixedWidth", &style.fixedWidth},
                                    {at.open2d, "General", "PercentOpen2D", &style.open2d},
                                    {4, "General", "PercentOpen3D", &style.open3d},
                                    {16, "General", "HeadHeight", &style.headHeight},
                                    {24, "General", "SillHeight", &style.sillHeight},
                                    {8, "General", heightKey, &style.height},
                                });
}

void AddHeaderFields(StyleFields& fields, OpeningHeader& header, HeaderOffsets at) {
    fields.insert(fields.end(), {
                                    {at.on, "Header", "DoHeader", &header.on},
                                    {at.thickness, "Header", "HeaderThickness", &header.thickness},
                                });
    AddZoneFields(fields, "Header", HeaderZoneKeys, header.zone, at.zone);
    // The look goes after the zone rows to close the section.
    fields.push_back({at.look, "Header", "", &header.look});
}

// Adds only the zone; the caller puts the other jamb rows before and after it.
void AddJambZoneFields(StyleFields& fields, WallZone& zone, ZoneOffsets at) {
    AddZoneFields(fields, "Jamb", JambZoneKeys, zone, at);
}

// The caller adds the look itself, right after this call if the section is to stay in one piece.
void AddSillFields(StyleFields& fields, OpeningSill& sill, SillOffsets at) {
    fields.insert(fields.end(), {
                                    {at.on, "Sill", "DoSill", &sill.on},
                                    {at.thickness, "Sill", "SillThickness", &sill.thickness},
                                    {at.extensionIn, "Sill", "SillExtensionIn", &sill.extensionIn},
                                    {at.extensionOut, "Sill", "SillExtensionOut", &sill.extensionOut},
                                    {at.extensionSide, "Sill", "SillExtensionSide", &sill.extensionSide},
                                });
}

}  // namespace zk
