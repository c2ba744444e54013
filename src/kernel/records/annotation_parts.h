// The parts of the entity record for texts and dimensions. The default values are those of a new entity,
// apart from what it takes from the drawing's settings.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/short_string.h"
#include "kernel/records/dimension_format.h"
#include "kernel/records/plan_parts.h"
#include "kernel/records/text_format.h"

namespace zk {

inline constexpr int MaxLeaderPoints = 21;

#pragma pack(push, 1)

struct TextContent {
    bool underline = false;
    bool overline = false;
    ShortString<255> string;
};

// A named field of a symbol, which each reference to the symbol may fill in.
struct AttribField {
    enum Flag : std::uint32_t { Hidden = 1, Constant = 2 };

    std::uint32_t flags = 0;
    std::int32_t valueNumber = 0;  // the field's key in a reference's value block
    lgl_addr tag;                  // three text blocks, owned by the entity
    lgl_addr prompt;
    lgl_addr defaultValue;
    bool insideReference = false;  // these two are set while a reference is drawn, and never stored
    lgl_addr instanceValues;
};

// A text or an attribute text.
struct TextPart {
    TextPart() : content() {}

    Point position;
    Point second;  // the end of the base line, for the alignments between two points
    TTextFlags flags;
    double size = 0;
    double angle = 0;
    double slant = 0;
    double aspect = 1;  // divides the width
    double baseZ = 0;
    double heightZ = 0;
    ShortString<80> fontName;
    TTFProperties ttf;
    bool trueType = false;
    std::int32_t fontSlot = 0;  // among the loaded fonts; looked up at every read
    union {
        TextContent content;  // of a text
        AttribField field;    // of an attribute text
    };
};

// The names are those of the dimension settings, as style files and the entity listing show them.
struct DimensionPart {
    static constexpr int OwnUnits = 100;  // dmunits of OwnUnits + n: unit system n, with the own-unit fields
    static constexpr int MaxUnits = 110;

    Point pt1;  // where the extension lines start
    Point pt2;
    Point pt3;           // any point of the dimension line
    Point txtpt;         // where the text was put, or last drawn
    double dmexo1 = 0;   // gap between pt2 and its extension line
    double dmexo2 = 0;   // gap between pt1 and its extension line
    double dmexe = 0;    // run of the extension lines past the dimension line
    double dmdli = 0;    // step between stacked dimension lines
    double dmang = 0;    // angle of the dimension line
    double dmdis = 0;    // the measured distance
    double dmangl = 0;   // the given angle; then the angle last drawn
    double dmovr = 0;    // run of the dimension line past the extension lines
    double dmfudge = 0;  // reserved
    double dmtxtsz = 0;  // text size
    double dmarrsz = 0;  // terminator size, as a factor of the text size
    double arratio = 0;  // arrow length to width
    double dmaspt = 0;   // text aspect
    double dmtang = 0;   // angle of a text put by hand
    double disbase = 0;  // base and top elevation
    double dishite = 0;
    double dmslnt = 0;          // text slant
    std::int32_t dmrefval = 0;  // kept for the linear dimension command
    std::int32_t dmunits = 0;   // below OwnUnits: the drawing's units
    double txtoff = 0;          // gap between the text and the dimension line
    Point frstpt;               // the point picked first
    std::int32_t dimtxtclr = 0;
    std::int32_t dimticclr = 0;
    double dmtolp = 0;  // plus and minus tolerance
    double dmtolm = 0;
    bool dimtol = false;     // show tolerances
    bool dimlim = false;     // show limits
    bool dmnoline1 = false;  // leave out the half of the dimension line at pt1, with its terminator
    bool dmnoline2 = false;
    bool dinstd = false;  // drawn to the DIN standard
    bool filledarrow = false;
    bool dmwinfont = false;       // the font is TrueType
    std::int32_t dmdecimals = 0;  // own units: decimal places
    std::int32_t dmldrcnt = 0;    // leader points in use
    std::int32_t dmtxtwt = 0;     // text weight
    Terminator dimtic = Terminator::Arrow;
    DimensionDirection dmangmode = DimensionDirection::Horizontal;
    std::int32_t dmticwt = 0;  // terminator weight
    ShortString<80> dimfont;
    TTFProperties dmttfprops;
    bool dmleader = false;  // the text sits at the end of the leader points
    bool dimtih = false;    // the text is horizontal
    bool dimtoh = false;    // a leader's text is horizontal
    bool dimse1 = false;    // leave out the first extension line
    bool dimse2 = false;
    bool dmtxtfix = false;  // the text was put by hand, at txtpt and dmtang
    bool dmtoggle = false;  // a copy of a drawing setting, kept only for other readers
    bool dimtad = false;    // the text sits above the line
    double dmaccur = 0;     // own units: accuracy, no unit marks, stacked fractions, show decimals
    bool dmunitmark = false;
    bool dmstack = false;
    bool dmshowdec = false;
    std::array<Point, MaxLeaderPoints> dmldrpt{};

    std::span<Point> LeaderPoints() { return PointsInUse(dmldrpt, dmldrcnt); }
    std::span<const Point> LeaderPoints() const { return PointsInUse(dmldrpt, dmldrcnt); }
};

#pragma pack(pop)

}  // namespace zk
