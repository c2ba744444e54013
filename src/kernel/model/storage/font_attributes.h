// The blocks of a text or dimension hold 8 characters of its font's name. The whole name, and how a TrueType font is
// painted, are attributes of the entity, which every read and write keeps in step with the record.
#pragma once

#include <optional>
#include <string_view>

#include "kernel/records/attribute.h"
#include "kernel/records/entity.h"

namespace zk {

inline constexpr std::string_view VectorFontAttrib = "ShxFontName";
inline constexpr std::string_view TrueTypeFontAttrib = "WFFontName";
inline constexpr std::string_view TTFPropAttrib = "TTFProp";

// The most that the attributes of one entity take.
inline constexpr int MaxFontAttribBlocks = 5;

constexpr bool HasFont(EntityKind kind) { return IsTextKind(kind) || kind == EntityKind::Dimension; }

// Completes the font of a record whose blocks have been read.
void ReadEntityFontAttribs(TEntityRec& ent);

// Makes the attributes of a stored entity say what its record says. False when the store is full.
bool SetEntityFontAttribs(TEntityRec& ent);

// Nothing for a value of unknown form. One of the older form is rewritten where the store allows it.
std::optional<TTFProperties> DecodeTTFPropAttrib(const TAttribRec& attribute);
TAttribRec EncodeTTFPropAttrib(const TTFProperties& properties);

}  // namespace zk
