/*
 * Keeps a wall style's lines and moves them to and from files and stored blocks. The number of
 * lines is no row of the field table, so each reader sets it first, then fills the rows of the
 * lines that now exist, and ends with Normalise. The writers put the number down themselves, next
 * to the table. Depths adds up the offsets between lines, and the width and the symmetry test rest
 * on it.
 */
#include "arch/styles/wall_style.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "arch/styles/messages.h"
#include "base/settings/program_ini.h"

namespace zk {
namespace {

constexpr StyleFileKind WallFiles{"NLines",
                                  {TWallStyleObj::FewestLines, TWallStyleObj::MostLines},
                                  msg::NotAWallStyle,
                                  msg::SaveWallStyleTitle,
                                  msg::WallStyleFilter};

constexpr double MirrorTolerance = 1e-6;  // drawing units

constexpr std::size_t HeadSize = 6;  // it begins with the number of lines, in 16 bits
constexpr std::uint16_t LineSize = 80;
constexpr double BuiltInOffset = 144;
constexpr int FirstLineSide = -2;
constexpr int CentreSide = -1;

std::string SectionOfLine(std::size_t index) { return fmt::format("Line {}", index + 1); }

// The rows point into `line`, so they must be used before lines_ is resized. The first line has no
// offset row, as it has no line before it.
StyleFields LineFields(WallStyleLine& line, std::size_t index) {
    const std::string section = SectionOfLine(index);
    StyleFields fields{{0, section, "InheritFromEntity", &line.inherit}};
    if (index > 0) fields.push_back({8, section, "OffsetDistance", &line.offset});
    // The look depends on the inherit row, which must therefore stay ahead of it: a file is read
    // in row order.
    fields.push_back({16, section, "", &line.look, {}, &line.inherit});
    return fields;
}

}  // namespace

double DefaultWallOffset() {
    const double offset = Read_Ini_aFloat("Custom Settings", "Default Wall Offset", 0);
    // A missing setting reads as 0 and takes the built-in offset, as a negative one does.
    return offset > 0 ? offset : BuiltInOffset;
}

TWallStyleObj::TWallStyleObj(Drawing& drawing) : ArchStyle(drawing, EntityKind::Wall, WallFiles, HeadSize) {
    SetDefaults();
}

void TWallStyleObj::SetDefaults() {
    // Without this, resizing would keep the old lines along with their looks.
    lines_.clear();
    SetNLines(FewestLines);
    SetWallSide(CentreSide);
    capsIn = openingsIn = false;
}

void TWallStyleObj::SetNLines(int count) {
    // After a clear the first line is new too and gets the default offset, hence the reset below.
    lines_.resize(std::clamp(count, FewestLines, MostLines), {.offset = DefaultWallOffset()});
    lines_.front().offset = 0;
}

TWallStyleObj::LineDepths TWallStyleObj::Depths() const {
    LineDepths depths;
    depths.Add(0);
    // Offsets of 4 and 6 after the first line give depths 0, 4 and 10.
    for (const WallStyleLine& line : std::span(lines_).subspan(1)) depths.Add(depths.back() + line.offset);
    return depths;
}

bool TWallStyleObj::Symmetric() const {
    if (NLines() == MostLines) return false;
    const LineDepths depths = Depths();
    // Pairs lines from both ends inwards; a middle line meets itself. Mirrored depths must add up
    // to the width: 0, 4, 8 passes, while 0, 4, 10 fails at the middle, where 4 + 4 is not 10.
    for (std::size_t line = 0, mirror = lines_.size() - 1; line <= mirror; ++line, --mirror) {
        const bool sameLook = lines_[line].inherit == lines_[mirror].inherit &&
                              (lines_[line].inherit || lines_[line].look == lines_[mirror].look);
        if (!sameLook || std::abs(depths[line] + depths[mirror] - depths.back()) > MirrorTolerance) return false;
    }
    return true;
}

std::int8_t TWallStyleObj::ValidSide(int side) const {
    // With three lines, 5 becomes 2, the last line; -2 and -1 stay, and -3 becomes the centre.
    return static_cast<std::int8_t>(side < FirstLineSide ? CentreSide : std::min(side, NLines() - 1));
}

void TWallStyleObj::Normalise() {
    SetWallSide(wallSide_);
    for (WallStyleLine& line : lines_) line.offset = std::abs(line.offset);
}

// Bytes 0 and 1 of the head belong to the number of lines, so the rows start at 2.
StyleFields TWallStyleObj::HeadFields() {
    return {{2, "General", "WallSide", &wallSide_},
            {3, "General", "CapsIn", &capsIn},
            {4, "General", "OpeningsIn", &openingsIn}};
}

StyleFields TWallStyleObj::Fields() {
    StyleFields fields = HeadFields();
    for (std::size_t i = 0; i < lines_.size(); ++i) std::ranges::move(LineFields(lines_[i], i), back_inserter(fields));
    return fields;
}

void TWallStyleObj::ReadFile(TZKIniFile& ini, const FilePath& file, TExternalLoadedFiles* loaded) {
    SetNLines(ini.ReadInteger("General", WallFiles.key, FewestLines));
    ArchStyle::ReadFile(ini, file, loaded);
    Normalise();
}

void TWallStyleObj::WriteFile(TZKIniFile& ini) const {
    // Clears keys that this save will skip, such as the look of a line that now inherits.
    for (std::size_t i = 0; i < lines_.size(); ++i) ini.EraseSection(SectionOfLine(i));
    ini.WriteInteger("General", WallFiles.key, NLines());
    ArchStyle::WriteFile(ini);
    // Replaces the raw value from the table, which can be too high after lines were removed: side
    // 3 of four lines is written as 1 once two are left.
    ini.WriteInteger("General", "WallSide", GetWallSide());
}

void TWallStyleObj::SaveKindPart(StreamWriter& stream) const {
    // The rows need pointers to non-const values, but packing only reads through them.
    auto& table = const_cast<TWallStyleObj&>(*this);
    Bytes head(HeadSize);
    Overlay(head, BytesOf(static_cast<std::uint16_t>(NLines())));
    PackFields(table.HeadFields(), head);
    WriteSizedPart(stream, head);

    stream.Write(LineSize);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Bytes record(LineSize);
        PackFields(LineFields(table.lines_[i], i), record);
        stream.Append(record);
    }
}

void TWallStyleObj::LoadKindPart(StreamReader& stream) {
    Bytes head(HeadSize);
    // Filled with the present values first, so that bytes not overwritten by the stored part
    // unpack to what the style already has.
    PackFields(HeadFields(), head);
    ReadSizedPart(stream, head);
    SetNLines(StreamReader(head).Read<std::uint16_t>());
    UnpackFields(HeadFields(), head);

    // With no line size left in the stream, 0 makes every record empty and the lines keep their
    // values.
    const std::size_t lineSize = stream.Remaining() < sizeof LineSize ? 0 : stream.Read<std::uint16_t>();
    for (std::size_t i = 0; i < lines_.size(); ++i) UnpackFields(LineFields(lines_[i], i), stream.TakeUpTo(lineSize));
    Normalise();
}

}  // namespace zk
