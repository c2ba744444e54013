// The readers of pictures and drawings from other programs: metafiles and SVG pictures as they are pasted, and DWG
// files through their translation into DXF, and 3DS models through the 3DS helper.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "fileio/dxf/reader.h"
#include "fileio/import/converter.h"
#include "fileio/import/dwg_translator.h"
#include "fileio/support/dwg_samples.h"
#include "fuzz/readers.h"
#include "kernel/support/test_drawing.h"
#include "support/box_recorder.h"
#include "symbols/clipboard/emf_reader.h"
#include "symbols/clipboard/emf_writer.h"
#include "symbols/clipboard/picture_entities.h"
#include "symbols/clipboard/svg_reader.h"
#include "view3d/models/model_import.h"

namespace zk::fuzz {
namespace {

// Measured, then pasted into a drawing at its own size and upside down.
bool Paste(const std::optional<Picture>& picture) {
    if (!picture) return false;
    const test::BoxRecorder boxes;
    test::TestDrawing drawing;
    for (const double scale : {picture->unitsPerPictureUnit, 1e6}) std::ignore = MeasurePicture(*picture, scale);
    std::ignore = PasteMetafile(*picture, {.at = {1000, 1000, 0}, .scale = picture->unitsPerPictureUnit});
    std::ignore = PasteMetafile(*picture, {.scale = 1, .keepOrientation = true});
    return true;
}

bool ReadEmfPicture(std::string_view bytes) {
    return Paste(ReadEmf(std::as_bytes(std::span(bytes.data(), bytes.size()))));
}

// As the clipboard copy writes them: lines of two widths that join and that do not, pixels, and fills with holes.
std::vector<std::string> Metafiles() {
    const auto image = [](EmfWriter& writer) {
        const std::vector<std::byte> bytes = writer.Finish();
        return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    };
    EmfWriter lines(21000, 14850);
    lines.Line({0, 0}, {1000, -500}, {255, 0, 0}, 1);
    lines.Line({1000, -500}, {2000, 0}, {255, 0, 0}, 1);
    lines.Line({0, -2000}, {3000, -2000}, {0, 0, 255}, 35);
    lines.Pixel({50, -50}, {0, 128, 0});
    EmfWriter fills(5000, 5000);
    fills.Fill({{{0, 0}, {4000, 0}, {4000, -4000}, {0, -4000}}, {{1000, -1000}, {2000, -1000}, {2000, -2000}}},
               {200, 200, 200});
    fills.Line({0, 0}, {4000, -4000}, {0, 0, 0}, 1);
    return {image(lines), image(fills)};
}

bool ReadSvgPicture(std::string_view bytes) { return Paste(ReadSvg(bytes)); }

// Through the 3DS helper, which reads only files, and into a drawing.
bool Read3ds(std::string_view bytes) {
    const FilePath file =
        std::filesystem::temp_directory_path() / ("zandrik-fuzz-" + std::to_string(getpid()) + ".3ds");
    std::ofstream(file.native(), std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
    const Result<Model> model = Read3dsFile(file, std::chrono::seconds(10));
    std::filesystem::remove(file);
    if (!model) return false;
    test::TestDrawing drawing;
    return static_cast<bool>(AddModel(*drawing, *model, ModelUnit::Millimetres));
}

// As the export writes them: two objects, one of a quad and a triangle, with their materials.
std::vector<std::string> ThreeDsModels() {
    Model model;
    model.materials = {{"Brick", {0.6, 0.2, 0.1}}, {"Glass", {0.7, 0.8, 0.9}}};
    model.meshes.push_back({.name = "Walls",
                            .material = 0,
                            .vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}},
                            .faces = {{0, 1, 2}, {0, 2, 3}}});
    model.meshes.push_back(
        {.name = "Pane", .material = 1, .vertices = {{0, 0, 2}, {3, 0, 2}, {0, 3, 2}}, .faces = {{0, 1, 2}}});
    return {ThreeDsBytes(model)};
}

// Figures, paths of every command, transforms, styles, and texts with their spans.
std::vector<std::string> SvgPictures() {
    return {
        R"svg(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" width="100mm" height="50mm" viewBox="0 0 1000 500">
  <g transform="translate(10,20) rotate(30) scale(2,1)" stroke="#ff0000" fill="none">
    <line x1="0" y1="0" x2="100" y2="0"/>
    <rect x="5" y="5" width="40" height="20" rx="3" fill="rgb(10,20,30)"/>
    <polyline points="0,0 10,10 20,0"/>
    <polygon points="0,0 50,0 50,50" fill="blue"/>
    <path d="M 0 0 L 10 0 l 0 10 H 30 v 5 h -2 V 1 Z M 100 100 C 110 100 120 110 120 120 S 130 140 150 150
             Q 160 160 170 150 T 190 150 A 20 10 30 1 0 220 160 z" fill-rule="evenodd"/>
  </g>
  <circle cx="5" cy="5" r="5" stroke="black"/>
  <ellipse cx="5" cy="5" rx="5" ry="2" stroke="black" transform="matrix(1 0 0 1 3 4) skewX(10)"/>
  <text x="1" y="2" font-size="20" style="font-weight:bold;fill:#0f0">Plan  <tspan dx="3">A</tspan></text>
</svg>)svg",
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96"><path stroke="black" d="M0,0 5,5 1e2-3"/></svg>)svg",
    };
}

// Translated as an import does, and the DXF that came of it read and converted. Every input starts the translator
// as a program of its own, so its seeds are few.
bool ReadDwg(std::string_view bytes) {
    const test::BoxRecorder boxes;
    const FilePath file = GetExeDir() / "work" / "Fuzzed.dwg";
    std::ofstream(file.native(), std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
    DwgReader reader = InstalledDwgReader();
    reader.timeout = std::chrono::seconds(15);
    const Result<DwgTranslation> translated = TranslateDwg(file, reader);
    if (!translated) return false;
    auto read = ReadDxf(*translated->dxf);
    if (!read) return false;
    test::TestDrawing drawing;
    DxfConverter converter(*drawing, read->file, {});
    if (converter.ConvertLayers()) converter.ConvertEntities();
    return true;
}

}  // namespace

std::vector<Reader> ExchangeReaders() {
    return {
        {"emf", {}, {}, ReadEmfPicture, Metafiles},
        {"svg", {}, {}, ReadSvgPicture, SvgPictures},
        {"dwg", {DwgSampleFolder().native()}, {".dwg"}, ReadDwg},
        {"3ds", {std::string(ZK_SOURCE_DIR) + "/tests/view3d/models/files"}, {".3ds"}, Read3ds, ThreeDsModels},
    };
}

}  // namespace zk::fuzz
