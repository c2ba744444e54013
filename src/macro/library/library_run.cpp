/*
 * Lets a macro library start the program's questions and commands with plain C records, and gives
 * it copies of some drawing settings. A record is left pending, StartWithPendingRecord takes it
 * when a state starts, and the matching row of RecordStates turns it into typed arguments and a
 * Next whose `then` writes the answer back. The arguments are shared with that closure, because
 * the start function has long returned by then; the record stays the library's and must outlive
 * the question. The setting copies are filled when a library call begins, and what the library
 * changed goes to the drawing when it ends.
 */
#include "macro/library/library_run.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>

#include "arch/linewalls/cut_opening.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "edit2d/drag_move.h"
#include "engine/cursor/rubber_band.h"
#include "engine/layers/ask_layer.h"
#include "engine/machine/state_id.h"
#include "engine/menu/function_keys.h"
#include "engine/polyline/arc_options.h"
#include "engine/polyline/ask_polyline.h"
#include "engine/polyline/vertex_list.h"
#include "engine/prompts/ask_answer.h"
#include "engine/prompts/ask_colour.h"
#include "engine/prompts/ask_file.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_scale.h"
#include "engine/prompts/ask_value.h"
#include "engine/prompts/model/point3d.h"
#include "engine/prompts/model/polygon_input.h"
#include "engine/prompts/prompt_text.h"
#include "engine/selection/clipboard_selection.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/views/current_view.h"
#include "kernel/store/store.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/api/api_records.h"
#include "macro/api/messages.h"
#include "model3d/common/arc_input.h"
#include "model3d/tools/polygon_menu.h"
#include "text/command/states.h"
#include "tools2d/curves/states.h"
#include "view3d/hide/hide_command.h"
#include "view3d/shade/shade_states.h"
#include "view3d/views/view_states.h"

namespace zk {
namespace {

// There is one of these for the whole program, so one record at a time can be pending and one
// hand-back registered. The record is pointed to, not owned.
struct LibraryRun {
    bool stop = false;
    StateId pendingState = NoState;
    bool forAnyState = false;  // SetArgs left the record for whichever state Main answers
    void* pendingRecord = nullptr;
    std::function<void()> handBack;  // writes the switches of a started state's record, which an abort would lose
};

LibraryRun& Run() {
    static LibraryRun run;
    return run;
}

// Replaces what was registered before; null takes it away.
void HandBackOnAbort(std::function<void()> handBack) { Run().handBack = std::move(handBack); }

// The state's question, made from the record, with what must outlive it: the labels that a number question puts on
// the keys, which are the library's again afterwards, the place of the layer menu between its questions, the corners
// of a polygon and the construction of an arc.
template <class Args>
struct Held {
    // The arguments may point at other members of the same object, such as `place`, `corners` or
    // `covered`. The object must therefore stay where it is once they are set, which is why it is
    // handed round by shared pointer and not copied.
    Args args;
    // Saved when the object is made, so it has to be made before the question starts and puts its
    // own labels on the keys.
    TSavedLabels labels = SaveLblState();
    LayerMenuPlace place;
    std::vector<Point> corners;
    ArcConstruction construction;
    bool covered = false;  // the library's switches, while the command may turn them
    bool closed = false;
};

// Writes the answer back into the record, or asks again by answering a Next.
template <class Args, class Record>
using Answer = std::optional<Next> (*)(const std::shared_ptr<Held<Args>>&, Record&);

// Writes into the record what the question turns while it runs (the library's switches, the page of a menu), which
// is the library's however the question ends: with an answer, or by an abort.
template <class Args, class Record>
using HandBack = void (*)(const Held<Args>&, Record&);

// Both closures share `held`, which keeps the arguments, and whatever they point to inside it,
// alive until the question has ended. The question leaves its answer in held->args, where `then`
// reads it. The record is held as a bare pointer. An answer of none ends the asking; a Next from
// it puts another question first.
template <class Args, class Record>
Next StartAsking(StateId state, Record* record, std::shared_ptr<Held<Args>> held, Answer<Args, Record> answer,
                 HandBack<Args, Record> handBack = nullptr) {
    // Registered before the question starts, so that an abort finds it however early it comes.
    if (handBack) HandBackOnAbort([held, record, handBack] { handBack(*held, *record); });
    Next next = Next::Start(state, held->args);
    next.then = [held, record, answer, handBack]() -> std::optional<Next> {
        if (handBack) {
            // Taken away before the switches are written, or a later abort would write them a
            // second time, into a record that the library may have given up by then.
            HandBackOnAbort(nullptr);
            handBack(*held, *record);
        }
        return answer(held, *record);
    };
    return next;
}

template <class Args>
std::shared_ptr<Held<Args>> Hold() {
    return std::make_shared<Held<Args>>();
}

// A message number of 0 leaves the prompt as it is.
void ShowPrompt(std::int32_t message) {
    if (message != 0) PromptText(Msg{message, {}}).Show();
}

Next StartGetPoint(void* record) {
    auto* point = static_cast<ZkGetPointRec*>(record);
    ShowPrompt(point->prompt);
    auto held = Hold<TGetPointArgs>();
    held->args.returnAfterGlobalKey = point->flag != 0;
    return StartAsking<TGetPointArgs, ZkGetPointRec>(StateId::GetPoint, point, held, [](const auto& h, auto& out) {
        const TGetPointArgs& answer = h->args;
        // A key of 0 tells the library that a point was given. When a key ended the question, the
        // point in the record keeps its old value.
        out.key = answer.key ? static_cast<std::int32_t>(*answer.key) : 0;
        if (!answer.key) out.point = api::ToC(answer.point);
        out.snapped = answer.snapped;
        return std::optional<Next>();
    });
}

// The library's variable is read as the proposed value, so the pointer must be good before the
// start and not just at the answer. A dismissed question leaves the variable alone. Distance,
// angle and colour work the same way.
Next StartGetInteger(void* record) {
    auto* question = static_cast<ZkGetIntRec*>(record);
    ShowPrompt(question->prompt);
    auto held = Hold<NumberArgs>();
    held->args.value = *question->result;
    held->args.maxLength = question->maxLength;
    return StartAsking<NumberArgs, ZkGetIntRec>(StateId::GetInteger, question, held, [](const auto& h, auto& out) {
        if (!h->args.dismissed) *out.result = static_cast<std::int32_t>(h->args.value);
        RestoreLblState(h->labels);
        return std::optional<Next>();
    });
}

Next StartGetDistance(void* record) {
    auto* question = static_cast<ZkGetRealRec*>(record);
    ShowPrompt(question->prompt);
    auto held = Hold<ValueArgs>();
    held->args.value = *question->result;
    return StartAsking<ValueArgs, ZkGetRealRec>(StateId::GetDistance, question, held, [](const auto& h, auto& out) {
        if (!h->args.dismissed) *out.result = h->args.value;
        RestoreLblState(h->labels);
        return std::optional<Next>();
    });
}

Next StartGetAngle(void* record) {
    auto* question = static_cast<ZkGetRealRec*>(record);
    ShowPrompt(question->prompt);
    auto held = Hold<AngleArgs>();
    held->args.value = *question->result;
    return StartAsking<AngleArgs, ZkGetRealRec>(StateId::GetAngle, question, held, [](const auto& h, auto& out) {
        if (!h->args.dismissed) *out.result = h->args.value;
        RestoreLblState(h->labels);
        return std::optional<Next>();
    });
}

Next StartGetColour(void* record) {
    auto* question = static_cast<ZkGetColourRec*>(record);
    ShowPrompt(question->prompt);
    auto held = Hold<ColourArgs>();
    held->args.colour = *question->result;
    return StartAsking<ColourArgs, ZkGetColourRec>(StateId::GetColour, question, held, [](const auto& h, auto& out) {
        if (!h->args.cancelled) *out.result = h->args.colour;
        RestoreLblState(h->labels);
        return std::optional<Next>();
    });
}

Next StartGetEsc(void* record) {
    auto* question = static_cast<ZkGetEscRec*>(record);
    auto held = Hold<GetEscArgs>();
    held->args.standardPrompt = question->flag != 0;
    return StartAsking<GetEscArgs, ZkGetEscRec>(StateId::DrawLinesWalls, question, held, [](const auto& h, auto& out) {
        // There is no case without a key here, unlike the point questions, so the record gets the
        // key's code without a test.
        out.key = static_cast<std::int32_t>(h->args.key);
        return std::optional<Next>();
    });
}

// The arguments point to the place inside the same object, so the page and the mode are still
// there when that object is used to ask again.
std::shared_ptr<Held<TLayerPickArgs>> HoldLayerPick(LayerMenuPlace::Mode mode) {
    auto held = Hold<TLayerPickArgs>();
    held->place.mode = mode;
    held->args.place = &held->place;
    return held;
}

// Keeps a number from the library within the modes: one below 0 gives the first, one above the
// last gives the last.
LayerMenuPlace::Mode ModeOf(std::int32_t number) {
    return static_cast<LayerMenuPlace::Mode>(
        std::clamp(number, 0, static_cast<int>(LayerMenuPlace::Mode::KeysAndEntity)));
}

// Until a layer is chosen: a key starts the menu again, where it was.
std::optional<Next> AnswerGetLayer(const std::shared_ptr<Held<TLayerPickArgs>>& held, ZkGetLayerRec& out) {
    // The same object goes into the next pass, so the menu comes up where it was. The key is
    // cleared first, or the new pass would start with the old key still in its arguments. The
    // record is not touched until there is a layer.
    if (!held->args.layer) {
        held->args.key.reset();
        return StartAsking<TLayerPickArgs, ZkGetLayerRec>(StateId::GetLayer, &out, held, AnswerGetLayer);
    }
    out.layer = api::ToC(held->args.layer);
    return std::nullopt;
}

Next StartGetLayer(void* record) {
    return StartAsking<TLayerPickArgs, ZkGetLayerRec>(StateId::GetLayer, static_cast<ZkGetLayerRec*>(record),
                                                      HoldLayerPick(LayerMenuPlace::Mode::KeysAndName), AnswerGetLayer);
}

// One pass: a layer, or the key that ended the menu.
Next StartGetLayerOrKey(void* record) {
    auto* question = static_cast<ZkGetLayerRec*>(record);
    // A key ends this question too, where StartGetLayer would ask again. The mode in which the
    // menu stood goes back into listMode, so that a further call with the same record goes on in
    // it. Without a choice the old layer stays in the record.
    return StartAsking<TLayerPickArgs, ZkGetLayerRec>(
        StateId::GetLayer, question, HoldLayerPick(ModeOf(question->listMode)), [](const auto& h, auto& out) {
            const TLayerPickArgs& answer = h->args;
            if (answer.layer) out.layer = api::ToC(answer.layer);
            out.key = answer.key ? static_cast<std::int32_t>(*answer.key) : 0;
            out.keyAgain = out.key;
            out.listMode = static_cast<std::int32_t>(h->place.mode);
            return std::optional<Next>();
        });
}

// One pass of the layer menu, from the page that the library keeps.
Next StartGetLayer1(void* record) {
    auto* question = static_cast<ZkGetLayer1Rec*>(record);
    auto held = HoldLayerPick(ModeOf(question->listMode));
    // The position is optional and points into the library's memory; a negative one starts at 0.
    // It is written back after an abort as well, while status, key and layer are written at a
    // normal end alone.
    if (question->listPosition) held->place.position = std::max(*question->listPosition, 0);
    if (question->prompt != 0) held->args.prompt = GetMsg(Msg{question->prompt, {}});
    return StartAsking<TLayerPickArgs, ZkGetLayer1Rec>(
        StateId::GetLayer, question, held,
        [](const auto& h, auto& out) {
            constexpr std::uint8_t LayerChosen = 0;
            constexpr std::uint8_t EndedByKey = 2;
            const TLayerPickArgs& answer = h->args;
            out.status = answer.layer ? LayerChosen : EndedByKey;
            out.key = answer.key ? static_cast<std::int32_t>(*answer.key) : 0;
            if (answer.layer) out.layer = api::ToC(answer.layer);
            return std::optional<Next>();
        },
        [](const auto& h, auto& out) {
            if (out.listPosition) *out.listPosition = h.place.position;
        });
}

// The text of a short string of the library's, cut to what the record holds.
template <std::size_t Size>
std::string ShortText(const ZkShortString (&text)[Size]) {
    // The first byte is the length and the characters follow it. In an array of 81, a length byte
    // of 200 is cut to 80, so the reading stays inside the array.
    return std::string(reinterpret_cast<const char*>(text + 1), std::min<std::size_t>(text[0], Size - 1));
}

Next StartGetPoint3(void* record) {
    auto* point = static_cast<ZkGetPoint3Rec*>(record);
    auto held = Hold<TGetPoint3Args>();
    // Here the prompt travels in the arguments and is not shown at once; a number of 0 leaves the
    // state's own.
    if (point->prompt != 0) held->args.prompt = PromptText(Msg{point->prompt, {}});
    return StartAsking<TGetPoint3Args, ZkGetPoint3Rec>(StateId::GetPoint3d, point, held, [](const auto& h, auto& out) {
        const TGetPoint3Args& answer = h->args;
        out.key = answer.key ? static_cast<std::int32_t>(*answer.key) : 0;
        if (!answer.key) out.point = api::ToC(answer.point);
        return std::optional<Next>();
    });
}

// The view becomes the current one before the shader runs.
Next StartShade(void* record) {
    auto* question = static_cast<ZkShadeRec*>(record);
    // The results are reset before the start, because an abort skips the answer and the library
    // would otherwise read what an earlier run left there.
    question->target = api::ToC(lgl_addr{});
    question->shaded = 0;
    SavedViewRec view = api::Copy<SavedViewRec>(question->view);
    // The record's view is copied and tied to the current drawing, whatever the record said about
    // that; the library's own record is not changed.
    view.drawing = CurrentDrawing();
    view_setcurr(view, Redraw::No);
    auto held = Hold<ShadeArgs>();
    held->args.mode = api::FromC(question->mode);
    held->args.options[0] = question->value1;
    held->args.options[1] = question->value2;
    held->args.switches[0] = question->option1 != 0;
    held->args.switches[1] = question->option2 != 0;
    return StartAsking<ShadeArgs, ZkShadeRec>(StateId::Shade, question, held, [](const auto& h, auto& out) {
        out.shaded = h->args.shaded ? 1 : 0;
        return std::optional<Next>();
    });
}

// The view becomes the current one before the hidden lines are removed in it.
Next StartHide(void* record) {
    auto* question = static_cast<ZkHideRec*>(record);
    // Cleared first, so that after an abort the library reads that nothing was done.
    question->done = 0;
    SavedViewRec view = api::Copy<SavedViewRec>(question->view);
    view.drawing = CurrentDrawing();
    view_setcurr(view, Redraw::No);
    auto held = Hold<HideModeArgs>();
    held->args.mode = api::FromC(question->mode);
    // With onLayer off the record's layer is not read, and a null address goes to the command.
    held->args.layer = question->onLayer ? api::FromC(question->layer) : lgl_addr{};
    held->args.quiet = question->quiet != 0;
    return StartAsking<HideModeArgs, ZkHideRec>(StateId::HideSelection, question, held, [](const auto& h, auto& out) {
        out.done = h->args.done ? 1 : 0;
        return std::optional<Next>();
    });
}

Next StartGetPolygon(void* record) {
    auto* question = static_cast<ZkGetPolyRec*>(record);
    auto held = Hold<TGetPolyArgs>();
    // With `fresh` at 0 the polygon goes on from the corners in the record; otherwise it starts
    // without corners, and the count is not looked at.
    if (question->fresh == 0) {
        // The count comes from the library, so it is checked before it serves as an index into the
        // fixed array. A refusal is a status of 1 with a key of 0.
        if (question->count < 0 || question->count > ZK_FENCE_POINTS) {
            wrterri(msg::LibraryPolygonCount);
            question->status = 1;
            question->key = 0;
            return Next::Again();  // the library's Main reads the refusal in its record
        }
        for (std::int32_t i = 0; i < question->count; ++i) held->corners.push_back(api::FromC(question->corners[i]));
    }
    held->args = TGetPolyArgs{.menu = Menu().Exit(), .object = ShortText(question->object), .corners = &held->corners};
    return StartAsking<TGetPolyArgs, ZkGetPolyRec>(StateId::GetPolygon, question, held, [](const auto& h, auto& out) {
        RestoreLblState(h->labels);
        out.status = h->args.key ? 1 : 0;
        out.key = h->args.key ? static_cast<std::int32_t>(*h->args.key) : 0;
        // Cleared so that the next call with this record goes on from the corners written below.
        out.fresh = 0;
        out.count = static_cast<std::int32_t>(h->corners.size());
        std::ranges::transform(h->corners, out.corners, [](Point p) { return api::ToC(p); });
        return std::optional<Next>();
    });
}

Next StartCutOut(void* record) {
    auto* question = static_cast<ZkCutOutRec*>(record);
    auto held = Hold<CutWallArgs>();
    held->args.point1 = api::FromC(question->point1);
    held->args.point2 = api::FromC(question->point2);
    // The side starts out as the first point.
    held->args.side = held->args.point1;
    held->args.ask = question->ask != 0;
    question->done = 0;
    return StartAsking<CutWallArgs, ZkCutOutRec>(StateId::CutOpening, question, held, [](const auto& h, auto& out) {
        const CutWallArgs& answer = h->args;
        out.done = answer.done ? 1 : 0;
        // The points, far points and pieces are written when the wall was cut; otherwise the
        // record keeps what it had, with `done` at 0.
        if (!answer.done) return std::optional<Next>();
        out.point1 = api::ToC(answer.point1);
        out.point2 = api::ToC(answer.point2);
        out.far1 = api::ToC(answer.far1);
        out.far2 = api::ToC(answer.far2);
        std::ranges::transform(answer.pieces, out.pieces, [](lgl_addr a) { return api::ToC(a); });
        return std::optional<Next>();
    });
}

Next StartGetArc(void* record) {
    auto* question = static_cast<ZkGetArcRec*>(record);
    auto held = Hold<TGetArcArgs>();
    // The flag goes in from the record and comes back as the question left it, also when a key
    // ended the question. In that case the arc's own fields stay as they were.
    held->construction.restart = question->restart != 0;
    held->args =
        TGetArcArgs{.menu = Menu().Exit(), .object = ShortText(question->object), .construction = &held->construction};
    return StartAsking<TGetArcArgs, ZkGetArcRec>(StateId::GetArc, question, held, [](const auto& h, auto& out) {
        RestoreLblState(h->labels);
        const TGetArcArgs& answer = h->args;
        out.status = answer.key ? 1 : 0;
        out.key = answer.key ? static_cast<std::int32_t>(*answer.key) : 0;
        out.restart = h->construction.restart ? 1 : 0;
        if (answer.key) return std::optional<Next>();
        out.centre = api::ToC(answer.arc.centre);
        out.radius = answer.arc.radius;
        out.start = answer.arc.sweep.start;
        out.end = answer.arc.sweep.end;
        return std::optional<Next>();
    });
}

// The library's switches are copied in and, as the command left them, out again.
Next StartCurve(StateId state, void* record) {
    // Both switches are optional pointers into the library's memory. The command is given pointers
    // to bools held here instead, or null where the library gave none. The answer has nothing to
    // write, since the hand-back copies the switches out both after a normal end and after an
    // abort.
    auto* question = static_cast<ZkCurveRec*>(record);
    auto held = Hold<ArcOptions>();
    held->covered = question->covered && *question->covered != 0;
    held->closed = question->closed && *question->closed != 0;
    held->args = {.asPolyline = question->option != 0,
                  .covered = question->covered ? &held->covered : nullptr,
                  .closed = question->closed ? &held->closed : nullptr};
    return StartAsking<ArcOptions, ZkCurveRec>(
        state, question, held, [](const auto&, auto&) { return std::optional<Next>(); },
        [](const auto& h, auto& out) {
            if (out.covered) *out.covered = h.covered ? 1 : 0;
            if (out.closed) *out.closed = h.closed ? 1 : 0;
        });
}
// The table holds plain function pointers, which cannot carry a state along, so a separate
// function is made for each state.
template <StateId State>
Next StartCurveTool(void* record) {
    return StartCurve(State, record);
}

// For commands that report nothing: it fits the type that StartAsking wants and leaves the record
// untouched. NothingToTell does the same for the other record type.
template <class Args>
std::optional<Next> NothingToAnswer(const std::shared_ptr<Held<Args>>& /*held*/, ZkOptionRec& /*record*/) {
    return std::nullopt;
}

Next StartText(void* record) {
    auto* question = static_cast<ZkOptionRec*>(record);
    auto held = Hold<TextArgs>();
    held->args.attributes = question->option != 0;
    return StartAsking<TextArgs, ZkOptionRec>(StateId::Text, question, held, NothingToAnswer<TextArgs>);
}

Next StartSpline(void* record) {
    auto* question = static_cast<ZkOptionRec*>(record);
    auto held = Hold<SplineArgs>();
    held->args.bezier = question->option != 0;
    return StartAsking<SplineArgs, ZkOptionRec>(StateId::SplineInput, question, held, NothingToAnswer<SplineArgs>);
}

// A message of 0 keeps the usual prompt.
Next StartMoveDrag(void* record) {
    auto* question = static_cast<ZkOptionRec*>(record);
    auto held = Hold<DragMoveArgs>();
    held->args.copy = question->option != 0;
    // A value of 0 leaves the purpose unset, so that the command's usual prompt stands.
    if (question->value1 != 0) held->args.purpose = Msg{question->value1, {}};
    if (question->value2 != 0) held->args.furtherPurpose = Msg{question->value2, {}};
    return StartAsking<DragMoveArgs, ZkOptionRec>(StateId::MoveDrag, question, held, NothingToAnswer<DragMoveArgs>);
}

// A real number that the function keys can add up. A negative message also keeps what the error line says.
Next StartGetReal(void* record) {
    auto* question = static_cast<ZkGetNumberRec*>(record);
    // A prompt of -1200 shows message 1200 with the hint off; 1200 shows the same message with the
    // hint on.
    ShowPrompt(std::abs(question->prompt));
    auto held = Hold<NumberArgs>();
    held->args.value = *question->result;
    held->args.sign = question->positive ? Sign::Dropped : Sign::Any;
    held->args.hint = question->prompt < 0 ? Hint::No : Hint::Yes;
    return StartAsking<NumberArgs, ZkGetNumberRec>(StateId::GetReal, question, held, [](const auto& h, auto& out) {
        if (!h->args.dismissed) *out.result = h->args.value;
        RestoreLblState(h->labels);
        return std::optional<Next>();
    });
}

// What a typed value's question hands back besides the value.
template <class Record>
void WriteEnd(const TypedValueArgs& answer, Record& out) {
    // Enter is reported as kind 0 with key 0. Another key gives kind 2 and its own code, so the
    // library can tell the two apart without knowing the code of Enter.
    constexpr std::uint8_t TypedValue = 0;
    constexpr std::uint8_t EndedByKey = 2;
    out.endKind = answer.endKey == Key::Enter ? TypedValue : EndedByKey;
    out.key = answer.endKey == Key::Enter ? 0 : static_cast<std::int32_t>(answer.endKey);
}

// The typed value is a real number. It is brought into the 32-bit range before it is rounded,
// because a larger one would not fit the result: 3000000000 becomes 2147483647, and 2.5 becomes 3.
// The result is written whichever key ended the question, unlike in StartGetInteger, which keeps
// the old value after a dismissal.
Next StartTypedInteger(void* record) {
    auto* question = static_cast<ZkTypedIntRec*>(record);
    auto held = Hold<TypedValueArgs>();
    held->args.value = *question->result;
    // At least one character can be typed, even when the library gives 0.
    held->args.maxLength = std::clamp(question->maxLength, 1, RealLength);
    return StartAsking<TypedValueArgs, ZkTypedIntRec>(
        StateId::TypeInteger, question, held, [](const auto& h, auto& out) {
            *out.result =
                static_cast<std::int32_t>(std::llround(std::clamp(h->args.value, -2147483648.0, 2147483647.0)));
            WriteEnd(h->args, out);
            return std::optional<Next>();
        });
}

// Serves three states with one record type. The state is a template argument, so the table can
// hold a plain function for each of them.
template <StateId State>
Next StartTypedReal(void* record) {
    auto* question = static_cast<ZkTypedRealRec*>(record);
    auto held = Hold<TypedValueArgs>();
    held->args.value = *question->result;
    // The record's length counts for TypeReal alone; distances and angles take the full length. In
    // the same way `turn` has an effect for angles alone.
    held->args.maxLength = State == StateId::TypeReal ? std::clamp(question->maxLength, 1, RealLength) : RealLength;
    if (State == StateId::TypeAngle && question->turn) held->args.angleKind = AngleKind::Relative;
    return StartAsking<TypedValueArgs, ZkTypedRealRec>(State, question, held, [](const auto& h, auto& out) {
        *out.result = h->args.value;
        WriteEnd(h->args, out);
        return std::optional<Next>();
    });
}

// The text is copied in and, as it stood at the end, out again, cut to what the library's buffer takes.
Next StartGetString(void* record) {
    auto* question = static_cast<ZkGetStringRec*>(record);
    auto held = Hold<StringArgs>();
    held->args.maxLength = std::clamp(question->maxLength, 0, 255);
    // The length byte is held to maxLength, so that a wrong one does not lead to reading beyond
    // the buffer that the library described.
    held->args.text = std::string(reinterpret_cast<const char*>(question->text + 1),
                                  std::min<std::size_t>(question->text[0], held->args.maxLength));
    return StartAsking<StringArgs, ZkGetStringRec>(StateId::GetString, question, held, [](const auto& h, auto& out) {
        const StringArgs& answer = h->args;
        // Cut again on the way out: the buffer takes at most maxLength characters after its length
        // byte, so a maxLength of 80 needs a buffer of 81 bytes. The text is written back after a
        // key as well as after Enter.
        const std::size_t length = std::min<std::size_t>(answer.text.size(), answer.maxLength);
        std::memmove(out.text + 1, answer.text.data(), length);
        out.text[0] = static_cast<ZkShortString>(length);
        out.endKind = answer.endKey == Key::Enter ? 0 : 2;
        out.key = answer.endKey == Key::Enter ? 0 : static_cast<std::int32_t>(answer.endKey);
        return std::optional<Next>();
    });
}

Next StartGetChar(void* record) {
    auto* question = static_cast<ZkGetCharRec*>(record);
    return StartAsking<GetCharArgs, ZkGetCharRec>(StateId::GetChar, question, Hold<GetCharArgs>(),
                                                  [](const auto& h, auto& out) {
                                                      out.key = static_cast<std::int32_t>(h->args.key);
                                                      return std::optional<Next>();
                                                  });
}

Next StartGetTextSize(void* record) {
    auto* question = static_cast<ZkGetTextSizeRec*>(record);
    auto held = Hold<TextSizeArgs>();
    if (question->prompt != 0) held->args.prompt = PromptText(Msg{question->prompt, {}});
    held->args.size = *question->result;
    // The arguments start from the library's own size, and the answer writes the size back without
    // asking how the question ended.
    held->args.typed = question->onPaper ? TypedSize::OnPaper : TypedSize::InDrawing;
    return StartAsking<TextSizeArgs, ZkGetTextSizeRec>(StateId::GetTextSize, question, held,
                                                       [](const auto& h, auto& out) {
                                                           *out.result = h->args.size;
                                                           RestoreLblState(h->labels);
                                                           return std::optional<Next>();
                                                       });
}

Next StartAnswerOrAll(void* record) {
    auto* question = static_cast<ZkAnswerRec*>(record);
    return StartAsking<AnswerArgs, ZkAnswerRec>(StateId::AnswerOrAll, question, Hold<AnswerArgs>(),
                                                [](const auto& h, auto& out) {
                                                    RestoreLblState(h->labels);
                                                    // Without an answer the record keeps its old number.
                                                    // A library that must notice this has to put a
                                                    // number of its own there first.
                                                    if (!h->args.answer) return std::optional<Next>();
                                                    switch (*h->args.answer) {
                                                    // The qualifier is needed because plain Answer means
                                                    // the alias template above. The numbers are spelled
                                                    // out, so the library's values do not hang on the
                                                    // order of the enum.
                                                    case zk::Answer::No: out.answer = 0; break;
                                                    case zk::Answer::Yes: out.answer = 1; break;
                                                    case zk::Answer::All: out.answer = 2; break;
                                                    }
                                                    return std::optional<Next>();
                                                });
}

template <class Args>
std::optional<Next> NothingToTell(const std::shared_ptr<Held<Args>>& /*held*/, ZkValueRec& /*record*/) {
    return std::nullopt;
}

Next StartQuickCommand(void* record) {
    auto* question = static_cast<ZkValueRec*>(record);
    auto held = Hold<QuickCommandArgs>();
    held->args.code = static_cast<Key>(question->value);
    return StartAsking<QuickCommandArgs, ZkValueRec>(StateId::QuickCommand, question, held,
                                                     NothingToTell<QuickCommandArgs>);
}

Next StartQuickView(void* record) {
    auto* question = static_cast<ZkValueRec*>(record);
    auto held = Hold<QuickViewArgs>();
    held->args.slot = question->value;
    return StartAsking<QuickViewArgs, ZkValueRec>(StateId::QuickView, question, held, NothingToTell<QuickViewArgs>);
}

// A step from 11 to 16 starts one of the menu's tools at once; any other shows the menu.
Next StartPolygonMenu(void* record) {
    auto* question = static_cast<ZkValueRec*>(record);
    auto held = Hold<PolygonMenuArgs>();
    held->args.step = question->value;
    return StartAsking<PolygonMenuArgs, ZkValueRec>(StateId::Polygons3d, question, held,
                                                    NothingToTell<PolygonMenuArgs>);
}

Next StartGetScale(void* record) {
    auto* question = static_cast<ZkGetScaleRec*>(record);
    return StartAsking<ScaleArgs, ZkGetScaleRec>(StateId::GetScale, question, Hold<ScaleArgs>(),
                                                 [](const auto& h, auto& out) {
                                                     RestoreLblState(h->labels);
                                                     // A cancelled question is reported in its own field,
                                                     // and the library's result keeps its value.
                                                     out.cancelled = h->args.index ? 0 : 1;
                                                     if (h->args.index) *out.result = *h->args.index;
                                                     return std::optional<Next>();
                                                 });
}

// The selection sets, or in clipboard mode the selection that the clipboard's commands copy.
Next StartSelectionSets(void* record) {
    auto* question = static_cast<ZkOptionRec*>(record);
    // Without clipboard mode the state starts with no arguments, and nothing is done with the
    // record afterwards.
    if (question->option == 0) return Next::Start(StateId::SelectionSets);
    auto held = Hold<ClipboardSelectArgs>();
    return StartAsking<ClipboardSelectArgs, ZkOptionRec>(StateId::SelectionSets, question, held,
                                                         NothingToAnswer<ClipboardSelectArgs>);
}

// A short string of the library's, of at most `longest` characters.
std::string LibraryText(const ZkShortString* text, std::size_t longest) {
    // Behind a bare pointer the size of the buffer is unknown, so the caller must say how much it
    // holds. Null gives an empty text.
    return text ? std::string(reinterpret_cast<const char*>(text + 1), std::min<std::size_t>(text[0], longest))
                : std::string();
}
void WriteLibraryText(ZkShortString* buffer, std::size_t longest, std::string_view text) {
    if (!buffer) return;
    // The length has to fit one byte, so 255 is the limit even when `longest` is more. The buffer
    // must hold one byte more than `longest`, and a null buffer is passed over.
    const std::size_t length = std::min({text.size(), longest, std::size_t{255}});
    std::memmove(buffer + 1, text.data(), length);
    buffer[0] = static_cast<ZkShortString>(length);
}

// What both file-name questions hand back: the name alone and the whole of it, or the key that left the question.
template <class Args, class Record>
void WriteFileName(const Args& answer, Record& out) {
    // The limit is read from the record again at the end, so the library must leave it alone while
    // the question runs.
    const auto longest = static_cast<std::size_t>(std::clamp(out.maxLength, 0, 255));
    out.tooLong = answer.tooLong ? 1 : 0;
    out.endKind = answer.name ? 0 : 2;
    // A question left without a name is reported as Shift+F10, since the answer itself holds no
    // key. Both name buffers then keep what they had.
    out.key = answer.name ? 0 : static_cast<std::int32_t>(Key::ShiftF10);
    if (!answer.name) return;
    // For plans/house.txt the name alone is "house", without its extension, and the full name is
    // the whole path. Paths are kept in UTF-8, so both are converted for the library.
    WriteLibraryText(out.name, longest, FromUtf8(answer.name->stem().string()));
    WriteLibraryText(out.fullName, longest, FromUtf8(answer.name->string()));
}

Next StartGetFileName(void* record) {
    auto* question = static_cast<ZkGetFileNameRec*>(record);
    const auto longest = static_cast<std::size_t>(std::clamp(question->maxLength, 0, 255));
    auto held = Hold<FileNameArgs>();
    FileNameArgs& args = held->args;
    // A negative entry means the folder for drawings, and the folder that the user goes to is then
    // not remembered. From 0 upwards the number is taken as the path entry itself, and its folder
    // is remembered.
    args.folder = question->pathEntry < 0 ? PathEntry::Drawings : static_cast<PathEntry>(question->pathEntry);
    args.rememberFolder = question->pathEntry >= 0;
    args.filter = Msg{question->filter, {}};
    args.title = Msg{question->title, {}};
    args.keepExtension = question->keepExtension != 0;
    args.maxLength = longest;
    // An empty buffer leaves the name unset, so nothing is proposed.
    if (const std::string proposed = LibraryText(question->name, longest); !proposed.empty())
        args.name = ToUtf8(proposed);
    return StartAsking<FileNameArgs, ZkGetFileNameRec>(StateId::GetFileName, question, held,
                                                       [](const auto& h, auto& out) {
                                                           WriteFileName(h->args, out);
                                                           return std::optional<Next>();
                                                       });
}

// The folder chosen goes back into the library's folder.
Next StartGetFileInFolder(void* record) {
    auto* question = static_cast<ZkGetFileInFolderRec*>(record);
    const auto longest = static_cast<std::size_t>(std::clamp(question->maxLength, 0, 255));
    auto held = Hold<FileNameInFolderArgs>();
    FileNameInFolderArgs& args = held->args;
    // The folder is given as text here and not by number, and is converted to UTF-8 like the
    // proposed name.
    args.folder = ToUtf8(LibraryText(question->folder, 255));
    args.filter = ShortText(question->filter);
    args.title = Msg{question->title, {}};
    args.keepExtension = question->keepExtension != 0;
    args.maxLength = longest;
    if (const std::string proposed = LibraryText(question->name, longest); !proposed.empty())
        args.name = ToUtf8(proposed);
    return StartAsking<FileNameInFolderArgs, ZkGetFileInFolderRec>(
        StateId::GetFileNamePreset, question, held, [](const auto& h, auto& out) {
            WriteFileName(h->args, out);
            // Written just when a file was chosen, so that a question the user leaves does not
            // move the library to another folder.
            if (h->args.name) WriteLibraryText(out.folder, 255, FromUtf8(h->args.folder.string()));
            return std::optional<Next>();
        });
}

// The outline goes on from the library's chain unless it is to start afresh, and the answer is stored as a chain of
// its own. The library's toggle and input mode are copied in and, as the question left them, out again.
struct PlinHeld {
    // The polyline options point at the toggle and the input mode below, so this object too must
    // stay in place and is shared, not copied.
    TPlinArgs args;
    TSavedLabels labels = SaveLblState();
    bool toggle = false;
    std::uint8_t inputMode = ByVertices;
};

// The switches that the question turns, as it left them.
void HandBackPlin(const PlinHeld& held, ZkGetPlinRec& out) {
    // The pointers are optional, and each is tested by itself. This runs from the answer and, when
    // the question is aborted, from the registered hand-back.
    if (out.toggle) *out.toggle = held.toggle ? 1 : 0;
    if (out.inputMode) *out.inputMode = held.inputMode;
    if (out.closed) *out.closed = held.args.closed ? 1 : 0;
}

std::optional<Next> AnswerPlin(const std::shared_ptr<PlinHeld>& held, ZkGetPlinRec& out) {
    // The registered hand-back is dropped first, because the same switches are written directly a
    // few lines below.
    HandBackOnAbort(nullptr);
    RestoreLblState(held->labels);
    const TPlinArgs& answer = held->args;
    HandBackPlin(*held, out);
    // From now on the library's chain counts as begun, so a further call goes on from the address
    // in `first`.
    if (out.fresh) *out.fresh = 0;
    if (answer.key) {
        constexpr std::uint8_t EndedByKey = 2;
        out.result = EndedByKey;
        out.key = static_cast<std::int32_t>(*answer.key);
        // A key for which FnKeyConv has no number is given as 0; its code is in `key` all the
        // same. The vertices are not stored in this case, and `first` and `last` keep their old
        // addresses.
        out.keyNumber = FnKeyConv(*answer.key).value_or(0);
        return std::nullopt;
    }
    // The outline becomes a new chain; the one that the library passed in is not changed here.
    // When no chain comes of it, the result is 1, and both ends are set to null addresses so that
    // the library does not go on with old ones.
    const std::optional<ChainEnds> chain = StoreVertices(answer.vertices);
    constexpr std::uint8_t Finished = 0;
    constexpr std::uint8_t Unreadable = 1;
    out.result = chain ? Finished : Unreadable;
    out.key = 0;
    out.keyNumber = 0;
    if (out.first) *out.first = api::ToC(chain ? chain->first : lgl_addr{});
    if (out.last) *out.last = api::ToC(chain ? chain->last : lgl_addr{});
    return std::nullopt;
}

Next StartGetPlin(void* record) {
    auto* question = static_cast<ZkGetPlinRec*>(record);
    auto held = std::make_shared<PlinHeld>();
    TPlinArgs& args = held->args;
    // A message number goes before a text. The library's own text is marked as not being a noun;
    // without either the prompt is empty.
    if (question->prompt != 0) {
        args.prompt = GetMsg(Msg{question->prompt, {}});
    } else {
        args.prompt = question->promptText ? LibraryText(question->promptText, 255) : std::string();
        args.promptIsNoun = false;
    }
    held->toggle = question->toggle && *question->toggle != 0;
    if (question->inputMode) held->inputMode = *question->inputMode;
    PolylineOptions& options = args.options;
    options.show = question->show != 0;
    // The question gets the toggle when the option keys are on and the library has a place for it;
    // otherwise the pointer is null.
    options.covered = question->optionKeys && question->toggle ? &held->toggle : nullptr;
    options.inputMode = question->inputMode ? &held->inputMode : nullptr;
    options.rectangleKey = question->rectangleKey != 0;
    options.arcKeys = question->arcKeys != 0;
    options.curvesKey = question->curvesKey != 0;
    options.extraKeys = question->extraKeys != 0;
    options.runsQuickCommands = question->interposed != 0;
    options.remembersStep = question->rememberStep != 0;
    options.setsLastPoint = question->setLastPoint != 0;
    if (question->redrawLayerOn) options.redrawLayer = api::FromC(question->redrawLayer);
    args.closed = question->closed && *question->closed != 0;
    const bool fresh = question->fresh && *question->fresh != 0;
    const lgl_addr given = question->first ? api::FromC(*question->first) : lgl_addr{};
    // A fresh start, a missing pointer or a null address begins without vertices.
    if (!fresh && given) {
        Drawing& drawing = CurrentDrawing();
        // The address comes from the library and may be out of date, so it is tested before the
        // chain is walked. This return comes before the hand-back is registered, so the switches
        // in the record stay untouched.
        if (!drawing.Store().IsValidAddr(given)) {
            question->result = 1;  // the chain could not be read; the library's Main finds that in its record
            return Next::Again();
        }
        for (const TPolyvertRec& vertex : Vertices(drawing, given))
            args.vertices.push_back({vertex.point, vertex.bulge});
    }
    // Done by hand because PlinHeld is not a Held, but in the same order as in StartAsking: first
    // the hand-back for an abort, then the start, then the answer.
    HandBackOnAbort([held, question] { HandBackPlin(*held, *question); });
    Next next = Next::Start(StateId::GetPolyline, held->args);
    next.then = [held, question]() { return AnswerPlin(held, *question); };
    return next;
}

// The states that a library may start with a record of its own.
struct RecordState {
    // The function casts the bare pointer to its own record type. Nothing checks that cast, so the
    // state and the record that the library passes have to belong together.
    StateId state;
    Next (*start)(void* record);
};
// Searched from the top for the state being started. A state without a row here cannot take a
// record. When a row is added, its function must read the record type that libraries pass for that
// state.
constexpr RecordState RecordStates[] = {
    {StateId::GetPoint, StartGetPoint},
    {StateId::GetInteger, StartGetInteger},
    {StateId::GetDistance, StartGetDistance},
    {StateId::GetAngle, StartGetAngle},
    {StateId::GetColour, StartGetColour},
    {StateId::DrawLinesWalls, StartGetEsc},
    {StateId::LibraryGetLayer, StartGetLayer},
    {StateId::LibraryGetLayerOrKey, StartGetLayerOrKey},
    {StateId::GetPoint3d, StartGetPoint3},
    {StateId::LibraryShade, StartShade},
    {StateId::HideSelection, StartHide},
    {StateId::LibraryGetPolygon, StartGetPolygon},
    {StateId::LibraryCutOut, StartCutOut},
    {StateId::LibraryGetArc, StartGetArc},
    {StateId::Curves, StartCurveTool<StateId::Curves>},
    {StateId::Arc2Point, StartCurveTool<StateId::Arc2Point>},
    {StateId::Arc3Point, StartCurveTool<StateId::Arc3Point>},
    {StateId::ArcCentreAngle, StartCurveTool<StateId::ArcCentreAngle>},
    {StateId::ArcCentreArc, StartCurveTool<StateId::ArcCentreArc>},
    {StateId::ArcCentreChord, StartCurveTool<StateId::ArcCentreChord>},
    {StateId::CircleRadius, StartCurveTool<StateId::CircleRadius>},
    {StateId::CircleDiameter, StartCurveTool<StateId::CircleDiameter>},
    {StateId::Circle3Point, StartCurveTool<StateId::Circle3Point>},
    {StateId::ArcTangent, StartCurveTool<StateId::ArcTangent>},
    {StateId::Text, StartText},
    {StateId::SplineInput, StartSpline},
    {StateId::MoveDrag, StartMoveDrag},
    {StateId::GetReal, StartGetReal},
    {StateId::TypeInteger, StartTypedInteger},
    {StateId::TypeReal, StartTypedReal<StateId::TypeReal>},
    {StateId::TypeDistance, StartTypedReal<StateId::TypeDistance>},
    {StateId::TypeAngle, StartTypedReal<StateId::TypeAngle>},
    {StateId::GetString, StartGetString},
    {StateId::GetChar, StartGetChar},
    {StateId::GetTextSize, StartGetTextSize},
    {StateId::AnswerOrAll, StartAnswerOrAll},
    {StateId::QuickCommand, StartQuickCommand},
    {StateId::QuickView, StartQuickView},
    {StateId::GetScale, StartGetScale},
    {StateId::Polygons3d, StartPolygonMenu},
    {StateId::SelectionSets, StartSelectionSets},
    {StateId::GetLayer, StartGetLayer1},
    {StateId::GetFileName, StartGetFileName},
    {StateId::GetFileNamePreset, StartGetFileInFolder},
    {StateId::GetPolyline, StartGetPlin},
};

// The copies, and what they held when the library was called.
struct CopiedSettings {
    ZkEntityStyleRec style{};
    ZkBool rubberBox = 0;
    ZkBool rubberLine = 0;
};
// `copies` is what the library reads and writes; `filled` is a snapshot of the same values, by
// which its changes are found. `depth` counts library calls that lie inside one another.
struct Mirrors {
    CopiedSettings copies;
    CopiedSettings filled;
    Drawing* drawing = nullptr;  // whose settings they are; none while no drawing is open
    int depth = 0;
};

Mirrors& TheMirrors() {
    static Mirrors mirrors;
    return mirrors;
}

// The style is copied byte by byte between the two types, so their layouts must agree; a change to
// one of them alone should stop the build here.
static_assert(sizeof(ZkEntityStyleRec) == sizeof(TEntityStyleRec));
static_assert(offsetof(ZkEntityStyleRec, penFactor) == offsetof(TEntityStyleRec, penFactor));
static_assert(offsetof(ZkEntityStyleRec, material) == offsetof(TEntityStyleRec, material));

}  // namespace

// The addresses stay the same for the whole run, so a library may keep them. What lies there
// follows the drawing just while the library is being called.
ZkEntityStyleRec* LibraryStyle() { return &TheMirrors().copies.style; }
ZkBool* LibraryRubberBox() { return &TheMirrors().copies.rubberBox; }
ZkBool* LibraryRubberLine() { return &TheMirrors().copies.rubberLine; }

namespace {

// The drawing whose settings the copies hold, while the library is being called and that drawing is current.
Drawing* CopiedDrawing() {
    // Gives null outside a library call, when no drawing was open at its start, and when another
    // drawing has become current since. In these cases nothing is copied in either direction.
    Mirrors& m = TheMirrors();
    return m.depth > 0 && m.drawing && FindCurrentDrawing() == m.drawing ? m.drawing : nullptr;
}

void FillCopies(Drawing& drawing) {
    Mirrors& m = TheMirrors();
    const RubberBand& rubber = Rubber(drawing);
    m.copies = {api::Copy<ZkEntityStyleRec>(drawing.Vars().style), ZkBool{rubber.box}, ZkBool{rubber.line}};
    // The snapshot must be taken together with the copies; otherwise old differences would pass
    // for changes by the library.
    m.filled = m.copies;
}

// What the library changed goes to the drawing, byte by byte, so that the fields it left alone keep what the
// program gave them meanwhile.
void FlushCopies(Drawing& drawing) {
    Mirrors& m = TheMirrors();
    auto* style = reinterpret_cast<std::byte*>(&drawing.Vars().style);
    const auto* copied = reinterpret_cast<const std::byte*>(&m.copies.style);
    const auto* filled = reinterpret_cast<const std::byte*>(&m.filled.style);
    // With 3 in the snapshot and 5 in the copy, 5 goes to the drawing. With 3 in both, a 7 that
    // the drawing has by now stays.
    for (std::size_t i = 0; i < sizeof m.copies.style; ++i) {
        if (copied[i] != filled[i]) style[i] = copied[i];
    }
    RubberBand& rubber = Rubber(drawing);
    if (m.copies.rubberBox != m.filled.rubberBox) rubber.box = m.copies.rubberBox != 0;
    if (m.copies.rubberLine != m.filled.rubberLine) rubber.line = m.copies.rubberLine != 0;
    // Brings the snapshot up to date, so that the next flush does not write the same change again
    // over a later one by the program.
    m.filled = m.copies;
}

}  // namespace

// The count goes up even when nothing is copied. Just the outermost call fills the copies; an
// inner one finds them in use and must not overwrite what the library has changed but not yet
// flushed.
LibraryCall::LibraryCall() : outermost_(TheMirrors().depth++ == 0) {
    if (!outermost_) return;
    Mirrors& m = TheMirrors();
    m.drawing = FindCurrentDrawing();
    if (m.drawing) FillCopies(*m.drawing);
}

LibraryCall::~LibraryCall() {
    Mirrors& m = TheMirrors();
    if (outermost_) {
        // The library may have closed the drawing, or made another one current.
        if (Drawing* drawing = CopiedDrawing()) FlushCopies(*drawing);
        m.drawing = nullptr;
    }
    // Lowered last, because CopiedDrawing answers null at depth 0 and the outermost call would
    // then lose the library's changes.
    --m.depth;
}

// Stands around program code that runs in the middle of a library call: the start passes the
// library's changes to the drawing, so that this code works with them, and the end refills the
// copies, so that the library sees what was changed meanwhile. Outside a library call it does
// nothing.
LibraryEntry::LibraryEntry() {
    if (Drawing* drawing = CopiedDrawing()) FlushCopies(*drawing);
}

LibraryEntry::~LibraryEntry() {
    if (Drawing* drawing = CopiedDrawing()) FillCopies(*drawing);
}

void RequestLibraryStop() { Run().stop = true; }

void HandBackAfterAbort() {
    // Taken out of its slot before it runs, so it runs once at most, and a second call does
    // nothing.
    if (auto handBack = std::exchange(Run().handBack, nullptr)) handBack();
}
void DropHandBack() { Run().handBack = nullptr; }
bool LibraryStopRequested() { return Run().stop; }
// Clears everything at once: the stop request, the pending record and the hand-back, which is
// dropped without being run.
void ResetLibraryRun() { Run() = {}; }

// Replaces a record that was pending before. Just the pointer is kept, so the record must still be
// there when the state starts and until its answer is written.
void SetPendingRecord(StateId state, void* record) {
    Run().pendingState = state;
    Run().forAnyState = false;
    Run().pendingRecord = record;
}

void SetPendingRecordForAnyState(void* record) {
    Run().pendingState = NoState;
    Run().forAnyState = true;
    Run().pendingRecord = record;
}

std::optional<Next> StartWithPendingRecord(StateId state) {
    LibraryRun& run = Run();
    // All three are taken out whether or not they fit the state. A record left for GetAngle is
    // dropped when GetPoint starts instead, and so cannot turn up at a later start of GetAngle.
    const StateId pending = std::exchange(run.pendingState, NoState);
    const bool forAnyState = std::exchange(run.forAnyState, false);
    void* record = std::exchange(run.pendingRecord, nullptr);
    // None means that no question was made from a record: nothing was pending, the record was
    // null, or it was meant for another state.
    if ((pending != state && !forAnyState) || !record) return std::nullopt;
    for (const RecordState& row : RecordStates) {
        if (row.state == state) return row.start(record);
    }
    // A record left for whichever state comes next ends here when that state has no row in the
    // table.
    return std::nullopt;
}

}  // namespace zk
