/*
 * Turns the segments of line types into pen moves in small whole numbers, keeps them by line-type
 * number, and writes them out as one binary shape file. Add must have run for every pattern before
 * Bytes or WriteShapeFile, since these see only what is stored by then.
 */
#include "fileio/export/shape_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"

namespace zk {
namespace {

constexpr std::string_view Header = "AutoCAD-86 shapes 1.0\r\n\x1a";
constexpr double LargestMove = 100;
constexpr std::uint8_t PenDown = 1, PenUp = 2, Displacement = 8, EndOfShape = 0;

void Add16(std::string& bytes, int value) {
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>((value >> 8) & 0xFF);
}

}  // namespace

DxfLineShape LineShapes::Add(const line_desc& type, std::string_view file) {
    double largest = 0;
    for (const LineTypeSegment& move : type.segments)
        largest = std::max({largest, std::abs(move.Along()), std::abs(move.y)});
    // Scaling to 100 keeps each rounded move within the signed byte that Bytes stores it in.
    // Segments of 5 and 2.5 get a factor of 20 and become 100 and 50. If all lengths are zero the
    // factor is 1, not a division by zero.
    const double factor = LargestMove / (largest > 0 ? largest : LargestMove);

    std::vector<ShapeMove> moves;
    int along = 0, lowest = 0, highest = 0;
    for (const LineTypeSegment& move : type.segments) {
        moves.push_back({.penDown = !move.IsGap(),
                         .x = static_cast<int>(std::lround(move.Along() * factor)),
                         .y = static_cast<int>(std::lround(move.y * factor))});
        // Summed from the rounded moves, so the scale fits the shape as written. Moves of 100 and
        // 50 span 150 and give a scale of 1/150.
        along += moves.back().x;
        lowest = std::min(lowest, along);
        highest = std::max(highest, along);
    }
    shapes_[type.slot] = std::move(moves);
    const int extent = highest - lowest;
    return {.file = std::string(file), .number = type.slot, .scale = extent > 0 ? 1.0 / extent : 0.01};
}

const std::vector<ShapeMove>* LineShapes::Find(int number) const {
    const auto found = shapes_.find(number);
    return found == shapes_.end() ? nullptr : &found->second;
}

std::string LineShapes::Bytes() const {
    std::string bytes(Header);
    // Needs at least one shape; WriteShapeFile returns earlier when there are none.
    Add16(bytes, shapes_.begin()->first);
    Add16(bytes, shapes_.rbegin()->first);
    Add16(bytes, static_cast<int>(shapes_.size()));
    for (const auto& [number, moves] : shapes_) {
        Add16(bytes, number);
        // Four bytes a move, plus the empty name and the end mark: three moves take 14.
        Add16(bytes, static_cast<int>(4 * moves.size() + 2));
    }
    for (const auto& [number, moves] : shapes_) {
        bytes += static_cast<char>(0);  // no name
        for (const ShapeMove& move : moves) {
            bytes += static_cast<char>(move.penDown ? PenDown : PenUp);
            bytes += static_cast<char>(Displacement);
            bytes += static_cast<char>(static_cast<std::int8_t>(move.x));
            bytes += static_cast<char>(static_cast<std::int8_t>(move.y));
        }
        bytes += static_cast<char>(EndOfShape);
    }
    return bytes + "EOF";
}

FilePath ShapeFileOf(const FilePath& output) { return FilePath(output).replace_extension(".shx"); }

Result<> WriteShapeFile(const LineShapes& shapes, const FilePath& file) {
    if (FileExists(file)) {
        if (Result<> removed = RemoveFile(file); !removed) return removed;
    }
    if (shapes.Empty()) return {};
    return WriteFile(file, shapes.Bytes());
}

}  // namespace zk
