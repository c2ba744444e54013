/*
 * Turns a SketchUp file into a symbol of a drawing. The signature is checked, the registered
 * reader fills a result record, and a builder walks that record: nested components and groups
 * first, then faces, loose edges and references to the nested symbols, with layers and materials
 * made on first use. The builder keeps pointers into the record, so the reader may close it only
 * after the building. The symbol goes into the current drawing or into a scratch drawing handed to
 * the caller. The import settings are read and written here too.
 */
#include "fileio/skp/skp_import.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "base/files/file_system.h"
#include "base/scoped.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "fileio/skp/messages.h"
#include "geometry/regions/tessellation.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/model/symbols/symbol_layers.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/records/drawing.h"
#include "kernel/records/hooks.h"
#include "kernel/records/style.h"

namespace zk {
namespace {

constexpr std::string_view DateAttribute = "SYM_ATR_DATE";
constexpr std::string_view Signature = "SketchUp Model";
// Counted over all the loops of a face together, not for each loop.
constexpr int MostPolygonVertices = 36;
// Components that contain themselves, directly or not, would be built without end.
constexpr int DeepestNesting = 64;
// Texture sizes are in model units, and materials keep them in metres.
constexpr double TextureSizeFactor = 0.79375 / 1000;

// Only the one kind has a section of its own; any other value shares "SketchUp".
std::string SectionOf(int kind) { return kind == static_cast<int>(PathEntry::O2cObjects) ? "o2cViewer" : "SketchUp"; }

// The name without the extension of its file part.
std::string WithoutExtension(std::string name) {
    // A dot counts only behind the last slash of either sort: "a.b/house" stays whole, while
    // "a.b/house.skp" becomes "a.b/house".
    const std::size_t dot = name.rfind('.');
    const std::size_t slash = name.find_last_of("\\/");
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.resize(dot);
    return name;
}

// With "\\" for every "/", as symbols of files are named.
std::string SkpSymbolName(std::string name) {
    std::replace(name.begin(), name.end(), '/', '\\');
    // The cut to 255 characters comes first, and the extension is taken from what is left.
    // "plans/house.skp" becomes "plans\house".
    return WithoutExtension(name.substr(0, 255));
}

// Red is in the lowest byte: 0x0000FF gives red 255, green 0 and blue 0.
std::int32_t ProgramColour(std::uint32_t bgr) {
    return RGBtoZDRKRGB(Rgb{static_cast<std::uint8_t>(bgr & 0xFF), static_cast<std::uint8_t>(bgr >> 8 & 0xFF),
                            static_cast<std::uint8_t>(bgr >> 16 & 0xFF)});
}

// Turns one read model into symbols of a store. Layers and materials are made once for the whole model.
class SkpSymbolBuilder {
public:
    SkpSymbolBuilder(SkpImportResult& result, std::string prefix, Drawing& store, double scale)
        : result_(result), prefix_(std::move(prefix)), store_(store), scale_(scale) {}

    // Gives the symbol for one list of entities, or nothing when it came out empty or could not be
    // stored. A symbol of the same name and date is used again; if the name is taken otherwise, a
    // numbered one is found. Nested levels come back into this method through Nested and
    // NestedGroup.
    std::optional<TSymbolRec> Build(const SkpEntityLists& lists, const std::string& wanted, double date) {
        std::string name = SkpSymbolName(wanted);
        if (auto current = UpToDate(name, date)) return current;
        // The store alone is not enough to ask: an enclosing symbol is added to it only after its
        // nested ones, so until then its name is known only to building_.
        if (building_.contains(Key(name)) || FindSymbolAddr(store_, name)) {
            const std::size_t slash = name.find_last_of('\\');
            const std::string folder = slash == std::string::npos ? "" : name.substr(0, slash + 1);
            std::string stem = slash == std::string::npos ? name : name.substr(slash + 1);
            // A number already there is dropped, so when "Door#2" is taken the search tries
            // "Door#1", "Door#2", "Door#3" and not "Door#2#1".
            stem = stem.substr(0, stem.find('#'));
            for (int n = 1;; ++n) {
                const std::string numbered = (folder + stem + "#" + std::to_string(n)).substr(0, 255);
                if (building_.contains(Key(numbered))) continue;
                // A numbered symbol of the same date is used again as well. Without this,
                // importing the same component once more would add yet another number.
                if (auto current = UpToDate(numbered, date)) return current;
                if (FindSymbolAddr(store_, numbered)) continue;
                name = numbered;
                break;
            }
        }

        building_.insert(Key(name));
        inside_.push_back(&lists);
        // Undoes both entries on every return, the early ones included. It erases by `name`, which
        // must not change from here on.
        const Finally leave([&] {
            building_.erase(Key(name));
            inside_.pop_back();
        });
        // The symbols that this one places are built before it, so that one symbol is built at a time.
        std::vector<std::optional<TSymbolRec>> instances, groups;
        for (const SkpInstanceRec& instance : Span(lists.instances, lists.instanceCount))
            instances.push_back(Nested(Definition(instance.definition)));
        for (const SkpGroupRec& group : Span(lists.groups, lists.groupCount)) groups.push_back(NestedGroup(group));

        auto symbol = AddSymbolToDrawing(store_, name);
        if (!symbol) return std::nullopt;
        for (const SkpFaceRec& face : Span(lists.faces, lists.faceCount)) AddFace(*symbol, lists, face);
        // Has to follow the faces, which mark the edges they use. What is still unmarked belongs
        // to no face that was built, and becomes a line.
        for (SkpEdgeRec& edge : Span(lists.edges, lists.edgeCount))
            if (edge.used == 0) AddEdge(*symbol, lists, edge);
        // The lists of nested symbols have one entry for each instance or group, empty where
        // nothing was built, so counting along pairs each with its own matrix, layer and material.
        std::size_t at = 0;
        for (const SkpInstanceRec& instance : Span(lists.instances, lists.instanceCount))
            if (const auto& nested = instances[at++])
                Place(*symbol, *nested, instance.matrix, instance.layer, instance.material);
        at = 0;
        for (const SkpGroupRec& group : Span(lists.groups, lists.groupCount))
            if (const auto& nested = groups[at++]) Place(*symbol, *nested, group.matrix, group.layer, group.material);

        // A symbol with nothing in it is taken out again, and the level above then places no
        // reference to it.
        if (symbol->entCount == 0) {
            DeleteSymbol(*symbol);
            return std::nullopt;
        }
        symbol->name = name;
        // Added before the record is written back, because the attribute chain hangs from the
        // record. A date of 0 means unknown and is not stored.
        if (date != 0.0) (void)AddAtrToChain(AttribOwner(*symbol), RealAttrib(DateAttribute, date));
        if (!sym_update(*symbol)) return std::nullopt;
        return symbol;
    }

private:
    template <class Rec>
    static std::span<Rec> Span(Rec* array, std::int32_t count) {
        // A null array or a count of 0 or less gives an empty span, so the loops over the reader's
        // arrays need no tests of their own.
        return array && count > 0 ? std::span<Rec>(array, static_cast<std::size_t>(count)) : std::span<Rec>();
    }
    // Makes "Door" and "DOOR" the same name in building_.
    static std::string Key(std::string_view name) { return UpperCase(name); }

    // The symbol of that name, when it was built from the same date.
    std::optional<TSymbolRec> UpToDate(const std::string& name, double date) {
        // Without a date nothing can be called up to date. The model itself and groups with
        // entities of their own pass 0, so they are built anew each time.
        if (date == 0.0) return std::nullopt;
        auto symbol = FindSymbolByName(store_, name);
        if (!symbol) return std::nullopt;
        const auto stamp = AtrFindInChain(store_, symbol->attributes.first, DateAttribute);
        // Compared exactly, as the stamp was stored from such a date. Any difference, older or
        // newer, makes Build leave the old symbol alone and use a numbered name beside it.
        if (!stamp || stamp->kind != AttribKind::Real || stamp->real != date) return std::nullopt;
        return symbol;
    }

    const SkpDefinitionRec* Definition(std::int32_t id) const {
        // Id 0 stands for no record, here and in the other searches by id.
        if (id == 0) return nullptr;
        for (const SkpDefinitionRec& definition : Span(result_.definitions, result_.definitionCount))
            if (definition.id == id) return &definition;
        return nullptr;
    }

    // By name, without regard to case or surrounding blanks.
    const SkpDefinitionRec* FindSkpComponent(std::string_view name) const {
        for (const SkpDefinitionRec& definition : Span(result_.definitions, result_.definitionCount))
            if (EqualNoCase(Trim(definition.name), Trim(name))) return &definition;
        return nullptr;
    }

    bool MayNest(const SkpEntityLists& lists) const {
        // The lists are compared by address, which tells definitions apart even when their names
        // agree. The model's own list counts too, so at most 63 levels lie below it. What is
        // refused is just not placed.
        return inside_.size() < DeepestNesting && std::find(inside_.begin(), inside_.end(), &lists) == inside_.end();
    }

    std::optional<TSymbolRec> Nested(const SkpDefinitionRec* definition) {
        if (!definition || !MayNest(definition->entities)) return std::nullopt;
        return Build(definition->entities, definition->name, definition->date);
    }

    std::optional<TSymbolRec> NestedGroup(const SkpGroupRec& group) {
        // A group with its own entities is built from them; one without is looked up by name among
        // the components. Unnamed groups take the prefix: in "house.skp" the first becomes "house"
        // and the next "house#1", if those names are free.
        if (group.entities) {
            if (!MayNest(*group.entities)) return std::nullopt;
            return Build(*group.entities, group.name[0] ? group.name : prefix_, 0.0);
        }
        return Nested(FindSkpComponent(group.name));
    }

    // The scale is applied here, so faces and edges both get scaled points and must not scale them
    // again.
    std::optional<Point> VertexAt(const SkpEntityLists& lists, std::int32_t id) const {
        if (id == 0) return std::nullopt;
        for (const SkpVertexRec& vertex : Span(lists.vertices, lists.vertexCount))
            if (vertex.id == id) return Point{vertex.x, vertex.y, vertex.z} * scale_;
        return std::nullopt;
    }

    SkpEdgeRec* EdgeAt(const SkpEntityLists& lists, std::int32_t id) const {
        if (id == 0) return nullptr;
        for (SkpEdgeRec& edge : Span(lists.edges, lists.edgeCount))
            if (edge.id == id) return &edge;
        return nullptr;
    }

    // The corners of a loop, or none when one of them cannot be found.
    std::optional<std::vector<Point>> Corners(const SkpEntityLists& lists, const SkpLoopRec& loop,
                                              std::vector<SkpEdgeRec*>& used) const {
        std::vector<Point> corners;
        for (std::int32_t k = 0; k < loop.count; ++k) {
            SkpEdgeRec* edge = loop.edges ? EdgeAt(lists, loop.edges[k]) : nullptr;
            if (!edge) return std::nullopt;
            // Each edge gives only the corner where the loop enters it, so no corner comes twice.
            // An edge from A to B that the loop walks backwards gives B.
            const auto corner = VertexAt(lists, loop.reversed && loop.reversed[k] == 1 ? edge->end : edge->start);
            if (!corner) return std::nullopt;
            corners.push_back(*corner);
            used.push_back(edge);
        }
        return corners;
    }

    void AddFace(TSymbolRec& symbol, const SkpEntityLists& lists, const SkpFaceRec& face) {
        std::vector<std::vector<Point>> loops;
        std::vector<SkpEdgeRec*> used;
        int total = 0;
        for (const SkpLoopRec& loop : Span(face.loops, face.loopCount)) {
            if (loop.count == 0) continue;
            auto corners = Corners(lists, loop, used);
            if (!corners) return;  // a face whose vertices cannot all be found is left out
            total += loop.count;
            // A loop of one or two corners encloses nothing and is dropped, though its corners
            // stay in the total.
            if (corners->size() >= 3) loops.push_back(std::move(*corners));
        }
        if (loops.empty()) return;
        // Marked only when every loop has been resolved. A face that is left out leaves its edges
        // unmarked, so they still appear as lines unless another face uses them.
        for (SkpEdgeRec* edge : used) edge->used = 1;
        // An outline of 30 corners with a hole of 6 makes 36 and stays one polygon with a void;
        // with a hole of 7 it makes 37 and is cut into triangles.
        if (total <= MostPolygonVertices) {
            TEntityRec polygon = Polygon(loops.front());
            if (!Add(symbol, polygon, face.layer, face.material)) return;
            // The voids are added to a polygon that is already stored. If it could not be stored,
            // the return above skips them.
            for (auto hole = loops.begin() + 1; hole != loops.end(); ++hole) {
                TEntityRec inner = Polygon(*hole);
                (void)void_add(polygon, inner);
            }
            return;
        }
        // Each loop becomes a contour of one region, holes included. The triangles are stored
        // separately with the face's layer and material, and one that fails does not stop the
        // rest.
        TPolyInfoData region;
        for (const std::vector<Point>& loop : loops) {
            for (const Point corner : loop) region.AddVertex(corner);
            region.EndContour();
        }
        for (const Triangle& triangle : region.Tessellate()) {
            TEntityRec piece = Polygon({triangle[0].point, triangle[1].point, triangle[2].point});
            (void)Add(symbol, piece, face.layer, face.material);
        }
    }

    static TEntityRec Polygon(const std::vector<Point>& corners) {
        TEntityRec polygon = InitEntity(EntityKind::Polygon);
        // The limit keeps the copy within the record's array of vertices; corners beyond it would
        // be dropped.
        polygon.polygon.count = static_cast<std::int32_t>(std::min<std::size_t>(corners.size(), MaxPolygonVertices));
        std::copy_n(corners.begin(), polygon.polygon.count, polygon.polygon.vertices.begin());
        return polygon;
    }

    void AddEdge(TSymbolRec& symbol, const SkpEntityLists& lists, const SkpEdgeRec& edge) {
        const auto from = VertexAt(lists, edge.start);
        const auto to = VertexAt(lists, edge.end);
        if (!from || !to) return;
        TEntityRec line = InitEntity(EntityKind::Line3d);
        line.line = {*from, *to};
        (void)Add(symbol, line, edge.layer, edge.material);
    }

    void Place(TSymbolRec& symbol, const TSymbolRec& nested, const double (&matrix)[16], std::int32_t layer,
               std::int32_t material) {
        TEntityRec reference = InitEntity(EntityKind::SymbolRef);
        reference.symbolRef.name = nested.name;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column) reference.matrix.cell[row][column] = matrix[row * 4 + column];
        // The last row holds the offset, and only that is scaled, since the nested symbol's own
        // points are scaled already. With a scale of 2 an offset of 10 becomes 20, while rotation
        // and size stay as they are.
        for (int axis = 0; axis < 3; ++axis) reference.matrix.cell[3][axis] *= scale_;
        (void)Add(symbol, reference, layer, material);
    }

    bool Add(TSymbolRec& symbol, TEntityRec& ent, std::int32_t layer, std::int32_t material) {
        const MaterialEntry made = MaterialFor(material);
        TEntityStyleRec style = InitEntityStyle();
        style.colour = made.colour;
        style.material = made.number;
        // The layer has to be set before the next call, which takes the entity to find or copy its
        // layer. The entity is then stored under the layer which that call gives.
        ent.layer = LayerFor(layer);
        const auto symbolLayer = FindOrCopyEntityLayer(store_, ent);
        return symbolLayer && DbAddEntity({symbol, symbolLayer->addr}, ent, style);
    }

    // Each layer of the model is the drawing's layer of the prefix and its name, made when there is none.
    lgl_addr LayerFor(std::int32_t id) {
        const SkpLayerRec* found = nullptr;
        for (const SkpLayerRec& layer : Span(result_.layers, result_.layerCount))
            if (id != 0 && layer.id == id) found = &layer;
        // Id 0 and unknown ids fall back to the current layer. This fallback is not kept in
        // layers_, nor is the one for a layer that could not be created, so the next entity tries
        // again.
        if (!found) return CurrentLayerRec(store_).addr;
        if (const auto made = layers_.find(found); made != layers_.end()) return made->second;
        const std::string name = prefix_ + "_" + found->name;
        // An existing layer of that name, such as "house_Walls" from an earlier import, is used as
        // it stands: its colour, visibility and lock are not touched.
        lgl_addr address = DbFindLayer(store_, name);
        if (!address) {
            auto layer = CreateLayer(store_);
            if (!layer) return CurrentLayerRec(store_).addr;
            // The current layer's settings are copied first, so that the colour, visibility and
            // lock set below are not overwritten by them.
            CopyLayerSettings(CurrentLayerRec(store_), *layer);
            layer->colour = ProgramColour(found->colour);
            layer->on = true;
            layer->lock = LayerLock::Unlocked;
            DbPutLayer(*layer);
            StoreLayerName(*layer, name);
            address = layer->addr;
        }
        return layers_[found] = address;
    }

    struct MaterialEntry {
        std::int32_t colour = 0;
        MaterialNumber number = NoMaterial;
    };

    // Material 0 is the model's default.
    MaterialEntry MaterialFor(std::int32_t id) {
        // Also the answer for an id that matches no material.
        const SkpMaterialRec* found = &result_.defaultMaterial;
        for (const SkpMaterialRec& material : Span(result_.materials, result_.materialCount))
            if (id != 0 && material.id == id) found = &material;
        if (const auto made = materials_.find(found); made != materials_.end()) return made->second;
        TMaterialRec material;
        material.colour = {static_cast<std::uint8_t>(found->colour & 0xFF),
                           static_cast<std::uint8_t>(found->colour >> 8 & 0xFF),
                           static_cast<std::uint8_t>(found->colour >> 16 & 0xFF)};
        const std::string name(Trim(found->name));
        // The default material and those with a blank name are called by prefix and colour number:
        // colour 255 in "house.skp" gives "house255".
        material.name = found == &result_.defaultMaterial || name.empty() ? prefix_ + std::to_string(found->colour)
                                                                          : std::string(found->name);
        if (found->hasTexture) {
            material.hasTexture = 1;
            material.textureFile = std::string(found->textureFile);
            // With a scale of 1, a texture 1000 units in size becomes 0.79375.
            material.textureSize = found->textureSize * scale_ * TextureSizeFactor;
        }
        // Opacity runs the other way from transparency: 100 gives Opaque itself, and 30 gives
        // Opaque + 70.
        if (found->usesOpacity) material.transparency = TMaterialRec::Opaque + 100 - found->opacity;
        const MaterialEntry entry{ProgramColour(found->colour), AddMaterial(store_, material)};
        return materials_[found] = entry;
    }

    SkpImportResult& result_;
    std::string prefix_;
    Drawing& store_;
    double scale_;
    std::set<std::string> building_;  // the names of the symbols of the enclosing levels
    // The entity lists of the levels now being built, the model's first. MayNest reads its size
    // and contents, so it must match the calls under way.
    std::vector<const SkpEntityLists*> inside_;
    // Keyed by the address of the record in result_, as is the map of materials, so that record
    // must stay in place while the builder lives.
    std::map<const SkpLayerRec*, lgl_addr> layers_;
    std::map<const SkpMaterialRec*, MaterialEntry> materials_;
};

}  // namespace

bool IsSketchUpFile(const FilePath& file, bool report) {
    // Filled with zeros, so a file that is missing or shorter than 40 bytes simply fails to match.
    std::array<char, 40> head{};
    std::ifstream(file, std::ios::binary).read(head.data(), head.size());
    const std::string_view narrow(head.data() + 1, 19);
    std::string wide;
    // The second layout has two bytes for a character, low byte first, from byte 4 on. A character
    // whose high byte is not 0 becomes '\x01', which cannot match the signature. The last index,
    // 19, reads bytes 38 and 39, the end of the array.
    for (std::size_t i = 2; i < 20; ++i) wide += head[2 * i + 1] == 0 ? head[2 * i] : '\x01';
    const bool sketchUp = narrow.starts_with(Signature) || wide.starts_with(Signature);
    if (!sketchUp && report) wrterr(file.native() + std::string(GetMsg(msg::NotASketchUpFile)));
    return sketchUp;
}

SkpImportOptions ReadSkpImportSettings(int kind) {
    const std::string section = SectionOf(kind);
    SkpImportOptions options{};
    options.frontOverBack = Read_Ini_Bool(section, "FrontOverBack", true);
    options.extractTextures = Read_Ini_Bool(section, "ExtractTextures", true);
    options.overwriteTextures = Read_Ini_Bool(section, "OverwriteTextures", false);
    const FilePath stored = WithSlashes(Read_Ini_String(section, "ExtractedTexturePath", "Textures\\"));
    // A relative folder is taken from the install folder, so the default means "Textures" inside
    // it.
    const std::string folder = AsFolder(MakeAbsoluteTo(GetPathDir(PathEntry::Install), stored)).native();
    // At most one character less than the array holds is copied; the zeros that `options` began
    // with end the text.
    std::strncpy(options.textureFolder, folder.c_str(), sizeof options.textureFolder - 1);
    return options;
}

void WriteSkpImportSettings(int kind, const SkpImportOptions& options) {
    const std::string section = SectionOf(kind);
    // For other kinds this value is read but not written, so their setting stays as it is in the
    // file.
    if (kind == static_cast<int>(PathEntry::SketchUp)) Write_Ini_Bool(section, "FrontOverBack", options.frontOverBack);
    Write_Ini_Bool(section, "ExtractTextures", options.extractTextures);
    Write_Ini_Bool(section, "OverwriteTextures", options.overwriteTextures);
    const FilePath folder(std::string(options.textureFolder));
    // The reverse of the reading: a folder inside the install folder is stored relative to it.
    Write_Ini_String(section, "ExtractedTexturePath",
                     StripFolderPrefix(GetPathDir(PathEntry::Install), folder).native());
}

SkpReaderEntries& TheSkpReader() {
    static SkpReaderEntries entries;
    return entries;
}

bool BuildSkpSymbol(SkpImportResult& result, TSymbolRec& symbol, const std::string& name, const std::string& prefix,
                    Drawing& store, double scale) {
    // The date 0 has the model built each time, under a numbered name if its own is taken.
    // `symbol` is changed only on success.
    auto built = SkpSymbolBuilder(result, prefix, store, scale).Build(result.model, name, 0.0);
    if (!built) return false;
    symbol = *built;
    return true;
}

bool ImportSketchUpFile(const FilePath& file, SkpImportOptions options, TSymbolRec& symbol, Drawing& store) {
    if (!IsSketchUpFile(file, true)) return false;
    const SkpReaderEntries reader = TheSkpReader();
    if (!reader.open || !reader.close) {
        wrterri(msg::NoSketchUpReader);
        return false;
    }
    if (options.extractTextures) {
        const FilePath folder(std::string(options.textureFolder));
        // When the folder can neither be made nor found, the import goes on without textures. The
        // options are a copy, so the caller's stay as they were.
        if (!ForceDirs(folder) && !std::filesystem::is_directory(folder)) options.extractTextures = 0;
    }
    const BusyCursor busy;
    SkpImportResult result{};
    // Set up before the reader opens the file, so the result is closed on every path, a failed
    // opening included, and not before the symbol is built.
    const Finally close([&] { reader.close(&result); });
    const int code = reader.open(file.c_str(), options, &result);
    if (code == SkpNoReaderLibrary) {
        wrterri(msg::SketchUpNotHere);
        return false;
    }
    if (code != SkpRead && code != SkpReadInPart) return false;
    // What was read before the reading stopped is imported, and the user hears that it is not all.
    if (code == SkpReadInPart) wrterri(msg::SketchUpReadInPart);
    // The prefix for layers and materials comes from the file name alone, while the symbol is
    // named after the whole path.
    const std::string prefix = WithoutExtension(file.filename().native());
    return BuildSkpSymbol(result, symbol, file.native(), prefix, store);
}

bool LoadSkpAsSymbol(const FilePath& file, const SkpImportOptions& options, TSymbolRec& symbol,
                     std::unique_ptr<Drawing>& scratch, bool intoCurrent) {
    scratch.reset();
    symbol.name = SkpSymbolName(file.native());
    // A symbol of this name in the current drawing is used without reading the file or comparing
    // dates, and `scratch` then stays null.
    if (auto existing = FindSymbolByName(CurrentDrawing(), symbol.name)) {
        symbol = *existing;
        return true;
    }
    if (intoCurrent) return ImportSketchUpFile(file, options, symbol, CurrentDrawing());
    auto store = NewDrawing();
    if (!store) return false;
    if (!ImportSketchUpFile(file, options, symbol, **store)) {
        // The name was set above, so it is cleared here: the scratch drawing goes with this
        // return, and the symbol must not seem to be loaded.
        symbol = {};
        return false;
    }
    // The symbol lives in this drawing, so the caller gets both and must keep the drawing for as
    // long as it uses the symbol.
    scratch = std::move(*store);
    return true;
}

}  // namespace zk
