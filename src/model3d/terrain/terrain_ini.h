// The support folder's settings file of the contour and ruled-surface tools. A key that is missing, or holds its
// default, is written back with the default, so that the file comes to list every key.
#pragma once

#include <string>
#include <string_view>

#include "base/settings/ini_file.h"

namespace zk {

class TerrainIni {
public:
    explicit TerrainIni(std::string_view section);
    ~TerrainIni();  // saves what was written back

    double Real(std::string_view key, double fallback);
    int Integer(std::string_view key, int fallback);
    bool Switch(std::string_view key, bool fallback);  // "Y" or "N"; true when the text begins with "Y"
    std::string Text(std::string_view key, std::string_view fallback);

private:
    std::string Read(std::string_view key, const std::string& fallback);

    std::string section_;
    FilePath path_;
    TZKIniFile file_;
    bool readable_ = false;
    bool changed_ = false;
};

// With 8 decimals, and the zeros after the first decimal dropped: "10.0", "0.5".
std::string TerrainIniReal(double value);

}  // namespace zk
