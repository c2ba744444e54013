/*
 * Turns the keys of style fields into the words of an editor's rows, and works out which switches
 * a row hangs on. For the words, a fixed table comes first, then the names of boards, then the
 * ending that marks a plan field, and last a general split at the capitals. The switches are found
 * separately, from the key, its section and the part's main switch. Both ways work on names alone
 * and keep nothing between calls but the constant table.
 */
#include "arch/ui/style_field_words.h"

#include <cctype>
#include <map>
#include <optional>

#include "base/text/code_page.h"
#include "base/text/strings.h"

namespace zk {
namespace {

// Keys whose words would mislead.
const std::map<std::string_view, std::string_view>& WordedKeys() {
    // Built at the first call and shared after that. The views point at string literals, so they
    // stay valid as long as the program runs. Keys match exactly, case included: "stopWidth" is
    // found here, "StopWidth" is not.
    static const std::map<std::string_view, std::string_view> words{
        {"DoJambIn", "Jambs inside the opening"},
        {"DoDoor2D", "Leaf beside the plan symbol"},
        {"SwingMatchesDoor", "Swing in the colour of the leaf"},
        {"DoFixedWidth", "Always of the fixed width"},
        {"HeaderOffsetInside", "Header offset from the inside"},
        {"JambOffsetInside", "Jamb offset from the inside"},
        {"Symbol Name 3D", "3D symbol"},
        {"Symbol Name 2D", "Plan symbol"},
        {"WallSide", "Control line"},
        {"CapsIn", "Ends drawn like the last line"},
        {"OpeningsIn", "Openings drawn like the last line"},
        {"InheritFromEntity", "Drawn like the wall"},
        {"OffsetDistance", "Distance from the line before"},
        {"DoDoor", "Leaf"},
        {"DoDoorFlush", "Leaf flush with the inside edge"},
        {"DoorThickness", "Leaf thickness"},
        {"DoorOffset", "Leaf offset from the inside edge"},
        {"SwingColor", "Swing colour"},
        {"DoKnobInside", "Knob on the inside"},
        {"DoKnobOutside", "Knob on the outside"},
        {"KnobExtension", "Knob projection from the leaf"},
        {"KnobOffset", "Knob distance from the leaf's edge"},
        {"Count", "Number of panels"},
        {"Spacing", "Space between panels"},
        {"stopWidth", "Stop depth"},
        {"StopThickness", "Stop width"},
        {"Quantity", "Windows side by side"},
        {"JambCentered", "Jambs centred in the wall"},
        {"HeaderCentered", "Header centred in the wall"},
        {"DoSashCentered", "Sash centred in the frame"},
        {"DoGlassCentered", "Glass centred in the muntins"},
        {"DoMuntinsCentered", "Muntins centred in the sash"},
        {"DoMuntinsSlabs", "Solid muntin bars"},
        {"MuntinsWidth", "Muntin bar width"},
        {"MuntinsThickness", "Muntin bar depth"},
        {"PaneHorz", "Panes across"},
        {"PaneVert", "Panes up"},
        {"PaneHorzLower", "Panes across the lower sash"},
        {"PaneVertLower", "Panes up the lower sash"},
        {"SillExtensionIn", "Sill reach inside"},
        {"SillExtensionOut", "Sill reach outside"},
        {"SillExtensionSide", "Sill reach beside the opening"},
    };
    return words;
}

// The boards of a casing or a trim: "CasingHeadExtension" reads "Head board reach past the jambs".
std::optional<std::string> BoardWords(std::string_view key) {
    // Both sections give the same words: "CasingJambWidth" and "TrimJambWidth" read "Jamb board
    // width". A measure other than the three below yields nothing, and the key goes on to the
    // general split.
    for (const std::string_view section : {"Casing", "Trim"}) {
        if (!key.starts_with(section)) continue;
        key.remove_prefix(section.size());
        for (const std::string_view board : {"Head", "Jamb", "Sill"}) {
            if (!key.starts_with(board)) continue;
            const std::string_view measure = key.substr(board.size());
            const std::string start = std::string(board) + " board ";
            if (measure == "Width") return start + "width";
            if (measure == "Thickness") return start + "thickness";
            if (measure == "Extension") return start + "reach past the jambs";
        }
    }
    return std::nullopt;
}

}  // namespace

std::string StyleFieldWords(std::string_view key) {
    // The table must come before the endings are cut, or "DoDoor2D" would become "DoDoor" and read
    // "Leaf in plan".
    if (const auto worded = WordedKeys().find(key); worded != WordedKeys().end()) return std::string(worded->second);
    if (auto board = BoardWords(key)) return *std::move(board);
    // "_2D" stands before "2D" so that the underscore goes too; otherwise "Swing_2D" would leave a
    // stray space before "in plan". The rest passes through the whole function again, so it can
    // still meet the table. A key that is nothing but the ending is left alone.
    for (const std::string_view plan : {"_2D", "2d", "2D"}) {
        if (key.ends_with(plan) && key.size() > plan.size())
            return StyleFieldWords(key.substr(0, key.size() - plan.size())) + " in plan";
    }
    // The capital after "Do" tells a switch from a word: "DoSwing" loses its prefix, "DoorWidth"
    // keeps it and reads "Door width".
    if (key.size() > 2 && key.starts_with("Do") && std::isupper(static_cast<unsigned char>(key[2])))
        key.remove_prefix(2);
    const auto upper = [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; };
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    std::string words;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char c = key[i] == '_' ? ' ' : key[i];
        const char before = i > 0 ? key[i - 1] : ' ';
        // A capital after another capital or a digit continues the word and keeps its case. An
        // underscore has already given a space, so "Sill_Width" reads "Sill width" with one space,
        // not two.
        const bool wordStarts = i > 0 && upper(c) && !upper(before) && !digit(before);
        if (wordStarts && before != ' ' && before != '_') words += ' ';
        words += words.empty() ? UpCaseChar(c) : (wordStarts ? LowCaseChar(c) : c);
    }
    return words;
}

bool IsStyleSwitch(const StyleField& field) {
    // Both tests count: "DoorThickness" also begins with "Do", and "JambCentered" may be a box
    // without being a switch.
    return std::holds_alternative<bool*>(field.value) && field.key.starts_with("Do");
}

std::vector<std::pair<std::string, bool>> GovernorsOf(const StyleField& field, const std::string& main) {
    const std::string key(field.key);
    const std::string& section = field.section;
    const auto ends = [&](std::string_view tail) { return field.key.ends_with(tail); };
    // The order of the tests matters, as the first that fits returns. The main switch needs
    // nothing, or it would depend on itself.
    if (key == main || key.ends_with("2d") || key == "PercentOpen2D" || key == "DoSwing") return {};
    // Tested before the section, so that it keeps its switch even under "General", whose other
    // rows are free.
    if (key == "FixedWidth") return {{"DoFixedWidth", true}};
    if (section == "General") return {};
    if (section == "Panes") return {{"DoMuntins", true}, {"DoGlass", true}};
    if (key == "SwingType" || key == "SwingMatchesDoor") return {{"DoSwing", true}};
    if (key == "SwingColor") return {{"DoSwing", true}, {"SwingMatchesDoor", false}};
    for (const std::string_view part : {"Head", "Jamb", "Sill"}) {
        // In section "Casing", "CasingHeadWidth" needs "DoCasingAtHead" on, and that switch itself
        // needs nothing. The main switch is not asked for here.
        const std::string own = "Do" + section + "At" + std::string(part);
        if (key == own) return {};
        if (key.starts_with(section + std::string(part))) return {{own, true}};
    }
    std::vector<std::pair<std::string, bool>> needs{{main, true}};
    const std::string flush = section + "Flush";
    // Header and jamb keys lack the "Do": "JambCentered", but "DoSashCentered". These names are
    // composed without a look at the style's table of fields.
    const std::string centred = (section == "Header" || section == "Jamb" ? "" : "Do") + section + "Centered";
    if (ends("Centered") || ends("Depth")) needs.push_back({flush, false});
    if (ends("OffsetInside")) needs.push_back({centred, false});
    // "HeaderOffset" ends up with three needs: the main switch on, "HeaderFlush" off and
    // "HeaderCentered" off. "HeaderOffsetInside" does not end in "Offset" and gets only the main
    // switch and the centred one.
    if (ends("Offset")) {
        needs.push_back({flush, false});
        needs.push_back({centred, false});
        if (section == "Door") needs.push_back({"DoDoorFlush", false});
    }
    return needs;
}

}  // namespace zk
