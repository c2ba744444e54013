// What the reader library asks of the SketchUp model that it reads: the model as the reader SDK delivers it, object by
// object. An object that the SDK does not deliver is absent; a call whose status fails throws SkpStatusError, which
// ends the reading. The library fills its records from this alone.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace skp {

// A call of the SDK that failed, with its status.
struct SkpStatusError : std::runtime_error {
    explicit SkpStatusError(long status) : std::runtime_error("SketchUp reader status"), status(status) {}
    long status;
};

// The identifier of an object by the identity interface, or by the older one; neither gives -1.
struct Identity {
    std::optional<std::int32_t> current;
    std::optional<std::int32_t> older;
};

// What an edge, face, instance or group offers as a drawing element; absent when it offers none.
struct ElementHead {
    std::optional<Identity> layer;
    int materialSwitch = 0;
    std::optional<Identity> material;
    int visibility = 1;
};

struct Vertex {
    Identity id;
    double x = 0, y = 0, z = 0;
};

struct Edge {
    Identity id;
    std::optional<ElementHead> head;
    std::optional<Identity> start, end;  // their vertices
};

struct EdgeUse {
    std::optional<Identity> edge;
    int reversed = 0;
};

struct Loop {
    int outer = 0;
    std::vector<EdgeUse> uses;
};

struct Face {
    std::optional<ElementHead> head;
    std::optional<Identity> front, back;  // the materials of its sides
    std::optional<std::vector<Loop>> loops;
};

using Transformation = std::array<double, 16>;

struct Instance {
    std::optional<ElementHead> head;
    std::optional<Identity> definition;
    std::optional<Transformation> transformation;
};

struct Container;

struct Group {
    std::optional<ElementHead> head;
    std::string name, secondText;
    std::optional<Transformation> transformation;
    std::shared_ptr<const Container> entities;
};

// An entity container: each collection by index, an absent object where the SDK delivers none.
struct Container {
    std::vector<std::optional<Vertex>> vertices;
    std::vector<std::optional<Edge>> edges;
    std::vector<std::optional<Face>> faces;
    std::vector<std::optional<Instance>> instances;
    std::vector<std::optional<Group>> groups;
};

struct Texture {
    std::string file;
    double size = 0;
};

struct Material {
    Identity id;
    std::string name;
    int kind = 0;
    std::uint32_t colour = 0;
    int opacitySwitch = 0;
    double opacity = 1;
    int textureSwitch = 0;
    std::optional<Texture> texture;
};

struct Layer {
    Identity id;
    std::string name;
    int visibility = 1;
    std::uint32_t colour = 0;
};

struct Definition {
    Identity id;
    std::string name, secondText;
    double date = 0;
    double point[3] = {0, 0, 0};
    std::shared_ptr<const Container> entities;
};

struct Option {
    std::string key;
    std::optional<std::int64_t> value;  // as a 32-bit integer variant gives it; absent when it does not convert
};

struct OptionProvider {
    std::string name;
    std::optional<std::vector<Option>> options;  // its key/value list
};

// The model, opened.
class ModelSource {
public:
    virtual ~ModelSource() = default;
    virtual std::optional<std::vector<OptionProvider>> Options() = 0;  // absent: no options manager
    virtual std::optional<std::vector<std::optional<Material>>> Materials() = 0;
    virtual std::optional<std::vector<std::optional<Layer>>> Layers() = 0;
    virtual std::optional<std::vector<std::optional<Definition>>> Definitions() = 0;
    virtual std::shared_ptr<const Container> Entities() = 0;  // the model's own; absent raises
    // A group's own container, asked for as the group is read.
    virtual std::shared_ptr<const Container> GroupEntities(const Group& group) { return group.entities; }
    // Writes the material's texture image to the path; false when it could not.
    virtual bool WriteTexture(const Material& material, const std::string& path) = 0;
};

// Where the reader SDK would be loaded and asked to open a file.
class ReaderBackend {
public:
    virtual ~ReaderBackend() = default;
    // 0 with the model, or the negative SkpOpenResult that says which step failed.
    virtual int Open(const std::string& file, std::unique_ptr<ModelSource>& model) = 0;
};

// The backend that ships: there is no reader SDK on this system, so it answers that its library cannot be loaded.
ReaderBackend& ShippedReaderBackend();

}  // namespace skp

struct SkpImportOptions;
struct SkpImportResult;

// OpenSketchUpFile with another backend.
int OpenSketchUpFileWith(skp::ReaderBackend& backend, const char* file, const SkpImportOptions& options,
                         SkpImportResult* result);
