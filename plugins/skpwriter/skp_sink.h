// What the SketchUp writer asks of the model that it writes: the writer SDK's document, model, layers, component
// definitions, faces, materials and options, as far as the writer uses them. Every object is known by a number that
// the sink gives it; an operation that the SDK cannot carry out answers none.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "macro/api/zandrik_api.h"

namespace skp {

using Point = ZkPoint;

using Id = std::int32_t;  // of any object of the model

// What the save raises when the SDK refuses it, with the SDK's words.
struct SinkError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DateTime {
    int year, month, day, hour, minute, second;
    bool operator==(const DateTime&) const = default;
};
using OptionValue = std::variant<std::int32_t, double, bool, std::string, DateTime>;

enum class Side { Front, Back };

// A (u, v) pair for each vertex of a face, in its order.
using TexturePlacement = std::vector<std::pair<Point, Point>>;  // position, then (u, v, 0)

class ModelSink {
public:
    virtual ~ModelSink() = default;

    // Loads the SDK and opens a new document with its model: 0, or the negative result of the step that failed.
    virtual int Open() = 0;
    virtual void SetDocumentText(const std::string& text) = 0;
    virtual void SetDocumentSwitch(int value) = 0;

    virtual std::optional<Id> FindLayer(const std::string& name) = 0;
    virtual std::optional<Id> AddLayer(const std::string& name) = 0;
    virtual void AddLayerToModel(Id layer, bool hidden) = 0;

    virtual Id ModelEntities() = 0;
    virtual std::optional<Id> FindDefinition(const std::string& name) = 0;
    virtual std::optional<Id> AddDefinition(const std::string& name) = 0;
    virtual Id DefinitionEntities(Id definition) = 0;
    virtual bool DefinitionIsEmpty(Id definition) = 0;  // its bounding box is empty
    virtual void FinishDefinitions() = 0;

    virtual std::optional<Id> AddGroup(Id container) = 0;
    virtual Id GroupEntities(Id group) = 0;
    virtual std::optional<Id> AddInstance(Id container, Id definition, const std::array<double, 16>& matrix) = 0;
    // On a face, group or instance: its layer, then the two switches that every element gets.
    virtual void SetElementLayer(Id element, Id layer) = 0;
    virtual void SetElementSwitches(Id element) = 0;

    virtual std::optional<Id> AddFace(Id container, const std::vector<Point>& corners) = 0;
    virtual void AddInnerLoop(Id face, const std::vector<Point>& corners) = 0;
    virtual void ReverseFace(Id face) = 0;
    // The edges of the face's outer loop and then of each inner loop, as their start and end.
    virtual std::vector<std::vector<std::pair<Point, Point>>> FaceLoops(Id face) = 0;
    virtual void HideEdges(Id face) = 0;
    virtual void SoftenEdges(Id face) = 0;

    virtual int MaterialCount() = 0;
    virtual std::string MaterialName(int index) = 0;  // in the system's code page
    virtual Id MaterialAt(int index) = 0;
    virtual std::optional<Id> AddMaterial() = 0;
    virtual void SetMaterialName(Id material, const std::string& name) = 0;
    virtual void SetMaterialColour(Id material, std::array<std::uint8_t, 4> rgba) = 0;
    virtual void SetMaterialOpacity(Id material, double opacity) = 0;
    virtual void SetMaterialTexture(Id material, const std::string& file, double size) = 0;
    virtual void ApplyMaterial(Id face, Id material, Side side, const TexturePlacement& placement = {}) = 0;
    virtual void FinishMaterials() = 0;

    virtual void SetCamera(Point eye, Point target, Point up) = 0;
    virtual bool HasOptionProvider(const std::string& provider) = 0;
    virtual void SetOption(const std::string& provider, const std::string& key, const OptionValue& value) = 0;
    virtual void Finish() = 0;
    // Throws SinkError with the SDK's words, or anything else.
    virtual void Save(const std::string& file, int version) = 0;
    // Opens the file as the desktop opens it.
    virtual void Launch(const std::string& file) = 0;
    // A message box, for what went wrong in the save.
    virtual void ShowBox(const std::string& text) = 0;
};

// The sink that ships: there is no writer SDK on this system, so it answers that its library cannot be loaded.
ModelSink& ShippedModelSink();

}  // namespace skp
