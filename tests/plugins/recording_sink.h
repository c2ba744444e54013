// A SketchUp model that writes down every call that it is given, one line each, and answers as an SDK would.
#pragma once

#include <fmt/format.h>

#include <map>
#include <set>

#include "skpwriter/skp_sink.h"

namespace skp::test {

inline std::string Text(Point p) { return fmt::format("({:g},{:g},{:g})", p.x, p.y, p.z); }
inline std::string Text(const std::vector<Point>& points) {
    std::string text;
    for (const Point p : points) text += (text.empty() ? "" : " ") + Text(p);
    return text;
}

// Answers with ids from one counter, so a number in the log names one thing whatever its kind. A
// group or definition is its own container: the id that AddGroup or AddDefinition returned is also
// the one that geometry goes into, and 0 is the model itself.
class RecordingSink final : public ModelSink {
public:
    // Calls in the order they came. Lookups, AddMaterial, SetElementSwitches and SetOption leave
    // no line, so a test cannot see them here.
    std::vector<std::string> log;
    int openResult = 0;
    bool saveFails = false;

    int Open() override { return Say(fmt::format("Open"), openResult); }
    void SetDocumentText(const std::string& text) override { Say("Document text " + text); }
    void SetDocumentSwitch(int value) override { Say(fmt::format("Document switch {}", value)); }

    std::optional<Id> FindLayer(const std::string& name) override { return Known(layers_, name); }
    std::optional<Id> AddLayer(const std::string& name) override {
        // The name is known to FindLayer from here on, before AddLayerToModel; adding the same
        // name again replaces the id.
        return layers_[name] = Say("Layer " + name, Next());
    }
    void AddLayerToModel(Id layer, bool hidden) override {
        Say(fmt::format("Layer {} in model{}", layer, hidden ? ", hidden" : ""));
    }

    Id ModelEntities() override { return 0; }
    std::optional<Id> FindDefinition(const std::string& name) override { return Known(definitions_, name); }
    std::optional<Id> AddDefinition(const std::string& name) override {
        return definitions_[name] = Say("Definition " + name, Next());
    }
    Id DefinitionEntities(Id definition) override { return definition; }
    // Depends on Fill, which AddFace and AddInstance call. A definition that holds just an empty
    // group still counts as empty, because AddGroup fills nothing.
    bool DefinitionIsEmpty(Id definition) override { return !filled_.contains(definition); }
    void FinishDefinitions() override { Say("Definitions done"); }

    std::optional<Id> AddGroup(Id container) override {
        const Id group = Next();
        // Lets Fill climb from the group to what holds it.
        owner_[group] = container;
        return Say(fmt::format("Group in {}", container), group);
    }
    Id GroupEntities(Id group) override { return group; }
    std::optional<Id> AddInstance(Id container, Id definition, const std::array<double, 16>& m) override {
        Fill(container);
        // Just the shift, elements 12 to 14, is logged; a wrong rotation or scale would not show.
        return Say(fmt::format("Instance of {} in {} at {}", definition, container, Text(Point{m[12], m[13], m[14]})),
                   Next());
    }
    void SetElementLayer(Id element, Id layer) override { Say(fmt::format("  {} on layer {}", element, layer)); }
    void SetElementSwitches(Id) override {}

    std::optional<Id> AddFace(Id container, const std::vector<Point>& corners) override {
        Fill(container);
        const Id face = Next();
        // The outer loop is entry 0 and AddInnerLoop appends the holes, which is the order
        // FaceLoops answers in.
        loops_[face] = {corners};
        return Say(fmt::format("Face in {}: {}", container, Text(corners)), face);
    }
    void AddInnerLoop(Id face, const std::vector<Point>& corners) override {
        loops_[face].push_back(corners);
        Say(fmt::format("  hole of {}: {}", face, Text(corners)));
    }
    void ReverseFace(Id face) override { Say(fmt::format("  {} reversed", face)); }
    std::vector<std::vector<std::pair<Point, Point>>> FaceLoops(Id face) override {
        std::vector<std::vector<std::pair<Point, Point>>> edges;
        for (const std::vector<Point>& loop : loops_[face]) {
            edges.emplace_back();
            // Each corner is paired with the next, wrapping at the end: corners A, B, C give AB,
            // BC, CA. ReverseFace logs but does not touch the stored loops, so the order stays as
            // the corners were given.
            for (std::size_t i = 0; i < loop.size(); ++i)
                edges.back().push_back({loop[i], loop[(i + 1) % loop.size()]});
        }
        return edges;
    }
    void HideEdges(Id face) override { Say(fmt::format("  {} edges hidden", face)); }
    void SoftenEdges(Id face) override { Say(fmt::format("  {} edges soft", face)); }

    int MaterialCount() override { return static_cast<int>(materials_.size()); }
    std::string MaterialName(int index) override { return materials_[index].second; }
    Id MaterialAt(int index) override { return materials_[index].first; }
    std::optional<Id> AddMaterial() override {
        // Starts without a name and without a log line; the id shows in the log once a setter is
        // called with it. Indices follow the order of adding.
        materials_.push_back({Next(), ""});
        return materials_.back().first;
    }
    void SetMaterialName(Id material, const std::string& name) override {
        for (auto& [id, named] : materials_)
            if (id == material) named = name;
        Say(fmt::format("Material {} named {}", material, name));
    }
    void SetMaterialColour(Id material, std::array<std::uint8_t, 4> c) override {
        Say(fmt::format("  {} colour {} {} {} {}", material, c[0], c[1], c[2], c[3]));
    }
    void SetMaterialOpacity(Id material, double opacity) override {
        Say(fmt::format("  {} opacity {:g}", material, opacity));
    }
    void SetMaterialTexture(Id material, const std::string& file, double size) override {
        Say(fmt::format("  {} texture {} of {:g}", material, file, size));
    }
    void ApplyMaterial(Id face, Id material, Side side, const TexturePlacement& placement) override {
        std::string uv;
        // Logs where each corner falls on the texture and drops its position on the face.
        for (const auto& [position, at] : placement) uv += " " + Text(at);
        Say(fmt::format("  {} gets {} on its {}{}", face, material, side == Side::Front ? "front" : "back", uv));
    }
    void FinishMaterials() override { Say("Materials done"); }

    void SetCamera(Point eye, Point target, Point up) override {
        Say(fmt::format("Camera {} {} {}", Text(eye), Text(target), Text(up)));
    }
    // Asking for "Missing" lets a test meet a provider that the model lacks.
    bool HasOptionProvider(const std::string& provider) override { return provider != "Missing"; }
    void SetOption(const std::string& provider, const std::string& key, const OptionValue& value) override {
        // Kept apart from the log, so the order is not recorded and a later value replaces an
        // earlier one under the same "provider/key".
        options[provider + "/" + key] = value;
    }
    void Finish() override { Say("Finish"); }
    void Save(const std::string& file, int version) override {
        // Thrown before the line is logged, so a failed save leaves no Save line.
        if (saveFails) throw SinkError("The disk is full.");
        Say(fmt::format("Save {} as {}", file, version));
    }
    void Launch(const std::string& file) override { Say("Launch " + file); }
    void ShowBox(const std::string& text) override { Say("Box: " + text); }

    std::map<std::string, OptionValue> options;

private:
    // Counts before answering, so the first id is 1 and 0 stays free for the model.
    Id Next() { return ++last_; }
    template <class T>
    T Say(const std::string& line, T answer) {
        log.push_back(line);
        return answer;
    }
    void Say(const std::string& line) { log.push_back(line); }
    static std::optional<Id> Known(const std::map<std::string, Id>& known, const std::string& name) {
        const auto found = known.find(name);
        return found == known.end() ? std::nullopt : std::optional(found->second);
    }
    // A container that gets geometry makes its definition, or the definition that holds its group, not empty.
    void Fill(Id container) {
        // A face in group 5 of definition 3 marks 5, then 3; a definition has no owner, so the
        // climb ends there. Without the climb a definition whose geometry all lies in groups would
        // look empty.
        for (Id at = container; at != 0; at = owner_.contains(at) ? owner_[at] : 0) filled_.insert(at);
    }

    Id last_ = 0;
    std::map<std::string, Id> layers_, definitions_;
    std::map<Id, Id> owner_;  // of a group, its container
    std::set<Id> filled_;
    std::map<Id, std::vector<std::vector<Point>>> loops_;
    std::vector<std::pair<Id, std::string>> materials_;
};

}  // namespace skp::test
