/*
 * Carries out a script one line at a time by turning each verb into calls on a Driver. RunScript
 * trims a line, RunLine splits it at its first blank, and the rest becomes an Argument that is
 * converted only when the chosen verb asks for it. A fault is thrown as an exception and ends the
 * run in RunScript as an Error with the line's number. Steps for a dialog are only queued by their
 * line and run once a dialog opens, so that line has to come before the one that opens it.
 * ClipboardLines writes the form that PutOnClipboard reads back.
 */
#include "driver/script.h"

#include <fmt/format.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QMimeData>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <sstream>

#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "driver/driver.h"
#include "driver/entity_dump.h"
#include "platform/break_poll.h"
#include "plot/batch/batch_run.h"
#include "plot/batch/session_files.h"

namespace zk::test {
namespace {

// What follows the verb.
struct Argument {
    // In UTF-8 and already trimmed by RunLine; empty when the verb stands alone.
    std::string written;

    std::string Text() const { return FromUtf8(written); }
    FilePath File() const { return std::filesystem::absolute(written); }

    // Reading the second number has to run into the end of the text, which is what sets eof. So "3
    // 4" is a place, while "3", "3 4 5" and "3 4x" throw. A trailing blank would throw too, but
    // RunLine has trimmed it.
    Inches Place() const {
        std::istringstream numbers(written);
        Inches place{};
        if (!(numbers >> place.x >> place.y) || !numbers.eof()) throw std::runtime_error("Two numbers are needed.");
        return place;
    }

    int Count() const { return Number(1, "A count from 1 is needed."); }
    int Index() const { return Number(0, "A number from 0 is needed."); }

    // The whole text has to be one number, as in Place: "3.5" stops at the point and throws. A
    // number too large for an int fails the extraction and throws the same message.
    int Number(int least, const char* otherwise) const {
        std::istringstream text(written);
        int number = 0;
        if (!(text >> number) || !text.eof() || number < least) throw std::runtime_error(otherwise);
        return number;
    }

    Button Answer() const {
        using enum Button;
        static const std::map<std::string_view, Button, LessNoCase> Names = {
            {"OK", Ok},       {"Cancel", Cancel},   {"Yes", Yes},          {"No", No},
            {"Abort", Abort}, {"Retry", Retry},     {"Ignore", Ignore},    {"All", All},
            {"Help", Help},   {"NoToAll", NoToAll}, {"YesToAll", YesToAll}};
        // Asked first because at() would throw with a text of the library's own, which would tell
        // the reader of the script little.
        if (!Names.contains(written)) throw std::runtime_error("There is no such button.");
        return Names.at(written);
    }
};

// A box on one line, each of its line breaks a blank, so that its sentences stay apart.
std::string OnOneLine(std::string_view box) {
    // Only the first break of a run adds a blank, since the line then ends in one: "A\r\n\r\nB"
    // becomes "A B". Breaks at the start add nothing, and the blank left by breaks at the end is
    // trimmed.
    std::string line;
    for (const char c : box) {
        const bool breaks = c == '\r' || c == '\n';
        if (!breaks) {
            line += c;
        } else if (!line.empty() && line.back() != ' ') {
            line += ' ';
        }
    }
    return std::string(Trim(line));
}

std::string Dump(const Driver& app) {
    std::string lines;
    for (const TEntityRec& ent : app.Entities()) lines += DumpEntity(ent) + '\n';
    return lines;
}

// The blank in front of "fit" belongs to the suffix, so "plan.pdf fit" plots plan.pdf to fit,
// while "outfit" is a plain file name. The argument is a copy because the suffix is cut off it.
void Plot(Driver& app, Argument argument) {
    constexpr std::string_view Fit = " fit";
    const bool fit = argument.written.ends_with(Fit);
    if (fit) argument.written.resize(argument.written.size() - Fit.size());
    fit ? app.PlotToFit(argument.File()) : app.Plot(argument.File());
}

// A batch plot session, run without its window: a line for each command, and the status at the end. The files and
// the log go beside the session.
void Batch(Driver& app, const Argument& argument, std::ostream& out) {
    const FilePath session = argument.File();
    const auto entries = ReadSessionFile(session, ReadProjectSettings());
    if (!entries) throw std::runtime_error(ToUtf8(entries.error().text));
    BatchRun run(BuildFilesSession(*entries), {.log = true, .outputFolder = session.parent_path()});
    while (!run.Ended()) {
        // The break is polled anew for each step. A step may have no report, and then no line is
        // written for it.
        const std::optional<StepReport> report = run.Step(BreakRequested() != Break::None);
        if (report) {
            out << ToUtf8(BatchCommandName(report->step.command) + " " + report->step.argument + ": " + report->result)
                << '\n';
        }
        app.Settle();
    }
    out << ToUtf8(run.StatusLine()) << '\n';
}

// "FILE.dxf", in inches, or "FILE.dxf as Millimetres", or "FILE.dxf as offered", in the units that the dialog offers.
void Export(Driver& app, Argument argument) {
    constexpr std::string_view As = " as ";
    // The last " as " counts, so a file name may hold one itself: "a as b.dxf as Millimetres" is
    // the file "a as b.dxf" in Millimetres.
    const auto as = argument.written.rfind(As);
    if (as == std::string::npos) return void(app.Export(argument.File()));
    const std::string units(Trim(std::string_view(argument.written).substr(as + As.size())));
    argument.written.resize(as);
    // The file and the work in the dialog are queued before the menu command that asks for them.
    // The units are captured by value because the work runs later.
    app.ChooseFile(argument.File()).InDialog([units](OpenDialog& options) {
        if (units != "offered") options.Click(units);
    });
    app.Menu("mDxfAll");
    if (!std::filesystem::exists(app.PathOf(argument.File()))) throw std::runtime_error("The file was not written.");
}

// "change 3 by 17": how many changes, and the seed that chooses them.
std::pair<int, unsigned> ChangesIn(const std::string& part) {
    // The part has to start with "change ", which both callers test first. "change 3 by 17" gives
    // {3, 17}; a count of 0 is allowed, and anything after the seed throws.
    std::istringstream words(part.substr(std::string_view("change ").size()));
    int changes = 0;
    unsigned seed = 0;
    std::string by;
    if (!(words >> changes >> by >> seed) || by != "by" || !words.eof() || changes < 0)
        throw std::runtime_error("A count of changes and a seed are needed: change 3 by 17.");
    return {changes, seed};
}

// "Width=300 | Landscape | shot FILE | change 3 by 17 | cancel": boxes to type into or lists to choose from, controls
// to click, a picture of the dialog, so many changes made as the seed chooses them, in that order; the dialog is then
// accepted, or with "cancel" cancelled.
void QueueDialog(Driver& app, const std::string& steps) {
    std::vector<std::string> parts;
    for (std::string_view rest = steps; !rest.empty();) {
        const auto bar = rest.find('|');
        parts.emplace_back(Trim(rest.substr(0, bar)));
        // Without another bar the rest becomes empty, which ends the loop. A bar at the very end
        // therefore adds no empty part.
        rest = bar == rest.npos ? std::string_view() : rest.substr(bar + 1);
        if (parts.back().starts_with("change ")) ChangesIn(parts.back());  // a fault of the script fails its line
    }
    // The parts are captured by value, since this function has returned by the time the dialog
    // opens.
    app.InDialog([parts](OpenDialog& dialog) {
        for (const std::string& part : parts) {
            // The prefixes are tested before the equals sign, so "shot a=b.png" is a picture and
            // not a value for a box.
            if (part.starts_with("shot ")) {
                dialog.Shot(std::filesystem::absolute(Trim(std::string_view(part).substr(5))));
            } else if (part.starts_with("change ")) {
                const auto [changes, seed] = ChangesIn(part);
                dialog.Change(changes, seed);
            } else if (part == "cancel") {
                // A click earlier in the steps may have closed the dialog already.
                if (dialog.IsOpen()) dialog.Cancel();
            } else if (const auto equals = part.find('='); equals != part.npos) {
                // Split at the first equals sign, so the value may hold more of them: "Title=a=b"
                // sets Title to "a=b".
                dialog.Set(Trim(std::string_view(part).substr(0, equals)),
                           Trim(std::string_view(part).substr(equals + 1)));
            } else {
                dialog.Click(part);
            }
        }
    });
}

// What Qt keeps of a picture that the program set, which goes into a script as PNG.
constexpr std::string_view QtImageType = "application/x-qt-image";

// Nothing, which empties the desktop's clipboard, or "TYPE BASE64", which adds the bytes of one type to it.
void PutOnClipboard(const std::string& argument) {
    QClipboard& clipboard = *QApplication::clipboard();
    // ClipboardLines begins with this form, so that the types added by its further lines start
    // from an empty clipboard.
    if (argument.empty()) return clipboard.clear();
    const auto blank = argument.find(' ');
    if (blank == std::string::npos) throw std::runtime_error("A type and its bytes in base 64 are needed.");
    const QString type = QString::fromStdString(argument.substr(0, blank));
    const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(argument.substr(blank + 1)));
    // setMimeData replaces everything on the clipboard, so the types already there are copied into
    // the new object first. The new type is set after them and thus replaces an older entry of the
    // same type.
    auto* data = new QMimeData;
    if (const QMimeData* held = clipboard.mimeData()) {
        for (const QString& format : held->formats()) {
            if (format == QtImageType.data()) {
                data->setImageData(held->imageData());
            } else {
                data->setData(format, held->data(format));
            }
        }
    }
    if (type == QtImageType.data()) {
        data->setImageData(QImage::fromData(bytes, "PNG"));
    } else {
        data->setData(type, bytes);
    }
    // The clipboard takes ownership of the object, so it is not deleted here. What it held before
    // must not be used after this call.
    clipboard.setMimeData(data);
}

// As the power fails: nothing is saved, closed or unlocked, and the autosaves are left as they lie.
[[noreturn]] void Kill(std::ostream& out) {
    // SIGKILL ends the process without emptying any buffer, so the stream and the C library's
    // files are flushed by hand, or the output so far could be lost.
    out.flush();
    std::fflush(nullptr);
    std::raise(SIGKILL);
    // Reached only if the signal could not be raised; it keeps the promise not to return.
    std::abort();
}

// The line must be trimmed and not empty. "move 3 4" gives the verb "move" and the argument "3 4";
// "save" has no blank and is a verb as a whole. The table is built anew for each line because its
// functions refer to this call's locals. Only the chosen one runs, so a verb that takes no
// argument ignores whatever follows it.
void RunLine(Driver& app, std::string_view line, std::ostream& out) {
    const std::string_view verb = line.substr(0, line.find(' '));
    const Argument argument{std::string(Trim(line.substr(verb.size())))};
    const std::map<std::string_view, std::function<void()>> verbs = {
        {"new", [&] { app.New(argument.File()); }},
        {"open", [&] { app.Open(argument.File()); }},
        {"save", [&] { app.Save(); }},
        {"export", [&] { Export(app, argument); }},
        {"close", [&] { app.Close(); }},
        {"autosave", [&] { app.Autosave(); }},
        {"kill", [&] { argument.written.empty() ? Kill(out) : void(app.KillBeforeFileCall(argument.Count())); }},
        {"key", [&] { app.Key(argument.Text()); }},
        {"press", [&] { app.Press(argument.Text()); }},
        {"menu", [&] { app.Menu(argument.Text()); }},
        {"code", [&] { app.Code(argument.Count()); }},
        {"type", [&] { app.Type(argument.Text()); }},
        {"move", [&] { app.Move(argument.Place()); }},
        {"pick", [&] { app.Pick(argument.Place()); }},
        {"snap", [&] { app.Snap(argument.Place()); }},
        {"cell", [&] { app.PickTemplateCell(argument.Index()); }},
        {"viewer", [&] { app.Viewer(argument.Text()); }},
        {"answer", [&] { app.Answer(argument.Answer()); }},
        // A relative name is the profile's, where the program keeps its symbols and support files.
        {"file", [&] { app.ChooseFile(FilePath(argument.written)); }},
        {"dialog", [&] { QueueDialog(app, argument.Text()); }},
        {"clipboard", [&] { PutOnClipboard(argument.written); }},
        {"forget", [&] { app.Forget(); }},
        {"status", [&] { out << ToUtf8(app.Status()); }},
        {"dump", [&] { out << Dump(app); }},
        {"plot", [&] { Plot(app, argument); }},
        {"batch", [&] { Batch(app, argument, out); }},
        {"shot", [&] { app.Shot(argument.File()); }},
    };
    if (!verbs.contains(verb)) throw std::runtime_error("There is no such verb.");
    verbs.at(verb)();
}

}  // namespace

// The bare first line empties the clipboard, and each further line adds one type. With nothing to
// read, that first line is the whole result.
std::vector<std::string> ClipboardLines() {
    std::vector<std::string> lines{"clipboard"};
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data) return lines;
    for (const QString& format : data->formats()) {
        QByteArray bytes = data->data(format);
        if (format == QtImageType.data()) {
            // The picture is held as an image and not as plain bytes, so it is encoded as PNG,
            // which PutOnClipboard decodes for this type.
            bytes.clear();
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            qvariant_cast<QImage>(data->imageData()).save(&buffer, "PNG");
        }
        lines.push_back(fmt::format("clipboard {} {}", format.toStdString(), bytes.toBase64().toStdString()));
    }
    return lines;
}

// Being set is enough, even to an empty value.
bool TimesWanted() { return std::getenv("ZDRIVE_TIMES") != nullptr; }

double ProcessorMilliseconds() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    // 2 seconds and 500,000,000 nanoseconds make 2000 + 500 = 2500.
    return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6;
}

Result<> RunScript(Driver& app, std::istream& script, std::ostream& out) {
    const bool timed = TimesWanted();
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        // Blank lines and remarks count too, so the number in an error is the line's place in the
        // script.
        ++number;
        const std::string_view line = Trim(text);
        if (line.empty() || line.starts_with('#')) continue;

        // Runs however this round of the loop is left, so the boxes that a failing line raised are
        // printed as well, after the line's own output.
        const Finally printBoxes([&] {
            for (const std::string& box : app.TakeBoxes()) out << "box: " << ToUtf8(OnOneLine(box)) << '\n';
        });
        try {
            const auto start = std::chrono::steady_clock::now();
            const double processorBefore = ProcessorMilliseconds();
            RunLine(app, line, out);
            const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
            // A line that throws skips this, and no time is written for it.
            if (timed)
                std::fprintf(stderr, "%9.1f ms  %9.1f ms processor  %.*s\n", taken.count(),
                             ProcessorMilliseconds() - processorBefore, static_cast<int>(line.size()), line.data());
        } catch (const std::exception& failure) {
            return Error{fmt::format("line {}: {}: {}", number, line, failure.what())};
        }
    }
    return {};
}

}  // namespace zk::test
