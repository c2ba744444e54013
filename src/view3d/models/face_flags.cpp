#include "view3d/models/face_flags.h"

#include <algorithm>
#include <cctype>

#include "view3d/models/mesh_exchange.h"
#include "view3d/models/three_ds_chunks.h"

namespace zk {
namespace {

constexpr int DeepestChunk = 8;

// Reads the file's little-endian numbers and names, each checked against the end of the file.
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : bytes_(bytes) {}

    bool Has(std::size_t at, std::size_t count) const { return at <= bytes_.size() && count <= bytes_.size() - at; }
    std::uint16_t U16(std::size_t at) const { return static_cast<std::uint16_t>(Byte(at) | Byte(at + 1) << 8); }
    std::uint32_t U32(std::size_t at) const { return std::uint32_t{U16(at)} | std::uint32_t{U16(at + 2)} << 16; }
    // A name ended by a NUL byte before `end`; the position after it, or `end` when it has no end.
    std::pair<std::string, std::size_t> Name(std::size_t at, std::size_t end) const {
        const std::size_t nul = bytes_.substr(0, end).find('\0', at);
        if (nul == std::string_view::npos) return {std::string(bytes_.substr(at, end - at)), end};
        return {std::string(bytes_.substr(at, nul - at)), nul + 1};
    }

private:
    unsigned Byte(std::size_t at) const { return static_cast<unsigned char>(bytes_[at]); }
    std::string_view bytes_;
};

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

class FlagReader {
public:
    explicit FlagReader(std::string_view bytes) : bytes_(bytes), size_(bytes.size()) {}

    FaceFlags Read() {
        Walk(0, size_, 0);
        // A face takes a material that the file defines, by its name in any case; the library gives the others one of
        // its own.
        for (const FlaggedObject& object : flags_.objects)
            flags_.flagged = flags_.flagged ||
                             std::ranges::any_of(object.shownEdges, [](std::uint16_t shown) { return shown != 0; });
        for (FlaggedObject& object : flags_.objects)
            for (std::string& material : object.materials) {
                const auto defined = std::ranges::find_if(
                    flags_.materials, [&](const std::string& name) { return SameName(name, material); });
                material = defined == flags_.materials.end() ? std::string() : *defined;
            }
        return std::move(flags_);
    }

private:
    // The chunks from `at` to `end`, and those inside the ones that hold the faces.
    void Walk(std::size_t at, std::size_t end, int depth) {
        if (depth > DeepestChunk) return;
        while (bytes_.Has(at, ChunkHeadBytes) && at + ChunkHeadBytes <= end) {
            const auto tag = static_cast<Chunk>(bytes_.U16(at));
            const std::size_t length = bytes_.U32(at + 2);
            if (length < ChunkHeadBytes || length > end - at) return;
            const std::size_t inside = at + ChunkHeadBytes, last = at + length;
            // Of the other chunks none holds faces or the names of materials.
            if (tag == Chunk::Main || tag == Chunk::Editor || tag == Chunk::TriangleMesh || tag == Chunk::Material) {
                Walk(inside, last, depth + 1);
            } else if (tag == Chunk::Object) {
                flags_.objects.emplace_back();
                Walk(bytes_.Name(inside, last).second, last, depth + 1);  // past the object's name
            } else if (tag == Chunk::MaterialName) {
                flags_.materials.push_back(bytes_.Name(inside, last).first);
            } else if (tag == Chunk::Faces) {
                ReadFaces(inside, last);
            }
            at = last;
        }
    }

    void ReadFaces(std::size_t at, std::size_t end) {
        if (flags_.objects.empty() || !bytes_.Has(at, 2) || end - at < 2) return;
        FlaggedObject& object = flags_.objects.back();
        const std::size_t count = bytes_.U16(at);
        if (count > (end - at - 2) / FaceBytes) return;
        object.shownEdges.clear();
        for (std::size_t face = 0; face < count; ++face)
            object.shownEdges.push_back(bytes_.U16(at + 2 + face * FaceBytes + 6) & AllEdgesShown);
        object.materials.assign(count, std::string());
        // The faces' materials follow in chunks of their own.
        for (std::size_t group = at + 2 + count * FaceBytes;
             bytes_.Has(group, ChunkHeadBytes) && group + ChunkHeadBytes <= end;) {
            const std::size_t length = bytes_.U32(group + 2);
            if (length < ChunkHeadBytes || length > end - group) return;
            if (static_cast<Chunk>(bytes_.U16(group)) == Chunk::FaceMaterial)
                ReadFaceMaterial(object, group + ChunkHeadBytes, group + length);
            group += length;
        }
    }

    // A material's name and the faces that take it; a face named by two takes the later.
    void ReadFaceMaterial(FlaggedObject& object, std::size_t at, std::size_t end) {
        auto [name, after] = bytes_.Name(at, end);
        if (!bytes_.Has(after, 2) || end - after < 2) return;
        const std::size_t count = bytes_.U16(after);
        for (std::size_t i = 0; i < count && after + 4 + 2 * i <= end; ++i) {
            const std::size_t face = bytes_.U16(after + 2 + 2 * i);
            if (face < object.materials.size()) object.materials[face] = name;
        }
    }

    Bytes bytes_;
    std::size_t size_;
    FaceFlags flags_;
};

}  // namespace

FaceFlags ReadFaceFlags(std::string_view bytes) { return FlagReader(bytes).Read(); }

std::vector<std::uint16_t> FaceFlagMatcher::Next(std::string_view material, std::size_t faces) {
    if (!file_.flagged) return {};
    const auto defined =
        std::ranges::find_if(file_.materials, [&](const std::string& name) { return SameName(name, material); });
    const std::string key = defined == file_.materials.end() ? std::string() : *defined;
    // The mesh belongs to the object of the mesh before, unless that one has given its faces of this material; then to
    // the next object that has faces of it.
    for (std::size_t at = at_; at < file_.objects.size(); ++at) {
        const FlaggedObject& candidate = file_.objects[at];
        if (at == at_ && std::ranges::find(materialsTaken_, key) != materialsTaken_.end()) continue;
        if (std::ranges::find(candidate.materials, key) == candidate.materials.end()) continue;
        if (at != at_) materialsTaken_.clear();
        at_ = at;
        materialsTaken_.push_back(key);
        std::vector<std::uint16_t> shown;
        for (std::size_t face = 0; face < candidate.shownEdges.size(); ++face)
            if (candidate.materials[face] == key) shown.push_back(candidate.shownEdges[face]);
        if (shown.size() != faces) return {};
        return shown;
    }
    return {};
}

}  // namespace zk
