/*
 * Carries a style's field table between memory, the stored record and the style file, with one
 * visitor for each direction. The kind of pointer that a row's variant holds picks the overload,
 * so a new kind of value needs one in all four visitors, and perhaps a ValueOf. Rows point into
 * the style, so unpacking and reading change it in place. A row switched off through `unless` is
 * skipped for files and comparison, but is still packed and unpacked.
 */
#include "arch/styles/style_fields.h"

#include <algorithm>
#include <cmath>

#include "base/settings/paths.h"
#include "base/settings/style_keys.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/store/streamable.h"

namespace zk {
namespace {

using StoredName = ShortString<255>;

// Clamps to the row's limits and to what Number can hold, so the cast cannot overflow: with the
// default limits, 300 read into an int8 becomes 127.
template <class Number>
void Take(Number& value, double read, const FieldLimits& limits) {
    // A NaN would pass through clamp unchanged, and casting it to an integer is undefined.
    if (!std::isfinite(read)) return;
    const double lowest = std::max<double>(limits.lowest, std::numeric_limits<Number>::lowest());
    const double highest = std::min<double>(limits.highest, std::numeric_limits<Number>::max());
    value = static_cast<Number>(std::clamp(read, lowest, highest));
}

struct Packer {
    void operator()(const auto* value) const { Put(field.offset, *value); }
    void operator()(const SymbolField& value) const {
        StoredName name{};
        name = value.symbol->name;
        Put(field.offset, name);
        Put(value.switchOffset, value.symbol->on);
    }
    void operator()(const EnumField& value) const {
        // The width is fixed at 32 bits because Unpacker reads an enumeration back as an int32.
        Put(field.offset, static_cast<std::int32_t>(value.get(value.value)));
    }

    void Put(std::size_t offset, const auto& value) const { Overlay(record.subspan(offset), BytesOf(value)); }

    const StyleField& field;
    std::span<std::byte> record;
};

// Each overload leaves the style's value alone when the record ends before the field does.
struct Unpacker {
    template <class Number>
    void operator()(Number* value) const {
        if (const auto stored = Get<Number>(field.offset)) Take(*value, *stored, field.limits);
    }
    // Read as a byte, so that any value but 0 means true; a bool holding some other bit pattern
    // would be undefined.
    void operator()(bool* value) const { *value = Get<std::uint8_t>(field.offset).value_or(*value) != 0; }
    void operator()(TEntityStyleRec* look) const { *look = Get<TEntityStyleRec>(field.offset).value_or(*look); }
    void operator()(const SymbolField& value) const {
        // Name and switch are tested apart: a record that ends between them sets the name and
        // keeps the switch.
        if (const auto name = Get<StoredName>(field.offset)) value.symbol->name = name->str();
        if (const auto used = Get<std::uint8_t>(value.switchOffset)) value.symbol->on = *used != 0;
    }
    void operator()(const EnumField& value) const {
        int number = value.get(value.value);
        if (const auto stored = Get<std::int32_t>(field.offset)) Take(number, *stored, field.limits);
        value.set(value.value, number);
    }

    template <class T>
    std::optional<T> Get(std::size_t offset) const {
        // Tested before subspan, which needs an offset inside the record. An int at 1244 needs
        // 1248 bytes, so a record of 1246 gives nothing.
        if (offset + sizeof(T) > record.size()) return std::nullopt;
        return StreamReader(record.subspan(offset)).Read<T>();
    }

    const StyleField& field;
    std::span<const std::byte> record;
};

// Turns the indices of a look, which mean something only together with this drawing, into the
// names that a file holds. An index with no material gives an empty name.
StyleLineProps Named(const TEntityStyleRec& look, Drawing& drawing) {
    const auto material = FindMaterialByIndex(drawing, look.material);
    return {.color = look.colour,
            .lineType = std::string(LineTypeOfDrawing(drawing, look.lineType).name),
            .winLineType = std::string(WinLineTypeOfDrawing(drawing, look.penStyle).name),
            .material = material ? material->file.str() : "",
            .lineWidth = look.weight,
            .lineSpacing = look.spacing,
            .winLineSpacing = look.penFactor};
}

struct FileReader {
    void operator()(std::integral auto* value) const {
        // The present value is the default, so with a missing key it goes through Take as well and
        // is kept if it lies within the limits.
        Take(*value, ini.ReadInteger(field.section, field.key, *value), field.limits);
    }
    void operator()(double* value) const {
        Take(*value, ini.ReadFloat(field.section, field.key, *value), field.limits);
    }
    void operator()(bool* value) const { *value = ini.ReadBool(field.section, field.key, *value); }

    void operator()(TEntityStyleRec* look) const {
        // Stands in when the caller passes no record, so the code below needs no second path. What
        // it notes is gone when this call ends.
        TExternalLoadedFiles untracked(drawing);
        TExternalLoadedFiles& files = loaded ? *loaded : untracked;
        const StyleLineProps props = ReadStyleLineProps(ini, field.section, Named(*look, drawing));
        // Members that have no key, such as the overshoot, are not assigned and keep their values.
        look->colour = props.color;
        look->lineType = files.UseLineType(props.lineType);
        look->penStyle = files.WinLineTypeIndex(props.winLineType);
        look->material = props.material.empty() ? NoMaterial : files.UseMaterial(props.material);
        look->weight = props.lineWidth;
        look->spacing = props.lineSpacing;
        look->penFactor = props.winLineSpacing;
    }

    void operator()(const SymbolField& value) const {
        const FilePath name = ReadStyleSymbolName(ini, field.section, value.switchKey, field.key);
        if (name.empty()) return void(*value.symbol = {});
        // The symbol comes out on only if it was found. Otherwise it is off, and its name becomes
        // the absolute path under the symbol folder.
        const auto found = ReadStyleSymbol(drawing, name, loaded ? ReadNow::No : ReadNow::Yes);
        *value.symbol = {found.has_value(), found.value_or(MakePathAbsolute(PathEntry::SymbolBase, name).native())};
    }
    void operator()(const EnumField& value) const {
        int number = value.get(value.value);
        Take(number, ini.ReadInteger(field.section, field.key, number), field.limits);
        value.set(value.value, number);
    }

    const StyleField& field;
    const TZKIniFile& ini;
    Drawing& drawing;
    TExternalLoadedFiles* loaded;
};

struct FileWriter {
    void operator()(std::integral auto* value) const { ini.WriteInteger(field.section, field.key, *value); }
    void operator()(double* value) const { ini.WriteFloat(field.section, field.key, *value); }
    void operator()(TEntityStyleRec* look) const { WriteStyleLineProps(ini, field.section, Named(*look, drawing)); }
    void operator()(const SymbolField& value) const {
        ini.WriteBool(field.section, value.switchKey, value.symbol->on);
        // The name of a symbol that is off does not reach the file, while the stored record holds
        // it either way.
        if (value.symbol->on) WriteStyleSymbol(ini, field.section, field.key, value.symbol->name);
    }
    void operator()(const EnumField& value) const {
        ini.WriteInteger(field.section, field.key, value.get(value.value));
    }

    const StyleField& field;
    TZKIniFile& ini;
    Drawing& drawing;
};

bool Applies(const StyleField& field) { return !field.unless || !*field.unless; }

const auto& ValueOf(const auto* value) { return *value; }
const StyleSymbol& ValueOf(const SymbolField& field) { return *field.symbol; }
int ValueOf(const EnumField& field) { return field.get(field.value); }

// Only the flag of `a` is tested. It is itself an earlier row, so if the flag of `b` differs, the
// comparison has already ended there. Rows of different kinds count as different.
bool SameValue(const StyleField& a, const StyleField& b) {
    const auto equalsB = [&]<class T>(const T& value) {
        const T* other = std::get_if<T>(&b.value);
        return other && ValueOf(value) == ValueOf(*other);
    };
    return !Applies(a) || std::visit(equalsB, a.value);
}

}  // namespace

void PackFields(const StyleFields& fields, std::span<std::byte> record) {
    for (const StyleField& field : fields) std::visit(Packer{field, record}, field.value);
}

void UnpackFields(const StyleFields& fields, std::span<const std::byte> record) {
    for (const StyleField& field : fields) std::visit(Unpacker{field, record}, field.value);
}

void ReadFields(const StyleFields& fields, const TZKIniFile& ini, Drawing& drawing, TExternalLoadedFiles* loaded) {
    for (const StyleField& field : fields) {
        // Tested row by row, and not beforehand: the flag may have been read from this same file a
        // few rows earlier.
        if (Applies(field)) std::visit(FileReader{field, ini, drawing, loaded}, field.value);
    }
}

void WriteFields(const StyleFields& fields, TZKIniFile& ini, Drawing& drawing) {
    for (const StyleField& field : fields) {
        if (Applies(field)) std::visit(FileWriter{field, ini, drawing}, field.value);
    }
}

// Tables of different length are unequal, as for wall styles of two and three lines.
bool SameValues(const StyleFields& a, const StyleFields& b) { return std::ranges::equal(a, b, SameValue); }

}  // namespace zk
