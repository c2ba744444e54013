// Files with every record that the writer knows, for an independent reader to judge (see judge.py).
#include <gmock/gmock.h>

#include <cstdlib>
#include <numbers>

#include "base/files/safe_writer.h"
#include "fileio/dxf/writer.h"
#include "fileio/support/dxf_samples.h"

namespace zk {
namespace {

// Writes the same set of records once for each of three releases and lays beside each file the
// counts that a reader should find in it. Tables and blocks come first, since the inserts and the
// dimension use the names that OpenBlock and AddDimStyle return. What is added between OpenBlock
// and CloseBlock belongs to the block, so Expected leaves it out: a record added outside the
// blocks changes the counts of the releases.
void AddEverything(DxfWriter& dxf) {
    const double pi = std::numbers::pi;
    dxf.AddLayer({.name = "WALLS", .colour = 1});
    dxf.AddLayer({.name = "OFF", .colour = 3, .on = false, .locked = true});
    dxf.AddLineType({.name = "DASHED", .description = "Dashed", .dashes = {0.6, -0.4}});
    dxf.AddTextStyle({.name = "ROMANS", .font = "romans.shx"});

    const std::optional<std::string> arrow = dxf.OpenBlock("_ARROWS_1");
    dxf.Add({}, DxfLine{{0, 0, 0}, {-1, 0.2, 0}});
    dxf.CloseBlock();
    const std::optional<std::string> door = dxf.OpenBlock("DOOR", 0);
    // Angles are in radians here, so this is a quarter circle.
    dxf.Add({.layer = "WALLS"}, DxfArc{{0, 0, 0}, 36, 0, pi / 2});
    dxf.Add({},
            DxfAttributeDefinition{
                .text = {.first = {0, 40, 0}, .height = 4, .content = "D1"}, .tag = "NUMBER", .prompt = "Door number"});
    dxf.CloseBlock(DxfBlockWithAttributes);
    const std::optional<std::string> measure = dxf.OpenBlock("*D");
    dxf.Add({}, DxfLine{{0, 10, 0}, {100, 10, 0}});
    dxf.Add({}, DxfInsert{.block = *arrow, .at = {0, 10, 0}});
    dxf.Add({.layer = "DEFPOINTS"}, DxfPoint{{0, 0, 0}});
    dxf.CloseBlock();

    const DxfCommon walls{.layer = "WALLS"};
    dxf.Add(walls, DxfLine{{0, 0, 0}, {120, 0, 0}});
    dxf.Add({.lineType = "DASHED", .lineTypeScale = 2, .colour = 5}, DxfLine{{0, 5, 0}, {120, 5, 0}});
    dxf.Add({.thickness = 96}, DxfPoint{{10, 10, 0}});
    dxf.Add({.extrusion = Point{0, 0, -1}}, DxfCircle{{10, 10, 0}, 5});
    dxf.Add({}, DxfArc{{20, 20, 0}, 5, pi, 2 * pi});
    // The second point is the long half-axis as a vector from the centre: 20 along y, which the
    // ratio of 0.5 makes 10 across.
    dxf.Add({}, DxfEllipse{{30, 30, 0}, {0, 20, 0}, 0.5, 0, 2 * pi});
    dxf.Add({}, DxfSpline{.controlPoints = {{0, 0, 0}, {10, 10, 0}, {20, 0, 0}, {30, 10, 0}}});
    dxf.Add({}, DxfText{.first = {0, 50, 0},
                        .second = Point{20, 50, 0},
                        .height = 6,
                        .style = "ROMANS",
                        .horizontal = 1,
                        .content = "Kitchen"});
    dxf.Add({}, DxfAttributeDefinition{.text = {.first = {0, 60, 0}, .height = 4, .content = "12"}, .tag = "ROOM"});
    dxf.Add({}, DxfInsert{.block = *door,
                          .at = {50, 0, 0},
                          .rotation = pi / 2,
                          .attributes = {{.common = {},
                                          .text = {.first = {50, 40, 0}, .height = 4, .content = "D7"},
                                          .tag = "NUMBER"}}});
    // A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle, here from
    // (10, 0) to (10, 10) with a radius of 5.
    dxf.Add({}, DxfPolyline{.vertices = {{.at = {0, 0, 0}}, {.at = {10, 0, 0}, .bulge = 1}, {.at = {10, 10, 0}}},
                            .closed = true,
                            .elevation = 3});
    dxf.Add({}, DxfPolyline{.vertices = {{.at = {0, 0, 0}}, {.at = {10, 0, 5}}, {.at = {10, 10, 9}}},
                            .closed = true,
                            .threeD = true});
    // Faces count their corners from 1. The 0 leaves out the fourth, and -3 hides the edge that
    // runs from corner 3 to corner 4.
    dxf.Add({}, DxfPolyfaceMesh{.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}},
                                .faces = {{1, 2, 3, 0}, {1, -3, 4, 0}}});
    // The vertices must number m x n, here two rows of three; closedN joins the third of each row
    // to its first.
    dxf.Add({}, DxfPolygonMesh{.m = 2,
                               .n = 3,
                               .closedN = true,
                               .vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}}});
    dxf.Add({}, DxfSolid{.corners = {Point{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
    // The repeated last corner makes a triangle. The edges are bits, so 4 hides the third one.
    dxf.Add({}, DxfFace{.corners = {Point{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}}, .invisibleEdges = 4});
    const DxfHatchLoop outer{.vertices = {{.at = {0, 0, 0}}, {.at = {40, 0, 0}}, {.at = {40, 40, 0}}}};
    dxf.Add({}, DxfHatch{.loops = {outer}});
    dxf.Add({}, DxfHatch{.pattern = "ANSI31",
                         .solid = false,
                         .scale = 2,
                         .loops = {outer},
                         .lines = {{.angle = pi / 4, .offset = {-2, 2, 0}},
                                   {.angle = 0, .offset = {0, 4, 0}, .dashes = {2, -1}}}});
    // \P starts a new line, so R12 gets two texts from this one.
    dxf.Add({}, DxfMText{.at = {0, 80, 0}, .height = 5, .width = 60, .content = "First\\PSecond {\\C1;red}"});
    dxf.Add({}, DxfLeader{.vertices = {{0, 0, 0}, {10, 10, 0}, {20, 10, 0}}});
    const std::string style = dxf.AddDimStyle({.name = "DIM1", .arrowSize = 3, .textHeight = 4});
    dxf.Add({}, DxfDimension{.block = *measure,
                             .style = style,
                             .definition = {100, 10, 0},
                             .textMiddle = {50, 14, 0},
                             .first = {0, 0, 0},
                             .second = {100, 0, 0}});
}

// What each release holds of them, by the kinds of its model space.
const char* Expected(DxfVersion version) {
    switch (version) {
    case DxfVersion::R12:  // ellipse, spline and leader become polylines, the text of lines two texts
        // Seven polylines are the two drawn as such, the two meshes, and the three curves that R12
        // lacks; three texts are Kitchen and the two lines of the paragraph.
        return "LINE 2\nPOINT 1\nCIRCLE 1\nARC 1\nSOLID 1\nTEXT 3\nATTDEF 1\nINSERT 1\nPOLYLINE 7\n3DFACE 1\nHATCH 0\n"
               "DIMENSION 1\n";
    case DxfVersion::R13:
        return "LINE 2\nPOINT 1\nCIRCLE 1\nARC 1\nSOLID 1\nELLIPSE 1\nSPLINE 1\nTEXT 1\nATTDEF 1\nINSERT 1\nPOLYLINE "
               "4\n"
               "3DFACE 1\nHATCH 0\nMTEXT 1\nLEADER 1\nDIMENSION 1\n";
    case DxfVersion::R14:
        // Only the flat polyline becomes an LWPOLYLINE, which has one elevation for all its
        // vertices; the one with heights and the two meshes stay POLYLINE.
        return "LINE 2\nPOINT 1\nCIRCLE 1\nARC 1\nSOLID 1\nELLIPSE 1\nSPLINE 1\nTEXT 1\nATTDEF 1\nINSERT 1\nLWPOLYLINE "
               "1\n"
               "POLYLINE 3\n3DFACE 1\nHATCH 2\nMTEXT 1\nLEADER 1\nDIMENSION 1\n";
    }
    return "";
}

TEST(DxfSamples, EveryRecordInEveryRelease) {
    const test::DxfSampleFolder folder;
    for (const DxfVersion version : {DxfVersion::R12, DxfVersion::R13, DxfVersion::R14}) {
        DxfWriter dxf(version);
        dxf.SetHeader({.extentsMin = {0, 0, 0}, .extentsMax = {120, 80, 0}});
        AddEverything(dxf);
        const std::string name = fmt::format("writer_{}", DxfVersionName(version));
        ASSERT_TRUE(dxf.Save(folder.Path() / (name + ".dxf")));
        // The reader's counts share the stem of the file they judge, and are written only once
        // that file is saved, as a failed assertion leaves the test.
        ASSERT_TRUE(WriteFile(folder.Path() / (name + ".expect"), Expected(version)));
    }
}

}  // namespace
}  // namespace zk
