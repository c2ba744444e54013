#include "fileio/import/colour_map.h"

#include <optional>

#include "base/files/file_system.h"
#include "base/settings/ini_file.h"
#include "base/settings/paths.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "fileio/dxf/aci_colours.h"
#include "fileio/import/messages.h"
#include "fileio/messages.h"
#include "kernel/model/colors/drawing_palette.h"
#include "kernel/model/colors/palette.h"
#include "platform/boxes.h"

namespace zk {
namespace {

constexpr std::uint8_t CustomColour = 7;

}  // namespace

ColourMapTable NearestColors(const ColourArray& source, const ColourArray& target) {
    // Every import and export asks for both directions between the same two sides, which change seldom, and the search
    // compares every pair of colours; the last answers are kept.
    struct Answer {
        ColourArray source, target;
        ColourMapTable mapped;
    };
    thread_local std::array<std::optional<Answer>, 2> answers;
    for (const std::optional<Answer>& answer : answers)
        if (answer && answer->source == source && answer->target == target) return answer->mapped;

    ColourMapTable mapped{};
    mapped[0] = CustomColour;
    for (int from = 1; from < 256; ++from) {
        int best = 1;
        int bestDistance = -1;
        for (int to = 1; to < 256; ++to) {
            const int dr = source[from].red - target[to].red;
            const int dg = source[from].green - target[to].green;
            const int db = source[from].blue - target[to].blue;
            const int distance = dr * dr + dg * dg + db * db;
            if (bestDistance < 0 || distance < bestDistance) best = to, bestDistance = distance;
            if (distance == 0) break;
        }
        mapped[from] = static_cast<std::uint8_t>(best);
    }
    answers[1] = std::move(answers[0]);
    answers[0] = Answer{source, target, mapped};
    return mapped;
}

ColourArray PaletteColours() {
    ColourArray colours{};
    const Palette& palette = ThePalette();
    for (int n = 1; n < 256; ++n) colours[n] = palette.OwnColour(n);
    return colours;
}

ColourArray FileColours() {
    ColourArray colours{};
    for (int n = 1; n < 256; ++n) colours[n] = AciColour(n);
    return colours;
}

FilePath ColourTableFile() {
    return GetPathDir(PathEntry::Support) /
           FilePath(CurrentPaletteFileName()).filename().replace_extension(GetMsg(msg::ColourTableExtension));
}

namespace {

// A file colour that colours of the palette are written as is read as the first of them, so that a colour written and
// read back is the colour it was wherever no colour before it is written the same: the named colours come first and
// are kept, where the nearest of all took the palette's green, written as a file colour that a shade later in the
// palette is written as too, back as that shade. Only a file colour that none is written as takes the nearest of all.
void ReadBackWhatIsWritten(ColourMaps& maps) {
    std::array<bool, 256> taken{};
    for (int from = 1; from < 256; ++from) {
        const int to = maps.toFile[from];
        if (taken[to]) continue;
        taken[to] = true;
        maps.fromFile[to] = static_cast<std::uint8_t>(from);
    }
}

}  // namespace

ColourMaps ReadColorMaps() {
    const ColourArray program = PaletteColours();
    const ColourArray file = FileColours();
    ColourMaps maps{NearestColors(program, file), NearestColors(file, program)};
    const FilePath corrections = ColourTableFile();
    std::optional<TZKIniFile> ini;
    if (FileExists(corrections))
        if (auto loaded = TZKIniFile::Load(corrections)) ini = std::move(*loaded);
    const auto clamp = [](int value, std::uint8_t fallback) {
        return value >= 1 && value <= 255 ? static_cast<std::uint8_t>(value) : fallback;
    };
    if (ini)
        for (int n = 1; n < 256; ++n)
            maps.toFile[n] =
                clamp(ini->ReadInteger("Export", "D_Color_" + std::to_string(n), maps.toFile[n]), maps.toFile[n]);
    ReadBackWhatIsWritten(maps);
    if (ini)
        for (int n = 1; n < 256; ++n)
            maps.fromFile[n] =
                clamp(ini->ReadInteger("Import", "A_Color_" + std::to_string(n), maps.fromFile[n]), maps.fromFile[n]);
    return maps;
}

bool WriteColourTableFile(const ColourMaps& maps) {
    const FilePath file = ColourTableFile();
    if (FileExists(file) && !ConfirmYesNo(GetMsg(msg::TheFile) + FromUtf8(file.filename().native()) +
                                          GetMsg(msg::IsThereAlready) + '\n' + GetMsg(msg::ReplaceColourTable)))
        return false;
    auto ini = TZKIniFile::Load(file);
    if (!ini) return wrterr(ini.error().text), false;
    ini->WriteInteger("Export", "D_Custom_Color", CustomColour);
    for (int n = 1; n < 256; ++n) {
        ini->WriteInteger("Export", "D_Color_" + std::to_string(n), maps.toFile[n]);
        ini->WriteInteger("Import", "A_Color_" + std::to_string(n), maps.fromFile[n]);
    }
    if (auto saved = ini->Save(file); !saved) return wrterr(saved.error().text), false;
    return true;
}

ColourMapTable LoadColorMapTable(ColourDirection direction, bool useTable) {
    ColourMapTable table{};
    table[0] = CustomColour;
    if (!useTable) {
        for (int n = 1; n < 256; ++n) table[n] = static_cast<std::uint8_t>(n);
        return table;
    }
    const ColourMaps maps = ReadColorMaps();
    table = direction == ColourDirection::FromFile ? maps.fromFile : maps.toFile;
    table[0] = CustomColour;
    if (const auto ini = TZKIniFile::Load(ColourTableFile()); ini && FileExists(ColourTableFile())) {
        const int custom = ini->ReadInteger("Export", "D_Custom_Color", table[0]);
        if (custom >= 0 && custom <= 255) table[0] = static_cast<std::uint8_t>(custom);
    }
    return table;
}

}  // namespace zk
