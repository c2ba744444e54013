#include "platform/font_outlines.h"

#include <QDataStream>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainterPath>
#include <QRawFont>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <fontconfig/fontconfig.h>

#include "base/text/code_page.h"
#include "base/threads.h"

namespace zk {
namespace {

constexpr std::string_view Alias = "Arial";
constexpr std::string_view AliasedFamily = "Liberation Sans";

// Large enough that the rasteriser's grid of 1/64 pixel does not show.
constexpr int EmPixels = 2048;
constexpr int ChordsPerCurve = 5;

bool HasDesktop() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

GlyphOutline::Vertex InEms(QPointF pixels) { return {pixels.x() / EmPixels, -pixels.y() / EmPixels}; }

// The curve's control points are the four elements from `first` on.
QPointF PointOnCurve(const QPainterPath& path, int first, double t) {
    const auto control = [&](int i) -> QPointF { return path.elementAt(first + i); };
    const double u = 1 - t;
    return u * u * u * control(0) + 3 * u * u * t * control(1) + 3 * u * t * t * control(2) + t * t * t * control(3);
}

std::vector<GlyphOutline::Contour> Flatten(const QPainterPath& path) {
    std::vector<GlyphOutline::Contour> contours;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) contours.emplace_back();
        if (element.isMoveTo() || element.isLineTo()) contours.back().push_back(InEms(element));
        if (!element.isCurveTo()) continue;
        for (int chord = 1; chord <= ChordsPerCurve; ++chord) {
            contours.back().push_back(InEms(PointOnCurve(path, i - 1, double(chord) / ChordsPerCurve)));
        }
    }
    for (GlyphOutline::Contour& contour : contours) {
        if (contour.front() == contour.back()) contour.pop_back();
    }
    std::erase_if(contours, [](const GlyphOutline::Contour& contour) { return contour.size() < 3; });
    return contours;
}

GlyphOutline OutlineOf(const QRawFont& font, char code) {
    const char32_t character = ToUnicode(code);
    const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&character, 1));
    if (glyphs.isEmpty()) return {};
    const QPointF advance = font.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics).value(0);
    return {Flatten(font.pathForGlyph(glyphs.front())), InEms(advance).x};
}

std::vector<std::string> ReadInstalledFontFamilies() {
    if (!HasDesktop()) return {};
    std::vector<std::string> names;
    for (const QString& family : QFontDatabase::families()) {
        std::string name = FromUtf8(family.toStdString());
        if (!QFontDatabase::isSmoothlyScalable(family) || EqualNoCase(name, Alias)) continue;
        if (name == AliasedFamily) names.emplace_back(Alias);
        names.push_back(std::move(name));
    }
    std::ranges::sort(names, LessNoCase{});
    return names;
}

// Hands over the installed families, or why they could not be read.
void ReadFamilies(std::promise<std::vector<std::string>>& families) {
    try {
        families.set_value(ReadInstalledFontFamilies());
    } catch (...) {
        families.set_exception(std::current_exception());
    }
}

// Work that the start hands to the thread that reads the fonts, which waits for it once it has read the families,
// until the application goes.
struct AfterReading {
    std::mutex mutex;
    std::condition_variable handed;
    std::deque<std::function<void()>> work;
    bool ended = false;  // once the application waits for the thread
};

AfterReading& After() {
    static AfterReading after;
    return after;
}

void DoWorkAfterReading() {
    for (;;) {
        std::function<void()> next;
        {
            std::unique_lock lock(After().mutex);
            After().handed.wait(lock, [] { return After().ended || !After().work.empty(); });
            if (After().work.empty()) return;
            next = std::move(After().work.front());
            After().work.pop_front();
        }
        next();
    }
}

void EndWorkAfterReading() {
    {
        const std::scoped_lock lock(After().mutex);
        After().ended = true;
    }
    After().handed.notify_one();
}

// Used from the main thread only. The thread that reads the configuration goes on to read the families once it is told
// that the application is there, and then does what it is handed after them, so that a start makes one thread for all.
struct EarlyReading {
    std::shared_future<void> configuration;
    std::optional<std::promise<bool>> handing;                            // to `configuration`'s thread: read them?
    std::optional<std::future<std::vector<std::string>>> familiesToCome;  // once it has been told to read them
    std::future<std::vector<std::string>> families;
    std::future<void> reading;
    struct Measuring {
        std::shared_future<FontLineMetrics> measured;
        std::unique_ptr<ThreadAside> thread;  // where it has one of its own
    };
    std::vector<Measuring> measuring;  // by MeasureFontAside
    // A thread that has used fonts takes apart the fonts that it kept for itself as it ends, after it has handed over
    // what it did; it must be over before the application takes apart the fonts that it shares with them.
    std::vector<std::unique_ptr<ThreadAside>> threads;
};

EarlyReading& Early() {
    static EarlyReading reading;
    return reading;
}

// As StartAside, on a thread that WaitForInstalledFonts waits for to its end.
template <class Work>
std::future<std::invoke_result_t<Work>> StartFontThread(Work work) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
    std::future<std::invoke_result_t<Work>> result = task->get_future();
    Early().threads.push_back(std::make_unique<ThreadAside>([task] { (*task)(); }));
    return result;
}

}  // namespace

std::optional<FontOutlines> LoadFontOutlines(std::string_view family, FontWeight weight) {
    const QString name = QString::fromStdString(ToUtf8(EqualNoCase(family, Alias) ? AliasedFamily : family));
    if (!HasDesktop() || name.isEmpty() || !QFontDatabase::hasFamily(name)) return std::nullopt;

    QFont wanted(name);
    wanted.setPixelSize(EmPixels);
    wanted.setBold(weight == FontWeight::Bold);
    wanted.setHintingPreference(QFont::PreferNoHinting);
    const QRawFont font = QRawFont::fromFont(wanted);
    if (!font.isValid()) return std::nullopt;

    FontOutlines outlines;
    for (std::size_t code = ' '; code < outlines.size(); ++code) {
        outlines[code] = OutlineOf(font, static_cast<char>(code));
    }
    return outlines;
}

std::vector<std::string> InstalledFontFamilies() {
    if (Early().families.valid()) return Early().families.get();
    return ReadInstalledFontFamilies();
}

// Qt reads the installed fonts through the same configuration, which is made once for the process.
void StartReadingFontConfiguration() {
    if (Early().configuration.valid()) return;
    // Made before the thread that waits on it, and before the event loop runs: an exit from the loop ends the process
    // before what was made until then is taken apart.
    std::ignore = After();
    std::promise<bool> handing;
    std::promise<std::vector<std::string>> families;
    std::future<std::vector<std::string>> read = families.get_future();
    try {
        auto configureThenRead = [handed = handing.get_future(), families = std::move(families)]() mutable {
            FcInit();
            if (handed.get()) ReadFamilies(families);
            DoWorkAfterReading();
        };
        Early().configuration = StartFontThread(std::move(configureThenRead)).share();
        Early().handing = std::move(handing);
        Early().familiesToCome = std::move(read);
    } catch (const std::system_error&) {
        // Without a thread to spare, Qt reads the configuration when it is first asked for a font.
    }
}

// Qt's font database is safe to read from any thread once the application exists; the main thread's first use of a
// font waits for it there. The families are handed over as soon as they are read, since the start asks for them before
// it resolves its first font.
void StartReadingInstalledFonts() {
    if (Early().families.valid() || !HasDesktop()) return;
    if (Early().handing) {
        std::exchange(Early().handing, std::nullopt)->set_value(true);
        Early().families = *std::exchange(Early().familiesToCome, std::nullopt);
        return;
    }
    std::promise<std::vector<std::string>> families;
    std::future<std::vector<std::string>> read = families.get_future();
    try {
        Early().reading =
            StartFontThread([configuration = Early().configuration, families = std::move(families)]() mutable {
                if (configuration.valid()) configuration.wait();
                ReadFamilies(families);
            });
        Early().families = std::move(read);
    } catch (const std::system_error&) {
        // The first InstalledFontFamilies reads them itself.
    }
}

// The thread reads the font from its description, since a copy would share its engines with the main thread's font.
// A widget's font has the widget's resolution, which the device gives it.
std::shared_future<FontLineMetrics> MeasureFontAside(const QFont& font, int dpi) {
    constexpr double MetresPerInch = 0.0254;
    QByteArray description;
    QDataStream writing(&description, QIODevice::WriteOnly);
    writing << font;
    std::erase_if(Early().measuring, [](const EarlyReading::Measuring& measuring) {
        return measuring.measured.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    auto measure = std::make_shared<std::packaged_task<FontLineMetrics()>>([description, dpi] {
        QFont described;
        QDataStream reading(description);
        reading >> described;
        QImage device(1, 1, QImage::Format_Mono);
        device.setDotsPerMeterY(qRound(dpi / MetresPerInch));
        const QFontMetrics metrics(described, &device);
        return FontLineMetrics{metrics.averageCharWidth(), metrics.lineSpacing()};
    });
    std::shared_future<FontLineMetrics> measured = measure->get_future().share();
    try {
        std::unique_ptr<ThreadAside> thread;
        if (!RunAfterFontReading([measure] { (*measure)(); }))
            thread = std::make_unique<ThreadAside>([measure] { (*measure)(); });
        Early().measuring.push_back({measured, std::move(thread)});
        return measured;
    } catch (const std::system_error&) {
        return {};
    }
}

bool RunAfterFontReading(std::function<void()> work) {
    if (!Early().configuration.valid()) return false;
    const std::scoped_lock lock(After().mutex);
    if (After().ended) return false;
    After().work.push_back(std::move(work));
    After().handed.notify_one();
    return true;
}

void WaitForInstalledFonts() {
    // A thread that was never told to read the families goes on to what it was handed, fonts to measure among them.
    if (Early().handing) std::exchange(Early().handing, std::nullopt)->set_value(false);
    for (const EarlyReading::Measuring& measuring : std::exchange(Early().measuring, {})) measuring.measured.wait();
    EndWorkAfterReading();
    Early().familiesToCome.reset();
    if (Early().reading.valid()) Early().reading.wait();
    if (Early().configuration.valid()) Early().configuration.wait();
    Early().threads.clear();
}

}  // namespace zk
