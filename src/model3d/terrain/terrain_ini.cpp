/*
 * Reads the terrain tools' settings from one section of a file and completes that file on the way.
 * The constructor loads it, the typed getters turn their defaults into text and pass through Read,
 * and the destructor saves if Read wrote anything back. After a failed load the getters still
 * answer with their defaults, but nothing is saved.
 */
#include "model3d/terrain/terrain_ini.h"

#include <fmt/format.h>

#include <charconv>

#include "base/settings/paths.h"
#include "base/text/numbers.h"
#include "model3d/terrain/messages.h"

namespace zk {

std::string TerrainIniReal(double value) {
    // 3.5 becomes "3.50000000" and then "3.5"; a zero right after the point stays.
    std::string text = fmt::format("{:.8f}", value);
    while (text.size() > 1 && text.back() == '0' && text[text.size() - 2] != '.') text.pop_back();
    return text;
}

TerrainIni::TerrainIni(std::string_view section)
    : section_(section), path_(GetPathDir(PathEntry::Support) / GetMsg(msg::TerrainSettingsFile)) {
    if (auto loaded = TZKIniFile::Load(path_)) {
        file_ = std::move(*loaded);
        readable_ = true;
    }
}

// A file that could not be read is never saved over.
TerrainIni::~TerrainIni() {
    if (readable_ && changed_) (void)file_.Save(path_);
}

std::string TerrainIni::Read(std::string_view key, const std::string& fallback) {
    const std::string value = file_.ReadString(section_, key, fallback);
    // Find tells a default that is stored from one that ReadString merely supplied, so a key
    // already there with that value does not mark the file as changed.
    if (value == fallback && file_.Find(section_, key) != std::optional<std::string_view>(fallback)) {
        file_.WriteString(section_, key, fallback);
        changed_ = true;
    }
    return value;
}

double TerrainIni::Real(std::string_view key, double fallback) {
    const std::string text = Read(key, TerrainIniReal(fallback));
    return ParseReal(text).value_or(fallback);
}

int TerrainIni::Integer(std::string_view key, int fallback) {
    const std::string text = Read(key, std::to_string(fallback));
    int value = fallback;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leading digits are enough, so "12 mm" gives 12; text without a number, or with one too
    // large, gives the default.
    return error == std::errc() ? value : fallback;
}

bool TerrainIni::Switch(std::string_view key, bool fallback) {
    const std::string text = Read(key, fallback ? "Y" : "N");
    return !text.empty() && text[0] == 'Y';
}

std::string TerrainIni::Text(std::string_view key, std::string_view fallback) {
    return Read(key, std::string(fallback));
}

}  // namespace zk
