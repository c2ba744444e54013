#include "mainwindow/keys/label_measure.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <QFontMetrics>
#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/files/safe_writer.h"
#include "base/text/label_files.h"
#include "base/text/strings.h"
#include "mainwindow/keys/classic_interface.h"
#include "mainwindow/keys/key_panel.h"
#include "mainwindow/keys/panel_button.h"
#include "platform/desktop.h"

namespace zk {
namespace {

// The program has thousands of captions, and measuring a text is slow. The sum of its characters' widths comes within
// a pixel or two of a caption's width, so only the widest few by that sum are measured.
constexpr std::size_t Measured = 8;

struct MeasuredCaption {
    std::string text;
    int width = 0;
};

// The widest captions by the sum of their characters' widths, widest first.
std::vector<std::string> WidestByTheirCharacters(const QFontMetrics& metrics) {
    // Each character is measured once, and only those that the captions use: a character that the font lacks sends
    // the measuring through the fallback fonts. Measured alone, it skips the shaping of a text.
    constexpr int Unmeasured = -1;
    std::array<int, 256> advances;
    advances.fill(Unmeasured);
    const auto advance = [&](char character) {
        int& known = advances[static_cast<unsigned char>(character)];
        if (known == Unmeasured) {
            const QString alone = ToQString(std::string_view(&character, 1));
            known = alone.size() == 1 ? metrics.horizontalAdvance(alone.front()) : metrics.horizontalAdvance(alone);
        }
        return known;
    };
    const auto estimate = [&](std::string_view caption) {
        int sum = 0;
        for (const char c : caption) sum += advance(c);
        return sum;
    };
    std::vector<std::pair<int, std::string>> widest;
    ForEachLabelCaption([&](std::string_view caption) {
        const int sum = estimate(caption);
        if (widest.size() == Measured && sum <= widest.back().first) return;
        const auto at =
            std::ranges::upper_bound(widest, sum, std::ranges::greater{}, &std::pair<int, std::string>::first);
        widest.emplace(at, sum, caption);
        if (widest.size() > Measured) widest.pop_back();
    });
    std::vector<std::string> captions;
    for (auto& [sum, caption] : widest) captions.push_back(std::move(caption));
    return captions;
}

// The widest of the captions, measured whole: the first of them where two are as wide.
MeasuredCaption Widest(const QFontMetrics& metrics, std::vector<std::string> captions) {
    MeasuredCaption widest;
    for (std::string& caption : captions) {
        const int width = metrics.horizontalAdvance(ToQString(caption));
        if (width > widest.width) widest = {std::move(caption), width};
    }
    return widest;
}

QSize RoomFor(const Appearance& look, const QFontMetrics& metrics, int widest) {
    constexpr double Wider = 1.03, Higher = 1.1;
    // The classic panels need the height on a small screen.
    const int air = TClassicInterface::IsWanted(look) ? 0 : 2 * KeyPanel::Margin;
    return {std::max(0, look.extraButtonWidth + qRound(widest * Wider)) + 2 * PanelButton::Padding,
            qRound(metrics.height() * Higher) + air};
}

// A file's device, inode, size and times, which change whenever it is replaced or written.
struct FileStamp {
    std::string text;
    bool settled = true;
};

FileStamp StampOf(const FilePath& file, std::chrono::nanoseconds settledBefore) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) return {"none"};
    const auto nanoseconds = [](const timespec& time) {
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    };
    const std::chrono::nanoseconds modified = nanoseconds(status.st_mtim), changed = nanoseconds(status.st_ctim);
    return {
        fmt::format("{} {} {} {} {}", status.st_dev, status.st_ino, status.st_size, modified.count(), changed.count()),
        std::max(modified, changed) < settledBefore};
}

// What the widest captions depend on, as the first line of the kept file; and whether it may be kept.
struct KeptKey {
    std::string text;
    bool settled = true;
};

KeptKey KeyOf(const QFont& font, std::chrono::nanoseconds settled) {
    const auto settledBefore = std::chrono::system_clock::now().time_since_epoch() - settled;
    const FileStamp first = StampOf(GetLabelFileName(), settledBefore);
    const FileStamp second = StampOf(GetLabelFile2Name(), settledBefore);
    return {fmt::format("{} | {} | {} | {}", first.text, second.text, UsesShortLabels() ? "short" : "long",
                        FromQString(font.toString())),
            first.settled && second.settled};
}

// What the kept file holds after its key.
struct KeptMeasures {
    MeasuredCaption widest;
    std::optional<TitleLine> title;
};

// The width and the caption: nothing where the line does not read.
std::optional<MeasuredCaption> ReadCaption(std::string_view line) {
    int width = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), width);
    if (error != std::errc() || end == line.data() + line.size() || *end != ' ') return std::nullopt;
    return MeasuredCaption{std::string(line.substr(static_cast<std::size_t>(end - line.data()) + 1)), width};
}

// The resolution, average character width, line spacing and font of the title: nothing where the line does not read.
std::optional<TitleLine> ReadTitleLine(std::string_view line) {
    TitleLine title;
    const char* at = line.data();
    const char* const end = line.data() + line.size();
    for (int* number : {&title.dpi, &title.metrics.averageCharWidth, &title.metrics.lineSpacing}) {
        const auto [next, error] = std::from_chars(at, end, *number);
        if (error != std::errc() || next == end || *next != ' ') return std::nullopt;
        at = next + 1;
    }
    title.font.assign(at, end);
    return title;
}

// What was kept after the key; nothing where the key differs or the caption does not read. A title's line that does
// not read is measured again.
std::optional<KeptMeasures> ReadKept(const std::string& key) {
    const Result<std::string> content = ReadFile(GetExeDir() / KeptCaptionName);
    if (!content) return std::nullopt;
    const std::vector<std::string_view> lines = SplitLines(*content);
    if ((lines.size() != 2 && lines.size() != 3) || lines.front() != key) return std::nullopt;
    std::optional<MeasuredCaption> widest = ReadCaption(lines[1]);
    if (!widest) return std::nullopt;
    return KeptMeasures{std::move(*widest), lines.size() == 3 ? ReadTitleLine(lines[2]) : std::nullopt};
}

// The kept file only spares the measuring, so a profile that cannot keep it costs no more than the measuring.
void Keep(const std::string& key, const MeasuredCaption& widest, const std::optional<TitleLine>& title = {}) {
    std::string content = fmt::format("{}\n{} {}\n", key, widest.width, widest.text);
    if (title) {
        content += fmt::format("{} {} {} {}\n", title->dpi, title->metrics.averageCharWidth, title->metrics.lineSpacing,
                               title->font);
    }
    std::ignore = WriteFile(GetExeDir() / KeptCaptionName, content);
}

}  // namespace

QSize MeasureLabels(const Appearance& look) {
    const QFontMetrics metrics(look.menuFont);
    return RoomFor(look, metrics, Widest(metrics, WidestByTheirCharacters(metrics)).width);
}

StoredMeasures MeasureStoredLabels(const Appearance& look, std::chrono::nanoseconds settled) {
    const QFontMetrics metrics(look.menuFont);
    const KeptKey key = KeyOf(look.menuFont, settled);
    // The same width shows that the font draws as it did when the caption was kept.
    if (std::optional<KeptMeasures> kept = ReadKept(key.text);
        kept && metrics.horizontalAdvance(ToQString(kept->widest.text)) == kept->widest.width) {
        return {RoomFor(look, metrics, kept->widest.width), std::move(kept->title)};
    }
    const MeasuredCaption widest = Widest(metrics, WidestByTheirCharacters(metrics));
    if (key.settled) Keep(key.text, widest);
    return {RoomFor(look, metrics, widest.width), std::nullopt};
}

void KeepTitleLine(const Appearance& look, const TitleLine& line) {
    const std::string key = KeyOf(look.menuFont, {}).text;
    if (const std::optional<KeptMeasures> kept = ReadKept(key)) Keep(key, kept->widest, line);
}

}  // namespace zk
