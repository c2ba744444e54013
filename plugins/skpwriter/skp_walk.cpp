// The walk of the drawing: every layer becomes a layer of the model, every symbol in use a component definition,
// every symbol reference an instance, and the entities with a body faces, grouped per entity and gathered per
// material into generated components. Then the faces, their materials and their textures.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "skpwriter/skp_exporter.h"

namespace skp {
namespace {

// This tolerance serves two units: TreatmentOf tests extrusions in drawing units, before they are
// scaled, while PolygonFace, Segment and OutlineFace compare points already in inches.
constexpr double Fuzz = 1e-6;
constexpr std::size_t CStringSize = 256;  // of a C string that the program writes
// Longer chains than these are taken to loop.
constexpr int LongestChain = 50'000'000;
// The host's texture size is in metres of 32 drawing units to the inch: size x scale x this is inches.
constexpr double TextureSizeFactor = 1259.8425196850394;
constexpr std::int32_t AllLayers = -100;  // the one layer given, whether on or off
constexpr std::int32_t LayersOn = 1;
constexpr std::int32_t OutlineMode = -2;
constexpr std::int32_t SymbolPrefixMessage = -1796;
constexpr std::int32_t ModelPrefixMessage = -1797;

// How the walk treats an entity of each kind.
enum class Geometry { None, PolygonWalk, Outline, Instance, Parts };

struct Treatment {
    Geometry geometry = Geometry::None;
    bool ownGroup = false;
};

Point Minus(Point a, Point b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

bool IsNil(Address a) { return a.page == -1 || (a.page == 0 && a.offset == 0); }

// A short string of the header: its length byte, then at most that many characters of the array.
template <std::size_t Size>
std::string Text(const ZkShortString (&text)[Size]) {
    return std::string(reinterpret_cast<const char*>(text + 1), std::min<std::size_t>(text[0], Size - 1));
}

// Exact, without Fuzz: a line from z 0 to z 0 has no body and is skipped, while one that rises by
// 1e-9 goes through the polygon walk.
bool Differ(double a, double b) { return a != b; }

// Sorts the entity by kind and prepares the record for its branch in ConvertEntity. It may change
// the kind or height of ent, so the caller passes its own copy. The extrusion is written just for
// polygons, slabs and polylines, the outline kinds; for other kinds it keeps an earlier entity's
// value and must not be read.
Treatment TreatmentOf(ZkEntityRec& ent, bool& extrude, Point& extrusion) {
    switch (ent.kind) {
    case ZK_LINE:
        return {Differ(ent.part.line.from.z, ent.part.line.to.z) ? Geometry::PolygonWalk : Geometry::None, false};
    case ZK_CIRCLE:
    case ZK_ARC: return {Differ(ent.part.arc.baseZ, ent.part.arc.heightZ) ? Geometry::PolygonWalk : Geometry::None, true};
    case ZK_ELLIPSE:
        return {Differ(ent.part.ellipse.baseZ, ent.part.ellipse.heightZ) ? Geometry::PolygonWalk : Geometry::None, true};
    case ZK_SYMBOL_REF: return {Geometry::Instance, false};
    case ZK_ARC3D:
    case ZK_CYLINDER:
    case ZK_CONE:
    case ZK_CONTOUR:
    case ZK_TORUS:
    case ZK_DOME:
    case ZK_MESH_SURFACE:
    case ZK_BLOCK:
    case ZK_TRUNCATED_CONE:
    case ZK_REV_SURFACE: return {Geometry::PolygonWalk, true};
    case ZK_POLYGON:
        extrude = false;
        extrusion = {};
        return {Geometry::Outline, false};
    case ZK_SLAB: {
        // The extrusion runs from the first vertex to the reference point. If the two coincide,
        // the slab becomes a flat polygon without a group.
        extrusion = Minus(ent.part.polygon.reference, ent.part.polygon.vertices[0]);
        extrude = std::abs(extrusion.x) > Fuzz || std::abs(extrusion.y) > Fuzz || std::abs(extrusion.z) > Fuzz;
        ent.kind = ZK_POLYGON;  // converted as a polygon, extruded
        return {Geometry::Outline, extrude};
    }
    case ZK_POLYLINE: {
        // The height moves from the record into the extrusion, so that drawing the entity gives
        // its flat outline alone. Base 32 and height 128 give an extrusion of 96, which is 3
        // inches after scaling.
        const double height = ent.part.polyline.heightZ - ent.part.polyline.baseZ;
        ent.part.polyline.heightZ = ent.part.polyline.baseZ;
        extrusion = {0, 0, height};
        extrude = std::abs(height) > Fuzz;
        return {Geometry::Outline, extrude};
    }
    case ZK_WALL:
    case ZK_DOOR:
    case ZK_WINDOW: return {Geometry::Parts, true};
    default: return {};  // curves, markers, texts, 3D lines, dimensions, references and other objects
    }
}

std::string Format(const char* format, auto... values) {
    char text[512];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

std::array<double, 16> Cells(const Matrix& matrix) {
    std::array<double, 16> cells;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) cells[row * 4 + column] = matrix.cell[row][column];
    return cells;
}

}  // namespace

// The current layer starts as nil so that the first entity with a body looks its layer up. The
// extents start inside out, at 1e20 and -1e20, so that the corners of the first filled layer
// replace both.
SkpExporter::SkpExporter(const HostFunctions& host, ModelSink& sink) : host_(host), sink_(sink) {
    host_.setnil(&currentLayer_);
    materialByEntity_ = host_.Read_Ini_Bool_C("o2cViewer", "Material by Entity", 1) != 0;
    triangulated_ = host_.Read_Ini_Bool_C("SketchUp", "Triangulated Model", 0) != 0;
    hideEdges_ = host_.Read_Ini_Bool_C("SketchUp", "Hide Edges", 0) != 0;
    materialByLayer_ = VarAt<ZkBool>(host_.PGSv(), ZK_SV_OBJECTS_BY_MATERIAL) == 0;
    host_.setpoint(&extentsMin, 1e20);
    host_.setpoint(&extentsMax, -1e20);
}

// Layers come first, since they give the entity total and the extents. The definitions follow,
// because an instance is placed only if its definition exists and has content. The drawing's own
// entities come last.
bool SkpExporter::Convert(std::int32_t mode) {
    if (!host_.poly3_ent) return false;
    host_.pipe_init(&pipe_, this);
    Matrix identity{};
    host_.setident(&identity);
    int total = 0;
    Address firstLayer{};
    host_.lyr_first_C(&firstLayer);
    WalkLayers(firstLayer, mode, &total);
    ZkModeRec search{};
    host_.mode_init(&search);
    host_.mode_lyr(&search, mode);

    host_.sym_clearRef();
    host_.sym_ref(&search);
    char prefix[CStringSize] = {};
    host_.GetInfoText_C(SymbolPrefixMessage, prefix);
    // A symbol that places another is defined after it, so that its references find their definition whole.
    std::vector<ZkSymbolRec> used;
    std::map<std::string, std::size_t> byName;
    ZkSymbolRec symbol{};
    Address at{};
    for (host_.sym_first_C(&at); !IsNil(at) && host_.sym_get(&symbol, at) && used.size() < LongestChain;
         at = symbol.next) {
        if (!symbol.used) continue;
        byName.emplace(Text(symbol.name), used.size());
        used.push_back(symbol);
    }
    std::vector<int> state(used.size(), 0);  // 1 while its own are defined, 2 once it is
    // Depth first: one pass over the symbol's entities defines the symbols they place, a second
    // converts the entities. If DESK places LAMP and stands before it in the list, LAMP is still
    // defined first, and the outer loop later passes over it. State 1 keeps a symbol that places
    // itself, directly or through others, from recursing without end.
    const auto define = [&](auto& self, std::size_t index) -> void {
        if (state[index] != 0) return;
        state[index] = 1;
        const ZkSymbolRec& current = used[index];
        ZkEntityRec ent{};
        int count = 0;
        for (Address e = current.entities.first; !IsNil(e) && Read(e, ent) && ++count < LongestChain; e = ent.next)
            if (ent.kind == ZK_SYMBOL_REF)
                if (const auto inner = byName.find(Text(ent.part.symbolRef.name)); inner != byName.end())
                    self(self, inner->second);
        state[index] = 2;
        // Set after the first pass, because the recursion leaves an inner symbol's name here.
        // ConvertEntity finds the definition to fill by this name, and an empty one means the
        // drawing itself.
        currentSymbol_ = Text(current.name);
        const std::optional<Id> definition = sink_.AddDefinition(currentSymbol_);
        if (!definition) return;
        host_.wrterr_C(Format("%s%s", prefix, currentSymbol_.c_str()).c_str(), 1);
        container_ = sink_.DefinitionEntities(*definition);
        count = 0;
        for (Address e = current.entities.first; !IsNil(e) && Read(e, ent) && ++count < LongestChain; e = ent.next)
            ConvertEntity(ent, identity, true);
    };
    for (std::size_t index = 0; index < used.size(); ++index) define(define, index);

    currentSymbol_.clear();
    host_.GetInfoText_C(ModelPrefixMessage, prefix);
    long counter = 0;
    long shown = -1;
    ZkEntityRec ent{};
    int count = 0;
    for (host_.ent_first_C(&search, &at); !IsNil(at) && ++count < LongestChain; host_.ent_next_C(&ent, &search, &at)) {
        if (!Read(at, ent)) break;
        ConvertEntity(ent, identity, true);
        // Counting in hundreds keeps the division in integers: with a total of 250, the third
        // entity gives 300 / 250 = 1 and the fifth 500 / 250 = 2.
        counter += 100;
        if (total == 0) continue;
        // Layers of the same name count once, so this may pass 100.
        const long percent = counter / total;
        if (percent == shown) continue;
        shown = percent;
        host_.wrterr_C(Format("%s%ld%%", prefix, percent).c_str(), 1);
    }
    // Components are otherwise placed when the layer changes, and no change follows the last
    // entity.
    PlaceGeneratedComponents();
    sink_.FinishDefinitions();
    sink_.FinishMaterials();
    return true;
}

// With AllLayers only the one layer given is walked, and `total` may be null.
bool SkpExporter::WalkLayers(Address from, std::int32_t scope, int* total) {
    ZkLayerRec layer{};
    int count = 0;
    for (Address at = from; !IsNil(at) && ++count < LongestChain; at = layer.next) {
        if (!host_.lyr_get(at, &layer)) return false;
        if (scope != LayersOn || layer.on) {
            char name[CStringSize] = {};
            host_.getlyrname_C(at, name);
            std::optional<Id> found = sink_.FindLayer(name);
            // The total and the extents grow just for a layer that the model lacks. When
            // ConvertEntity asks for a single layer that is already there, the call merely makes
            // it current.
            if (!found) {
                if (total) *total += layer.entCount;
                found = sink_.AddLayer(name);
                if (!found) return false;
                sink_.AddLayerToModel(*found, !layer.on);
                if (layer.entCount > 0) {
                    host_.minmax_xyz(&extentsMin, &extentsMax, layer.minPnt);
                    host_.minmax_xyz(&extentsMin, &extentsMax, layer.maxPnt);
                }
            }
            // Element puts what follows on this layer. After a walk of several layers it is the
            // last one taken, so ConvertEntity has to ask for the entity's own layer before it
            // builds.
            skpLayer_ = found;
        }
        if (scope == AllLayers) return true;
    }
    return true;
}

std::optional<Id> SkpExporter::DefinitionNamed(const std::string& name) { return sink_.FindDefinition(name); }

bool SkpExporter::Read(Address at, ZkEntityRec& ent) { return host_.ent_get(&ent, at, 1) != 0; }

void SkpExporter::Element(Id element) {
    if (skpLayer_) sink_.SetElementLayer(element, *skpLayer_);
    sink_.SetElementSwitches(element);
}

// Entities that share a material key and follow each other on one layer gather in the same
// definition. The key is read from materialKey_, so SelectMaterial must have run for the entity.
std::optional<Id> SkpExporter::GeneratedComponent() {
    if (const auto known = componentNames_.find(materialKey_); known != componentNames_.end()) {
        const auto definition = DefinitionNamed(known->second);
        return definition ? std::optional(sink_.DefinitionEntities(*definition)) : std::nullopt;
    }
    std::string name;
    // A symbol of the drawing may already bear such a name, so the counter advances to a free one.
    // If ZK_Component#1 is a symbol, the first generated component is ZK_Component#2.
    do name = Format("ZK_Component#%d", ++componentCounter_);
    while (sink_.FindDefinition(name));
    const std::optional<Id> definition = sink_.AddDefinition(name);
    if (!definition) return std::nullopt;
    componentNames_[materialKey_] = name;
    return sink_.DefinitionEntities(*definition);
}

// Each generated component is placed once, on the layer that is current, and the next layer starts new ones.
void SkpExporter::PlaceGeneratedComponents() {
    Matrix identity{};
    host_.setident(&identity);
    for (const auto& [key, name] : componentNames_) {
        const std::optional<Id> definition = DefinitionNamed(name);
        if (!definition || sink_.DefinitionIsEmpty(*definition)) continue;
        if (const auto instance = sink_.AddInstance(sink_.ModelEntities(), *definition, Cells(identity)))
            Element(*instance);
    }
    // The counter is not reset with the map, so the next layer's components get new names and
    // those already placed receive no more faces.
    componentNames_.clear();
}

// Makes the entity's layer and material current, chooses the container, then builds by geometry.
// Entities of the drawing and of symbols come with checkLayer true. The parts of walls, doors and
// windows come through OnPart with false: they keep the layer of the whole and start from the
// container that is current.
void SkpExporter::ConvertEntity(ZkEntityRec ent, const Matrix& matrix, bool checkLayer) {
    const Treatment treatment = TreatmentOf(ent, extrude_, extrusion_);
    if (treatment.geometry == Geometry::None) return;
    if (checkLayer && !host_.eq_lgl_addr(ent.layer, currentLayer_)) {
        // The finished components belong to the old layer, so they are placed while skpLayer_
        // still names it.
        PlaceGeneratedComponents();
        if (!WalkLayers(ent.layer, AllLayers, nullptr)) {
            host_.setnil(&currentLayer_);
            return;
        }
        currentLayer_ = ent.layer;
    }
    // This precedes the choice of container, because GeneratedComponent files by the key set here.
    // Without a material the entity is left out.
    if (!SelectMaterial(ent)) return;

    if (checkLayer) {
        // There are three places: entities of a symbol go to its definition, grouped or not; in
        // the drawing, those without a group go straight into the model and the others into the
        // component of their material.
        if (!treatment.ownGroup || !currentSymbol_.empty()) {
            if (currentSymbol_.empty()) {
                container_ = sink_.ModelEntities();
            } else if (const auto definition = DefinitionNamed(currentSymbol_)) {
                container_ = sink_.DefinitionEntities(*definition);
            }
        } else {
            const std::optional<Id> generated = GeneratedComponent();
            if (!generated) return;
            container_ = *generated;
        }
    }
    if (treatment.ownGroup) {
        const std::optional<Id> group = sink_.AddGroup(container_);
        if (!group) return;
        Element(*group);
        container_ = sink_.GroupEntities(*group);
    }

    // A part of a wall, door or window re-enters this method and sets its own texture origin, so
    // the caller's is put back at the end.
    const Point keptOrigin = textureOrigin_;
    switch (treatment.geometry) {
    case Geometry::PolygonWalk: {
        host_.GetEntityTextureOrigin(&ent, &matrix, unitScale, &textureOrigin_);
        ZkPolyWalk walk{this, triangulated_ ? 0 : 1, &SkpExporter::OnPolygon};
        host_.poly3_ent(&ent, &matrix, &walk);
        break;
    }
    case Geometry::Outline:
        host_.GetEntityTextureOrigin(&ent, &matrix, unitScale, &textureOrigin_);
        // Scaling in place works because TreatmentOf sets the extrusion anew for each entity that
        // reaches this case.
        host_.mulpnt(extrusion_, unitScale, &extrusion_);
        bottomFace_.reset();
        topFace_.reset();
        pipe_.user = this;
        pipe_.segment = &SkpExporter::OnSegment;
        pipe_.pieceStarts = 0;
        pipeMatrix_ = matrix;
        host_.draw_ent(&ent, &pipe_, OutlineMode, &matrix);
        // A piece becomes a face when the next one starts. The last has no successor, so it is
        // finished here, before SideFaces reads the loops.
        OutlineFace();
        if (extrude_ && bottomFace_) SideFaces(matrix);
        bottomFace_.reset();
        topFace_.reset();
        break;
    case Geometry::Instance: {
        const std::optional<Id> definition = DefinitionNamed(Text(ent.part.symbolRef.name));
        if (!definition || sink_.DefinitionIsEmpty(*definition)) break;
        std::array<double, 16> cells = Cells(ent.matrix);
        // Cells 12 to 14 are the matrix's fourth row, the translation. It is a length and needs
        // inches, 64 units giving 2; the other cells are factors and stay as they are.
        for (int axis = 12; axis < 15; ++axis) cells[axis] *= unitScale;
        if (const auto instance = sink_.AddInstance(container_, *definition, cells)) Element(*instance);
        break;
    }
    case Geometry::Parts: {
        ZkExplodeWalk walk{};
        walk.ent = ent;
        walk.user = this;
        walk.part = &SkpExporter::OnPart;
        walk.in3d = 1;  // the model has the bodies; the plan's lines would be flat
        host_.SmartEntity2RegularEntities(walk);
        break;
    }
    case Geometry::None: break;
    }
    textureOrigin_ = keptOrigin;
}

void SkpExporter::OnPolygon(ZkPolyWalk* walk, const ZkEntityRec* polygon, const Matrix* matrix) {
    static_cast<SkpExporter*>(walk->user)->PolygonFace(*polygon, *matrix, true);
}

void SkpExporter::OnSegment(ZkPipe* pipe, Point from, Point to) {
    static_cast<SkpExporter*>(pipe->user)->Segment(from, to);
}

void SkpExporter::OnPart(void* user, ZkEntityRec* part, const Matrix* matrix) {
    static_cast<SkpExporter*>(user)->ConvertEntity(*part, *matrix, false);
}

// Materials

bool SkpExporter::SelectMaterial(const ZkEntityRec& ent) {
    // The key tells where the material comes from: the entity itself, else its layer, else its
    // colour. The first two forms include the drawing, which keeps equal numbers of two drawings
    // apart.
    std::string key;
    const auto drawing = reinterpret_cast<void*>(static_cast<std::uintptr_t>(ent.drawing));
    if (materialByEntity_ && ent.material > 0) {
        key = Format("Ent: %p %d", drawing, static_cast<int>(ent.material));
    } else if (materialByLayer_) {
        key = Format("Lyr: %p %d %d", drawing, static_cast<int>(ent.layer.page), static_cast<int>(ent.layer.offset));
    } else {
        key = Format("Clr: %d", static_cast<int>(ent.colour));
    }
    if (key == materialKey_) return skpMaterial_.has_value();
    materialKey_ = key;
    skpMaterial_.reset();
    if (const auto cached = materialCache_.find(key); cached != materialCache_.end()) {
        // The cache holds the material's name and not its number in the model, so it is looked up
        // again. If the model has none of that name, the code goes on as for a new key.
        if ((skpMaterial_ = ModelMaterialNamed(cached->second.name))) return true;
    }
    // The program answers a material for every entity: its own, its layer's, its colour's or the one that stands in.
    ZkMaterialRec material{};
    host_.GetEntityMaterial(ent, materialByEntity_, materialByLayer_, &material);
    // Where the texture is missing, the program looks beside the drawing, and names the file that it looked for.
    ZkMaterialRec found = material;
    const bool textured = material.hasTexture != 0 && host_.ImgFileExists(found.textureFile) != 0;
    const std::string file = Text(found.textureFile);
    // A texture size of 1 becomes 1 x 0.03125 x 1259.84 = 39.37 inches. FaceMaterial takes 0 to
    // mean that there is no texture to place.
    const CachedMaterial record{Text(material.name), material.twoSided != 0, material.softEdges != 0,
                                textured ? material.textureSize * unitScale * TextureSizeFactor : 0.0};
    // Materials are told apart by name alone: a second key whose material has the same name shares
    // the one in the model, colour and texture included, but keeps its own record.
    if ((skpMaterial_ = ModelMaterialNamed(record.name))) {
        materialCache_[key] = record;
        return true;
    }
    skpMaterial_ = sink_.AddMaterial();
    if (!skpMaterial_) return false;
    sink_.SetMaterialName(*skpMaterial_, record.name);
    sink_.SetMaterialColour(*skpMaterial_, {material.red, material.green, material.blue, 0});
    // Transparency counts from 1: a value of 1 gives opacity 1.0, and 31 gives 0.7.
    sink_.SetMaterialOpacity(*skpMaterial_, 1.0 - (material.transparency - 1) * 0.01);
    if (textured) sink_.SetMaterialTexture(*skpMaterial_, file, record.textureSize);
    materialCache_[key] = record;
    return true;
}

// Compared exactly, from the first.
std::optional<Id> SkpExporter::ModelMaterialNamed(const std::string& name) {
    for (int i = 0; i < sink_.MaterialCount(); ++i)
        if (sink_.MaterialName(i) == name) return sink_.MaterialAt(i);
    return std::nullopt;
}

void SkpExporter::FaceMaterial(Id face) {
    Element(face);
    if (!skpMaterial_) return;
    const auto cached = materialCache_.find(materialKey_);
    if (cached == materialCache_.end()) return sink_.ApplyMaterial(face, *skpMaterial_, Side::Front);
    const CachedMaterial& record = cached->second;
    if (hideEdges_) sink_.HideEdges(face);
    if (record.softEdges) sink_.SoftenEdges(face);
    if (record.textureSize > 0) {
        std::vector<Point> positions;
        const auto loops = sink_.FaceLoops(face);
        if (!loops.empty())
            for (const auto& [start, end] : loops.front()) positions.push_back(start);
        // GetTextureUV overwrites the points with their coordinates, so it works on a copy while
        // positions keeps the corners. If it answers 0, the material is applied below without a
        // placement.
        std::vector<Point> uv = positions;
        if (!uv.empty() &&
            host_.GetTextureUV(uv.data(), static_cast<std::int32_t>(uv.size()), record.textureSize, textureOrigin_)) {
            TexturePlacement placement;
            for (std::size_t i = 0; i < uv.size(); ++i) placement.push_back({positions[i], {uv[i].x, uv[i].y, 0}});
            sink_.ApplyMaterial(face, *skpMaterial_, Side::Front, placement);
            if (record.twoSided) sink_.ApplyMaterial(face, *skpMaterial_, Side::Back, placement);
            return;
        }
    }
    sink_.ApplyMaterial(face, *skpMaterial_, Side::Front);
    if (record.twoSided) sink_.ApplyMaterial(face, *skpMaterial_, Side::Back);
}

// Faces

void SkpExporter::PolygonFace(const ZkEntityRec& polygon, const Matrix& matrix, bool scale) {
    const int count = std::min<int>(polygon.part.polygon.count, ZK_POLYGON_POINTS);
    if (count < 3) return;
    std::vector<Point> corners;
    for (int i = 0; i < count; ++i) {
        Point p{};
        host_.xformpt(polygon.part.polygon.vertices[i], &matrix, &p);
        // SideFaces passes false, since its corners come from a face of the model and are in
        // inches already.
        if (scale) host_.mulpnt(p, unitScale, &p);
        // Neighbours closer than Fuzz merge into one corner, which can turn a quadrilateral into a
        // triangle. With fewer than three left, no face is made.
        if (!corners.empty() && host_.samepnt3(p, corners.back(), Fuzz)) continue;
        corners.push_back(p);
    }
    if (corners.size() < 3) return;
    if (const auto face = sink_.AddFace(container_, corners)) FaceMaterial(*face);
}

// Gathers the segments of one piece into outline_, in inches. Segments A-B, B-C and C-A leave A,
// B, C, A, and OutlineFace drops the closing A.
void SkpExporter::Segment(Point from, Point to) {
    const bool starts = pipe_.pieceStarts != 0;
    // Each closed piece after the first is a hole of the face that the first makes.
    if (starts) OutlineFace();
    host_.xformpt(from, &pipeMatrix_, &from);
    host_.mulpnt(from, unitScale, &from);
    host_.xformpt(to, &pipeMatrix_, &to);
    host_.mulpnt(to, unitScale, &to);
    if (outline_.empty() || starts || !host_.samepnt3(from, outline_.back(), Fuzz)) outline_.push_back(from);
    if (!host_.samepnt3(to, from, Fuzz)) outline_.push_back(to);
    pipe_.pieceStarts = 0;
}

// Turns the gathered piece into a face, or into a hole if the entity already has its face, and
// does the same for the extruded copy. Pieces of two points or fewer are dropped. ConvertEntity
// resets both faces for each entity; otherwise a piece would become a hole in the face of the one
// before.
void SkpExporter::OutlineFace() {
    if (outline_.size() > 2) {
        std::vector<Point> corners = outline_;
        while (corners.size() > 1 && host_.samepnt3(corners.back(), corners.front(), Fuzz)) corners.pop_back();
        if (bottomFace_) {
            sink_.AddInnerLoop(*bottomFace_, corners);
        } else if ((bottomFace_ = sink_.AddFace(container_, corners))) {
            FaceMaterial(*bottomFace_);
        }
        if (extrude_) {
            for (Point& corner : corners) host_.addpnt(corner, extrusion_, &corner);
            if (topFace_) {
                sink_.AddInnerLoop(*topFace_, corners);
            } else if ((topFace_ = sink_.AddFace(container_, corners))) {
                // The copy has the bottom's corner order and would face the same way. It is
                // reversed before it gets its material, because FaceMaterial works with the loops
                // and sides that the face then has.
                sink_.ReverseFace(*topFace_);
                FaceMaterial(*topFace_);
            }
        }
    }
    outline_.clear();
}

// Builds a quadrilateral for each edge of the bottom face, holes included, so that openings get
// walls too. Edge (0, 0, 0) to (4, 0, 0) with extrusion (0, 0, 3) gives (0, 0, 0), (4, 0, 0), (4,
// 0, 3), (0, 0, 3). The caller must have checked that bottomFace_ is set.
void SkpExporter::SideFaces(const Matrix& matrix) {
    for (const auto& loop : sink_.FaceLoops(*bottomFace_)) {
        for (const auto& [start, end] : loop) {
            ZkEntityRec side{};
            host_.ent_init(&side, ZK_POLYGON);
            side.part.polygon.count = 4;
            side.part.polygon.vertices[0] = start;
            side.part.polygon.vertices[1] = end;
            host_.addpnt(end, extrusion_, &side.part.polygon.vertices[2]);
            host_.addpnt(start, extrusion_, &side.part.polygon.vertices[3]);
            PolygonFace(side, matrix, false);
        }
    }
}

}  // namespace skp
