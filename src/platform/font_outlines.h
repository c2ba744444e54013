// The glyphs of the installed TrueType families, as unhinted polygons. Without a desktop there are no families.
#pragma once

#include <array>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QFont;

namespace zk {

// In ems from the pen, with y up.
struct GlyphOutline {
    struct Vertex {
        double x = 0;
        double y = 0;

        bool operator==(const Vertex&) const = default;
    };
    using Contour = std::vector<Vertex>;  // the last vertex joins the first

    std::vector<Contour> contours;
    double advance = 0;
};

// By character code. A character that the family lacks has the family's stand-in.
using FontOutlines = std::array<GlyphOutline, 256>;

enum class FontWeight : bool { Normal, Bold };

// Nothing unless the family is installed. "Arial" means Liberation Sans, which has the same widths.
std::optional<FontOutlines> LoadFontOutlines(std::string_view family, FontWeight weight);

// The scalable families, "Arial" among them.
std::vector<std::string> InstalledFontFamilies();

// Reading the desktop's fonts is the longest step of a start, so it runs on a thread of its own while the program
// reads its own files: the font configuration from before the application is made, and the installed families as soon
// as it exists. The desktop's font is left to the main thread, which makes engines of its own for it anyway: resolved
// here too, it cost more than the search for its fallback families that it spared the main thread. The first
// InstalledFontFamilies takes the families; the application waits for the thread, and for each that measured fonts, to
// its very end before it ends.
void StartReadingFontConfiguration();
void StartReadingInstalledFonts();
void WaitForInstalledFonts();
// From the main thread: has the thread that reads the fonts do `work` once it has read them and what it was handed
// before, rather than start a thread for it. False where a start made no such thread, or the application has waited
// for it, and the work is left to the caller.
bool RunAfterFontReading(std::function<void()> work);

// What QFontMetrics gives for a font at a resolution in dots per inch, measured on another thread: the one that read
// the fonts, while the application has not waited for it, or else one of its own. A font's first engine costs the
// main thread as much as a page of widgets, and each thread makes engines of its own, so a text that only needs the
// font's height can have it without one. Nothing where no thread can be spared.
struct FontLineMetrics {
    int averageCharWidth = 0;
    int lineSpacing = 0;
};
std::shared_future<FontLineMetrics> MeasureFontAside(const QFont& font, int dpi);

}  // namespace zk
