/*
 * Collects the points of a text leader straight into the caller's dimension, one click to a
 * question. Prompt asks for the start and then for one point after another; Add appends each to
 * the record and ShowSegment draws the new stretch as a temporary line. Exit or the last point
 * that fits leads to Finish, which removes those lines and, where dimensions are loose entities,
 * letters the text at the leader's end. The caller reads the result from the arguments it handed
 * over.
 */
#include "dims/leader/dim_leader.h"

#include "dims/leader/messages.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/temporary_figure.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "kernel/model/dimensions/text_placement.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

class DimLeaderState final : public Command {
public:
    explicit DimLeaderState(DimLeaderArgs& args) : args_(args), dimension_(args.dimension) {}

private:
    Next Prompt() override {
        DimensionPart& dim = dimension_.dim;
        const int count = dim.dmldrcnt;
        if (!started_) {
            // The old leader is dropped only when a point arrives, so leaving at this question
            // keeps it.
            return AskPoint(Menu().Exit(), msg::ClickLeaderStart, [this](Point p) {
                started_ = true;
                dimension_.dim.dmldrcnt = 0;  // a new leader replaces one that the dimension had
                Add(p);
            });
        }
        // Once started_ is set the count is at least 1, so the index cannot fall below 0.
        const Point last = dim.dmldrpt[static_cast<std::size_t>(count - 1)];
        SetRubberLine(last);
        return AskPoint(Menu().Exit([this] { return Finish(); }),
                        count == 1 ? msg::ClickLeaderSecond : msg::ClickLeaderNext,
                        [this, last](Point p) -> std::optional<Next> {
                            ShowSegment(last, p);
                            Add(p);
                            // Ending at the limit keeps Add from writing past the points that a
                            // leader may have.
                            if (dimension_.dim.dmldrcnt == MostLeaderPoints) return Finish();
                            return std::nullopt;
                        });
    }

    void Add(Point p) {
        DimensionPart& dim = dimension_.dim;
        dim.dmleader = true;
        // The count doubles as the next free index: with 2 points stored, the new one goes to
        // index 2 and the count becomes 3.
        dim.dmldrpt[static_cast<std::size_t>(dim.dmldrcnt)] = p;
        ++dim.dmldrcnt;
    }

    void ShowSegment(Point from, Point to) {
        if (!CurrentVars().display.dimensions) return;
        const double z = CurrentVars().z.base;
        TEntityRec line = InitEntity(EntityKind::Line);
        SetEntityStyle(TEntityStyleRec{}, line);
        line.line = {AtZ(from, z), AtZ(to, z)};
        segments_.Add(line);
    }

    Next Finish() {
        segments_.Clear();
        // One point gives no line to put a text at, so nothing is lettered and lettered stays
        // false.
        if (!CurrentVars().dims.associative && dimension_.dim.LeaderPoints().size() >= 2) LetterAtLeaderEnd();
        return Next::Return();
    }

    void LetterAtLeaderEnd() {
        Drawing& drawing = CurrentDrawing();
        DimensionPart& dim = dimension_.dim;
        const ValueText text = LetterDimText(dim, args_.text, DrawingDimUnits(drawing));
        const LabelPlace place = PlaceDimText(DimensionFrame(dim), text);
        dim.dmtang = place.angle;
        dim.txtpt = place.start;
        args_.lettered = DrawDimensionText(drawing, dim, text, place.start, place.angle);
    }

    DimLeaderArgs& args_;
    TEntityRec& dimension_;
    bool started_ = false;
    TemporaryFigure segments_;
};

}  // namespace

void RegisterDimLeader() { RegisterState<DimLeaderState, DimLeaderArgs>(StateId::DimLeader); }

}  // namespace zk
