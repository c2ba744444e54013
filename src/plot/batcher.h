// Who is in charge of a plot: the user, or a batch run or a macro that answers the plotter's questions in their place.
#pragma once

#include <optional>
#include <string>

#include "geometry/box.h"
#include "kernel/model/search/mode.h"

namespace zk {

// Where a driver wants the plot: turned about the centre, and, where both are given, the window of the drawing that
// fills the rectangle of the paper (drawing units at full size, from the corner of the printable area).
struct PlotPlacement {
    std::optional<Box> window;
    std::optional<Box> paper;
    Point centre;
    double angle = 0;
};

// What a batch run or a macro plot tells the plotter. Each keeps one while it runs.
class PlotDriver {
public:
    virtual ~PlotDriver() = default;

    virtual bool Preview() const = 0;    // the output goes through the preview, which saves it
    virtual bool WantsFile() const = 0;  // plot to a file, not to paper
    virtual bool SetupOnly() const = 0;  // set the printer up, and leave without plotting
    virtual std::string BinName() const { return {}; }
    virtual std::string PrinterName() const = 0;  // in place of the drawing's; empty for that
    virtual int PrinterIndex() const = 0;
    virtual std::string PenTableName() const = 0;  // in place of the drawing's; empty for that
    virtual bool CustomPaper() const { return false; }
    virtual int PaperWidth() const { return 0; }
    virtual int PaperLength() const { return 0; }
    // The file that a plot to a file, or a PDF, is written to; the driver makes it up from its settings.
    virtual std::string OutputFile() const = 0;
    // For its log, in place of a box.
    virtual void SetMessage(const std::string& text) = 0;
    virtual void SetOutputFileName(const std::string& /*name*/) {}
    // What to plot and where, in place of the plotter's own; none for those.
    virtual std::optional<TModeRec> Entities() const { return std::nullopt; }
    virtual std::optional<PlotPlacement> Placement() const { return std::nullopt; }
};

enum class PlotSource { User = 0, Batch = 1, Macro = 2 };

// Asks whichever driver is active, the batch run first. Without one, the answers are nothing, false and empty.
class TBatcher {
public:
    // A driver registers itself for as long as it runs; null ends that.
    void SetBatch(PlotDriver* batch) { batch_ = batch; }
    void SetMacro(PlotDriver* macro) { macro_ = macro; }

    PlotSource Source() const;
    bool IsActive() const { return Source() != PlotSource::User; }
    bool Preview() const;
    bool WantsFile() const;
    bool SetupOnly() const;
    std::string BinName() const;
    std::string PrinterName() const;
    int PrinterIndex() const;  // -1 without a driver
    std::string PenTableName() const;
    bool CustomPaper() const;
    int PaperWidth() const;
    int PaperLength() const;
    std::string OutputFile() const;
    bool CustomPaperValid() const { return CustomPaper() && PaperWidth() > 0 && PaperLength() > 0; }
    std::optional<TModeRec> Entities() const;
    std::optional<PlotPlacement> Placement() const;
    void SetMessage(const std::string& text) const;
    void SetName(std::string name);
    const std::string& Name() const { return name_; }

private:
    const PlotDriver* Active() const;
    PlotDriver* ActiveDriver() const;

    PlotDriver* batch_ = nullptr;
    PlotDriver* macro_ = nullptr;
    std::string name_;  // of the plot file just written
};

TBatcher& Batcher();

}  // namespace zk
