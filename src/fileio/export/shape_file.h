// The strokes of pattern line types, which DXF cannot describe as dashes: each pattern becomes a shape of a compiled
// shape file beside the DXF file, and its line type draws that shape once per period.
//
//     LineShapes shapes;
//     const DxfLineShape shape = shapes.Add(type, ShapeFileOf(output).filename());
//     ...save the DXF file...
//     Result<> written = WriteShapeFile(shapes, ShapeFileOf(output));
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "base/result.h"
#include "fileio/dxf/writer.h"
#include "kernel/model/linetypes/line_desc.h"

namespace zk {

// One move of a shape's pen, in whole shape units.
struct ShapeMove {
    bool penDown = true;
    int x = 0;
    int y = 0;
    bool operator==(const ShapeMove&) const = default;
};

class LineShapes {
public:
    // The shape of a pattern line type, by its number: its moves scaled so that the largest is 100 units long.
    DxfLineShape Add(const line_desc& type, std::string_view file);

    bool Empty() const { return shapes_.empty(); }
    const std::vector<ShapeMove>* Find(int number) const;
    // The whole compiled file.
    std::string Bytes() const;

private:
    std::map<int, std::vector<ShapeMove>> shapes_;  // by line-type number
};

// The output's own: its name with the extension ".shx".
FilePath ShapeFileOf(const FilePath& output);

// Replaces the file, or removes a stale one when no pattern was sent.
Result<> WriteShapeFile(const LineShapes& shapes, const FilePath& file);

}  // namespace zk
