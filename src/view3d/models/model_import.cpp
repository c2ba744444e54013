#include "view3d/models/model_import.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <span>
#include <unordered_map>
#include <utility>

#include "base/files/file.h"
#include "base/files/profile.h"
#include "base/scoped.h"
#include "base/text/code_page.h"
#include "base/text/messages.h"
#include "base/text/strings.h"
#include "base/units/distance_text.h"
#include "display/hidden/hide_faces.h"
#include "display/hidden/view_projection.h"
#include "geometry/regions/tessellation.h"
#include "kernel/derived/faces/polygon_walk.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/entities/bulk_adding.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/layers/rendered_material.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/view_limits.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/break_poll.h"
#include "platform/process_runner.h"
#include "view3d/models/face_winding.h"
#include "view3d/models/messages.h"
#include "view3d/models/three_ds_chunks.h"

namespace zk {

static_assert(MostFaceCorners == MaxPolygonVertices);

double DrawingUnitsPer(ModelUnit unit) {
    switch (unit) {
    case ModelUnit::Millimetres: return 1 / MillimetresPerUnit;
    case ModelUnit::Centimetres: return 10 / MillimetresPerUnit;
    case ModelUnit::Metres: return 1000 / MillimetresPerUnit;
    case ModelUnit::Inches: return UnitsPerInch;
    case ModelUnit::Feet: return UnitsPerFoot;
    }
    return 1;  // a unit from a setting that is none of them
}

ModelUnit ProposedModelUnit(UnitSystem units) { return IsMetric(units) ? ModelUnit::Millimetres : ModelUnit::Inches; }

namespace {

FilePath HelperProgram() { return ExecutableFile().parent_path().parent_path() / "lib/zandrik/zandrik-3ds"; }

// The last line that the helper wrote on its standard error, which says what went wrong.
std::string LastLine(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    const std::size_t start = text.rfind('\n');
    return std::string(start == std::string_view::npos ? text : text.substr(start + 1));
}

}  // namespace

Result<Model> Read3dsFile(const FilePath& file, std::chrono::milliseconds timeLimit) {
    const std::string unread = GetMsg(msg::ModelUnreadable) + FromUtf8(file.native()) + ". ";
    // Opened here, the file is found as every other is, in any case, and one that is gone or shut is said to be so;
    // the helper would call either no 3DS file.
    const Result<File> opened = File::Open(file);
    if (!opened) return Error{unread + opened.error().text};
    const ProcessOutcome outcome = RunProcess({.program = HelperProgram(),
                                               .arguments = {"read", opened->Name().native()},
                                               .timeout = timeLimit,
                                               .keepGoing = [] { return BreakRequested() == Break::None; }});
    switch (outcome.end) {
    case ProcessEnd::Exited:
    case ProcessEnd::SaidDone: break;
    case ProcessEnd::NotStarted: return Error{GetMsg(msg::ModelHelperMissing) + FromUtf8(HelperProgram().native())};
    case ProcessEnd::TimedOut: return Error{unread + GetMsg(msg::ModelTookTooLong)};
    case ProcessEnd::Stopped: return Error{GetMsg(msg::ModelImportStopped)};
    case ProcessEnd::Crashed: return Error{unread + GetMsg(msg::ModelBroughtHelperDown)};
    }
    if (outcome.exitCode != 0) return Error{unread + FromUtf8(LastLine(outcome.errors))};
    std::optional<Model> model = ReadModelText(outcome.output);
    if (!model) return Error{unread + GetMsg(msg::ModelBroughtHelperDown)};
    return std::move(*model);
}

namespace {

// The layers of the meshes by their names, made as they are first asked for. The drawing knows a layer by its name
// trimmed, cut to the longest that a layer holds and in any case, so meshes whose names differ only in those ways share
// a layer; and each layer is kept once, by its address, since two copies of its record would each link entities in
// after their own last, and the copy put last would leave the other's entities out of the chain.
class MeshLayers {
public:
    explicit MeshLayers(Drawing& drawing) : drawing_(drawing) {}

    TLayerRec* Of(const std::string& meshName) {
        const std::string_view trimmed = Trim(Trim(meshName).substr(0, MaxLayerNameLength));
        const std::string name(trimmed.empty() ? DefaultName : trimmed);
        if (auto known = addresses_.find(name); known != addresses_.end()) return &layers_.at(known->second);
        std::optional<TLayerRec> layer = FindLayerByName(drawing_, name);
        if (!layer) {
            auto made = CreateLayer(drawing_);
            if (!made) return nullptr;
            CopyLayerSettings(CurrentLayerRec(drawing_), *made);
            made->lock = LayerLock::Unlocked;
            DbPutLayer(*made);
            if (!StoreLayerName(*made, name)) return nullptr;
            layer = GetLayerChecked(drawing_, made->addr);
            ++made_;
        }
        addresses_.emplace(name, layer->addr);
        return &layers_.try_emplace(layer->addr, *layer).first->second;
    }

    void ReadAgain() {
        for (auto& [address, layer] : layers_) layer = GetLayerChecked(drawing_, address);
    }
    void PutAll() {
        for (auto& [address, layer] : layers_) DbPutLayer(layer);
    }
    int Made() const { return made_; }

private:
    static constexpr std::string_view DefaultName = "3DS";
    Drawing& drawing_;
    std::map<std::string, lgl_addr> addresses_;
    std::map<lgl_addr, TLayerRec> layers_;
    int made_ = 0;
};

// Drawing units that no drawing can hold, as the DXF import judges them too: a face that reaches them is left out.
constexpr double Beyond = 1e15;

// The corners of a face in drawing units; nothing for a face that the file has wrong: of too few or too many corners,
// past the vertices of its mesh, or beyond the drawing's reach.
std::optional<std::vector<Point>> FaceCorners(const ModelMesh& mesh, const std::vector<std::uint32_t>& face,
                                              double scale) {
    if (face.size() < 3 || face.size() > MaxPolygonVertices) return std::nullopt;
    std::vector<Point> corners;
    for (const std::uint32_t index : face) {
        if (index >= mesh.vertices.size()) return std::nullopt;
        const auto& [x, y, z] = mesh.vertices[index];
        const Point corner{x * scale, y * scale, z * scale};
        if (!(std::abs(corner.x) < Beyond && std::abs(corner.y) < Beyond && std::abs(corner.z) < Beyond))
            return std::nullopt;
        corners.push_back(corner);
    }
    return corners;
}

bool HasFaceToPlace(const ModelMesh& mesh, double scale) {
    return std::ranges::any_of(mesh.faces,
                               [&](const auto& face) { return FaceCorners(mesh, face, scale).has_value(); });
}

}  // namespace

Result<ModelImport> AddModel(Drawing& drawing, const Model& model, ModelUnit unit) {
    const double scale = DrawingUnitsPer(unit);
    ModelImport report{.skippedFaces = model.skippedFaces};
    // A material of the drawing gives its faces its look; the faces of one that the drawing lacks take the colour of
    // the palette nearest to it, so that a model keeps its colours in any drawing, and its own come back exactly.
    std::vector<std::uint16_t> materials;
    std::vector<std::int32_t> colours;
    for (const ModelMaterial& material : model.materials) {
        const std::optional<TMaterialRec> known = FindMaterialByName(drawing, material.name);
        materials.push_back(known ? known->number : NoMaterial);
        const auto channel = [&](std::size_t part) {
            return static_cast<std::uint8_t>(std::lround(std::clamp(material.diffuse[part], 0.0, 1.0) * 255));
        };
        colours.push_back(ThePalette().NearestPaletteIndex({channel(0), channel(1), channel(2)}));
    }
    const Error full{GetMsg(msg::ModelStoreFull)};
    {
        const BulkAdding bulk(drawing);
        MeshLayers layers(drawing);
        // Each layer that is made is linked in after the last, whose record changes: all are made first, and read
        // again, before any takes an entity.
        std::vector<bool> placed;
        for (const ModelMesh& mesh : model.meshes) {
            placed.push_back(HasFaceToPlace(mesh, scale));
            if (placed.back() && !layers.Of(mesh.name)) return full;
        }
        layers.ReadAgain();
        for (std::size_t m = 0; m < model.meshes.size(); ++m) {
            const ModelMesh& mesh = model.meshes[m];
            if (!placed[m]) {
                report.skippedFaces += std::ssize(mesh.faces);
                continue;
            }
            TLayerRec* layer = layers.Of(mesh.name);
            if (!layer) return full;
            TEntityStyleRec style = drawing.Vars().style;
            if (mesh.material >= 0 && mesh.material < std::ssize(materials)) {
                const auto material = static_cast<std::size_t>(mesh.material);
                if (materials[material] != NoMaterial) {
                    style.material = materials[material];
                } else {
                    style.colour = colours[material];
                }
            }
            for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
                const std::optional<std::vector<Point>> corners = FaceCorners(mesh, mesh.faces[f], scale);
                if (!corners) {
                    ++report.skippedFaces;
                    continue;
                }
                TEntityRec ent = DbInitEntity(drawing, EntityKind::Polygon);
                ent.polygon.count = static_cast<std::int32_t>(corners->size());
                std::ranges::copy(*corners, ent.polygon.vertices.begin());
                // The edge that a face of four corners was cut along, when it went out as two triangles, stays hidden.
                if (corners->size() == 3 && f < mesh.shownEdges.size())
                    for (std::size_t edge = 0; edge < 3; ++edge)
                        ent.polygon.edgeVisible[edge] = (mesh.shownEdges[f] & 1u << edge) != 0;
                if (!DbAddEntity(*layer, ent, style)) {
                    layers.PutAll();
                    return full;
                }
                ++report.polygons;
            }
        }
        layers.PutAll();
        report.layers = layers.Made();
    }
    return report;
}

namespace {

using Vertex = std::array<double, 3>;

// Collects the faces of the drawing in triangles, one mesh for each layer and material.
class ModelCollector final : public PolygonConsumer {
public:
    ModelCollector(Drawing& drawing, double scale) : drawing_(drawing), scale_(scale), materials_(drawing) {}

    void AddPolygon(DrawPipe&, const GeneratedPolygon& generated) override {
        const std::optional<PlacedFace> face = faces_.Take(generated);
        if (!face || face->ring.size() < 3) return;
        const Outline& ring = face->ring;
        const std::vector<Outline>& holes = face->holes;
        const HidePlane plane = NewellPlane(ring);
        const Point normal{plane.a, plane.b, plane.c};
        TPolyInfoData contours;
        for (const OutlineVertex& vertex : ring) contours.AddVertex(vertex.point);
        contours.EndContour();
        for (const Outline& hole : holes) {
            for (const OutlineVertex& vertex : hole) contours.AddVertex(vertex.point);
            contours.EndContour();
        }
        // An edge of a triangle is shown where it lies on an edge of the face that is: those inside the face, which
        // only its cutting into triangles made, are hidden, as are those that the face hides.
        std::vector<std::pair<Point, Point>> hidden;
        HiddenEdges(ring, hidden);
        for (const Outline& hole : holes) HiddenEdges(hole, hidden);
        const auto shownFrom = [&](const OutlineVertex& from, const OutlineVertex& to) {
            return from.edgeVisible && std::ranges::none_of(hidden, [&](const std::pair<Point, Point>& edge) {
                       return (edge.first == from.point && edge.second == to.point) ||
                              (edge.first == to.point && edge.second == from.point);
                   });
        };
        ModelMesh& mesh = MeshOf(generated);
        for (Triangle triangle : contours.Tessellate()) {
            const Point a = triangle[1].point - triangle[0].point;
            const Point b = triangle[2].point - triangle[0].point;
            const Point turn{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
            // Each corner tells whether the edge that leaves it lies on the outline of what was cut.
            std::array<bool, 3> shown{shownFrom(triangle[0], triangle[1]), shownFrom(triangle[1], triangle[2]),
                                      shownFrom(triangle[2], triangle[0])};
            if (turn.x * normal.x + turn.y * normal.y + turn.z * normal.z < 0) {
                std::swap(triangle[1], triangle[2]);
                shown = {shown[2], shown[1], shown[0]};
            }
            mesh.faces.push_back(
                {Index(mesh, triangle[0].point), Index(mesh, triangle[1].point), Index(mesh, triangle[2].point)});
            mesh.shownEdges.push_back(static_cast<std::uint16_t>(shown[0] | shown[1] << 1 | shown[2] << 2));
            entityFaces_.push_back({current_, mesh.faces.size() - 1, facesCut_});
        }
        ++facesCut_;
    }

    // The faces of an entity run whichever way their outlines were drawn: each body that they make is turned to look
    // outwards as a whole, before the next entity's faces come.
    void EndEntity() {
        const Finally forget([this] { entityFaces_.clear(); });
        ++entityStamp_;
        // The corners are numbered for the entity alone, since its faces may lie in several meshes. A mesh keeps a
        // point once, so each of its points is numbered as it is first met; then equal points of different meshes,
        // which sort together, are made one corner.
        std::vector<std::pair<Vertex, std::uint32_t>>& met = entityCorners_;
        met.clear();
        std::vector<Triangle3> triangles(entityFaces_.size());
        std::vector<std::uint32_t> cutFrom;
        for (std::uint32_t i = 0; i < entityFaces_.size(); ++i) {
            const auto& [collected, face, cut] = entityFaces_[i];
            cutFrom.push_back(cut);
            collected->stamps.resize(collected->mesh.vertices.size(), 0);
            collected->numbers.resize(collected->mesh.vertices.size());
            for (std::size_t k = 0; k < 3; ++k) {
                const std::uint32_t local = collected->mesh.faces[face][k];
                if (collected->stamps[local] != entityStamp_) {
                    const Vertex& corner = collected->mesh.vertices[local];
                    // A point that is no number has no place in the order, and its entity's faces stay as they came.
                    if (!std::ranges::all_of(corner, [](double coordinate) { return std::isfinite(coordinate); }))
                        return;
                    collected->stamps[local] = entityStamp_;
                    collected->numbers[local] = static_cast<std::uint32_t>(met.size());
                    met.emplace_back(corner, static_cast<std::uint32_t>(met.size()));
                }
                triangles[i][k] = collected->numbers[local];
            }
        }
        std::ranges::sort(met);
        std::vector<Vertex> corners;
        std::vector<std::uint32_t> cornerOf(met.size());
        for (std::size_t i = 0; i < met.size(); ++i) {
            if (i == 0 || met[i].first != met[i - 1].first) corners.push_back(met[i].first);
            cornerOf[met[i].second] = static_cast<std::uint32_t>(corners.size() - 1);
        }
        for (Triangle3& triangle : triangles)
            for (std::uint32_t& corner : triangle) corner = cornerOf[corner];
        const std::vector<bool> turns = OutwardTurns(corners, triangles, cutFrom);
        for (std::size_t i = 0; i < entityFaces_.size(); ++i) {
            if (!turns[i]) continue;
            auto& [collected, face, cut] = entityFaces_[i];
            std::vector<std::uint32_t>& corner = collected->mesh.faces[face];
            std::swap(corner[1], corner[2]);
            // The edges leave the corners in the other order: from the first to the third, the third to the second,
            // and the second to the first.
            std::uint16_t& shown = collected->mesh.shownEdges[face];
            shown = static_cast<std::uint16_t>((shown & 4) >> 2 | (shown & 2) | (shown & 1) << 2);
        }
    }

    Model Take() {
        Model model;
        for (auto& [key, mesh] : meshes_) model.meshes.push_back(std::move(mesh.mesh));
        model.materials = std::move(materialList_);
        return model;
    }

private:
    // Equal points share a hash, so that -0 and 0 are one vertex.
    struct VertexHash {
        std::size_t operator()(const Vertex& vertex) const {
            std::size_t hash = 0;
            for (const double coordinate : vertex) {
                hash = hash * 0x9E3779B97F4A7C15ULL + std::hash<double>{}(coordinate + 0.0);
            }
            return hash;
        }
    };

    struct Collected {
        ModelMesh mesh;
        std::unordered_map<Vertex, std::uint32_t, VertexHash> indices;
        // For each point of the mesh, the entity that last met it, and its number among that entity's points.
        std::vector<std::uint32_t> stamps, numbers;
    };

    static void HiddenEdges(const Outline& contour, std::vector<std::pair<Point, Point>>& hidden) {
        for (std::size_t i = 0; i < contour.size(); ++i) {
            if (!contour[i].edgeVisible) hidden.emplace_back(contour[i].point, contour[(i + 1) % contour.size()].point);
        }
    }

    // A face goes on the mesh of the layer that it is shown on, in the material that it is shown in there.
    ModelMesh& MeshOf(const GeneratedPolygon& generated) {
        const lgl_addr layer = generated.layer;
        const TMaterialRec& material = materials_.Of(GetEntityStyle(generated.polygon), layer);
        const std::string name = material.name.str();
        auto known = materialNumbers_.find(name);
        if (known == materialNumbers_.end()) {
            const auto& [r, g, b] = material.colour;
            materialList_.push_back({name, {r / 255.0, g / 255.0, b / 255.0}});
            known = materialNumbers_.emplace(name, static_cast<int>(materialList_.size()) - 1).first;
        }
        const auto key = std::pair{layer, known->second};
        auto found = meshes_.find(key);
        if (found == meshes_.end()) {
            found = meshes_.emplace(key, Collected{}).first;
            found->second.mesh.name = GetLayerNameAt(drawing_, layer);
            found->second.mesh.material = known->second;
        }
        current_ = &found->second;
        return found->second.mesh;
    }

    std::uint32_t Index(ModelMesh& mesh, Point point) {
        const Vertex vertex{point.x / scale_, point.y / scale_, point.z / scale_};
        const auto [at, added] =
            current_->indices.try_emplace(vertex, static_cast<std::uint32_t>(mesh.vertices.size()));
        if (added) mesh.vertices.push_back(vertex);
        return at->second;
    }

    Drawing& drawing_;
    double scale_;
    MaterialResolver materials_;
    FaceGathering faces_;
    std::vector<ModelMaterial> materialList_;
    std::map<std::string, int> materialNumbers_;
    std::map<std::pair<lgl_addr, int>, Collected> meshes_;
    Collected* current_ = nullptr;
    // A triangle of the entity that is being collected, by its mesh and its place there, with the number of the face
    // that it was cut from.
    struct LaidTriangle {
        Collected* collected;
        std::size_t face;
        std::uint32_t cutFrom;
    };
    std::vector<LaidTriangle> entityFaces_;
    std::uint32_t facesCut_ = 0;
    std::uint32_t entityStamp_ = 0;  // of the entity whose faces are being collected; 0 for none
    // The points that the entity's faces meet, each with its number as met; kept from one entity to the next for its
    // room.
    std::vector<std::pair<Vertex, std::uint32_t>> entityCorners_;
};

}  // namespace

Model DrawingModel(Drawing& drawing, ModelUnit unit) {
    DrawPipe pipe = pipe_init(drawing);
    pipe.output = nullptr;
    ModelCollector collector(drawing, DrawingUnitsPer(unit));
    for (const TEntityRec& ent : Entities(drawing, Scan::LayersOn)) {
        poly3_ent(pipe, ent, Matrix{}, collector);
        collector.EndEntity();
    }
    return collector.Take();
}

namespace {

constexpr std::uint32_t FormatVersion = 3;
constexpr std::size_t MostMeshPoints = 65'535;  // counts are 16 bits
constexpr std::uint16_t NoParent = 0xFFFF;

class ChunkWriter {
public:
    void U8(std::uint8_t value) { bytes_ += static_cast<char>(value); }
    void U16(std::uint16_t value) { Little<2>(value); }
    void U32(std::uint32_t value) { Little<4>(value); }
    void F32(float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        U32(bits);
    }
    // Names are written whole; programs that keep to the format's own ten characters cut them.
    void Name(std::string_view name) {
        bytes_ += name;
        U8(0);
    }

    // A chunk's length counts its header and whatever is written inside it before it ends.
    std::size_t Begin(Chunk chunk) {
        U16(static_cast<std::uint16_t>(chunk));
        const std::size_t start = bytes_.size();
        U32(0);
        return start;
    }
    void End(std::size_t start) {
        const auto length = static_cast<std::uint32_t>(bytes_.size() - start + 2);
        for (int i = 0; i < 4; ++i) bytes_[start + i] = static_cast<char>(length >> (8 * i) & 0xFF);
    }

    std::string Take() { return std::move(bytes_); }

private:
    // Least significant byte first, as the format has every number.
    template <std::size_t Size>
    void Little(std::uint32_t value) {
        std::array<char, Size> bytes;
        for (std::size_t i = 0; i < Size; ++i) bytes[i] = static_cast<char>(value >> (8 * i) & 0xFF);
        bytes_.append(bytes.data(), Size);
    }

    std::string bytes_;
};

// What one object of a mesh holds: the whole mesh, or a piece of it renumbered.
struct MeshPiece {
    std::span<const std::array<double, 3>> vertices;
    std::span<const std::array<std::uint32_t, 3>> corners;  // the first three of each face; 0 for those it lacks
    std::span<const std::uint16_t> shownEdges;              // a face past these has every edge shown
};

// The first three corners of each face, which are all that the format keeps of it.
std::vector<std::array<std::uint32_t, 3>> FirstCorners(const ModelMesh& mesh) {
    std::vector<std::array<std::uint32_t, 3>> corners(mesh.faces.size(), {0, 0, 0});
    for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
        const std::vector<std::uint32_t>& face = mesh.faces[f];
        for (std::size_t i = 0; i < std::min<std::size_t>(3, face.size()); ++i) corners[f][i] = face[i];
    }
    return corners;
}

// Hands each object of a mesh to `write`. A mesh of more points or faces than the format counts is written as
// several objects of its name, each with the points that its faces use, in the order that they first use them.
template <typename Write>
void ForEachPiece(const ModelMesh& mesh, Write write) {
    if (mesh.vertices.size() <= MostMeshPoints && mesh.faces.size() <= MostMeshPoints) {
        const std::vector<std::array<std::uint32_t, 3>> corners = FirstCorners(mesh);
        write(MeshPiece{mesh.vertices, corners, mesh.shownEdges});
        return;
    }
    constexpr std::uint32_t Unused = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> renumbered(mesh.vertices.size(), Unused);
    std::vector<std::size_t> used;  // the vertices of the piece, to forget when it is written
    std::vector<std::array<double, 3>> vertices;
    std::vector<std::array<std::uint32_t, 3>> corners;
    std::vector<std::uint16_t> shown;
    const auto flush = [&] {
        write(MeshPiece{vertices, corners, shown});
        for (const std::size_t index : used) renumbered[index] = Unused;
        used.clear();
        vertices.clear();
        corners.clear();
        shown.clear();
    };
    for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
        if (f > 0 && (vertices.size() + 3 > MostMeshPoints || corners.size() + 1 > MostMeshPoints)) flush();
        const std::vector<std::uint32_t>& face = mesh.faces[f];
        std::array<std::uint32_t, 3> first{0, 0, 0};
        for (std::size_t i = 0; i < face.size(); ++i) {
            std::uint32_t& number = renumbered[face[i]];
            if (number == Unused) {
                number = static_cast<std::uint32_t>(vertices.size());
                vertices.push_back(mesh.vertices[face[i]]);
                used.push_back(face[i]);
            }
            if (i < 3) first[i] = number;
        }
        corners.push_back(first);
        if (f < mesh.shownEdges.size()) shown.push_back(mesh.shownEdges[f]);
    }
    if (!mesh.faces.empty()) flush();
}

}  // namespace

std::string ThreeDsBytes(const Model& model) {
    ChunkWriter out;
    const std::size_t main = out.Begin(Chunk::Main);
    const std::size_t version = out.Begin(Chunk::Version);
    out.U32(FormatVersion);
    out.End(version);
    const std::size_t editor = out.Begin(Chunk::Editor);
    const std::size_t meshVersion = out.Begin(Chunk::MeshVersion);
    out.U32(FormatVersion);
    out.End(meshVersion);
    for (const ModelMaterial& material : model.materials) {
        const std::size_t entry = out.Begin(Chunk::Material);
        const std::size_t name = out.Begin(Chunk::MaterialName);
        out.Name(material.name);
        out.End(name);
        const std::size_t diffuse = out.Begin(Chunk::Diffuse);
        const std::size_t colour = out.Begin(Chunk::Colour24);
        for (const double part : material.diffuse)
            out.U8(static_cast<std::uint8_t>(std::lround(std::clamp(part, 0.0, 1.0) * 255)));
        out.End(colour);
        out.End(diffuse);
        out.End(entry);
    }
    const std::size_t scale = out.Begin(Chunk::MasterScale);
    out.F32(1);
    out.End(scale);
    // Readers place under a node every object of the node's name, so objects that share a name, as the pieces of a
    // mesh and the materials of a layer do, share a node: a node for each would place each of them once for each.
    std::vector<std::string> nodes;
    for (const ModelMesh& mesh : model.meshes) {
        ForEachPiece(mesh, [&](const MeshPiece& piece) {
            if (std::ranges::find(nodes, mesh.name) == nodes.end()) nodes.push_back(mesh.name);
            const std::size_t object = out.Begin(Chunk::Object);
            out.Name(mesh.name);
            const std::size_t triangles = out.Begin(Chunk::TriangleMesh);
            const std::size_t points = out.Begin(Chunk::Points);
            out.U16(static_cast<std::uint16_t>(piece.vertices.size()));
            for (const auto& vertex : piece.vertices) {
                for (const double coordinate : vertex) out.F32(static_cast<float>(coordinate));
            }
            out.End(points);
            const std::size_t axes = out.Begin(Chunk::LocalAxes);
            for (const float value : {1.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f}) out.F32(value);
            out.End(axes);
            const std::size_t faces = out.Begin(Chunk::Faces);
            out.U16(static_cast<std::uint16_t>(piece.corners.size()));
            for (std::size_t f = 0; f < piece.corners.size(); ++f) {
                for (const std::uint32_t corner : piece.corners[f]) out.U16(static_cast<std::uint16_t>(corner));
                out.U16(f < piece.shownEdges.size() ? piece.shownEdges[f] : AllEdgesShown);
            }
            if (mesh.material >= 0 && mesh.material < std::ssize(model.materials)) {
                const std::size_t group = out.Begin(Chunk::FaceMaterial);
                out.Name(model.materials[static_cast<std::size_t>(mesh.material)].name);
                out.U16(static_cast<std::uint16_t>(piece.corners.size()));
                for (std::size_t i = 0; i < piece.corners.size(); ++i) out.U16(static_cast<std::uint16_t>(i));
                out.End(group);
            }
            out.End(faces);
            out.End(triangles);
            out.End(object);
        });
    }
    out.End(editor);
    // Readers name the objects of a scene after the nodes of its keyframes, one for each name at the top.
    const std::size_t keyframes = out.Begin(Chunk::Keyframes);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const std::size_t node = out.Begin(Chunk::ObjectNode);
        const std::size_t id = out.Begin(Chunk::NodeId);
        out.U16(static_cast<std::uint16_t>(i));
        out.End(id);
        const std::size_t header = out.Begin(Chunk::NodeHeader);
        out.Name(nodes[i]);
        out.U16(0);
        out.U16(0);
        out.U16(NoParent);
        out.End(header);
        const std::size_t pivot = out.Begin(Chunk::Pivot);
        for (int axis = 0; axis < 3; ++axis) out.F32(0);
        out.End(pivot);
        out.End(node);
    }
    out.End(keyframes);
    out.End(main);
    return out.Take();
}

}  // namespace zk
