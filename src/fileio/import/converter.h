// Turns what a DXF file holds into the layers, symbols and entities of a drawing.
#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/files/file_path.h"
#include "base/result.h"
#include "base/text/code_page.h"
#include "fileio/dxf/dxf_file.h"
#include "fileio/import/colour_map.h"
#include "fileio/import/special_chars.h"
#include "geometry/matrix.h"
#include "kernel/records/attribute.h"
#include "kernel/records/entity.h"
#include "kernel/records/layer.h"
#include "kernel/records/style.h"
#include "kernel/records/symbol.h"

namespace zk {

class Drawing;

// The font that a text style of the file becomes.
struct ImportFont {
    std::string name;  // at most 80 characters
    bool trueType = false;
    bool bold = false;
    bool italic = false;
};

struct DxfImportOptions {
    double scale = 32;  // drawing units in one file unit, the enlargement included
    Point shift;        // taken from every point of the file first, in file units
    ColourMapTable colours{};
    bool backwardText = true;                             // texts keep their flags for backwards and upside down
    bool splineAsPoint = false;                           // splines are kept as a marker with their data
    std::map<std::string, int, LessNoCase> lineTypes;     // file line type: the drawing's slot
    std::map<std::string, ImportFont, LessNoCase> fonts;  // text style: its font
    FilePath folder;      // where the drawings of referenced files go: that of the file whose import began it
    FilePath fileFolder;  // of the imported file itself, against which its references' relative names are resolved
};

// The file that a reference of a DXF file names, as written there with "/" or "\". A relative name lies below the
// DXF file's folder, folders kept. An absolute one, as from another computer, is sought beside the DXF file when it is
// not where it says.
FilePath ReferencedFile(const FilePath& dxfFolder, std::string_view written);

// Where the drawing made of a referenced file goes: at the same place below the folder, or, for a file outside it,
// beside it under its own name. An import writes nothing outside the folder that the user chose.
FilePath DrawingOfReferencedFile(const FilePath& folder, const FilePath& referenced);

// A text of the file beyond this is left out: its strokes would take hundreds of bytes for each character.
inline constexpr std::size_t MostImportedTextBytes = 65'536;

struct DxfImportReport {
    int entities = 0;                    // of the file that were converted
    int added = 0;                       // of those, the ones that came into the drawing whole
    int fullAt = 0;                      // the entity of the file, from 1, that the drawing could not take
    std::map<std::string, int> skipped;  // what the program cannot take, by the file's name for it
    std::vector<std::string> recursiveBlocks;
    int longTexts = 0;                      // left out, as longer than MostImportedTextBytes
    std::string deepBlocks;                 // the first block that lay too deep to be made a symbol, with all inside it
    std::vector<FilePath> externalFiles;    // that references name and that are not loaded
    std::vector<std::string> missingFiles;  // that references name and that do not exist, as the file writes them
    bool stopped = false;                   // by the user: what came before is kept
    bool storeFull = false;                 // the drawing could take no more
    std::string damage;                     // why the file could not be read to its end: what came before is kept
};

class DxfConverter {
public:
    using Progress = std::function<bool(int done, int total)>;  // false stops the import

    DxfConverter(Drawing& drawing, const DxfInFile& file, DxfImportOptions options);
    // Locks again the layers that were locked, and locks the new layers that the file locks.
    ~DxfConverter();

    DxfConverter(const DxfConverter&) = delete;
    DxfConverter& operator=(const DxfConverter&) = delete;

    // Makes a layer for each layer of the file that the drawing lacks. An Error when the drawing can hold no more.
    Result<> ConvertLayers();
    // The entities of paper and model space that the file holds, with the blocks they use.
    void ConvertEntities(const Progress& progress = {});
    // One entity of paper or model space, with the blocks it uses; false when the drawing can take no more. In each
    // layer, paper space comes before model space, whatever the order of the file.
    bool Convert(const DxfInEntity& entity);

    const DxfImportReport& Report() const { return report_; }

private:
    struct LayerEntry {
        lgl_addr layer;  // nil for a layer of an external reference, which gets none
        int colour = 7;  // the file's index
        bool reference = false;
        bool on = true;
        bool lockAtEnd = false;
        std::optional<std::int32_t> drawingColour;  // of its layer in the drawing, once read: nothing changes it
    };

    // For names as the file spells them, blanks and case included.
    struct SpellingHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    // Where an entity goes: the layer, or the symbol being built from a block.
    struct Target {
        TSymbolRec* symbol = nullptr;
        Point offset;         // added to every point first, in file units
        int blockColour = 7;  // for entities by block
        int blockWeight = 1;
        int blockLineType = 1;
        bool byBlock = false;  // entities by block take the three above, as inside a block they do
        // Inside a block: the file's layer of the reference, which the block's entities on layer "0" stand on and
        // take their colour, line type and weight from.
        std::string_view layerZero;
    };
    // What a block's entities take from the reference that places it.
    struct Placement {
        std::string_view layer;
        int colour = 7;
        int weight = 1;
        int lineType = 1;
    };
    // What a reference passes on to the block that it places.
    Placement PlacementOf(const DxfInCommon& reference) {
        return {reference.layer, ColourOf(reference), WeightOf(reference), LineTypeOf(reference)};
    }
    // An entity of a block as it stands in the reference being converted: on the reference's layer where it is on
    // layer "0", as every reader of the format draws it.
    const DxfInCommon& InBlock(const DxfInCommon& common, DxfInCommon& moved) const;
    // Whether a block, or one that it places, has entities that take something from its reference: those on layer "0"
    // and those by block.
    bool TakesFromReference(const DxfInBlock& block);

    void ConvertShape(const DxfInCommon& common, const DxfInShape& shape);

    // Layers and colours
    // What was found out about a layer name as entities spell it. Most names recur as they were spelt, so the
    // case-blind tables are asked once for each spelling.
    struct Spelling {
        LayerEntry* known = nullptr;         // into layers_; null until the file's table or the drawing has it
        std::optional<int> lineTypeByLayer;  // the slot of an entity on it that takes its line type by layer
        std::optional<int> weightByLayer;    // the pen weight likewise
    };
    // Each entity asks for its layer, and then for the layer's colour and line type: the answers for the entity that
    // Convert converts are at hand here, and only the rest go to the tables.
    Spelling& SpellingOf(std::string_view name) {
        if (name.data() == convertedSpelling_.name.data() && name.size() == convertedSpelling_.name.size() &&
            convertedSpelling_.spelling)
            return *convertedSpelling_.spelling;
        return LookUpSpelling(name);
    }
    Spelling& LookUpSpelling(std::string_view name);
    // The entry of a layer by the name that an entity gives, or null when the file's table and the drawing lack it.
    LayerEntry* KnownLayer(std::string_view name) {
        Spelling& spelling = SpellingOf(name);
        return spelling.known ? spelling.known : FindKnownLayer(name, spelling);
    }
    LayerEntry* FindKnownLayer(std::string_view name, Spelling& spelling);
    lgl_addr LayerFor(std::string_view name) {
        const LayerEntry* known = KnownLayer(name);
        return known && known->layer ? known->layer : LayerOfUnknownOrReference(name, known);
    }
    // The current layer for a layer of an external reference, which gets none; a new layer for one that the file's
    // table does not list.
    lgl_addr LayerOfUnknownOrReference(std::string_view name, const LayerEntry* known);
    lgl_addr CreateLayer(const std::string& name, int colour, bool on);
    std::int32_t ColourOf(const DxfInCommon& common);
    int LineTypeOf(const DxfInCommon& common);
    int WeightOf(const DxfInCommon& common);
    int LineTypeSlot(std::string_view name) const;

    // Points and lengths into drawing units.
    Point P(Point p) const { return Checked((p + target_.offset) * options_.scale); }
    double L(double length) const { return Checked(Point{length * options_.scale, 0, 0}).x; }
    // Notes a number that no drawing can hold, so that the entity is left out.
    Point Checked(Point p) const {
        outOfRange_ = outOfRange_ || !(std::abs(p.x) < Largest && std::abs(p.y) < Largest && std::abs(p.z) < Largest);
        return p;
    }
    static constexpr double Largest = 1e15;
    // From object to drawing coordinates for a planar entity: its extrusion, with the scale and shift.
    Matrix OcsMatrix(Point extrusion) const;

    // Adding
    TEntityRec InitConvertedEntity(EntityKind kind) const;
    bool AddConvertedEntity(TEntityRec& ent, const DxfInCommon& common, std::int32_t weight = 1);
    bool AddAttribute(TEntityRec& ent, TAttribRec attribute);
    // Stores an entity that lies in a tilted plane in a new symbol, and adds a reference to that in its place.
    // The symbol is named for the entity's kind: "ZK_ELLIPSE_1".
    bool WrapInSymbol(TEntityRec& ent, const DxfInCommon& common, const Matrix& placement, Point origin = {});

    // Kinds; each adds what it makes.
    void Line(const DxfInCommon& common, const DxfInLine& line);
    void Marker(const DxfInCommon& common, const DxfInPoint& point);
    void Circle(const DxfInCommon& common, Point centre, double radius, double start, double end, bool full);
    void Ellipse(const DxfInCommon& common, const DxfInEllipse& ellipse);
    void Solid(const DxfInCommon& common, const DxfInSolid& solid);
    void Face(const DxfInCommon& common, const DxfInFace& face);
    void Polyline(const DxfInCommon& common, const DxfInPolyline& polyline);
    void PolylineOf2d(const DxfInCommon& common, const DxfInPolyline& polyline);
    void Mesh(const DxfInCommon& common, const DxfInPolyline& polyline);
    void PolyFace(const DxfInCommon& common, const DxfInPolyline& polyline);
    void LwPolyline(const DxfInCommon& common, const DxfInLwPolyline& polyline);
    // The widths that the drawing's polylines lack, kept in attributes of the polyline added: one for all its segments,
    // or else the start and end width at each vertex, where any is not 0.
    struct VertexWidths {
        double start = 0, end = 0;
    };
    void KeepWidths(TEntityRec& ent, std::optional<double> constant, std::span<const VertexWidths> widths);
    void Spline(const DxfInCommon& common, const DxfInSpline& spline);
    void Leader(const DxfInCommon& common, const DxfInLeader& leader);
    void MLine(const DxfInCommon& common, const DxfInMLine& mline);
    void Hatch(const DxfInCommon& common, const DxfInHatch& hatch);
    bool HatchPattern(TEntityRec& outline, const DxfInHatch& hatch);
    void Text(const DxfInCommon& common, const DxfInText& text);
    void AttributeDefinition(const DxfInCommon& common, const DxfInAttribute& attribute, int number = 0);
    void MText(const DxfInCommon& common, const DxfInMText& text);
    void Dimension(const DxfInCommon& common, const DxfInDimension& dimension);
    void LinearDimension(const DxfInCommon& common, const DxfInDimension& dimension);
    // The units of a dimension's own, where its style's differ from the drawing's.
    void OwnDimensionUnits(DimensionPart& dim, const DxfInDimStyle& style) const;
    void Insert(const DxfInCommon& common, const DxfInInsert& insert);
    void ExternalReference(const DxfInCommon& common, const DxfInInsert& insert, const DxfInBlock& block);
    // Scale, turn, the insertion point with a step of an array, then the extrusion; in drawing units.
    Matrix ReferenceMatrix(const DxfInCommon& common, const DxfInInsert& insert, Point step) const;
    void Clip(TEntityRec& reference, const DxfInClip& clip, Point base);

    void Line3d(const DxfInCommon& common, Point from, Point to, std::int32_t colour = -1);
    void Triangle(const DxfInCommon& common, Point a, Point b, Point c, int hiddenEdge, bool fill);
    // The font that a text style of the file was assigned; the program's default font when none was.
    ImportFont FindImportFont(std::string_view style) const;
    // The text with the signs for degrees, diameters and plus-minus in the codes of its kind of font.
    std::string AdaptSymbolChars(std::string text, bool trueType);
    // Writes back an entity that was changed after it was added.
    void RewriteConvertedEntity(TEntityRec& ent);
    // The font, size, slant and aspect of a text of this style; the weight it needs.
    std::int32_t SetImportTextStyle(TEntityRec& ent, std::string_view style, double height, double oblique,
                                    double widthFactor);

    // Blocks become symbols once; the name of the symbol, or nothing when the block holds nothing the program takes.
    // A symbol's entities are drawn as they were made, so a block that takes something from its reference becomes
    // one symbol for each placement that gives it something else: the first keeps the block's name, the others add
    // a number to it.
    std::optional<std::string> SymbolForBlock(const DxfInBlock& block, const Placement& placement);
    // The entities of a block, added where the target says, as the placement gives them.
    void ConvertBlockEntities(const DxfInBlock& block, Point at, const Placement& placement);

    Drawing& drawing_;
    const DxfInFile& file_;
    DxfImportOptions options_;
    int SkippedCount() const;

    DxfImportReport report_;
    TEntityStyleRec style_;
    std::map<std::string, LayerEntry, LessNoCase> layers_;  // by the file's name
    std::unordered_map<std::string, Spelling, SpellingHash, std::equal_to<>> spellings_;
    std::map<std::string, std::string, LessNoCase> symbols_;  // block, and the placement where it matters: its symbol
    std::map<const DxfInBlock*, bool> takesFromReference_;
    std::set<std::string, LessNoCase> drawingsOwn_;      // blocks that the drawing had symbols of, which stand for them
    std::map<std::string, FontHeightRule> heightRules_;  // by font, as the height file had it at the start
    std::vector<std::string> blockPath_;                 // the blocks being converted, outermost first
    std::vector<lgl_addr> relock_;                       // layers of the drawing that were locked before
    // By layer: the last entity of paper space, or for a layer that has none yet, its last entity before the import.
    std::unordered_map<lgl_addr, lgl_addr> paperEnds_;
    std::map<std::string, std::string, LessNoCase> layerLineTypes_;  // the file's, by its layer names
    std::map<std::string, int, LessNoCase> layerLineWeights_;        // likewise, those that the file gives
    // Spellings asked for lately, by their keys in spellings_, which stay where they are. A file's entities take
    // turns among a few layers, and a place of its own for each spelling saves hashing and comparing it in the table.
    struct RecentSpelling {
        std::string_view name;
        Spelling* spelling = nullptr;
    };
    std::array<RecentSpelling, 64> recentSpellings_{};
    // The characters that the signs' codes give for either kind of font, once asked for.
    std::optional<std::string> symbolCodeChars_;
    // That of the layer name of the entity that Convert converts, which it asks for again for the colour and the line
    // type; known by where the name lies, as only that entity's name lies there while it is converted.
    RecentSpelling convertedSpelling_;
    bool paper_ = false;  // the entity being converted is of paper space
    Target target_;
    lgl_addr layer_;     // of the entity being converted
    int generated_ = 0;  // running number of the symbols that wrap tilted entities
    bool full_ = false;
    int added_ = 0;  // entities, also those of symbols
    mutable bool outOfRange_ = false;
};

}  // namespace zk
