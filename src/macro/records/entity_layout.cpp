/*
 * Translates an entity between the program's TEntityRec and the 578-byte record that a macro
 * holds, driven by tables that pair an offset in the one with an offset in the other. Both
 * directions run the Header table first, then pick the table of the kind through LayoutOf, and
 * last treat the few names that the macro can hold only in a short form. A kind without a table
 * exchanges its header alone. Point counts are checked on the way in and clamped on the way out,
 * so that a record written here is not refused for its count when it comes back.
 */
#include "macro/records/entity_layout.h"

#include <cstring>
#include <optional>
#include <span>

#include "macro/memory/macro_memory.h"
#include "macro/records/field_table.h"
#include "macro/records/unaligned.h"

namespace zk {
namespace {

using enum FieldConv;
// Write means toward the macro: such a field is shown to it, but a change made there is not taken
// back.
constexpr FieldWay WriteOnly = FieldWay::WriteOnly;

// The offset of a member in the program record, kept in 16 bits: a member beyond byte 65535 would
// be cut without a warning.
#define AT(field) static_cast<std::uint16_t>(offsetof(TEntityRec, field))

// The header, in the order of the program record. The address, store, layer and attribute chain are only shown:
// the store keeps them, and a macro that changed them would break the chains.
constexpr MacroField Header[] = {
    {0, AT(kind), ByteAs16},
    {2, AT(lineType), Int32As16},
    {4, AT(weight), ByteAs16},
    {6, AT(spacing), Real},
    {10, AT(overshoot), Real},
    {14, AT(tag), ByteAs16},
    {16, AT(colour), Int32As16},
    {18, AT(objectPart), ByteAs16},
    {20, AT(hatched), Byte, 1, WriteOnly},
    {22, AT(addr), Address, 1, WriteOnly},
    {26, AT(drawing), Raw32, 1, WriteOnly},
    {30, AT(layer), Address, 1, WriteOnly},
    {34, AT(attributes.first), Address, 1, WriteOnly},
    {38, AT(attributes.last), Address, 1, WriteOnly},
    {42, AT(group), Int32As16, 5},  // the group's four words and the selection bits
    {52, AT(next), Address},
    {56, AT(prev), Address},
    {60, AT(scratch), Raw32},
    {64, AT(material), Int16},
    {66, AT(penStyle), ByteAs16},
    {68, AT(noPrint), Byte},
};

// The part of a kind starts at 86. A repeat count runs on through neighbouring members: 2 points
// of 12 bytes fill 86 to 109, and the second comes from whatever follows line.from in the program
// record. Reordering members there therefore changes what these tables exchange.
constexpr MacroField LineFields[] = {{86, AT(line.from), Point, 2}};

// The offsets show the sizes on the macro's side: a Point takes 12 bytes (86 to 98), a Real or an
// Angle 4 (98 to 102, and two angles from 102 to 110).
constexpr MacroField ArcFields[] = {{86, AT(arc.centre), Point},
                                    {98, AT(arc.radius), Real},
                                    {102, AT(arc.startAngle), Angle, 2},
                                    {110, AT(arc.baseZ), Real, 2}};

// The room between 90 and 330 holds 20 points of 12 bytes. A MaxCurvePoints above 20 would run
// over baseZ, since the macro's offsets are fixed.
constexpr MacroField CurveFields[] = {{86, AT(curve.order), Int32As16},
                                      {88, AT(curve.count), Int32As16},
                                      {90, AT(curve.points), Point, MaxCurvePoints},
                                      {330, AT(curve.baseZ), Real, 2}};

constexpr MacroField MarkerFields[] = {{86, AT(marker.position), Point, 2}, {110, AT(marker.style), Int32As16, 2}};

// Only the first radius is taken back from the macro. The two reals from 102, radii.y and the one
// after it, are shown but not read.
constexpr MacroField EllipseFields[] = {{86, AT(ellipse.centre), Point},
                                        {98, AT(ellipse.radii.x), Real},
                                        {102, AT(ellipse.radii.y), Real, 2, WriteOnly},
                                        {110, AT(ellipse.startAngle), Angle, 3},
                                        {122, AT(ellipse.baseZ), Real, 2}};

// The font name is laid over apart from these, because the program's longer name may be kept.
constexpr MacroField TextFields[] = {
    {86, AT(text.position), Point},     {98, AT(text.size), Real},
    {102, AT(text.angle), Angle},       {106, AT(text.content.string), ByteAs16, 1, WriteOnly},  // its length byte
    {108, AT(text.slant), Real, 2},     TextField(116, AT(text.content.string), 256, 255),
    {372, AT(text.baseZ), Real, 2},     {389, AT(text.trueType), Flag},
    {390, AT(text.fontSlot), Int32As16}};

// The leader points decide the end of this part: 9 points from 254 reach 362, where dmtolp begins.
// The same 9 stands in LayoutOf as the limit of the count at 206.
constexpr MacroField DimensionFields[] = {
    {86, AT(dim.pt1), Point, 4},        {134, AT(dim.dmexo1), Real, 6},         {158, AT(dim.dmangl), Real, 5},
    {178, AT(dim.arratio), Real},       {182, AT(dim.dmaspt), Real, 5},         {202, AT(dim.dmrefval), Int32As16, 2},
    {206, AT(dim.dmldrcnt), Int32As16}, {208, AT(dim.dimtxtclr), Int32As16, 2}, {212, AT(dim.dmdecimals), Int32As16},
    {214, AT(dim.dimtol), Byte, 7},     {221, AT(dim.dmleader), Byte},          {222, AT(dim.frstpt), Point},
    {234, AT(dim.dimtih), Byte, 2},     {236, AT(dim.dmtxtwt), Int32As16},      {238, AT(dim.dimse1), Byte, 2},
    {240, AT(dim.txtoff), Real},        TextField(244, AT(dim.dimfont), 9, 80), {253, AT(dim.dmtxtfix), Flag},
    {254, AT(dim.dmldrpt), Point, 9},   {362, AT(dim.dmtolp), Real, 2},         {370, AT(dim.dimtad), Byte},
    {371, AT(dim.dmunitmark), Byte},    {372, AT(dim.dimtic), Int32As16},       {374, AT(dim.dmticwt), Int32As16},
};

// The gap from 86 to 149 is the name of the reference, 64 bytes, which NameOf describes. The
// matrix follows the address and takes 64 bytes as well.
constexpr MacroField SymbolRefFields[] = {{150, AT(symbolRef.symbol), Address}, {154, AT(matrix), Matrix}};
constexpr MacroField XRefFields[] = {{150, AT(xref.space), Raw32, 1, WriteOnly}, {154, AT(matrix), Matrix}};

constexpr MacroField Arc3dFields[] = {{86, AT(matrix), Matrix},
                                      {150, AT(arc3d.divisions), Int32As16},
                                      {152, AT(arc3d.radius), Real},
                                      {156, AT(arc3d.startAngle), Angle, 2},
                                      {164, AT(arc3d.closed), Byte}};

// The fullest part, which fixes the size of the record: 36 vertices of 12 bytes reach from 102 to
// 534, 36 edge bytes reach 570, and two addresses of 4 end at 578, which is MacroEntitySize. A
// larger MaxPolygonVertices would make the fields overlap.
constexpr MacroField PolygonFields[] = {{86, AT(polygon.count), Int32As16},
                                        {88, AT(polygon.reference), Point},
                                        {100, AT(polygon.slab), Byte, 2},
                                        {102, AT(polygon.vertices), Point, MaxPolygonVertices},
                                        {534, AT(polygon.edgeVisible), Byte, MaxPolygonVertices},
                                        {570, AT(polygon.voids), Address, 2}};

constexpr MacroField CylinderFields[] = {{86, AT(matrix), Matrix},
                                         {150, AT(cylinder.divisions), Int32As16},
                                         {152, AT(cylinder.radius), Real, 2},
                                         {160, AT(cylinder.startAngle), Angle, 2},
                                         {168, AT(cylinder.closed), Byte}};

constexpr MacroField ConeFields[] = {
    {86, AT(matrix), Matrix},    {150, AT(cone.divisions), Int32As16}, {152, AT(cone.radius), Real},
    {156, AT(cone.apex), Point}, {168, AT(cone.startAngle), Angle, 2}, {176, AT(cone.closed), Byte}};

// Here too there is room for 36 points, from 86 to 518. Of the three numbers from 542, LayoutOf
// limits only the first, the count of the points.
constexpr MacroField ContourFields[] = {{86, AT(contour.points), Point, MaxContourPoints},
                                        {518, AT(contour.startTangent), Point, 2},
                                        {542, AT(contour.count), Int32As16, 3},
                                        {548, AT(contour.stiffness), Real}};

constexpr MacroField TorusFields[] = {{86, AT(matrix), Matrix},
                                      {150, AT(torus.divisions), Int32As16, 2},
                                      {154, AT(torus.radius), Real, 2},
                                      {162, AT(torus.startAngle), Angle, 4},
                                      {178, AT(torus.closed), Byte}};

constexpr MacroField DomeFields[] = {{86, AT(matrix), Matrix},
                                     {150, AT(dome.divisions), Int32As16, 2},
                                     {154, AT(dome.radius), Real},
                                     {158, AT(dome.startAngle), Angle, 4},
                                     {174, AT(dome.closed), Byte}};

constexpr MacroField MeshFields[] = {{86, AT(mesh.points), Point, 16}, {278, AT(mesh.uDivisions), Int32As16, 2}};
constexpr MacroField BlockFields[] = {{86, AT(block.corners), Point, 4}};

constexpr MacroField TruncatedConeFields[] = {{86, AT(matrix), Matrix},
                                              {150, AT(truncatedCone.divisions), Int32As16},
                                              {152, AT(truncatedCone.topCentre), Point},
                                              {164, AT(truncatedCone.bottomRadius), Real, 2},
                                              {172, AT(truncatedCone.startAngle), Angle, 2},
                                              {180, AT(truncatedCone.closed), Byte}};

constexpr MacroField PolylineFields[] = {{86, AT(polyline.vertices), Address, 2}, {94, AT(polyline.closed), Byte, 2},
                                         {96, AT(polyline.baseZ), Real, 2},       {104, AT(polyline.hasVoids), Byte, 2},
                                         {106, AT(polyline.voids), Address, 2},   {114, AT(polyline.spare), Int32As16}};

// Here the matrix starts at 94, behind the two angles, and not at 86 as in the other solids. Byte
// 159 belongs to no field and stays zero when written.
constexpr MacroField RevSurfaceFields[] = {
    {86, AT(revSurface.startAngle), Angle, 2},       {94, AT(matrix), Matrix},
    {158, AT(revSurface.arcDivisions), Int32AsByte}, {160, AT(revSurface.divisions), Int32As16},
    {162, AT(revSurface.vertices), Address, 2},      {170, AT(revSurface.profile), Int32As16}};

// A count in the kind part, and the size of the array that it counts.
struct CountLimit {
    // The offset of the count in the macro record, where it is a signed 16-bit number.
    std::uint16_t macro;
    int most;
};

// The span looks into one of the constant tables above, which live as long as the program, so a
// layout can be returned by value. The count is empty for a kind whose part has no counted array.
struct KindLayout {
    std::span<const MacroField> fields;
    std::optional<CountLimit> count;
};

// Finds the table of a kind, or nothing when only its header can be exchanged. The switch has no
// default, so that a compiler can warn about a kind added to the enum and forgotten here.
std::optional<KindLayout> LayoutOf(EntityKind kind) {
    using enum EntityKind;
    switch (kind) {
    case Line:
    case Line3d: return KindLayout{LineFields};
    case Circle:
    case Arc: return KindLayout{ArcFields};
    case Bezier:
    case BSpline: return KindLayout{CurveFields, CountLimit{88, MaxCurvePoints}};
    case Marker: return KindLayout{MarkerFields};
    case Ellipse: return KindLayout{EllipseFields};
    case Text: return KindLayout{TextFields};
    case Dimension: return KindLayout{DimensionFields, CountLimit{206, 9}};
    case SymbolRef: return KindLayout{SymbolRefFields};
    case XRef: return KindLayout{XRefFields};
    case Arc3d: return KindLayout{Arc3dFields};
    case Polygon:
    case Slab:
    case Void: return KindLayout{PolygonFields, CountLimit{86, MaxPolygonVertices}};
    case Cylinder: return KindLayout{CylinderFields};
    case Cone: return KindLayout{ConeFields};
    case Contour: return KindLayout{ContourFields, CountLimit{542, MaxContourPoints}};
    case Torus: return KindLayout{TorusFields};
    case Dome: return KindLayout{DomeFields};
    case MeshSurface: return KindLayout{MeshFields};
    case Block: return KindLayout{BlockFields};
    case TruncatedCone: return KindLayout{TruncatedConeFields};
    case Polyline: return KindLayout{PolylineFields};
    case RevSurface: return KindLayout{RevSurfaceFields};
    case None:
    case AttribText:
    case Object:
    case PlainText:
    case RichText:
    case Spreadsheet:
    case Wall:
    case Door:
    case Window:
    case CutOut:
    case LastObject: return std::nullopt;
    }
    return std::nullopt;  // a kind read from a macro that names none of them
}

// The names whose short macro form stands for the program's longer one.
struct NameField {
    // Both offsets point at the length byte; the characters start one byte later.
    std::uint16_t macro;
    std::uint8_t size;  // bytes, length byte included
    std::uint16_t program;
    std::uint8_t capacity;
};

// These names are kept out of the field tables because ReadName has to compare them with the
// stored name before it replaces it. The offsets fill the gaps left there: a text's 9 bytes from
// 380 end at 389, where trueType lies, and a reference's 64 from 86 end at 150.
std::optional<NameField> NameOf(EntityKind kind) {
    switch (kind) {
    case EntityKind::Text: return NameField{380, 9, AT(text.fontName), 80};
    case EntityKind::SymbolRef: return NameField{86, 64, AT(symbolRef.name), 255};
    case EntityKind::XRef: return NameField{86, 64, AT(xref.name), 255};
    default: return std::nullopt;
    }
}

#undef AT

// The length byte is read unsigned and held to the field, since a macro can put any value there:
// 200 in a 9-byte name gives 8 characters. The result is a view into the record, valid only while
// the record lives and is not overwritten.
std::string_view ShortText(const std::byte* at, std::size_t most) {
    const auto length = std::min<std::size_t>(std::to_integer<std::uint8_t>(at[0]), most);
    return {reinterpret_cast<const char*>(at + 1), length};
}

// A text's font name is taken when the stored one is short or does not begin with it; a reference's name unless the
// stored one is longer and begins with it.
void ReadName(const NameField& name, EntityKind kind, const std::byte* macro, std::byte* program) {
    const std::string_view given = ShortText(macro + name.macro, name.size - 1u);
    const std::string_view stored = ShortText(program + name.program, name.capacity);
    const std::size_t shortForm = name.size - 1u;
    // Keeps a long stored name that the macro saw only in its short form. For a text, stored
    // "Monospaced Bold" stays when "Monospac" comes back, and also for "Mono" or an empty name,
    // since both begin it. For a reference the name given must equal the first 63 characters, so a
    // shorter beginning or an empty name replaces the stored one.
    const bool keep = kind == EntityKind::Text ? stored.size() > shortForm && stored.starts_with(given)
                                               : stored.size() > shortForm && stored.substr(0, shortForm) == given;
    if (keep) {
        return;
    }
    // A name given has at most 8 or 63 characters, below the capacities 80 and 255, so the cut
    // matters only if an entry of NameOf changes.
    const auto length = static_cast<std::uint8_t>(std::min<std::size_t>(given.size(), name.capacity));
    program[name.program] = std::byte{length};
    std::memcpy(program + name.program + 1, given.data(), length);
}

// Cuts the name to what the macro's field holds: a reference name of 70 characters goes out as 63,
// with 63 in its length byte. ReadName recognises this cut form when it returns.
void WriteName(const NameField& name, const std::byte* program, std::byte* macro) {
    const std::string_view stored = ShortText(program + name.program, name.capacity);
    const auto length = static_cast<std::uint8_t>(std::min<std::size_t>(stored.size(), name.size - 1u));
    macro[name.macro] = std::byte{length};
    std::memcpy(macro + name.macro + 1, stored.data(), length);
}

}  // namespace

// LoadAt is used because the record is a plain byte array without a promised alignment. The number
// may name no kind at all, which LayoutOf answers with nothing.
EntityKind MacroEntityKind(const MacroEntityBytes& macro) {
    return static_cast<EntityKind>(LoadAt<std::int16_t>(macro.data() + MacroEntityKindAt));
}

// Reads the field that the Header table marks WriteOnly: MacroToEntity does not carry it into the
// entity, so whoever needs it asks here.
lgl_addr MacroEntityAddress(const MacroEntityBytes& macro) {
    return UnpackAddress(LoadAt<std::uint32_t>(macro.data() + MacroEntityAddressAt));
}

MacroExchange MacroToEntity(const MacroEntityBytes& macro, TEntityRec& ent) {
    auto* program = reinterpret_cast<std::byte*>(&ent);
    // The header goes first because it sets ent.kind, which picks the layout below: the kind in
    // the macro record decides, not the one that the entity had.
    ReadFields(Header, macro.data(), program);
    const std::optional<KindLayout> layout = LayoutOf(ent.kind);
    if (!layout) {
        return MacroExchange::HeaderOnly;
    }
    if (layout->count) {
        const int count = LoadAt<std::int16_t>(macro.data() + layout->count->macro);
        // Checked before the kind part is read, so a refusal leaves that part of the entity as it
        // was, though its header has already changed. A polygon passes with 36 vertices and is
        // refused with 37 or with -1.
        if (count < 0 || count > layout->count->most) {
            return MacroExchange::CountRefused;
        }
    }
    ReadFields(layout->fields, macro.data(), program);
    // Done after the fields, whose tables leave these names out, so nothing read later overwrites
    // the choice made here.
    if (const auto name = NameOf(ent.kind)) {
        ReadName(*name, ent.kind, macro.data(), program);
    }
    return MacroExchange::Whole;
}

MacroEntityBytes EntityToMacro(const TEntityRec& ent, MacroExchange* exchanged) {
    MacroEntityBytes macro{};
    const auto* program = reinterpret_cast<const std::byte*>(&ent);
    WriteFields(Header, program, macro.data());
    const std::optional<KindLayout> layout = LayoutOf(ent.kind);
    // Set before the early return, so a caller learns of a header-only exchange too. The pointer
    // may be null, as it is by default.
    if (exchanged) {
        *exchanged = layout ? MacroExchange::Whole : MacroExchange::HeaderOnly;
    }
    if (!layout) {
        return macro;
    }
    WriteFields(layout->fields, program, macro.data());
    if (const auto name = NameOf(ent.kind)) {
        WriteName(*name, program, macro.data());
    }
    if (layout->count) {
        // A count beyond the macro's array would be refused when read back; say only what was written.
        const auto at = macro.data() + layout->count->macro;
        // Read back from the macro record, not from the entity, so the clamp works on the 16-bit
        // value just written. A polygon count of 40 becomes 36, and a negative count becomes 0.
        const std::int16_t count = LoadAt<std::int16_t>(at);
        const auto written = static_cast<std::int16_t>(std::clamp<int>(count, 0, layout->count->most));
        // Copied bytewise for the same reason as the loads: the place in the byte array need not
        // be aligned for a 16-bit number.
        std::memcpy(at, &written, sizeof written);
    }
    return macro;
}

}  // namespace zk
