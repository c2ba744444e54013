// The keys that the components of wall, door and window styles have in common.
#pragma once

#include <string>
#include <string_view>

#include "base/settings/ini_file.h"

namespace zk {

// How a component is drawn. A style file names its line types and its material; a drawing numbers them.
struct StyleLineProps {
    int color = 1;
    std::string lineType;
    std::string winLineType;
    std::string material;  // empty for none
    int lineWidth = 1;
    double lineSpacing = 0;
    double winLineSpacing = 0;

    bool operator==(const StyleLineProps&) const = default;
};

// What the section lacks stays as it is in `current`, except for the material, which becomes none.
StyleLineProps ReadStyleLineProps(const TZKIniFile& ini, std::string_view section, StyleLineProps current);
void WriteStyleLineProps(TZKIniFile& ini, std::string_view section, const StyleLineProps& props);

// A component's symbol, without an extension; empty when it has none or its switch is off. The switch key is optional.
FilePath ReadStyleSymbolName(const TZKIniFile& ini, std::string_view section, std::string_view switchKey,
                             std::string_view nameKey);
// Stores the name relative to the base folder of symbols, if it lies there.
void WriteStyleSymbol(TZKIniFile& ini, std::string_view section, std::string_view key, const FilePath& symbol);

}  // namespace zk
