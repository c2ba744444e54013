#include "dims/leader/dim_leader.h"

#include "dims/leader/messages.h"
#include "display/draw_entity.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/temporary_figure.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "kernel/model/dimensions/dimension_parts.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

class DimLeaderState final : public Command {
public:
    explicit DimLeaderState(DimLeaderArgs& args) : args_(args) {}

private:
    Next Prompt() override {
        DimensionPart& dim = args_.dimension.dim;
        const int count = dim.dmldrcnt;
        if (!started_) {
            return AskPoint(Menu().Exit(), msg::ClickLeaderStart, [this](Point p) {
                started_ = true;
                args_.dimension.dim.dmldrcnt = 0;  // a new leader replaces one that the dimension had
                Add(p);
            });
        }
        const Point last = dim.dmldrpt[static_cast<std::size_t>(count - 1)];
        SetRubberLine(last);
        return AskPoint(Menu().Exit([this] { return Finish(); }),
                        count == 1 ? msg::ClickLeaderSecond : msg::ClickLeaderNext,
                        [this, last](Point p) -> std::optional<Next> {
                            ShowSegment(last, p);
                            Add(p);
                            if (args_.dimension.dim.dmldrcnt == MostLeaderPoints) return Finish();
                            return std::nullopt;
                        });
    }

    void Add(Point p) {
        DimensionPart& dim = args_.dimension.dim;
        dim.dmleader = true;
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
        if (!CurrentVars().dims.associative && args_.dimension.dim.dmldrcnt >= 2) AddTexts();
        return Next::Return();
    }

    // The texts come from the dimension's own layout, so that they stand where a dimension entity shows them.
    void AddTexts() {
        Drawing& drawing = CurrentDrawing();
        TEntityRec& dimension = args_.dimension;
        RememberDimensionLayout(dimension);
        for (GeneratedPart& part : GenerateDimensionParts(drawing, dimension)) {
            if (part.role != DimensionRole::Text) continue;
            if (!AddEntityToLayer(drawing, part.ent, GetEntityStyle(part.ent), drawing.Vars().layers.current)) return;
            ent_draw_dl(part.ent, DrawMode::Draw);
            args_.textsAdded = true;
        }
    }

    DimLeaderArgs& args_;
    bool started_ = false;
    TemporaryFigure segments_;
};

}  // namespace

void RegisterDimLeader() { RegisterState<DimLeaderState, DimLeaderArgs>(StateId::DimLeader); }

}  // namespace zk
