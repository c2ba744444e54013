/*
 * Turns a Model into lines of tab-separated fields and reads such text back. The first field of a
 * line tells its kind, and order carries the structure: vertices and faces belong to the latest
 * mesh line, edge flags to the face just before them. A malformed number or line refuses the whole
 * text, while a face with bad corners is only counted as skipped.
 */
#include "view3d/models/mesh_exchange.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace zk {
namespace {

// The reader compares the whole line, so text with another number here is refused.
constexpr std::string_view Title = "zandrik-model 1";
constexpr std::string_view LastLine = "end";

// A name keeps its bytes, but no tab or line break, which separate the fields.
std::string Cleaned(std::string_view name) {
    std::string cleaned(name);
    for (char& c : cleaned) {
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    }
    return cleaned;
}

// The shortest digits that read back as the same double, whatever the locale: at most 24
// characters, so the buffer holds them.
void Append(std::string& out, double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out += '\t';
    out.append(buffer, end);
}

void Append(std::string& out, long value) {
    out += '\t';
    out += std::to_string(value);
}

// Empty fields are kept, so an empty line gives one empty field and front() is there for every
// line. The views point into the line's own text.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

// The number must fill the field: an empty one, "1.5x", a leading "+" or a value out of range
// gives none. from_chars also accepts "inf" and "nan", hence the check below.
template <class Number>
std::optional<Number> Parse(std::string_view field) {
    Number value{};
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc{} || end != field.data() + field.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

}  // namespace

std::string WriteModelText(const Model& model) {
    std::string out(Title);
    out += '\n';
    for (const ModelMaterial& material : model.materials) {
        out += "material\t" + Cleaned(material.name);
        for (const double part : material.diffuse) Append(out, part);
        out += '\n';
    }
    for (const ModelMesh& mesh : model.meshes) {
        out += "mesh\t" + Cleaned(mesh.name);
        // A plain int would convert to double as readily as to long, and the call would be
        // ambiguous.
        Append(out, long{mesh.material});
        out += '\n';
        for (const auto& vertex : mesh.vertices) {
            out += 'v';
            for (const double coordinate : vertex) Append(out, coordinate);
            out += '\n';
        }
        for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
            out += 'f';
            for (const std::uint32_t index : mesh.faces[f]) Append(out, long{index});
            out += '\n';
            // A face without this line shows every edge, as do those past the end of shownEdges.
            if (f < mesh.shownEdges.size() && (mesh.shownEdges[f] & AllEdgesShown) != AllEdgesShown) {
                out += 'e';
                Append(out, long{mesh.shownEdges[f] & AllEdgesShown});
                out += '\n';
            }
        }
    }
    out += "skipped";
    Append(out, model.skippedFaces);
    out += '\n';
    out += LastLine;
    out += '\n';
    return out;
}

std::optional<Model> ReadModelText(std::string_view text) {
    Model model;
    std::size_t vertices = 0;
    bool first = true;
    bool afterFace = false;  // a face was read on the line before, and kept
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (first) {
            if (line != Title) return std::nullopt;
            first = false;
            continue;
        }
        if (line == LastLine) return model;
        const std::vector<std::string_view> fields = Fields(line);
        const std::string_view kind = fields.front();
        // Holds for one line only, so a second "e" line after the same face changes nothing.
        const bool faceBefore = std::exchange(afterFace, false);
        if (kind == "material" && fields.size() == 5) {
            ModelMaterial material{.name = std::string(fields[1])};
            for (std::size_t i = 0; i < 3; ++i) {
                const auto part = Parse<double>(fields[i + 2]);
                if (!part) return std::nullopt;
                material.diffuse[i] = std::clamp(*part, 0.0, 1.0);
            }
            model.materials.push_back(std::move(material));
        } else if (kind == "mesh" && fields.size() == 3) {
            const auto material = Parse<int>(fields[2]);
            if (!material) return std::nullopt;
            // Only materials read so far count, so their lines must come before the meshes; any
            // other number becomes -1.
            const bool known = *material >= 0 && *material < static_cast<int>(model.materials.size());
            model.meshes.push_back({.name = std::string(fields[1]), .material = known ? *material : -1});
        } else if (kind == "v" && fields.size() == 4 && !model.meshes.empty()) {
            // Counted over all the meshes together, not for each.
            if (++vertices > MostModelVertices) return std::nullopt;
            std::array<double, 3> vertex{};
            for (std::size_t i = 0; i < 3; ++i) {
                const auto coordinate = Parse<double>(fields[i + 1]);
                if (!coordinate) return std::nullopt;
                vertex[i] = *coordinate;
            }
            model.meshes.back().vertices.push_back(vertex);
        } else if (kind == "f" && !model.meshes.empty()) {
            ModelMesh& mesh = model.meshes.back();
            std::vector<std::uint32_t> face;
            // The kind takes one field itself: a triangle has four.
            bool sound = fields.size() >= 4 && fields.size() <= MostFaceCorners + 1;
            for (std::size_t i = 1; sound && i < fields.size(); ++i) {
                const auto index = Parse<std::uint32_t>(fields[i]);
                // The corners must be among this mesh's vertices read so far: with three read, 2
                // is the highest index.
                sound = index && *index < mesh.vertices.size();
                if (sound) face.push_back(*index);
            }
            if (sound) {
                mesh.faces.push_back(std::move(face));
                afterFace = true;
            } else {
                ++model.skippedFaces;
            }
        } else if (kind == "e" && fields.size() == 2) {
            const auto shown = Parse<std::uint16_t>(fields[1]);
            if (!shown) return std::nullopt;
            // The edges of a face that was left out go with it.
            if (!faceBefore) continue;
            ModelMesh& mesh = model.meshes.back();
            // Fills in the faces that had no "e" line: when the third face is the first to have
            // one, the two before it get every edge shown.
            mesh.shownEdges.resize(mesh.faces.size(), AllEdgesShown);
            mesh.shownEdges.back() = *shown & AllEdgesShown;
        } else if (kind == "skipped" && fields.size() == 2) {
            const auto skipped = Parse<long>(fields[1]);
            if (!skipped || *skipped < 0) return std::nullopt;
            // Added to the faces left out here: 2 in the text and 1 bad face make 3.
            model.skippedFaces += *skipped;
        } else {
            return std::nullopt;
        }
    }
    // The text ran out before its last line, so it was cut short or empty, and what was read is
    // dropped.
    return std::nullopt;
}

}  // namespace zk
