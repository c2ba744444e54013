// The output target of a plot. It sorts what it is given by pen, so that one walk of the drawing serves all pens.
#pragma once

#include <map>

#include "display/output/line_patterns.h"
#include "display/output/picture_output.h"
#include "kernel/records/entity_kind.h"
#include "platform/canvas/dash_carry.h"
#include "plot/pens/inks.h"
#include "plot/record/recorded_plot.h"

namespace zk {

// How strokes that meet become one line. Turning them round spares a pen plotter some travel.
enum class Joining { Never, AsGiven, FromNearerEnd };

struct PenSorterOptions {
    DeviceMapping mapping;  // nothing is kept of what lies outside its window
    int dpi = 600;
    FillPlotOrder fillOrder = FillPlotOrder::First;
    Joining joining = Joining::AsGiven;
    double lineTypeFactor = 100;  // the period in dots of a pen line type whose factor is one inch
};

class PenSorter final : public PictureOutput {
public:
    PenSorter(const Inks& inks, const PenSorterOptions& options)
        : inks_(inks),
          options_(options),
          windowWithinReach_(options.mapping.ReachesUnclamped(options.mapping.window)) {}

    void AnnounceLayer(int index) { layer_ = index; }

    // All passes, one after the other, after the commands given.
    std::vector<PlotCommand> TakeCommands(std::vector<PlotCommand> before = {});

    void BeginEntity(const DrawPipe& pipe, const TEntityRec& ent, DrawMode, Listing) override;
    void EndEntity() override { open_.pop_back(); }
    void CloseHatch() override { open_.back().hatching = false; }
    void AddStroke(const Stroke& stroke) override;
    void AddStrokes(std::span<const Stroke> strokes) override;
    void AddArea(FilledArea area, DrawMode) override;
    void AddTextRun(const DrawPipe& pipe, std::string_view text, const std::array<Point, 4>& corners,
                    const Matrix& matrix) override;
    bool Prints(int colour) const override { return inks_.Of(colour).prints; }

    // What BeginEntity, AddStroke and EndEntity leave of the line.
    bool AddPlainLine(const DrawPipe& pipe, int weight, const std::optional<Stroke>& stroke) override;

private:
    struct OpenEntity {
        EntityKind kind{};
        std::optional<int> colour;  // whose ink `ink` is; none for the drawing
        Ink ink;
        int width = 1;  // of its weight, which the strokes of its arcs do not carry
        const LinePattern* pattern = nullptr;
        bool hatching = false;        // its hatch comes first, and has neither of those
        std::optional<int> fillPass;  // in place of its pens, when it is filled or a part of what is
    };

    // The lines that LinesOf gave last, and what it was asked for them: a run of strokes that asks for the same, while
    // those lines are still the last mark of their pass, goes on with them as that would, without looking again.
    struct LastLines {
        std::vector<PlotCommand>* pass = nullptr;  // none after the passes are taken
        std::size_t index = 0;
        int passNumber = 0;
        int layer = 0;
        Rgb colour;
        int width = 0;
        const LinePattern* pattern = nullptr;
    };

    std::optional<int> FillPassOf(const TEntityRec& ent) const;
    int PassNumberOf(const Ink& ink) const { return open_.back().fillPass.value_or(ink.pass); }
    std::vector<PlotCommand>& PassOf(const Ink& ink);
    PlotLines& LinesOf(const Ink& ink, int width, const LinePattern* pattern);
    PlotLines& OtherLines(const Ink& ink, const LastLines& asked);
    void AddRun(std::span<const Stroke> run);  // of one colour and width, and not empty
    // The same, of the open entity's width and pattern or those of a line that stands for itself.
    void AddRunInk(std::span<const Stroke> run, const Ink& ink, int entityWidth, const LinePattern* pattern);
    DevicePoint PixelOnSheet(Point p) const;  // of a point in the mapping's window
    bool JoinsSolid(const PlotLines& lines) const {
        return options_.joining != Joining::Never && lines.pen.dashes.empty();
    }
    void PlotLineTo(PlotLines& lines, DevicePoint from, DevicePoint to, bool intoJoinedSolid);
    void StartOrJoinLine(PlotLines& lines, DevicePoint from, DevicePoint to);
    void AddFill(const FilledArea& area, std::vector<DeviceContour> contours);
    void AddOutlinedShape(const FilledArea& area, const std::vector<DeviceContour>& contours);

    const Inks& inks_;
    PenSorterOptions options_;
    bool windowWithinReach_;  // no point of it is clamped on its way to a pixel
    std::map<int, std::vector<PlotCommand>> passes_;
    std::vector<OpenEntity> open_{1};  // the outermost stands for the drawing
    TWinLineList patterns_;
    int layer_ = 0;
    bool startsAfresh_ = false;  // a pattern does not run on from the entity before
    DashCarry dashes_;           // of the entity, along the lines that it is plotted into
    const PlotLines* dashedInto_ = nullptr;
    LastLines lastLines_;
};

}  // namespace zk
