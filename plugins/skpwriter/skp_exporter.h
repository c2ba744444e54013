// The state of one export: what the walk of the drawing has made in the model so far, and the material of the entity
// in hand. One lives for one call of WriteSketchUpFile.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "skpwriter/host_calls.h"
#include "skpwriter/skp_sink.h"

namespace skp {

class SkpExporter {
public:
    SkpExporter(const HostFunctions& host, ModelSink& sink);

    // Converts the layers of the scope, the symbols in use and the entities. False when the program lacks the polygon
    // walk, and nothing was converted.
    bool Convert(std::int32_t mode);

    const HostFunctions& Host() const { return host_; }

    double unitScale = 0.03125;  // drawing units to inches
    Point extentsMin{}, extentsMax{};

private:
    struct CachedMaterial {
        std::string name;
        bool twoSided = false;
        bool softEdges = false;
        double textureSize = 0;  // in inches; 0 without texture
    };

    // The walk of the drawing.
    bool WalkLayers(Address from, std::int32_t scope, int* total);
    void ConvertEntity(ZkEntityRec ent, const Matrix& matrix, bool checkLayer);
    std::optional<Id> GeneratedComponent();
    void PlaceGeneratedComponents();
    std::optional<Id> DefinitionNamed(const std::string& name);
    bool Read(Address at, ZkEntityRec& ent);  // with its object, as the program keeps it
    void Element(Id element);

    // Faces, materials and textures.
    bool SelectMaterial(const ZkEntityRec& ent);
    std::optional<Id> ModelMaterialNamed(const std::string& name);
    void FaceMaterial(Id face);
    void PolygonFace(const ZkEntityRec& polygon, const Matrix& matrix, bool scale);
    void Segment(Point from, Point to);
    void OutlineFace();
    void SideFaces(const Matrix& matrix);

    static void OnPolygon(ZkPolyWalk* walk, const ZkEntityRec* polygon, const Matrix* matrix);
    static void OnSegment(ZkPipe* pipe, Point from, Point to);
    static void OnPart(void* user, ZkEntityRec* part, const Matrix* matrix);

    const HostFunctions& host_;
    ModelSink& sink_;
    bool materialByEntity_ = true;
    bool materialByLayer_ = true;
    bool extrude_ = false;
    bool triangulated_ = false;
    bool hideEdges_ = false;
    int componentCounter_ = 0;
    std::string currentSymbol_;
    Address currentLayer_{};
    Point extrusion_{};
    Point textureOrigin_{};
    std::string materialKey_;
    std::map<std::string, std::string> componentNames_;  // by material key
    std::map<std::string, CachedMaterial> materialCache_;
    std::vector<Point> outline_;
    std::optional<Id> bottomFace_, topFace_;
    Id container_ = 0;
    std::optional<Id> skpLayer_, skpMaterial_;
    ZkPipe pipe_{};
    Matrix pipeMatrix_{};  // of the entity drawn through the pipe
};

}  // namespace skp
