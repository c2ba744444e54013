// The edge flags of the faces of a 3DS file, which the library of 3D formats reads past: a model whose faces of four
// corners went out as two triangles keeps the edge between them hidden.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zk {

// One object of the file's triangles, with its faces in the order of the file.
struct FlaggedObject {
    std::vector<std::uint16_t> shownEdges;  // of each face: 1 its first edge, from its first corner, to 4 its third
    std::vector<std::string> materials;     // of each face, by name; empty where it names none that the file defines
};

struct FaceFlags {
    std::vector<FlaggedObject> objects;  // in the order of the file
    std::vector<std::string> materials;  // that the file defines
    // Some face shows an edge. Programs that do not flag the edges write every face's flags as 0, so a file whose faces
    // show none says nothing of them, and shows every edge.
    bool flagged = false;
};

// What lies past the end of its chunk, or past the file, is not read.
FaceFlags ReadFaceFlags(std::string_view bytes);

// The library splits each object into one mesh for each material that its faces name, with the faces of that
// material in the order of the file, and hands on the meshes in the order of the objects, under numbers of its own
// rather than the objects' names. This walks the meshes in that order and gives each the flags of its faces.
class FaceFlagMatcher {
public:
    explicit FaceFlagMatcher(FaceFlags file) : file_(std::move(file)) {}

    // The flags of the next mesh, of that material, when it has as many faces as the file gives it; otherwise none,
    // and its every edge is shown.
    std::vector<std::uint16_t> Next(std::string_view material, std::size_t faces);

private:
    FaceFlags file_;
    std::size_t at_ = 0;                       // the object of the mesh before
    std::vector<std::string> materialsTaken_;  // of that object
};

}  // namespace zk
