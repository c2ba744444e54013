// The chunks of a 3DS file that the program writes, and reads beside the library of 3D formats: each begins with its
// tag and its length, which counts these 6 bytes, and holds its data and then the chunks inside it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zk {

enum class Chunk : std::uint16_t {
    Main = 0x4D4D,
    Version = 0x0002,
    Editor = 0x3D3D,
    MeshVersion = 0x3D3E,
    MasterScale = 0x0100,
    Material = 0xAFFF,
    MaterialName = 0xA000,
    Diffuse = 0xA020,
    Colour24 = 0x0011,
    Object = 0x4000,
    TriangleMesh = 0x4100,
    Points = 0x4110,
    Faces = 0x4120,
    FaceMaterial = 0x4130,
    LocalAxes = 0x4160,
    Keyframes = 0xB000,
    ObjectNode = 0xB002,
    NodeHeader = 0xB010,
    Pivot = 0xB013,
    NodeId = 0xB030,
};

inline constexpr std::size_t ChunkHeadBytes = 6;
inline constexpr std::size_t FaceBytes = 8;  // of each face of Chunk::Faces: its three corners and its flags

}  // namespace zk
