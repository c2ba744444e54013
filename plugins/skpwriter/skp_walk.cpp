// The walk of the drawing: every layer becomes a layer of the model, every symbol in use a component definition,
// every symbol reference an instance, and the entities with a body faces, grouped per entity and gathered per
// material into generated components. Then the faces, their materials and their textures.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "skpwriter/skp_exporter.h"

namespace skp {
namespace {

using zk::EntityKind;

constexpr double Fuzz = 1e-6;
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

bool Differ(double a, double b) { return a != b; }

Treatment TreatmentOf(TEntityRec& ent, bool& extrude, Point& extrusion) {
    switch (ent.kind) {
    case EntityKind::Line:
        return {Differ(ent.line.from.z, ent.line.to.z) ? Geometry::PolygonWalk : Geometry::None, false};
    case EntityKind::Circle:
    case EntityKind::Arc:
        return {Differ(ent.arc.baseZ, ent.arc.heightZ) ? Geometry::PolygonWalk : Geometry::None, true};
    case EntityKind::Ellipse:
        return {Differ(ent.ellipse.baseZ, ent.ellipse.heightZ) ? Geometry::PolygonWalk : Geometry::None, true};
    case EntityKind::SymbolRef: return {Geometry::Instance, false};
    case EntityKind::Arc3d:
    case EntityKind::Cylinder:
    case EntityKind::Cone:
    case EntityKind::Contour:
    case EntityKind::Torus:
    case EntityKind::Dome:
    case EntityKind::MeshSurface:
    case EntityKind::Block:
    case EntityKind::TruncatedCone:
    case EntityKind::RevSurface: return {Geometry::PolygonWalk, true};
    case EntityKind::Polygon:
        extrude = false;
        extrusion = {};
        return {Geometry::Outline, false};
    case EntityKind::Slab: {
        extrusion = ent.polygon.reference - ent.polygon.vertices[0];
        extrude = std::abs(extrusion.x) > Fuzz || std::abs(extrusion.y) > Fuzz || std::abs(extrusion.z) > Fuzz;
        ent.kind = EntityKind::Polygon;  // converted as a polygon, extruded
        return {Geometry::Outline, extrude};
    }
    case EntityKind::Polyline: {
        const double height = ent.polyline.heightZ - ent.polyline.baseZ;
        ent.polyline.heightZ = ent.polyline.baseZ;
        extrusion = {0, 0, height};
        extrude = std::abs(height) > Fuzz;
        return {Geometry::Outline, extrude};
    }
    case EntityKind::Wall:
    case EntityKind::Door:
    case EntityKind::Window: return {Geometry::Parts, true};
    case EntityKind::None:
    case EntityKind::Bezier:
    case EntityKind::Marker:
    case EntityKind::Text:
    case EntityKind::Line3d:
    case EntityKind::BSpline:
    case EntityKind::Dimension:
    case EntityKind::XRef:
    case EntityKind::AttribText:
    case EntityKind::Void:
    case EntityKind::Object:
    case EntityKind::PlainText:
    case EntityKind::RichText:
    case EntityKind::Spreadsheet:
    case EntityKind::CutOut:
    case EntityKind::LastObject: return {};
    }
    return {};  // a kind from a file that names none of them is not exported
}

std::string Format(const char* format, auto... values) {
    char text[512];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

std::uint32_t HandleValue(const TEntityRec& ent) {
    std::uint32_t value = 0;
    static_assert(sizeof ent.drawing == sizeof value);
    std::memcpy(&value, &ent.drawing, sizeof value);
    return value;
}

std::array<double, 16> Cells(const Matrix& matrix) {
    std::array<double, 16> cells;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) cells[row * 4 + column] = matrix.cell[row][column];
    return cells;
}

}  // namespace

SkpExporter::SkpExporter(const HostFunctions& host, ModelSink& sink) : host_(host), sink_(sink) {
    host_.setnil(&currentLayer_);
    materialByEntity_ = host_.Read_Ini_Bool_C("o2cViewer", "Material by Entity", 1) != 0;
    triangulated_ = host_.Read_Ini_Bool_C("SketchUp", "Triangulated Model", 0) != 0;
    hideEdges_ = host_.Read_Ini_Bool_C("SketchUp", "Hide Edges", 0) != 0;
    materialByLayer_ = host_.PGSv()->materialSwitch == 0;
    host_.setpoint(&extentsMin, 1e20, 1e20, 1e20);
    host_.setpoint(&extentsMax, -1e20, -1e20, -1e20);
}

bool SkpExporter::Convert(std::int32_t mode) {
    if (!host_.poly3_ent) return false;
    host_.pipe_init(&pipe_, this);
    Matrix identity;
    host_.setident(&identity);
    int total = 0;
    WalkLayers(host_.lyr_first_C(), mode, &total);
    ZkModeRec search{};
    host_.mode_init(&search);
    host_.mode_lyr(&search, mode);

    host_.sym_clearRef();
    host_.sym_ref(&search);
    char prefix[256] = {};
    host_.GetInfoText_C(SymbolPrefixMessage, prefix, sizeof prefix);
    // A symbol that places another is defined after it, so that its references find their definition whole.
    std::vector<TSymbolRec> used;
    std::map<std::string, std::size_t> byName;
    TSymbolRec symbol;
    for (lgl_addr at = host_.sym_first_C(); at && host_.sym_get(at, &symbol) && used.size() < LongestChain;
         at = symbol.next) {
        if (!symbol.used) continue;
        byName.emplace(symbol.name.str(), used.size());
        used.push_back(symbol);
    }
    std::vector<int> state(used.size(), 0);  // 1 while its own are defined, 2 once it is
    const auto define = [&](auto& self, std::size_t index) -> void {
        if (state[index] != 0) return;
        state[index] = 1;
        const TSymbolRec& current = used[index];
        TEntityRec ent;
        int count = 0;
        for (lgl_addr e = current.entities.first; e && host_.ent_get(e, &ent) && ++count < LongestChain; e = ent.next)
            if (ent.kind == EntityKind::SymbolRef)
                if (const auto inner = byName.find(ent.symbolRef.name.str()); inner != byName.end())
                    self(self, inner->second);
        state[index] = 2;
        currentSymbol_ = current.name.str();
        const std::optional<Id> definition = sink_.AddDefinition(currentSymbol_);
        if (!definition) return;
        host_.wrterr_C(Format("%s%s", prefix, currentSymbol_.c_str()).c_str());
        container_ = sink_.DefinitionEntities(*definition);
        count = 0;
        for (lgl_addr e = current.entities.first; e && host_.ent_get(e, &ent) && ++count < LongestChain; e = ent.next)
            ConvertEntity(ent, identity, true);
    };
    for (std::size_t index = 0; index < used.size(); ++index) define(define, index);

    currentSymbol_.clear();
    host_.GetInfoText_C(ModelPrefixMessage, prefix, sizeof prefix);
    long counter = 0;
    long shown = -1;
    TEntityRec ent;
    int count = 0;
    for (lgl_addr at = host_.ent_first_C(&search); at && ++count < LongestChain; at = host_.ent_next_C(&ent, &search)) {
        if (!host_.ent_get(at, &ent)) break;
        ConvertEntity(ent, identity, true);
        counter += 100;
        if (total == 0) continue;
        // Layers of the same name count once, so this may pass 100.
        const long percent = counter / total;
        if (percent == shown) continue;
        shown = percent;
        host_.wrterr_C(Format("%s%ld%%", prefix, percent).c_str());
    }
    PlaceGeneratedComponents();
    sink_.FinishDefinitions();
    sink_.FinishMaterials();
    return true;
}

// With AllLayers only the one layer given is walked, and `total` may be null.
bool SkpExporter::WalkLayers(lgl_addr from, std::int32_t scope, int* total) {
    TLayerRec layer;
    int count = 0;
    for (lgl_addr at = from; at && ++count < LongestChain; at = layer.next) {
        if (!host_.lyr_get(at, &layer)) return false;
        if (scope != LayersOn || layer.on) {
            char name[256] = {};
            host_.getlyrname_C(&layer, name, sizeof name);
            std::optional<Id> found = sink_.FindLayer(name);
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
            skpLayer_ = found;
        }
        if (scope == AllLayers) return true;
    }
    return true;
}

std::optional<Id> SkpExporter::DefinitionNamed(const std::string& name) { return sink_.FindDefinition(name); }

void SkpExporter::Element(Id element) {
    if (skpLayer_) sink_.SetElementLayer(element, *skpLayer_);
    sink_.SetElementSwitches(element);
}

std::optional<Id> SkpExporter::GeneratedComponent() {
    if (const auto known = componentNames_.find(materialKey_); known != componentNames_.end()) {
        const auto definition = DefinitionNamed(known->second);
        return definition ? std::optional(sink_.DefinitionEntities(*definition)) : std::nullopt;
    }
    std::string name;
    do name = Format("ZK_Component#%d", ++componentCounter_);
    while (sink_.FindDefinition(name));
    const std::optional<Id> definition = sink_.AddDefinition(name);
    if (!definition) return std::nullopt;
    componentNames_[materialKey_] = name;
    return sink_.DefinitionEntities(*definition);
}

// Each generated component is placed once, on the layer that is current, and the next layer starts new ones.
void SkpExporter::PlaceGeneratedComponents() {
    Matrix identity;
    host_.setident(&identity);
    for (const auto& [key, name] : componentNames_) {
        const std::optional<Id> definition = DefinitionNamed(name);
        if (!definition || sink_.DefinitionIsEmpty(*definition)) continue;
        if (const auto instance = sink_.AddInstance(sink_.ModelEntities(), *definition, Cells(identity)))
            Element(*instance);
    }
    componentNames_.clear();
}

void SkpExporter::ConvertEntity(TEntityRec ent, const Matrix& matrix, bool checkLayer) {
    const Treatment treatment = TreatmentOf(ent, extrude_, extrusion_);
    if (treatment.geometry == Geometry::None) return;
    if (checkLayer && !host_.eq_lgl_addr(ent.layer, currentLayer_)) {
        PlaceGeneratedComponents();
        if (!WalkLayers(ent.layer, AllLayers, nullptr)) {
            host_.setnil(&currentLayer_);
            return;
        }
        currentLayer_ = ent.layer;
    }
    if (!SelectMaterial(ent)) return;

    if (checkLayer) {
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

    const Point keptOrigin = textureOrigin_;
    switch (treatment.geometry) {
    case Geometry::PolygonWalk: {
        host_.GetEntityTextureOrigin(&ent, unitScale, &textureOrigin_);
        ZkPolyWalk walk{this, triangulated_ ? 0 : 1, &SkpExporter::OnPolygon};
        host_.poly3_ent(&ent, &matrix, &walk);
        break;
    }
    case Geometry::Outline:
        host_.GetEntityTextureOrigin(&ent, unitScale, &textureOrigin_);
        host_.mulpnt(extrusion_, unitScale, &extrusion_);
        bottomFace_.reset();
        topFace_.reset();
        pipe_.user = this;
        pipe_.segment = &SkpExporter::OnSegment;
        pipe_.pieceStarts = 0;
        pipeMatrix_ = matrix;
        host_.draw_ent(&ent, OutlineMode, &matrix, &pipe_);
        OutlineFace();
        if (extrude_ && bottomFace_) SideFaces(matrix);
        bottomFace_.reset();
        topFace_.reset();
        break;
    case Geometry::Instance: {
        const std::optional<Id> definition = DefinitionNamed(ent.symbolRef.name.str());
        if (!definition || sink_.DefinitionIsEmpty(*definition)) break;
        std::array<double, 16> cells = Cells(ent.matrix);
        for (int axis = 12; axis < 15; ++axis) cells[axis] *= unitScale;
        if (const auto instance = sink_.AddInstance(container_, *definition, cells)) Element(*instance);
        break;
    }
    case Geometry::Parts: host_.SmartEntity2RegularEntities(&ent, this, &SkpExporter::OnPart); break;
    case Geometry::None: break;
    }
    textureOrigin_ = keptOrigin;
}

void SkpExporter::OnPolygon(ZkPolyWalk* walk, const TEntityRec* polygon, const Matrix* matrix) {
    static_cast<SkpExporter*>(walk->user)->PolygonFace(*polygon, *matrix, true);
}

void SkpExporter::OnSegment(ZkPipe* pipe, Point from, Point to) {
    static_cast<SkpExporter*>(pipe->user)->Segment(from, to);
}

void SkpExporter::OnPart(void* user, TEntityRec* part, const Matrix* matrix) {
    static_cast<SkpExporter*>(user)->ConvertEntity(*part, *matrix, false);
}

// Materials

bool SkpExporter::SelectMaterial(const TEntityRec& ent) {
    std::string key;
    const auto drawing = reinterpret_cast<void*>(static_cast<std::uintptr_t>(HandleValue(ent)));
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
        if ((skpMaterial_ = ModelMaterialNamed(cached->second.name))) return true;
    }
    TMaterialRec material{};
    if (!host_.GetEntityMaterial(&ent, materialByEntity_, materialByLayer_, &material)) return false;
    const std::string file = material.textureFile.str();
    const bool textured = material.hasTexture != 0 && host_.ImgFileExists(file.c_str()) != 0;
    const CachedMaterial record{material.name.str(), material.twoSided != 0, material.softEdges != 0,
                                textured ? material.textureSize * unitScale * TextureSizeFactor : 0.0};
    if ((skpMaterial_ = ModelMaterialNamed(record.name))) {
        materialCache_[key] = record;
        return true;
    }
    skpMaterial_ = sink_.AddMaterial();
    if (!skpMaterial_) return false;
    sink_.SetMaterialName(*skpMaterial_, record.name);
    sink_.SetMaterialColour(*skpMaterial_, {material.colour.red, material.colour.green, material.colour.blue, 0});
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

void SkpExporter::PolygonFace(const TEntityRec& polygon, const Matrix& matrix, bool scale) {
    const int count = std::min(polygon.polygon.count, zk::MaxPolygonVertices);
    if (count < 3) return;
    std::vector<Point> corners;
    for (int i = 0; i < count; ++i) {
        Point p;
        host_.xformpt(polygon.polygon.vertices[i], &matrix, &p);
        if (scale) host_.mulpnt(p, unitScale, &p);
        if (!corners.empty() && host_.samepnt3(p, corners.back())) continue;
        corners.push_back(p);
    }
    if (corners.size() < 3) return;
    if (const auto face = sink_.AddFace(container_, corners)) FaceMaterial(*face);
}

void SkpExporter::Segment(Point from, Point to) {
    const bool starts = pipe_.pieceStarts != 0;
    // Each closed piece after the first is a hole of the face that the first makes.
    if (starts) OutlineFace();
    host_.xformpt(from, &pipeMatrix_, &from);
    host_.mulpnt(from, unitScale, &from);
    host_.xformpt(to, &pipeMatrix_, &to);
    host_.mulpnt(to, unitScale, &to);
    if (outline_.empty() || starts || !host_.samepnt3(from, outline_.back())) outline_.push_back(from);
    if (!host_.samepnt3(to, from)) outline_.push_back(to);
    pipe_.pieceStarts = 0;
}

void SkpExporter::OutlineFace() {
    if (outline_.size() > 2) {
        std::vector<Point> corners = outline_;
        while (corners.size() > 1 && host_.samepnt3(corners.back(), corners.front())) corners.pop_back();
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
                sink_.ReverseFace(*topFace_);
                FaceMaterial(*topFace_);
            }
        }
    }
    outline_.clear();
}

void SkpExporter::SideFaces(const Matrix& matrix) {
    for (const auto& loop : sink_.FaceLoops(*bottomFace_)) {
        for (const auto& [start, end] : loop) {
            TEntityRec side;
            host_.ent_init(&side, static_cast<std::int32_t>(EntityKind::Polygon));
            side.polygon.count = 4;
            side.polygon.vertices[0] = start;
            side.polygon.vertices[1] = end;
            host_.addpnt(end, extrusion_, &side.polygon.vertices[2]);
            host_.addpnt(start, extrusion_, &side.polygon.vertices[3]);
            PolygonFace(side, matrix, false);
        }
    }
}

}  // namespace skp
