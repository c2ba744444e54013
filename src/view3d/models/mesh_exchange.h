// The models that the 3DS helper and the program hand each other as lines of text: meshes of faces over their
// vertices, with their materials by name. Both sides check what they read, since it comes from another process.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

inline constexpr std::size_t MostFaceCorners = 36;            // as many as a 3D polygon holds
inline constexpr std::size_t MostModelVertices = 16'000'000;  // in all the meshes of a model
inline constexpr std::uint16_t AllEdgesShown = 0x0007;        // of a triangle, as ModelMesh::shownEdges flags them

struct ModelMaterial {
    std::string name;
    std::array<double, 3> diffuse{0.8, 0.8, 0.8};  // red, green and blue, from 0 to 1
};

struct ModelMesh {
    std::string name;
    int material = -1;  // into the model's materials; none below 0
    std::vector<std::array<double, 3>> vertices;
    std::vector<std::vector<std::uint32_t>> faces;  // indices into the vertices, anticlockwise seen from outside
    // For each triangle, which of its edges are shown, as a 3DS file flags them: 1 the first, from its first corner, to
    // 4 the third. A face past its end shows every edge, as do all when it is empty.
    std::vector<std::uint16_t> shownEdges;
};

struct Model {
    std::vector<ModelMaterial> materials;
    std::vector<ModelMesh> meshes;
    long skippedFaces = 0;  // with an index past the vertices, or fewer than 3 corners
};

std::string WriteModelText(const Model& model);

// Faces whose indices lie past their mesh's vertices, or that have fewer than 3 or more than MostFaceCorners corners,
// are left out and counted. None when the text is not a whole model: a process that ended midway leaves no last line.
std::optional<Model> ReadModelText(std::string_view text);

}  // namespace zk
