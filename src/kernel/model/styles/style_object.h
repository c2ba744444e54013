// The base of wall, door and window styles. The feature that owns them registers their classes at the start:
//
//     RegisterStyleClass(EntityKind::Door, MakeStyle<TDoorStyleObj>);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity_kind.h"
#include "kernel/store/streamable.h"

namespace zk {

class TExternalLoadedFiles;

// A style does not know its name: that is the one under which its list holds it.
class TStyleStringListObject : Pinned {
public:
    virtual ~TStyleStringListObject() = default;

    EntityKind Kind() const;
    Drawing& Owner() const { return *drawing_; }

    virtual void SetDefaults() = 0;
    // False when the file holds no style of this kind. The support files that it brings in are noted in `loaded`.
    virtual bool LoadFromIniFile(const FilePath& file, TExternalLoadedFiles* loaded) = 0;
    // Adjusts a style that was read from a drawing with variables of this version.
    virtual void Upgrade(int /*varsVersion*/) {}

    // What must not be purged from the owner.
    virtual std::vector<int> LineTypesUsed() const { return {}; }
    virtual std::vector<std::string> HatchPatternsUsed() const { return {}; }

    // The stored form: the kind, the name, and the part of the kind.
    Bytes SaveToBlock(std::string_view name) const;
    // Returns the name. The block's line types and materials are in the numbers of `source`.
    std::string LoadFromBlock(Drawing& source, std::span<const std::byte> block);
    // Becomes a copy of a style of the same kind, from any drawing.
    void Assign(const TStyleStringListObject& other);

protected:
    TStyleStringListObject(Drawing& drawing, EntityKind kind);

    virtual void SaveKindPart(StreamWriter& stream) const = 0;
    // The style has its defaults when this is called.
    virtual void LoadKindPart(StreamReader& stream) = 0;
    // Turns the line types and materials of another drawing into the owner's.
    virtual void MapReferences(Drawing& source) = 0;

    // A 16-bit length, then the bytes. A short piece leaves the rest of the area alone, and a long one is cut.
    static void WriteSizedPart(StreamWriter& stream, std::span<const std::byte> bytes);
    static void ReadSizedPart(StreamReader& stream, std::span<std::byte> area);

private:
    Handle<Drawing> drawing_;
    std::uint8_t storedKind_;
};

using StyleFactory = std::unique_ptr<TStyleStringListObject> (*)(Drawing&);

template <class Class>
std::unique_ptr<TStyleStringListObject> MakeStyle(Drawing& drawing) {
    return std::make_unique<Class>(drawing);
}

// Null takes the class away again.
void RegisterStyleClass(EntityKind kind, StyleFactory factory);
bool HasStyleClass(EntityKind kind);

enum class StyleStart {
    BuiltIn,
    DefaultFile,  // where the kind's default style has a file
};

// A style that is in no list. Throws for a kind without a class.
std::unique_ptr<TStyleStringListObject> NewStyle(Drawing& drawing, EntityKind kind,
                                                 StyleStart start = StyleStart::DefaultFile);

}  // namespace zk
