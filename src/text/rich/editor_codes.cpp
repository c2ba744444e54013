/*
 * Converts stored content to the runs that an editor holds, and back. EditorRunsOf parses the
 * content and snaps heights to whole pixels; FormattedText passes the runs to a CodeWriter, which
 * writes a code wherever the format differs from the last one written. Both directions need the
 * same defaults, since heights and the starting format are measured against them. The code view
 * functions work on the characters alone, without parsing.
 */
#include "text/rich/editor_codes.h"

#include <cmath>
#include <cstdio>

#include "base/text/strings.h"

namespace zk {
namespace {

// Heights are results of floating-point scaling, so they are compared with a tolerance.
constexpr double SameHeight = 1e-9;
constexpr std::string_view VectorFontExtension = ".shx";

// Character set and pitch come from the defaults, not from the parsed format. The height goes to
// pixels and back, so it is one that the editor can reproduce: with a default of 2.5, a height of
// 3 becomes 19 pixels and then 2.96875.
EditorFormat EditorFormatOf(const TMTextFormatRec& format, const EditorFormat& defaults) {
    return {.fontName = format.font.name,
            .vectorFont = format.font.kind != FontKind::TrueType,
            .bold = format.bold,
            .italic = format.italic,
            .underline = format.underline,
            .overline = format.overline,
            .charset = defaults.charset,
            .pitch = defaults.pitch,
            .colour = format.colour,
            .height = PixelsToHeight(HeightToPixels(format.height, defaults.height), defaults.height),
            .alignment = format.alignment};
}

std::string Printf(const char* pattern, auto... values) {
    char buffer[128];
    const int length = std::snprintf(buffer, sizeof buffer, pattern, values...);
    return {buffer, static_cast<std::size_t>(std::max(length, 0))};
}

// Writes the codes that take the last written format to the next one.
class CodeWriter {
public:
    // Bold, italic, underline, overline and alignment start plain whatever the defaults hold, so a
    // first run that has them gets their codes.
    explicit CodeWriter(const EditorFormat& defaults)
        : last_{.fontName = defaults.fontName, .colour = defaults.colour, .height = defaults.height} {}

    void Write(const EditorRun& run) {
        // Copied without escaping, because the text is itself a code. last_ stays as it is, so the
        // next run is compared with the last format really written.
        if (run.keptCode) {
            out_ += run.text;
            return;
        }
        WriteChanges(run.format);
        for (const char c : run.text) WriteEscaped(c);
    }

    std::string Finish() && { return "{" + std::move(out_) + "}"; }

private:
    void WriteChanges(const EditorFormat& next) {
        // One \f code carries the name, bold and italic together, so a change in one of them
        // writes all three. A vector font gets its extension back here.
        if (next.fontName != last_.fontName || next.bold != last_.bold || next.italic != last_.italic) {
            const std::string face = next.vectorFont ? next.fontName + std::string(VectorFontExtension) : next.fontName;
            out_ += Printf("\\f%s|b%d|i%d|c%d|p%d;", face.c_str(), next.bold ? 1 : 0, next.italic ? 1 : 0,
                           next.vectorFont ? 0 : next.charset, next.pitch);
            last_.fontName = next.fontName;
            last_.bold = next.bold;
            last_.italic = next.italic;
        }
        if (next.underline != last_.underline) out_ += next.underline ? "\\L" : "\\l";
        last_.underline = next.underline;
        if (next.overline != last_.overline) out_ += next.overline ? "\\O" : "\\o";
        last_.overline = next.overline;
        if (next.colour != last_.colour) out_ += Printf("\\C%d;", next.colour);
        last_.colour = next.colour;
        if (std::abs(next.height - last_.height) > SameHeight) {
            // The x marks a factor on the last written height, not on the default: going from 2 to
            // 3 writes \H1.500000x, and back to 2 writes \H0.666667x. last_.height must therefore
            // follow each code.
            out_ += Printf("\\H%0.6fx;", next.height / last_.height);
            last_.height = next.height;
        }
        if (next.alignment != last_.alignment) out_ += Printf("\\A%d;", static_cast<int>(next.alignment));
        last_.alignment = next.alignment;
    }

    void WriteEscaped(char c) {
        switch (c) {
        case ParagraphBreak:
        case '\v': out_ += "\\P"; break;
        // Dropped, so a paragraph break followed by a line feed gives one \P and not two.
        case '\n': break;
        case '\\': out_ += "\\\\"; break;
        case '{': out_ += "\\{"; break;
        case '}': out_ += "\\}"; break;
        default: out_ += c;
        }
    }

    EditorFormat last_;
    std::string out_;
};

}  // namespace

// Rounds to the nearest pixel: with a default of 2.5, a height of 3 is 16 * 3 / 2.5 = 19.2, so 19.
// The default height must not be zero.
int HeightToPixels(double height, double defaultHeight) {
    return static_cast<int>(std::lround(DefaultHeightPixels * height / defaultHeight));
}

double PixelsToHeight(int pixels, double defaultHeight) { return pixels * defaultHeight / DefaultHeightPixels; }

std::vector<EditorRun> EditorRunsOf(std::string_view content, const EditorFormat& defaults) {
    const FontChoice font{defaults.fontName, defaults.vectorFont ? FontKind::Shx : FontKind::TrueType};
    std::vector<EditorRun> runs;
    for (const TMTextObject& run : TRTFText::Parse(content, font, defaults.height, defaults.colour).runs) {
        const EditorFormat format = EditorFormatOf(run.format, defaults);
        // Just stacked runs are searched, so the same characters in ordinary text remain editable.
        const std::size_t code = run.format.stacked ? run.text.find(StackCode) : std::string::npos;
        if (code == std::string::npos) {
            runs.push_back({run.text, format});
            continue;
        }
        if (code > 0) runs.push_back({run.text.substr(0, code), format});
        // Text before the code became a run of its own above. The semicolon completes the code, so
        // that CodeWriter can copy it as it stands.
        runs.push_back({run.text.substr(code) + ";", format, true});
    }
    return runs;
}

std::string FormattedText(std::span<const EditorRun> runs, const EditorFormat& defaults) {
    CodeWriter writer(defaults);
    for (const EditorRun& run : runs) writer.Write(run);
    return std::move(writer).Finish();
}

std::string CodeViewText(std::string_view content) {
    // Takes off one brace at each end, the pair that FromCodeView puts back; inner braces stay
    // visible.
    if (content.starts_with('{')) content.remove_prefix(1);
    if (content.ends_with('}')) content.remove_suffix(1);
    std::string shown;
    for (std::size_t i = 0; i < content.size(); ++i) {
        // A backslash is taken together with its follower, so in \\P the P is a letter and no
        // paragraph break. A single backslash at the very end is shown as it is.
        if (content[i] == '\\' && i + 1 < content.size()) {
            const char code = content[++i];
            if (code == 'P') {
                shown += '\n';
            } else {
                shown += {'\\', code};
            }
        } else {
            shown += content[i];
        }
    }
    return shown;
}

std::string FromCodeView(std::string_view shown) {
    std::string content = "{";
    for (const char c : shown) {
        if (c == ParagraphBreak || c == '\v') {
            content += "\\P";
        } else if (c != '\n') {
            // Not escaped, unlike in CodeWriter: backslashes and braces typed in the code view are
            // codes.
            content += c;
        }
    }
    return content + "}";
}

std::string WithoutLineEnds(std::string_view text) {
    std::string line;
    for (const char c : text) {
        // Nothing takes the place of a line end, so the words on both sides of it join.
        if (c != '\r' && c != '\n' && c != '\v') line += c;
    }
    return line;
}

}  // namespace zk
