// A SketchUp model told as data, which the reader library reads as it would read one through the SDK.
#pragma once

#include <map>

#include "skpreader/skp_source.h"

namespace skp::test {

struct ScriptedModel {
    std::optional<std::vector<OptionProvider>> options;
    std::optional<std::vector<std::optional<Material>>> materials;
    std::optional<std::vector<std::optional<Layer>>> layers;
    std::optional<std::vector<std::optional<Definition>>> definitions;
    std::shared_ptr<const Container> entities = std::make_shared<Container>();
    // "Options", "Materials", "Layers", "Definitions", "Entities" or the name of a group fails with a status.
    std::string failingCall;
};

class ScriptedSource final : public ModelSource {
public:
    ScriptedSource(ScriptedModel model, std::vector<std::string>& written)
        : model_(std::move(model)), written_(written) {}

    std::optional<std::vector<OptionProvider>> Options() override { return Answer("Options", model_.options); }
    std::optional<std::vector<std::optional<Material>>> Materials() override {
        return Answer("Materials", model_.materials);
    }
    std::optional<std::vector<std::optional<Layer>>> Layers() override { return Answer("Layers", model_.layers); }
    std::optional<std::vector<std::optional<Definition>>> Definitions() override {
        return Answer("Definitions", model_.definitions);
    }
    std::shared_ptr<const Container> Entities() override { return Answer("Entities", model_.entities); }
    std::shared_ptr<const Container> GroupEntities(const Group& group) override {
        return Answer(group.name, group.entities);
    }
    bool WriteTexture(const Material& material, const std::string& path) override {
        written_.push_back(material.name + " > " + path);
        return true;
    }

private:
    template <class T>
    T Answer(const std::string& call, const T& value) {
        if (!model_.failingCall.empty() && call == model_.failingCall) throw SkpStatusError(0x80004005L);
        return value;
    }

    ScriptedModel model_;
    std::vector<std::string>& written_;
};

// Opens every file as the model it was given, or fails at the step given.
class ScriptedBackend final : public ReaderBackend {
public:
    explicit ScriptedBackend(ScriptedModel model, int failure = 0) : model_(std::move(model)), failure_(failure) {}

    int Open(const std::string& file, std::unique_ptr<ModelSource>& model) override {
        opened = file;
        if (failure_ != 0) return failure_;
        model = std::make_unique<ScriptedSource>(model_, written);
        return 0;
    }

    std::string opened;
    std::vector<std::string> written;  // the textures, as "material > path"

private:
    ScriptedModel model_;
    int failure_;
};

// A square face of four vertices 1 to 4 and edges 11 to 14, with a triangular hole of vertices 5 to 7 and edges 15
// to 17, and one loose edge 18 from vertex 1 to 5.
inline std::shared_ptr<Container> SquareWithHole(double side = 10) {
    auto container = std::make_shared<Container>();
    const double corners[7][3] = {{0, 0, 0}, {side, 0, 0}, {side, side, 0}, {0, side, 0},
                                  {2, 2, 0}, {4, 2, 0},    {3, 4, 0}};
    for (int v = 0; v < 7; ++v)
        container->vertices.push_back(Vertex{{v + 1, {}}, corners[v][0], corners[v][1], corners[v][2]});
    const auto edge = [](int id, int from, int to) {
        return Edge{{id, {}}, ElementHead{}, Identity{from, {}}, Identity{to, {}}};
    };
    for (int e = 0; e < 4; ++e) container->edges.push_back(edge(11 + e, e + 1, (e + 1) % 4 + 1));
    for (int e = 0; e < 3; ++e) container->edges.push_back(edge(15 + e, e + 5, (e + 1) % 3 + 5));
    container->edges.push_back(edge(18, 1, 5));
    Loop outer{1, {}}, hole{0, {}};
    for (int e = 0; e < 4; ++e) outer.uses.push_back({Identity{11 + e, {}}, 0});
    for (int e = 0; e < 3; ++e) hole.uses.push_back({Identity{17 - e, {}}, 1});
    container->faces.push_back(Face{ElementHead{}, {}, {}, std::vector<Loop>{outer, hole}});
    return container;
}

}  // namespace skp::test
