// The services that start a command of the program for a macro: symbols, wall openings, views, arcs, outlines and
// hatching.
#include "arch/linewalls/cut_opening.h"
#include "base/text/lines.h"
#include "display/fills/entity_hatch.h"
#include "engine/machine/state_id.h"
#include "engine/menu/function_keys.h"
#include "engine/polyline/ask_polyline.h"
#include "kernel/model/hatches/engine.h"
#include "kernel/model/hatches/pattern_files.h"
#include "kernel/model/hatches/patterns.h"
#include "kernel/model/views/current_view.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/messages.h"
#include "macro/records/macro_records.h"
#include "macro/service/macro_service.h"
#include "macro/service/services.h"
#include "symbols/create/create_symbol.h"
#include "text/hatch/states.h"
#include "view3d/navigation/zoom_states.h"

namespace zk {
namespace {

// 2021: makes a symbol of a mode's entities about a base point; the macro gets its record.
class CreateSymbolService final : public MacroService {
    Next Start(MacroCall& call) override {
        CreateSymbolArgs args;
        args.options.deleteSources = call.Bool();
        args.options.unhighlight = call.Bool();
        args.name = call.GetStr(call.Var());
        args.basePoint = MacroGetPnt(call.Memory(), call.Var());
        const MacroAddr modeVar = call.Var();
        const MacroAddr symbol = call.Var();
        if (auto mode = MacroGetMode(call.Memory(), modeVar, CurrentDrawing())) {
            args.mode = std::move(*mode);
        }
        return AskFor<CreateSymbolArgs>(StateId::CreateSymbol, args, [symbol](MacroCall& c, CreateSymbolArgs& answer) {
            if (answer.symbol) MacroPutSym(c.Memory(), symbol, *answer.symbol);
            return true;
        });
    }
};

// 2023 and 2024: write a symbol to its file, read one from a file. Their states take no record in this version; the
// result code says that nothing was done.
class SymbolFileService final : public MacroService {
public:
    explicit SymbolFileService(bool read) : read_(read) {}

private:
    Next Start(MacroCall& call) override {
        call.Var();
        call.Var();
        if (read_) {
            call.Var();
        }
        return Unavailable(read_ ? StateId::ReadSymbol : StateId::WriteSymbol,
                           [](MacroCall& c) { c.PushInt(NothingDone); });
    }

    static constexpr int NothingDone = -1;
    bool read_;
};

// 2026: cuts an opening between two points into the wall beside them. Six variables get the pieces of the wall, the
// last four the ends of the opening on both faces; the last two popped hold the ends as the macro gives them.
class CutOpeningService final : public MacroService {
    Next Start(MacroCall& call) override {
        const bool ask = call.Bool();
        std::array<MacroAddr, 10> vars{};
        for (MacroAddr& var : vars) var = call.Var();
        CutWallArgs args{
            .point1 = MacroGetPnt(call.Memory(), vars[8]), .point2 = MacroGetPnt(call.Memory(), vars[9]), .ask = ask};
        args.side = args.point1;
        return AskFor<CutWallArgs>(
            StateId::CutOpening, args,
            [vars](MacroCall& c, CutWallArgs& answer) {
                for (std::size_t i = 0; i < answer.pieces.size(); ++i) c.PutEntAddr(vars[i], answer.pieces[i]);
                MacroPutPnt(c.Memory(), vars[6], answer.far1);
                MacroPutPnt(c.Memory(), vars[7], answer.far2);
                MacroPutPnt(c.Memory(), vars[8], answer.point1);
                MacroPutPnt(c.Memory(), vars[9], answer.point2);
                c.PushBool(answer.done);
                return true;
            },
            [](MacroCall& c) { c.PushBool(false); });
    }
};

// 2027: zooms to the box between two corners.
class ZoomBoxService final : public MacroService {
    Next Start(MacroCall& call) override {
        ZoomBoxArgs args;
        args.a = MacroGetPnt(call.Memory(), call.Var());
        args.b = MacroGetPnt(call.Memory(), call.Var());
        return AskFor<ZoomBoxArgs>(StateId::ZoomBox, args, [](MacroCall&, ZoomBoxArgs&) { return true; });
    }
};

// 2028: gives the state machine a turn, and goes on.
class YieldService final : public MacroService {
    Next Start(MacroCall&) override { return Next::Return(); }
};

// 2029: goes to the saved view of that number.
class GotoViewService final : public MacroService {
    Next Start(MacroCall& call) override {
        const int number = call.Int();
        if (number >= 1 && number <= MaxViewNumber) {
            (void)GotoViewNumber(CurrentDrawing(), number);
        }
        return Next::Return();
    }

    static constexpr int MaxViewNumber = 10;
};

// 2031, 2042, 2043: an arc, a 3D polygon and the 3D image saved as entities, whose states take no record in this
// version. The arguments are taken, and the question ends as if the user had left it.
class UnaskedService final : public MacroService {
public:
    enum class Question { Arc, Polygon, SaveImage };
    explicit UnaskedService(Question question) : question_(question) {}

private:
    Next Start(MacroCall& call) override {
        switch (question_) {
        case Question::Arc: {
            const MacroAddr key = call.Var();
            for (int i = 0; i < 5; ++i) call.Var();  // three reals, the point and the byte
            call.String();
            return Unavailable(StateId::GetArc, [key](MacroCall& c) { Cancel(c, key); });
        }
        case Question::Polygon: {
            const MacroAddr key = call.Var();
            for (int i = 0; i < 3; ++i) call.Var();  // the count, the vertices and the byte
            call.String();
            return Unavailable(StateId::GetPolygon, [key](MacroCall& c) { Cancel(c, key); });
        }
        case Question::SaveImage: return Unavailable(StateId::SaveImage, {});
        }
        return Next::Return();
    }

    static void Cancel(MacroCall& c, MacroAddr key) {
        c.PutKey(key, MacroCall::Cancelled);
        c.PushAnswer(true);
    }

    Question question_;
};

// 2041 and 2050: an outline. The macro wants it as a chain of stored vertices, which the outline input does not
// make: the arguments are taken, and the question ends as if the user had left it.
class PolylineService final : public MacroService {
    Next Start(MacroCall& call) override {
        const MacroAddr key = call.Var();
        for (int i = 0; i < 4; ++i) call.Var();  // two vertex addresses, two bytes
        call.Bool();
        call.Bool();
        call.Int();
        call.String();
        return Unavailable(StateId::GetPolyline, [key](MacroCall& c) {
            c.PutKey(key, MacroCall::Cancelled);
            c.PushAnswer(true);
        });
    }
};

// 2040: hatches the closed boundaries of a mode. A pattern number of 4 or more lets the user choose the pattern
// first; below 4 the macro's own pattern is used. The result variable gets how the hatching ended.
class HatchService final : public MacroService {
    enum class Step { Hatch, Choose };

    Next Start(MacroCall& call) override {
        call.Bool();
        result_ = call.Var();
        call.Bool();
        call.Var();  // two points of the boundary search, not needed here
        call.Var();
        call.EntAddr();
        const int pattern = call.Int();
        call.Real();
        call.Real();
        origin_ = MacroGetPnt(call.Memory(), call.Var());
        scale_ = call.Real();
        angle_ = call.Real();
        THatchDefRec start;
        start.angle = angle_;
        start.scale = scale_;
        start.origin = origin_;
        hatch_ = MacroGetHatchDef(call.Memory(), call.Var(), start);
        if (auto mode = MacroGetMode(call.Memory(), call.Var(), CurrentDrawing())) {
            mode_ = std::move(*mode);
        } else {
            mode_ = mode_init(CurrentDrawing());
        }
        name_ = GetMsg(msg::MacroHatchPattern);
        if (pattern < FirstChosenPattern) {
            return Hatch(call);
        }
        hatch_.kind = THatchDefRec::Associative;
        auto labels = std::make_shared<TSavedLabels>(SaveLblState());
        return AskFor<HatchPatternArgs>(
            StateId::GetHatchPattern, HatchPatternArgs{.name = CurrentDrawing().Vars().hatch.pattern},
            [this, labels](MacroCall& c, HatchPatternArgs& answer) {
                RestoreLblState(*labels);
                if (LoadHatchPattern(CurrentDrawing(), answer.name)) {
                    name_ = answer.name;
                }
                (void)Hatch(c);
                return true;
            },
            [this](MacroCall& c) { (void)Hatch(c); });
    }

    Next Hatch(MacroCall& call) {
        Drawing& drawing = CurrentDrawing();
        const std::optional<THatchHeader> pattern =
            LoadHatchPattern(drawing, name_) ? FindHatchPattern(drawing, name_) : std::nullopt;
        if (!pattern) {
            wrterr(GetMsg(msg::MacroHatchPatternMissing) + name_);
            call.PutInt(result_, static_cast<int>(HatchEnd::Refused));
            return Next::Return();
        }
        const TDrawingVars& vars = drawing.Vars();
        HatchRequest request{.pattern = name_,
                             .placement = {hatch_.origin, hatch_.angle, hatch_.scale},
                             .boundaryVisible = hatch_.boundaryVisible != 0,
                             .layer = vars.layers.current,
                             .redraw = Redraw::Yes,
                             .lineStyle = vars.style,
                             .z = vars.z.base};
        request.lineStyle.tag = HatchLineTag;
        const auto trace = [](const TEntityRec& ent, SegmentSink emit) { TraceDrawnOutline(ent, emit); };
        const HatchEnd end = HatchModeBoundaries(mode_, request, HatchPatternLines(*pattern), trace);
        call.PutInt(result_, static_cast<int>(end));
        return Next::Return();
    }

    static constexpr int FirstChosenPattern = 4;
    MacroAddr result_ = 0;
    Point origin_;
    double scale_ = 1;
    double angle_ = 0;
    THatchDefRec hatch_;
    TModeRec mode_;
    std::string name_;
};

}  // namespace

void RegisterDrawingServices() {
    using Question = UnaskedService::Question;
    RegisterState<CreateSymbolService>(StateId::MacroCreateSymbol);
    RegisterState(StateId::MacroWriteSymbol,
                  [](const std::any&) { return std::make_unique<SymbolFileService>(false); });
    RegisterState(StateId::MacroReadSymbol, [](const std::any&) { return std::make_unique<SymbolFileService>(true); });
    RegisterState<CutOpeningService>(StateId::MacroCutOpening);
    RegisterState<ZoomBoxService>(StateId::MacroZoomBox);
    RegisterState<YieldService>(StateId::MacroYield);
    RegisterState<GotoViewService>(StateId::MacroGotoView);
    RegisterState(StateId::MacroGetArc,
                  [](const std::any&) { return std::make_unique<UnaskedService>(Question::Arc); });
    RegisterState(StateId::MacroGetPolygon,
                  [](const std::any&) { return std::make_unique<UnaskedService>(Question::Polygon); });
    RegisterState(StateId::MacroSaveImage,
                  [](const std::any&) { return std::make_unique<UnaskedService>(Question::SaveImage); });
    RegisterState<PolylineService>(StateId::MacroGetPolyline);
    RegisterState<PolylineService>(StateId::MacroGetPlainPolyline);
    RegisterState<HatchService>(StateId::MacroHatch);
}

void RegisterMacroServices() {
    RegisterPromptServices();
    RegisterSelectionServices();
    RegisterFileServices();
    RegisterDrawingServices();
}

}  // namespace zk
