// The records of texts, attribute definitions and texts of several lines.
#include "fileio/dxf/file_composer.h"

#include "base/text/code_page.h"
#include "base/text/strings.h"

#include <fmt/format.h>

namespace zk {

namespace {

// Splits a text at the paragraph breaks of the format, and drops its other codes.
std::vector<std::string> PlainLines(std::string_view formatted) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < formatted.size(); ++i) {
        const char c = formatted[i];
        if (c == '{' || c == '}') continue;
        // A backslash that ends the text has no code after it and is kept as a character.
        if (c != '\\' || i + 1 >= formatted.size()) {
            lines.back() += c;
            continue;
        }
        // Codes with an argument are skipped up to their semicolon, so "\H2.5;Big" gives "Big";
        // for other dropped codes only the backslash and the letter go.
        const char code = formatted[++i];
        if (code == 'P') {
            lines.emplace_back();
        } else if (code == '\\' || code == '{' || code == '}') {
            lines.back() += code;
        } else if (std::string_view("ACcFfHQTWp").find(code) != std::string_view::npos) {
            while (i < formatted.size() && formatted[i] != ';') ++i;
        }
    }
    return lines;
}

}  // namespace

// Shared by TEXT and ATTDEF. The vertical alignment is left to the callers, because its group code
// and its place differ between the two records.
void FileComposer::TextBody(const DxfText& text, std::string_view content) {
    Out().Subclass("AcDbText");
    Out().Group(10, text.first);
    Out().Real(40, text.height > 0 ? text.height : 1);
    Out().Group(1, content);
    if (text.rotation != 0) Out().Real(50, Degrees(text.rotation));
    if (text.widthFactor != 1 && text.widthFactor > 0) Out().Real(41, text.widthFactor);
    if (text.oblique != 0) Out().Real(51, Degrees(text.oblique));
    Out().Group(7, text.style);
    if (text.horizontal != 0) Out().Int(72, text.horizontal);
    // An aligned text is placed by its second point; without one, the first serves for both.
    if (text.horizontal != 0 || text.vertical != 0) Out().Group(11, text.second.value_or(text.first));
}

std::string FileComposer::OneLine(std::string_view text) {
    // Cut to 255 bytes first, then each break becomes one space, so "\r\n" leaves two and the
    // length stays.
    std::string line(text.substr(0, 255));
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    return line;
}

void FileComposer::Write(const DxfCommon& common, const DxfText& text, std::string_view owner) {
    Begin("TEXT", common, owner);
    Thickness(common);
    TextBody(text, OneLine(text.content));
    Extrusion(common);
    // The format expects the vertical alignment of a TEXT after a second marker of the same
    // subclass.
    Out().Subclass("AcDbText");
    if (text.vertical != 0) Out().Int(73, text.vertical);
}

void FileComposer::Write(const DxfCommon& common, const DxfAttributeDefinition& definition, std::string_view owner) {
    Begin("ATTDEF", common, owner);
    TextBody(definition.text, OneLine(definition.text.content));
    Extrusion(common);
    Out().Subclass("AcDbAttributeDefinition");
    Out().Group(3, OneLine(definition.prompt));
    Out().Group(2, TagOf(definition.tag));
    Out().Int(70, definition.flags);
    // Code 74 here, where TEXT uses 73.
    if (definition.text.vertical != 0) Out().Int(74, definition.text.vertical);
}

std::string FileComposer::TagOf(std::string_view tag) {
    std::string cleaned = OneLine(tag);
    for (char& c : cleaned)
        if (c == ' ') c = '_';
    return cleaned.empty() ? "TAG" : cleaned;
}

void FileComposer::Write(const DxfCommon& common, const DxfMText& mtext, std::string_view owner) {
    // Without MTEXT in the target version, the paragraphs go out as separate TEXT records.
    if (!Modern()) return OldMText(common, mtext, owner);
    Begin("MTEXT", common, owner);
    Out().Subclass("AcDbMText");
    Out().Group(10, mtext.at);
    Out().Real(40, mtext.height > 0 ? mtext.height : 1);
    Out().Real(41, std::max(mtext.width, 0.0));
    Out().Int(71, std::clamp(mtext.attachment, 1, 9));
    Out().Int(72, 1);
    std::string content = mtext.content;
    for (char& c : content)
        if (c == '\n' || c == '\r') c = ' ';
    constexpr std::size_t Chunk = 250;
    std::size_t at = 0;
    // Leading pieces go in groups 3 and the rest in group 1: 600 bytes give 250, 250 and 100. The
    // strict comparison leaves exactly 250 bytes to group 1 alone, and keeps the last piece from
    // being empty unless the content is.
    for (; content.size() - at > Chunk; at += Chunk) Out().Group(3, std::string_view(content).substr(at, Chunk));
    Out().Group(1, std::string_view(content).substr(at));
    Out().Group(7, mtext.style);
    Extrusion(common);
    Out().Group(11, mtext.direction);
}

void FileComposer::OldMText(const DxfCommon& common, const DxfMText& mtext, std::string_view owner) {
    const double length = std::hypot(mtext.direction.x, mtext.direction.y);
    // A direction without length in the plane falls back to the x axis, which avoids a division by
    // zero.
    const Point along = length > 0 ? mtext.direction / length : Point{1, 0, 0};
    // The direction turned a quarter clockwise: (1, 0) gives (0, -1).
    const Point down{along.y, -along.x, 0};
    const double height = mtext.height > 0 ? mtext.height : 1;
    const std::vector<std::string> lines = PlainLines(mtext.content);
    // Attachments count along rows of three from the top left: 6 gives column 2 and row 1, the
    // right end of the middle row. The column serves directly as the horizontal alignment: 0 left,
    // 1 centre, 2 right.
    const int column = (mtext.attachment - 1) % 3;
    const int row = (mtext.attachment - 1) / 3;
    Point at = mtext.at + down * height;  // the first baseline lies one height below the top
    // Lines are 1.667 heights apart. Three lines of height 2 take about 10 units, so the start
    // moves up by 5 for the middle row and by 10 for the bottom one.
    if (row == 1) at = at - down * (lines.size() * height * 1.667 / 2);
    if (row == 2) at = at - down * (lines.size() * height * 1.667);
    for (const std::string& line : lines) {
        DxfText text{.first = at,
                     .height = height,
                     .rotation = std::atan2(along.y, along.x),
                     .style = mtext.style,
                     .horizontal = column,
                     .content = line};
        if (column != 0) text.second = at;
        // A blank line writes no record, but the step below is still taken, so the gap between
        // paragraphs stays.
        if (!Trim(line).empty()) Write(common, text, owner);
        at = at + down * (height * 1.667);
    }
}

}  // namespace zk
