// The one command behind all arc and circle tools: a few points, perhaps a value, and a builder that makes the arc.
#pragma once

#include <optional>
#include <vector>

#include "engine/command.h"
#include "engine/polyline/arc_options.h"
#include "geometry/shapes.h"

namespace zk {

struct ArcAnswers {
    std::vector<Point> points;
    double value = 0;
    bool clockwise = false;
};

struct ArcTool {
    struct PointStep {
        Msg prompt;
        void (*follow)(const ArcAnswers& soFar) = nullptr;  // sets up what follows the cursor
        bool needsNewPoint = false;                         // a point on the one before is asked for again,
        std::optional<Msg> repeatedReason = {};             // and this says why
        bool offersClockwise = false;
    };

    enum class ValueKind { Turn, Distance };
    struct ValueStep {
        Msg prompt;
        ValueKind kind;
        double offered;
        bool kept = true;  // the answer is offered for the next arc
    };

    struct DragKey {
        Msg nowOn;
        Msg nowOff;
    };

    // What happens when the answers make no arc.
    enum class Retry { LastPoint, FromStart };
    struct Refusal {
        Retry retry = Retry::LastPoint;
        std::optional<Msg> reason = {};
    };

    StateId state;
    Label title;
    std::vector<PointStep> points;
    std::optional<ValueStep> value = {};
    std::optional<Arc> (*build)(const ArcAnswers&);
    Refusal refusal = {};
    std::optional<DragKey> dragKey = {};
    bool alwaysClosed = false;
};

// Draws one arc after another, until Exit at the first point.
class ArcCommand final : public Command {
public:
    ArcCommand(ArcTool tool, const ArcOptions& options);

private:
    Next Prompt() override;
    Next AskNextPoint(const ArcTool::PointStep& step);
    Next AskValue(const ArcTool::ValueStep& step);
    Menu Options(const ArcTool::PointStep& step);

    std::optional<Next> OnPoint(const ArcTool::PointStep& step, Point point);
    std::optional<Next> Build();
    void Refuse();

    const ArcTool tool_;
    ArcOptions options_;
    ArcAnswers answers_;
};

}  // namespace zk
