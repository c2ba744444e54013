/*
 * Reads and writes the line properties and symbol names in a section of a style file. ForEachKey
 * pairs each key with its field for both directions, and the visitor's overloads choose the
 * conversion by the field's type. Reading starts from the caller's values, replaces what the
 * section stores and then brings the numbers into range, while writing stores the fields as they
 * are.
 */
#include "base/settings/style_keys.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "base/settings/paths.h"
#include "base/text/strings.h"

namespace zk {
namespace {

constexpr int FirstColor = 1;
constexpr int LastColor = 255;

// Each key starts with the name of its section: "CasingColor".
void ForEachKey(std::string_view section, auto& props, auto visit) {
    // The key texts are the file format, so changing one loses the values already stored under it.
    // Each joined key lives only until its visit returns.
    const std::string prefix(section);
    visit(prefix + "Color", props.color);
    visit(prefix + "Linetype", props.lineType);
    visit(prefix + "WinLinetype", props.winLineType);
    visit(prefix + "Material", props.material);
    visit(prefix + "LineWidth", props.lineWidth);
    visit(prefix + "LineSpacing", props.lineSpacing);
    visit(prefix + "WinLineSpacing", props.winLineSpacing);
}

struct Reader {
    void operator()(std::string_view key, int& value) const { IniReadIntVar(ini, section, key, value); }
    void operator()(std::string_view key, double& value) const { IniReadFloatVar(ini, section, key, value); }
    void operator()(std::string_view key, std::string& name) const {
        // A blank name counts as missing and leaves the field alone.
        if (const auto stored = Trim(ini.Find(section, key).value_or("")); !stored.empty()) name = stored;
    }

    const TZKIniFile& ini;
    std::string_view section;
};

struct Writer {
    void operator()(std::string_view key, int value) const { ini.WriteInteger(section, key, value); }
    void operator()(std::string_view key, double value) const { ini.WriteFloat(section, key, value); }
    void operator()(std::string_view key, const std::string& name) const { ini.WriteString(section, key, name); }

    TZKIniFile& ini;
    std::string_view section;
};

}  // namespace

StyleLineProps ReadStyleLineProps(const TZKIniFile& ini, std::string_view section, StyleLineProps current) {
    current.material.clear();
    ForEachKey(section, current, Reader{ini, section});
    // Outside the range means the first colour, not the nearest one: 300 becomes 1, not 255.
    if (current.color < FirstColor || current.color > LastColor) current.color = FirstColor;
    // The smallest int has no positive counterpart, so it is first raised by one: -2147483648
    // becomes 2147483647, and -3 simply 3.
    current.lineWidth = std::abs(std::max(current.lineWidth, -INT_MAX));
    current.lineSpacing = std::abs(current.lineSpacing);
    current.winLineSpacing = std::abs(current.winLineSpacing);
    return current;
}

void WriteStyleLineProps(TZKIniFile& ini, std::string_view section, const StyleLineProps& props) {
    ForEachKey(section, props, Writer{ini, section});
}

FilePath ReadStyleSymbolName(const TZKIniFile& ini, std::string_view section, std::string_view switchKey,
                             std::string_view nameKey) {
    // With a blank switch key the name is read at once; a switch that is named but not stored
    // counts as off.
    if (!Trim(switchKey).empty() && !ini.ReadBool(section, switchKey, false)) return {};
    return WithSlashes(ini.ReadString(section, nameKey)).replace_extension();
}

void WriteStyleSymbol(TZKIniFile& ini, std::string_view section, std::string_view key, const FilePath& symbol) {
    ini.WriteString(section, key, MakePathRelative(PathEntry::SymbolBase, symbol).native());
}

}  // namespace zk
