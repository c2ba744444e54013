/*
 * Turns styles into blocks of bytes and back, and makes new ones through the factory registered
 * for their kind. A block is a kind byte, a name behind its length, and then whatever the derived
 * class writes in SaveKindPart; LoadFromBlock must read them in that order. Assign uses the same
 * form, so copying between drawings follows the same path as loading.
 */
#include "kernel/model/styles/style_object.h"

#include <stdexcept>

#include "base/files/file_system.h"
#include "kernel/model/styles/style_kinds.h"
#include "kernel/store/object_header.h"

namespace zk {
namespace {

// One slot per kind, in the order of StyleKinds. The nulls are set before any code runs, so a
// class registered during start-up is not wiped out later.
constinit std::array<StyleFactory, StyleKinds.size()> factories{};

std::span<const std::byte> TakeSizedPart(StreamReader& stream) {
    // A block that ends before the length gives an empty part.
    if (stream.Remaining() < sizeof(std::uint16_t)) return {};
    return stream.TakeUpTo(stream.Read<std::uint16_t>());
}

}  // namespace

TStyleStringListObject::TStyleStringListObject(Drawing& drawing, EntityKind kind)
    : drawing_(drawing), storedKind_(static_cast<std::uint8_t>(kind)) {}

EntityKind TStyleStringListObject::Kind() const { return static_cast<EntityKind>(FullObjectKind(storedKind_)); }

Bytes TStyleStringListObject::SaveToBlock(std::string_view name) const {
    StreamWriter stream;
    stream.Write(storedKind_);
    WriteSizedPart(stream, std::as_bytes(std::span(name)));
    SaveKindPart(stream);
    return stream.Finish();
}

std::string TStyleStringListObject::LoadFromBlock(Drawing& source, std::span<const std::byte> block) {
    StreamReader stream(block);
    const auto storedKind = stream.Read<std::uint8_t>();
    // The full kinds are compared rather than the stored bytes, so another byte that stands for
    // the same kind is accepted, and is then kept for saving.
    if (static_cast<EntityKind>(FullObjectKind(storedKind)) != Kind()) {
        throw std::logic_error("A style cannot take the values of another kind of style.");
    }
    storedKind_ = storedKind;
    // Only a view into the block, which must live until the name is copied on return. Taking it
    // also moves the stream on to the kind's part.
    const auto name = TakeSizedPart(stream);

    // Whatever a short block does not supply keeps its default instead of the style's former
    // value.
    SetDefaults();
    LoadKindPart(stream);
    // Within one drawing the numbers already fit, and need no mapping.
    if (&source != &Owner()) MapReferences(source);
    return {reinterpret_cast<const char*>(name.data()), name.size()};
}

void TStyleStringListObject::Assign(const TStyleStringListObject& other) {
    // The name is left empty, as it belongs to the list and the returned one is dropped.
    LoadFromBlock(other.Owner(), other.SaveToBlock(""));
}

void TStyleStringListObject::WriteSizedPart(StreamWriter& stream, std::span<const std::byte> bytes) {
    // The length must fit 16 bits: of 70000 bytes, 65535 are written, and the stored length says
    // so.
    const auto length = static_cast<std::uint16_t>(std::min<std::size_t>(bytes.size(), UINT16_MAX));
    stream.Write(length);
    stream.Append(bytes.first(length));
}

void TStyleStringListObject::ReadSizedPart(StreamReader& stream, std::span<std::byte> area) {
    Overlay(area, TakeSizedPart(stream));
}

void RegisterStyleClass(EntityKind kind, StyleFactory factory) { factories[StyleKindIndex(kind)] = factory; }

bool HasStyleClass(EntityKind kind) { return HasStyles(kind) && factories[StyleKindIndex(kind)]; }

std::unique_ptr<TStyleStringListObject> NewStyle(Drawing& drawing, EntityKind kind, StyleStart start) {
    if (!HasStyleClass(kind)) throw std::logic_error("Unable to get object class. Please check code");
    auto style = factories[StyleKindIndex(kind)](drawing);
    // The defaults come first, so that the file is read over a complete style.
    style->SetDefaults();
    if (start == StyleStart::DefaultFile) {
        // The result is not looked at: a default file without a style of this kind is no error
        // here.
        if (const FilePath file = GetDefaultStyleFile(kind); FileExists(file)) style->LoadFromIniFile(file, nullptr);
    }
    return style;
}

}  // namespace zk
