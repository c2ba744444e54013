// The rows that door and window styles share: the same keys in the same order, each record keeping the values at
// offsets of its own.
#pragma once

#include "arch/openings/styles/opening_parts.h"
#include "arch/styles/style_fields.h"

namespace zk {

// Where the switches and sizes that every opening has lie in a stored record.
struct OpeningSizeOffsets {
    std::size_t hasFixedWidth;
    std::size_t fixedWidth;
    std::size_t open2d;
};

struct ZoneOffsets {
    std::size_t flush;
    std::size_t centred;
    std::size_t depth;
    std::size_t offset;
    std::size_t fromInside;
};

struct HeaderOffsets {
    std::size_t on;
    std::size_t thickness;
    ZoneOffsets zone;
    std::size_t look;
};

struct SillOffsets {
    std::size_t on;
    std::size_t thickness;
    std::size_t extensionIn;
    std::size_t extensionOut;
    std::size_t extensionSide;
};

// In section "General", from the fixed width to the height, which is under `heightKey`.
void AddOpeningSizeFields(StyleFields& fields, OpeningStyleRec& style, OpeningSizeOffsets at,
                          std::string_view heightKey);
// The whole "Header" section.
void AddHeaderFields(StyleFields& fields, OpeningHeader& header, HeaderOffsets at);
// Where the jambs lie in the depth of the wall.
void AddJambZoneFields(StyleFields& fields, WallZone& zone, ZoneOffsets at);
// The sill's switch and sizes, without its look.
void AddSillFields(StyleFields& fields, OpeningSill& sill, SillOffsets at);

}  // namespace zk
