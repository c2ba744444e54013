// The services that start a command of the program for a macro: symbols, wall openings, views, arcs, outlines and
// hatching.
#include "arch/linewalls/cut_opening.h"
#include "base/text/lines.h"
#include "display/fills/entity_hatch.h"
#include "engine/machine/state_id.h"
#include "engine/menu/function_keys.h"
#include "engine/polyline/ask_polyline.h"
#include "engine/polyline/vertex_list.h"
#include "engine/prompts/model/polygon_input.h"
#include "kernel/model/hatches/pattern_files.h"
#include "kernel/model/hatches/patterns.h"
#include "kernel/model/hatching/engine.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/views/current_view.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/builtins/state_entries.h"
#include "macro/messages.h"
#include "macro/records/macro_records.h"
#include "macro/run/macro_session.h"
#include "macro/service/macro_service.h"
#include "macro/service/services.h"
#include "model3d/common/arc_input.h"
#include "symbols/create/create_symbol.h"
#include "text/hatch/states.h"
#include "view3d/hide/view_image.h"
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

// 2023: writes a symbol to a symbol file; the macro gets what became of it.
class WriteSymbolService final : public MacroService {
    Next Start(MacroCall& call) override {
        const FilePath name(call.GetStr(call.Var()));
        const TSymbolRec symbol = MacroGetSym(call.Memory(), call.Var(), CurrentDrawing());
        WriteSymbolArgs args;
        (void)callSymWrite(symbol, name, args);
        return AskFor<WriteSymbolArgs>(
            StateId::WriteSymbol, args,
            [](MacroCall& c, WriteSymbolArgs& answer) {
                c.PushInt(static_cast<int>(answer.outcome));
                return true;
            },
            [](MacroCall& c) { c.PushInt(static_cast<int>(WriteOutcome::CannotCreate)); });
    }
};

// 2024: reads a symbol from a file, named by a folder and a name, into the drawing; the macro gets its record, and 0
// or why it could not be read.
class ReadSymbolService final : public MacroService {
    Next Start(MacroCall& call) override {
        const MacroAddr symbol = call.Var();
        const std::string name = call.GetStr(call.Var());
        const std::string folder = call.GetStr(call.Var());
        ReadSymbolArgs args;
        (void)callSymRead(FilePath(InFolder(folder, name)), false, args);
        return AskFor<ReadSymbolArgs>(
            StateId::ReadSymbol, args,
            [symbol](MacroCall& c, ReadSymbolArgs& answer) {
                c.PushInt(answer.result);
                if (answer.result == 0) MacroPutSym(c.Memory(), symbol, answer.symbol);
                return true;
            },
            [](MacroCall& c) { c.PushInt(static_cast<int>(SymbolReadError::Unreadable)); });
    }

    // The name after the folder, with a separator between them where the folder has none at its end.
    static std::string InFolder(const std::string& folder, const std::string& name) {
        if (folder.empty() || folder.ends_with('/') || folder.ends_with('\\')) {
            return folder + name;
        }
        return folder + '/' + name;
    }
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

// A question that a key ended, or that this version cannot put, leaves the key in its variable and says so.
void EndedByKey(MacroCall& c, MacroAddr key, std::optional<Key> pressed = MacroCall::Cancelled) {
    c.PutKey(key, pressed);
    c.PushAnswer(true);
}

// 2031: an arc or circle in plan, given in one of the arc input's ways; the macro's text names what it is for. The
// macro's byte starts the construction afresh; an arc that was given starts the next one afresh too. The keys of
// the arc input are the macro's own again afterwards, as after the questions below.
class ArcService final : public MacroService {
    Next Start(MacroCall& call) override {
        const MacroAddr key = call.Var();
        const MacroAddr radius = call.Var();
        const MacroAddr start = call.Var();
        const MacroAddr end = call.Var();
        const MacroAddr centre = call.Var();
        const MacroAddr restart = call.Var();
        construction_.restart = call.GetByte(restart) != 0;
        const TGetArcArgs args{
            .menu = Menu().Exit(), .object = call.GetStr(call.String()), .construction = &construction_};
        return AskFor<TGetArcArgs>(
            StateId::GetArc, args,
            [=, this](MacroCall& c, TGetArcArgs& answer) {
                labels_.Restore();
                c.PutKey(key, answer.key);
                c.PushAnswer(answer.key.has_value());
                c.PutByte(restart, construction_.restart ? 1 : 0);
                if (!answer.key) {
                    MacroPutPnt(c.Memory(), centre, answer.arc.centre);
                    c.PutReal(radius, answer.arc.radius);
                    c.PutReal(start, answer.arc.sweep.start);
                    c.PutReal(end, answer.arc.sweep.end);
                }
                return true;
            },
            [key](MacroCall& c) { EndedByKey(c, key); });
    }

    ArcConstruction construction_;
    LabelsKept labels_;
};

// 2042: a 3D polygon of at most 36 corners. With the macro's byte clear, the corners in its variables are gone on
// from; the corners come back whatever ended the question, so that the macro may ask again and go on.
class PolygonService final : public MacroService {
    Next Start(MacroCall& call) override {
        const MacroAddr key = call.Var();
        const MacroAddr count = call.Var();
        const MacroAddr vertices = call.Var();
        const MacroAddr fresh = call.Var();
        const std::string object = call.GetStr(call.String());
        if (call.GetByte(fresh) == 0) {
            const int given = call.GetInt(count);
            if (given < 0 || given > MaxPolygonCorners) {
                call.Machine().MacroError(msg::MacroEntityCountTooLarge);
                EndedByKey(call, key);
                return Next::Return();
            }
            const MacroPolygon points = MacroGetPoly(call.Memory(), vertices);
            corners_.assign(points.begin(), points.begin() + given);
        }
        const TGetPolyArgs args{.menu = Menu().Exit(), .object = object, .corners = &corners_};
        return AskFor<TGetPolyArgs>(
            StateId::GetPolygon, args,
            [=, this](MacroCall& c, TGetPolyArgs& answer) {
                labels_.Restore();
                c.PutKey(key, answer.key);
                c.PushAnswer(answer.key.has_value());
                c.PutByte(fresh, 0);
                MacroPutPoly(c.Memory(), vertices, corners_);
                c.PutInt(count, static_cast<int>(corners_.size()));
                return true;
            },
            [key](MacroCall& c) { EndedByKey(c, key); });
    }

    std::vector<Point> corners_;
    LabelsKept labels_;
};

// 2043: the view flattened into lines, which the user then places.
class SaveImageService final : public MacroService {
    Next Start(MacroCall&) override {
        return AskFor<SaveImageArgs>(StateId::SaveImage, SaveImageArgs{},
                                     [](MacroCall&, SaveImageArgs&) { return true; });
    }
};

// 2041 and 2050: an outline, which the macro gets as a chain of stored vertices by its first and last vertex. With
// the macro's first byte clear, the chain that its variables name is gone on from, and a new chain is stored for the
// answer; the second byte is the outline's closed flag. The macro's text is the whole prompt. The second form runs no
// other command while it asks, and offers no curves. A chain that the macro leaves unused goes when it ends.
class PolylineService final : public MacroService {
public:
    enum class Form { WithCommands, Plain };
    explicit PolylineService(Form form) : form_(form) {}

private:
    Next Start(MacroCall& call) override {
        const MacroAddr key = call.Var();
        const MacroAddr first = call.Var();
        const MacroAddr last = call.Var();
        const MacroAddr fresh = call.Var();
        const MacroAddr closed = call.Var();
        args_.options.show = call.Bool();
        const bool optionKeys = call.Bool();
        call.Int();  // the kind of view the points are asked in: always the current one here
        args_.prompt = call.GetStr(call.String());
        args_.promptIsNoun = false;  // the macro's text is the whole prompt
        args_.options.covered = optionKeys ? &covered_ : nullptr;
        args_.options.runsQuickCommands = form_ == Form::WithCommands;
        args_.closed = call.GetByte(closed) != 0;
        const lgl_addr given = call.Memory().GetEntAddr(first);
        if (call.GetByte(fresh) == 0 && given) {
            for (const TPolyvertRec& vertex : Vertices(CurrentDrawing(), given)) {
                args_.vertices.push_back({vertex.point, vertex.bulge});
            }
        }
        return AskFor<TPlinArgs>(
            StateId::GetPolyline, args_,
            [=, this](MacroCall& c, TPlinArgs& answer) {
                labels_.Restore();
                c.PutByte(fresh, 0);
                c.PutByte(closed, answer.closed ? 1 : 0);
                if (answer.key) {
                    EndedByKey(c, key, answer.key);
                    return true;
                }
                const std::optional<ChainEnds> chain = StoreVertices(answer.vertices);
                if (chain) CurrentDrawing().Get<MacroSession>().Outlines().Keep(CurrentDrawing(), chain->first);
                c.PutEntAddr(first, chain ? chain->first : lgl_addr{});
                c.PutEntAddr(last, chain ? chain->last : lgl_addr{});
                c.PutKey(key, std::nullopt);
                c.PushAnswer(false);
                return true;
            },
            [key](MacroCall& c) { EndedByKey(c, key); });
    }

    Form form_;
    TPlinArgs args_;
    bool covered_ = false;
    LabelsKept labels_;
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
        const auto loaded = LoadHatchPattern(drawing, name_);
        const std::optional<THatchHeader> pattern = loaded ? FindHatchPattern(drawing, name_) : std::nullopt;
        if (!pattern) {
            // A drawing without room has said so.
            if (loaded || loaded.error() == PatternTrouble::Missing)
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
    RegisterState<CreateSymbolService>(StateId::MacroCreateSymbol);
    RegisterState<WriteSymbolService>(StateId::MacroWriteSymbol);
    RegisterState<ReadSymbolService>(StateId::MacroReadSymbol);
    RegisterState<CutOpeningService>(StateId::MacroCutOpening);
    RegisterState<ZoomBoxService>(StateId::MacroZoomBox);
    RegisterState<YieldService>(StateId::MacroYield);
    RegisterState<GotoViewService>(StateId::MacroGotoView);
    using Form = PolylineService::Form;
    RegisterState<ArcService>(StateId::MacroGetArc);
    RegisterState<PolygonService>(StateId::MacroGetPolygon);
    RegisterState<SaveImageService>(StateId::MacroSaveImage);
    RegisterState(StateId::MacroGetPolyline,
                  [](const std::any&) { return std::make_unique<PolylineService>(Form::WithCommands); });
    RegisterState(StateId::MacroGetPlainPolyline,
                  [](const std::any&) { return std::make_unique<PolylineService>(Form::Plain); });
    RegisterState<HatchService>(StateId::MacroHatch);
}

void RegisterMacroServices() {
    RegisterPromptServices();
    RegisterSelectionServices();
    RegisterFileServices();
    RegisterDrawingServices();
}

}  // namespace zk
