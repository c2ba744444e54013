// Where every drawing variable is stored. Reading and writing walk the same tables, so they cannot drift apart.
// The offsets are part of the file format: a new variable takes free bytes, and no row ever moves.
#pragma once

#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/stored_field.h"

namespace zk {

// Page 0 holds the start of the main area, all of the second, and some records of their own.
inline constexpr std::size_t MainAreaInPage = 512;
inline constexpr std::size_t MainAreaSizeInPage = 2880;
inline constexpr std::size_t SecondAreaInPage = 3392;
inline constexpr std::size_t ScaleTableInPage = 6144;

// Versions before FirstObjectsVarsVersion have nothing in the areas from here on.
inline constexpr std::size_t OldMainAreaSize = 1771;
inline constexpr std::size_t OldSecondAreaSize = 1074;

inline constexpr std::size_t VersionOffset = 0;

inline constexpr auto IsListPosition = Between(0, MaxListEntries);

Layout MainAreaLayout(TDrawingVars& vars);
Layout SecondAreaLayout(TDrawingVars& vars);
Layout PageRecordsLayout(TDrawingVars& vars);  // offsets from the start of the page
Layout ObjectDefaultsLayout(TObjectDefaultsRec& defaults);
Layout TextFlagFields(TTextFlags& flags);

struct StoredText {
    std::size_t offset = 0;  // in the main area
    std::size_t capacity = 0;
    std::string* text = nullptr;
};

// In the order of the text blob.
std::vector<StoredText> TextLayout(TDrawingVars& vars);

}  // namespace zk
