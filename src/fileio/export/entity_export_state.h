// What one export holds while it converts entities, for the files that convert each topic of them.
#pragma once

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "base/text/code_page.h"
#include "fileio/export/entity_export.h"
#include "kernel/model/pipe/output.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/records/attribute.h"

namespace zk {

struct EntityExport::State {
    // The attributes that an import left on an entity, by their names in upper case.
    class Tags {
    public:
        explicit Tags(const TEntityRec& ent) {
            if (ent.drawing && !ent.attributes.empty()) Read(*ent.drawing, ent.attributes.first);
        }
        Tags(Drawing& drawing, lgl_addr first) { Read(drawing, first); }

        bool Has(std::string_view name) const { return byName_.contains(UpperCase(name)); }
        std::optional<double> Number(std::string_view name) const {
            const auto found = byName_.find(UpperCase(name));
            if (found == byName_.end()) return std::nullopt;
            const TAttribRec& a = found->second;
            if (a.kind == AttribKind::Integer) return a.integer;
            if (a.kind == AttribKind::Real || a.kind == AttribKind::Distance || a.kind == AttribKind::Angle)
                return a.real;
            return std::nullopt;
        }
        int Integer(std::string_view name, int fallback) const {
            const auto number = Number(name);
            return number && std::abs(*number) < 1e9 ? static_cast<int>(*number) : fallback;
        }
        std::optional<Point> PointOf(std::string_view name) const {
            const auto found = byName_.find(UpperCase(name));
            if (found == byName_.end() || found->second.kind != AttribKind::Point) return std::nullopt;
            return found->second.point;
        }

        // The kind of curve that an entity stands for: ZK_ARC, ZK_CIRCLE, ZK_POLYLINE or ZK_SPLINE set to 1.
        std::optional<EntityKind> FindCurveTag() const {
            for (const auto& [name, kind] : {std::pair{"ZK_ARC", EntityKind::Arc},
                                             {"ZK_CIRCLE", EntityKind::Circle},
                                             {"ZK_POLYLINE", EntityKind::Polyline},
                                             {"ZK_SPLINE", EntityKind::BSpline}})
                if (Integer(name, 0) == 1) return kind;
            return std::nullopt;
        }

    private:
        void Read(Drawing& drawing, lgl_addr first);

        std::map<std::string, TAttribRec, std::less<>> byName_;
    };

    // Corners of a mesh that are closer than this, in drawing units, are one vertex.
    static inline const double MeshMergeDistance = std::sqrt(0.001);
    // A polyface mesh counts its vertices in 16 bits.
    static constexpr std::size_t MaxMeshVertices = 32000;

    // A text of the file holds only what a name may.
    static std::string CleanName(std::string_view name);
    // From world coordinates into those of the plane with this normal.
    static Point ToObjectCoordinates(Point p, Point normal);
    static bool IsFullTurn(double start, double end) {
        constexpr double TwoPiTolerance = 1e-6;
        return std::abs(end - start - 2 * std::numbers::pi) <= TwoPiTolerance;
    }

    explicit State(const ExportRun& export_);
    ExportRun run;
    DrawPipe pipe;
    std::array<int, 256> colourMap{};
    std::unordered_map<lgl_addr, std::string> layerNames;
    std::unordered_map<int, std::string> lineTypeNames;
    std::unordered_map<lgl_addr, std::string> blockOfSymbol;
    std::unordered_set<lgl_addr> symbolsInProgress;
    lgl_addr currentLayer;  // of the entity being converted, for what the pipe draws of it
    int nesting = 0;

    double Divisor() const { return run.units.divisor; }
    Point Out(Point p) const { return p / Divisor(); }
    double Out(double length) const { return length / Divisor(); }
    bool Release14() const { return run.versionCode >= 14; }
    bool Release12() const { return run.versionCode == 12; }

    int MapColour(int colour) const;
    std::string CurrentWriterLayerName(lgl_addr address);
    std::string WriterLinetypeName(int slot);
    DxfCommon Common(const TEntityRec& ent);

    // ---- What the pipe draws

    // Each segment becomes a line, or the next vertex of an open polyline.
    class LineSink final : public PipeSink {
    public:
        LineSink(State& state, const DxfCommon& common, bool penColours)
            : state_(state), common_(common), penColours_(penColours) {}

        void AddSegment(DrawPipe&, Point from, Point to, const Matrix& xform, const PenStyle& pen, DrawMode,
                        Drawing&) override;
        void AddMark(DrawPipe&, Point at, MarkStyle, const Matrix& xform, const PenStyle&, DrawMode) override;

        void CollectPath() { collecting_ = true; }
        void FlushPath();

    private:
        State& state_;
        DxfCommon common_;
        bool penColours_;
        bool collecting_ = false;
        DxfPolyline path_{.threeD = true};
    };

    void DrawAsLines(const TEntityRec& ent, const Matrix& matrix = {}, bool asPath = false);

    // ---- 3D entities, as one mesh of shared vertices or as single faces

    class MeshCollector;
    void EmitAsMesh(const TEntityRec& ent, const Matrix& matrix = {});

    // ---- Plain kinds

    void ExportLine(const TEntityRec& ent);
    void ExportArcOrCircle(const TEntityRec& ent);

    // A circle as a closed outline of four quarters, each of which bulges by the tangent of a quarter of its angle.
    static std::vector<DxfVertex> CircleLoop(Point centre, double radius);

    // An imported arc or circle with a height, whose plane is tilted.
    void ExportTaggedCylinder(const TEntityRec& ent);
    void Export3DArc(const TEntityRec& ent);

    // The outline of an ellipse's area, closed by the chord of an arc: a circle's arc stretched to its radii.
    DxfPolyline EllipseOutline(const EllipsePart& e) const;
    void ExportEllipse(const TEntityRec& ent);
    void ExportMarker(const TEntityRec& ent);

    // ---- Texts

    std::string TextStyleFor(const TEntityRec& ent);
    // The file's text style of a font, added when it is new.
    std::string TextStyleOfFont(std::string_view fontName, bool trueTypeFont);
    DxfText FillWriterTextStyle(const TEntityRec& ent, std::string_view content, Point& normal);
    void ExportText(const TEntityRec& source);
    void ExportAttributeText(const TEntityRec& ent);

    // ---- Polylines and polygons

    // A constant width, or one at each vertex, as an import left them.
    void Widths(const Tags& tags, DxfPolyline& outline) const;
    DxfPolyline Outline(const TEntityRec& polyline, bool closed, const Matrix& matrix);

    // An arrow with a filled head goes out as the parts that its drawer hands over: the segments, and the head in its
    // own colour, filled where the release has hatches.
    void ExportArrowPolyline(const TEntityRec& arrow);
    void ExportArrowPart(const TEntityRec& arrow, TEntityRec part, const std::optional<TAttribRec>& fill);
    void ExportPolyline(const TEntityRec& ent);

    // Keeps the shape of a polyline that does not lie flat: its vertices keep their own heights.
    void TiltedPolyline(const TEntityRec& ent);

    // The writer's colour of a fill of a colour of its own; one that follows the entity keeps the entity's.
    int FillColour(const TAttribRec& fill, int entityColour) const;

    // The hatch lines of an area, where the release has no hatches of its own, or the hatch over its outline.
    void ExportHatch(const TEntityRec& ent, const DxfCommon& common, const DxfPolyline& outline,
                     const std::vector<DxfPolyline>& voids);
    void ExportHatchLoops(const TEntityRec& ent, const DxfCommon& common, double elevation,
                          std::vector<DxfHatchLoop> loops);
    // The hatch that a wall carries, over the outline that it stands on.
    void ExportWallHatch(const TEntityRec& wall);

    void HatchLines(const TEntityRec& ent);
    void ExportPolygonFace(const TEntityRec& ent);
    // The faces that a polygon or a covered polyline shows, as 3D faces in its place, with the edges that they share
    // inside it hidden. `placement` is the matrix that its faces still have to go through.
    void ExportFaces(const TEntityRec& ent, const DxfCommon& common, const Matrix& placement);
    static bool IsImportedLine(const TEntityRec& ent);

    // ---- Symbols

    std::string MakeBlockName(std::string_view symbolName);

    // The block of a symbol, written now if it was not yet. Nothing for a symbol that is being written, which
    // would contain itself.
    std::optional<std::string> ExportSymbolBlock(const TSymbolRec& symbol);

    // ---- The layers of symbols

    struct SeenNames {
        std::unordered_set<std::string> symbols;  // upper case, as names compare
        std::unordered_set<std::string> layers;
    };

    // The layers that the entities of a referenced symbol lie on, each once. A layer limited to the plan or the model
    // gets a name that says so when that part is extracted, and so do the layers of the symbols placed on it. The
    // first name given to a layer is the one its entities take.
    void AddSymbolLayers(const TEntityRec& reference, SeenNames& seen, bool force2D, bool force3D, int depth = 0);

    // Entities on a layer meant for 2D or 3D only go into the block when that part is extracted.
    bool ShownInBlock(const TEntityRec& ent);

    // An imported curve that lies in a plane of its own, kept as a symbol of one entity and a tag: no block, but the
    // curve in that plane wherever a reference puts it.
    std::optional<TEntityRec> TaggedSymbolCurve(const TSymbolRec& symbol);
    void ExportTaggedSymbolCurve(TEntityRec curve, const TEntityRec& reference, const Matrix& matrix);
    void ExportSymbolReference(const TEntityRec& ent);

    // ---- Dimensions

    void ExportDimension(const TEntityRec& ent);
    // The settings of a dimension as a style of the file, named ZK_DIM; the writer names one that differs anew.
    DxfDimStyle DimStyleOf(const TEntityRec& ent) const;

    // The size of a terminator, in the file's unit: an arrow's is its length, which is a factor of the text size.
    double DimArrowSize(const DimensionPart& d) const;

    // A filled arrowhead, a tick or a dot, as a reference to a block that holds its shape: one block of arrows for
    // each dimension style, of ticks and dots for each colour. False for a shape that has no block.
    bool DwgEmitDimArrows(const TEntityRec& part, std::string_view style, zk::Terminator shape);
    bool TickMark(const TEntityRec& part, const DxfCommon& common);

    // An entity that comes with a matrix of its own that the plain conversions do not read.
    void EmitPlaced(const TEntityRec& ent);
    static bool EntKindTranOkForExport(EntityKind kind);

    // ---- Objects

    void ExportObjectEntity(const TEntityRec& ent);
    void EmitShown(const TEntityRec& xref);
    std::optional<std::string> layerOverride;

    // A paragraph: its codes are those of the format already, with colours and heights to convert.
    void TextObject(const TEntityRec& ent);

    // Its paragraphs are marked as the format marks them already; a line break that came with it is one too.
    static std::string WithParagraphCodes(std::string_view text);

    // ---- References

    // Only while references go out as files of their own, and never to the drawing's own file or the output's.
    void ExportXRefReference(const TEntityRec& ent);
    int referenceCounter = 0;

    // ---- Dispatch

    void EmitEntity(const TEntityRec& ent);
};

}  // namespace zk
