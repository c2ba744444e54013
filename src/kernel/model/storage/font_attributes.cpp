/*
 * Moves the font of a text or dimension between its record and the attributes chained to the
 * entity. On reading, the flag held in the record picks which family attribute to look for, and
 * the name, flag and properties are then settled from what the chain holds. On storing, the chain
 * is left with the attributes of one font family, and its ends are then written to the entity's
 * stored head. Storing therefore needs a record whose address and drawing are set.
 */
#include "kernel/model/storage/font_attributes.h"

#include <bit>

#include "base/text/code_page.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/store/entity_fields.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// The font fields of a text or of a dimension.
struct FontFields {
    using Name = ShortString<80>;

    // References into the record: assigning through them changes the entity, even through a const
    // FontFields.
    Name& name;
    bool& trueType;
    TTFProperties& properties;
};

FontFields FontOf(TEntityRec& ent) {
    // Every other kind is taken for a text, so callers must pass only kinds that have a font.
    if (ent.kind == EntityKind::Dimension) return {ent.dim.dimfont, ent.dim.dmwinfont, ent.dim.dmttfprops};
    return {ent.text.fontName, ent.text.trueType, ent.text.ttf};
}

#pragma pack(push, 1)
// Packed, so the size alone tells the two forms apart: 1 + 1 + 4 + 4 = 10 bytes with a 32-bit
// outline colour, 1 + 1 + 2 + 4 = 8 with a 16-bit one.
template <class OutlineColour>
struct StoredProperties {
    std::uint8_t outline;
    std::uint8_t filled;
    OutlineColour outlineColour;
    std::int32_t fillColour;
};
#pragma pack(pop)

template <class OutlineColour>
std::optional<TTFProperties> Unpack(std::string_view value) {
    StoredProperties<OutlineColour> stored;
    if (value.size() != sizeof stored) return std::nullopt;
    std::memcpy(&stored, value.data(), sizeof stored);
    return TTFProperties{stored.outline != 0, stored.filled != 0, stored.outlineColour, stored.fillColour};
}

// Glyphs are painted somehow, and in a colour that exists.
TTFProperties Paintable(TTFProperties properties) {
    const auto standIn = [] {
        return ThePalette().NearestColorNum(InverseRGB(ThePalette().Background().value_or(Black)));
    };
    // Zero is refused, while negative values pass.
    const auto isOwnOrPalette = [](std::int32_t colour) { return colour != 0 && colour < PaletteSize; };
    const std::int32_t fill = properties.fillColour;

    if (!properties.outline) properties.filled = true;
    if (!isOwnOrPalette(properties.outlineColour)) properties.outlineColour = standIn();
    // Unlike the outline, the fill may also be a direct colour, up to that of white.
    if (!isOwnOrPalette(fill) && (fill < FirstDirectColor || fill > RGBtoZDRKRGB(White))) {
        properties.fillColour = standIn();
    }
    return properties;
}

// Takes the attribute by value, so the caller's copy keeps its old text. Only the form changes:
// the colours are stored as they were read, before Paintable.
void RewriteInPresentForm(TAttribRec attribute, const TTFProperties& properties) {
    if (attribute.drawing->Store().IsReadOnly()) return;
    const Unrecorded pause(*attribute.drawing);
    attribute.text = EncodeTTFPropAttrib(properties).text;
    atr_update(attribute);
}

// Only the first attribute of the name counts: if it is not a text, a later one that is goes
// unseen.
std::optional<TAttribRec> FindText(const TEntityRec& ent, std::string_view name) {
    const std::optional<TAttribRec> found = AtrFindInChain(ent, name);
    return found && IsTextKind(found->kind) ? found : std::nullopt;
}

// Leaves the entity with one attribute of this name, and writes nothing when that is already right.
bool KeepOnly(TEntityRec& ent, const TAttribRec& wanted) {
    const std::optional<TAttribRec> present = FindText(ent, wanted.name);
    if (!(present && present->text == wanted.text) && !PutAttrib(ent, wanted)) return false;
    const std::optional<TAttribRec> kept = AtrFindInChain(ent, wanted.name);
    if (!kept) return false;  // it was added beyond a break in the chain
    // Of a chain A, B, a the first A stays and the last goes, as case is ignored.
    for (const TAttribRec& later : Attributes(*ent.drawing, kept->next)) {
        if (EqualNoCase(later.name, kept->name)) DelAtrFromChain(ent, later);
    }
    return true;
}

// An entity without attributes, as every new one is, has nothing to replace: its font's are added as they are.
bool AddAttribs(TEntityRec& ent) {
    const FontFields font = FontOf(ent);
    if (font.trueType) {
        TAttribRec properties = EncodeTTFPropAttrib(font.properties);
        if (!AddAtrToChain(ent, properties)) return false;
    }
    TAttribRec family = TextAttrib(font.trueType ? TrueTypeFontAttrib : VectorFontAttrib, font.name);
    return AddAtrToChain(ent, family);
}

bool SetAttribs(TEntityRec& ent) {
    // The attributes of the wanted font are in place before those of the other family go, so a
    // failure leaves the old ones there.
    if (ent.attributes.empty()) return AddAttribs(ent);
    const FontFields font = FontOf(ent);
    if (font.trueType) {
        if (!KeepOnly(ent, EncodeTTFPropAttrib(font.properties))) return false;
        if (!KeepOnly(ent, TextAttrib(TrueTypeFontAttrib, font.name))) return false;
        DelAtrsNamed(ent, VectorFontAttrib);
    } else {
        if (!KeepOnly(ent, TextAttrib(VectorFontAttrib, font.name))) return false;
        DelAtrsNamed(ent, TrueTypeFontAttrib);
        DelAtrsNamed(ent, TTFPropAttrib);
    }
    return true;
}

}  // namespace

void ReadEntityFontAttribs(TEntityRec& ent) {
    const FontFields font = FontOf(ent);
    // The record may still hold the properties of an entity read before.
    font.properties = {};
    const auto named = [&](std::string_view name) {
        return DbFindAttribText<FontFields::Name::Capacity>(*ent.drawing, ent.attributes.first, name);
    };
    if (const auto family = font.trueType ? named(TrueTypeFontAttrib) : std::nullopt) {
        font.name = *family;
        if (const auto properties = FindText(ent, TTFPropAttrib)) {
            font.properties = DecodeTTFPropAttrib(*properties).value_or(ent.drawing->Vars().text.trueType);
        }
    } else {
        // Also reached when the flag was set but no TrueType name is found. Without a vector name
        // either, the name already in the record stays.
        font.trueType = false;
        if (const auto name = named(VectorFontAttrib)) font.name = *name;
    }
    if (IsTextKind(ent.kind)) {
        ent.text.fontSlot = FontIndexByName(font.name, font.trueType ? FontKind::TrueType : FontKind::Shx);
    }
}

bool SetEntityFontAttribs(TEntityRec& ent) {
    const bool written = SetAttribs(ent);
    // Done after a failure too, since the chain may have changed before it.
    stored::Attributes.Set(ent.drawing->Store(), ent.addr, ent.attributes);
    return written;
}

// May write to the store during a read, when the attribute has the 8-byte form. A text of any size
// but 8 or 10 bytes gives nothing.
std::optional<TTFProperties> DecodeTTFPropAttrib(const TAttribRec& attribute) {
    if (const auto present = Unpack<std::int32_t>(attribute.text)) return Paintable(*present);
    const auto older = Unpack<std::int16_t>(attribute.text);
    if (!older) return std::nullopt;
    RewriteInPresentForm(attribute, *older);
    return Paintable(*older);
}

TAttribRec EncodeTTFPropAttrib(const TTFProperties& properties) {
    // The struct's own bytes become the text, so its layout must stay that of the 10-byte form
    // which Unpack expects.
    const auto bytes = std::bit_cast<std::array<char, sizeof properties>>(properties);
    return TextAttrib(TTFPropAttrib, {bytes.data(), bytes.size()});
}

}  // namespace zk
