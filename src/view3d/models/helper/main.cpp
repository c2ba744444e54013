// The 3DS helper: reads 3DS files through the system's library of 3D formats, in a process of its own, so
// that a file which brings the library down takes only this process with it.
//
//   zandrik-3ds read MODEL.3ds      the meshes of the file on its standard output, in the program's text
//                                   (mesh_exchange.h)
//
// It ends with 0 when the work is done, and otherwise says why on its standard error.
#include <assimp/material.h>
#include <assimp/scene.h>
#include <sys/resource.h>
#include <assimp/Importer.hpp>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "view3d/models/face_flags.h"
#include "view3d/models/mesh_exchange.h"

namespace zk {
namespace {

constexpr int Done = 0;
constexpr int Failed = 1;
constexpr int Misused = 2;
constexpr rlim_t MostMemory = rlim_t{4} << 30;  // a damaged file may ask the library for any amount
constexpr int DeepestNode = 256;

int Fail(const std::string& why) {
    std::cerr << why << '\n';
    return Failed;
}

std::string MaterialName(const aiMaterial& material) {
    aiString name;
    return material.Get(AI_MATKEY_NAME, name) == AI_SUCCESS ? std::string(name.C_Str()) : std::string();
}

// The library gives the faces that a 3DS file names no material for one of its own, under this name.
constexpr std::string_view LibraryStandIn = "%%%DEFAULT";

bool IsMaterial(const aiScene& scene, unsigned index) {
    return index < scene.mNumMaterials && scene.mMaterials[index] &&
           MaterialName(*scene.mMaterials[index]) != LibraryStandIn;
}

// The edges that each mesh of the scene shows, by its index: none where all are.
using ShownEdges = std::vector<std::vector<std::uint16_t>>;

ShownEdges ShownEdgesOfMeshes(const aiScene& scene, const char* file) {
    std::ifstream input(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(input), {}};
    FaceFlagMatcher matcher(ReadFaceFlags(bytes));
    ShownEdges shown;
    for (unsigned i = 0; i < scene.mNumMeshes; ++i) {
        const aiMesh* mesh = scene.mMeshes[i];
        if (!mesh) {
            shown.emplace_back();
            continue;
        }
        const bool named = mesh->mMaterialIndex < scene.mNumMaterials && scene.mMaterials[mesh->mMaterialIndex];
        shown.push_back(matcher.Next(named ? MaterialName(*scene.mMaterials[mesh->mMaterialIndex]) : std::string(),
                                     mesh->mNumFaces));
    }
    return shown;
}

// Each mesh of a node, moved by the transforms of the node and of those above it, under the node's name.
void TakeNode(const aiScene& scene, const ShownEdges& shownEdges, const aiNode& node, const aiMatrix4x4& above,
              int depth, Model& model) {
    if (depth > DeepestNode) return;
    const aiMatrix4x4 placed = above * node.mTransformation;
    for (unsigned i = 0; i < node.mNumMeshes; ++i) {
        if (node.mMeshes[i] >= scene.mNumMeshes || !scene.mMeshes[node.mMeshes[i]]) continue;
        const aiMesh& mesh = *scene.mMeshes[node.mMeshes[i]];
        const std::vector<std::uint16_t>& shown = shownEdges[node.mMeshes[i]];
        ModelMesh out{.name = node.mName.length > 0 ? node.mName.C_Str() : mesh.mName.C_Str()};
        out.material = IsMaterial(scene, mesh.mMaterialIndex) ? static_cast<int>(mesh.mMaterialIndex) : -1;
        for (unsigned v = 0; mesh.mVertices && v < mesh.mNumVertices; ++v) {
            const aiVector3D point = placed * mesh.mVertices[v];
            out.vertices.push_back({point.x, point.y, point.z});
        }
        for (unsigned f = 0; mesh.mFaces && f < mesh.mNumFaces; ++f) {
            const aiFace& face = mesh.mFaces[f];
            std::vector<std::uint32_t> corners;
            bool sound = face.mIndices && face.mNumIndices >= 3 && face.mNumIndices <= MostFaceCorners;
            for (unsigned c = 0; sound && c < face.mNumIndices; ++c) {
                sound = face.mIndices[c] < out.vertices.size();
                corners.push_back(face.mIndices[c]);
            }
            if (sound) {
                out.faces.push_back(std::move(corners));
                if (shown.size() == mesh.mNumFaces) out.shownEdges.push_back(shown[f]);
            } else {
                ++model.skippedFaces;
            }
        }
        model.meshes.push_back(std::move(out));
    }
    for (unsigned i = 0; i < node.mNumChildren; ++i) {
        if (node.mChildren && node.mChildren[i])
            TakeNode(scene, shownEdges, *node.mChildren[i], placed, depth + 1, model);
    }
}

// Every 3DS file begins with the tag of its main chunk; the library would read other kinds of file too.
bool Is3ds(const char* file) {
    std::ifstream input(file, std::ios::binary);
    char tag[2] = {};
    return input.read(tag, 2) && tag[0] == 0x4D && tag[1] == 0x4D;
}

int Read(const char* file) {
    if (!Is3ds(file)) return Fail("It is no 3DS file.");
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFile(file, 0);
    if (!scene || !scene->mRootNode) return Fail(importer.GetErrorString());
    Model model;
    for (unsigned i = 0; i < scene->mNumMaterials; ++i) {
        ModelMaterial material{.name = scene->mMaterials[i] ? MaterialName(*scene->mMaterials[i]) : std::string()};
        aiColor3D diffuse(0.8f, 0.8f, 0.8f);
        if (scene->mMaterials[i]) scene->mMaterials[i]->Get(AI_MATKEY_COLOR_DIFFUSE, diffuse);
        material.diffuse = {diffuse.r, diffuse.g, diffuse.b};
        model.materials.push_back(std::move(material));
    }
    // The library turns a 3DS scene, whose z is up, to its own y up at the root; the model keeps the file's axes.
    const aiMatrix4x4 zUp(1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1);
    TakeNode(*scene, ShownEdgesOfMeshes(*scene, file), *scene->mRootNode, zUp, 0, model);
    std::cout << WriteModelText(model) << std::flush;
    return Done;
}

}  // namespace
}  // namespace zk

int main(int argc, char** argv) {
#if !defined(__SANITIZE_ADDRESS__)  // the address sanitizer keeps far more room than any limit would give
    const rlimit memory{zk::MostMemory, zk::MostMemory};
    setrlimit(RLIMIT_AS, &memory);
#endif
    if (argc != 3) {
        std::cerr << "usage: zandrik-3ds read MODEL.3ds\n";
        return zk::Misused;
    }
    if (std::strcmp(argv[1], "read") == 0) return zk::Read(argv[2]);
    std::cerr << "zandrik-3ds: no such work: " << argv[1] << '\n';
    return zk::Misused;
}
