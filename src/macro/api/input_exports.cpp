// The entries through which a library drags a figure at the cursor, asks the program's own questions with records of
// its own, and reaches the settings whose addresses it may keep.
#include <span>
#include <vector>

#include "display/screen.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/figure_drags.h"
#include "engine/drags/polygon_drags.h"
#include "engine/drags/selection_drags.h"
#include "engine/machine/state_id.h"
#include "kernel/model/switches.h"
#include "macro/api/api_records.h"
#include "macro/api/messages.h"
#include "macro/api/thunk_support.h"
#include "macro/api/thunks.h"
#include "macro/builtins/message_builtins.h"
#include "macro/library/library_api.h"
#include "macro/library/library_run.h"
#include "platform/boxes.h"
#include "platform/break_poll.h"

namespace zk::api::thunks {
namespace {

// Every flag from the library counts as set when it is not 0, here as in the tests of closed and
// showLine below.
Ortho OrthoOf(ZkBool ortho) { return ortho ? Ortho::Yes : Ortho::No; }

// The corners first to last of the library's 36, counted from 1; nothing when they do not lie among them.
std::optional<DraggedPolygon> Corners(const ZkPoint* vertices, std::int32_t first, std::int32_t last, ZkBool closed) {
    // This must come before any arithmetic on the pointer, since the loop below reads the array
    // unchecked. Together the tests keep both ends within 1 to 36: 1 to 36 passes, as does 4 to 4
    // for a single corner, while 0 to 3 and 5 to 4 are refused. A null array is refused with the
    // same message.
    if (!vertices || first < 1 || last > ZK_FENCE_POINTS || first > last) {
        wrterri(msg::LibraryDragRange);
        return std::nullopt;
    }
    // The corners are copied into a vector that the polygon owns, so the drag doesn't lean on the
    // library's array after the entry returns.
    DraggedPolygon polygon{.closed = closed != 0};
    // Counting from 1 turns into a half-open range: first 2 and last 5 run from vertices + 1 up to
    // but not including vertices + 5, which gives four corners.
    for (const ZkPoint& corner : std::span(vertices + first - 1, vertices + last)) {
        polygon.vertices.push_back(FromC(corner));
    }
    return polygon;
}

// Names the state for Main to answer, with the library's record as its question.
template <class Record>
void AskWith(StateId state, Record* record, std::int32_t* next) {
    *next = static_cast<std::int32_t>(state);
    // The entry returns without waiting for the answer, so the record and whatever it points to
    // must outlive the call. Callers fill the record in before they come here.
    SetPendingRecord(state, record);
}

}  // namespace

// Drags. Each replaces the one before; the answer to the next point ends it.
void drag2Pt(ZkPoint p1, ZkPoint p2, ZkBool ortho, std::int32_t colour) {
    // The library has no line flag to give for this drag, so the third option keeps its default.
    Guard([&] { SetDrag<TwoLinesDrag>(FromC(p1), FromC(p2), DragOptions{OrthoOf(ortho), colour}); });
}
void dragDia(ZkPoint p1, ZkBool showLine, ZkBool ortho, std::int32_t colour) {
    // The options are given by position as ortho, colour, line, whereas the entry's own parameters
    // put the line flag before ortho.
    Guard([&] { SetDrag<DiameterDrag>(FromC(p1), DragOptions{OrthoOf(ortho), colour, showLine != 0}); });
}
void dragRad(ZkPoint p1, ZkBool showLine, ZkBool ortho, std::int32_t colour) {
    Guard([&] { SetDrag<RadiusDrag>(FromC(p1), DragOptions{OrthoOf(ortho), colour, showLine != 0}); });
}
void dragCrc3(ZkPoint p1, ZkPoint p2, ZkBool showLine, ZkBool ortho, std::int32_t colour) {
    Guard([&] {
        SetDrag<ThreePointCircleDrag>(FromC(p1), FromC(p2), DragOptions{OrthoOf(ortho), colour, showLine != 0});
    });
}
void dragBar(ZkPoint p1, double left, double right, double back, double front, ZkBool ortho, std::int32_t colour) {
    Guard([&] {
        // The four distances are matched to the margins by position, in the order left, right,
        // back, front, and go on as given, signs included.
        SetDrag<BarDrag>(FromC(p1), BarMargins{left, right, back, front}, DragOptions{OrthoOf(ortho), colour});
    });
}
// An outline takes the current colour, whatever the library gives.
void dragPly(const ZkPoint* vertices, std::int32_t first, std::int32_t last, ZkPoint base, ZkBool closed, ZkBool ortho,
             std::int32_t /*colour*/) {
    Guard([&] {
        // When the corners are refused, Corners has already written the error, so this only has to
        // leave without setting a drag.
        if (auto polygon = Corners(vertices, first, last, closed)) {
            // The base point is taken at height 0 whatever z the library gives, while the corners
            // go in as they were converted.
            SetDrag<MovePolygonDrag>(std::move(*polygon), AtZ(FromC(base), 0), OrthoOf(ortho));
        }
    });
}
void dragPlyRot(const ZkPoint* vertices, std::int32_t first, std::int32_t last, ZkPoint centre, ZkPoint offset,
                ZkPoint pivot, ZkBool closed, ZkBool ortho, ZkBool showLine, std::int32_t /*colour*/,
                double baseAngle) {
    Guard([&] {
        auto polygon = Corners(vertices, first, last, closed);
        if (!polygon) return;
        // Turning wants centre, pivot, angle, offset, but the library gives centre, offset, pivot,
        // and the angle last. All but the angle are points, so a swap would compile and turn the
        // figure wrongly.
        const Turning turning{FromC(centre), FromC(pivot), baseAngle, FromC(offset)};
        // The empty middle option stands where the other drags put the library's colour; it is
        // there so that the line flag can follow in its place.
        SetDrag<RotatePolygonDrag>(std::move(*polygon), turning, DragOptions{OrthoOf(ortho), {}, showLine != 0});
    });
}
void dragBoxMov(ZkPoint base, ZkPoint corner1, ZkPoint corner2, std::int32_t /*colour*/, ZkBool ortho) {
    Guard([&] {
        const Point a = FromC(corner1);
        const Point c = FromC(corner2);
        // Two opposite corners become four, in order round the box so that the sides don't cross.
        // The second takes its height from the first corner and the fourth from the opposite one:
        // (0, 0, 0) and (4, 3, 2) give (0, 0, 0), (4, 0, 0), (4, 3, 2), (0, 3, 2).
        DraggedPolygon box{.vertices = {a, {c.x, a.y, a.z}, c, {a.x, c.y, c.z}}, .closed = true};
        SetDrag<MovePolygonDrag>(std::move(box), AtZ(FromC(base), 0), OrthoOf(ortho));
    });
}
void dragModeMove(const ZkModeRec* mode, ZkPoint base) {
    // The mode must point to a record, as it is read here. Unlike the moves of outlines, this one
    // keeps the z of the base point.
    Guard([&] { SetDrag<MoveSelectionDrag>(FromC(*mode), FromC(base)); });
}
void dragModeRot(const ZkModeRec* mode, ZkPoint centre, ZkPoint offset, ZkPoint pivot, double baseAngle) {
    Guard([&] {
        // The same reordering as in dragPlyRot. No options are passed, as the library gives
        // neither ortho nor a line flag for a selection.
        SetDrag<RotateSelectionDrag>(FromC(*mode), Turning{FromC(centre), FromC(pivot), baseAngle, FromC(offset)});
    });
}

// The state machine.
void SetArgs(void* record) {
    // A null pointer is reported and goes no further, so this call leaves the pending record as it
    // was.
    if (!record) {
        Guard([] { ShowMsgNum(msg::ArgumentPointerNil); });
        return;
    }
    // No state is named here, where AskWith ties its record to one.
    SetPendingRecordForAnyState(record);
}
// The slot that otherwise takes the number of a state takes a LibraryResult here, and no record is
// set. The two kinds of number share this one variable, so they must stay distinct.
void callNone(std::int32_t* next) { *next = static_cast<std::int32_t>(LibraryResult::Again); }

// The input states, each with a record that holds its question and receives its answer.
void callGetReal(std::int32_t message, std::int32_t maxLength, double* value, std::uint8_t positive,
                 ZkGetNumberRec* record, std::int32_t* next) {
    *record = {value, maxLength, message, positive};
    // The record was assigned whole, so nothing of an earlier question remains in it. Its members
    // follow another order than the parameters, with the message third.
    AskWith(StateId::GetReal, record, next);
}
void callDGetReal(double* value, std::int32_t maxLength, ZkTypedRealRec* record, std::int32_t* next) {
    // Only the address is stored, so the variable for the answer must still exist when the state
    // uses the record. Members not set here, such as turn, keep what the library left in them.
    record->result = value;
    record->maxLength = maxLength;
    AskWith(StateId::TypeReal, record, next);
}
void callDGetint(std::int32_t* value, std::int32_t maxLength, ZkTypedIntRec* record, std::int32_t* next) {
    record->result = value;
    record->maxLength = maxLength;
    AskWith(StateId::TypeInteger, record, next);
}
void callDGetDis(double* value, ZkTypedRealRec* record, std::int32_t* next) {
    // The same type of record as for callDGetReal, but maxLength is not touched, as the entry has
    // no parameter for it.
    record->result = value;
    AskWith(StateId::TypeDistance, record, next);
}
void callDGetang(double* value, std::uint8_t turn, ZkTypedRealRec* record, std::int32_t* next) {
    record->result = value;
    record->turn = turn;
    AskWith(StateId::TypeAngle, record, next);
}
// The two differ in the largest buffer that they take.
template <std::int32_t Longest>
void AskString(ZkShortString* text, std::int32_t maxLength, ZkGetStringRec* record, std::int32_t* next) {
    record->text = text;
    // Keeps the length within the buffer that the entry stands for: with 132 as the longest, 300
    // becomes 132 and -5 becomes 0.
    record->maxLength = std::clamp(maxLength, 0, Longest);
    AskWith(StateId::GetString, record, next);
}
void callDgetstr132(ZkShortString* text, std::int32_t maxLength, ZkGetStringRec* record, std::int32_t* next) {
    AskString<132>(text, maxLength, record, next);
}
void callDGetstr255(ZkShortString* text, std::int32_t maxLength, ZkGetStringRec* record, std::int32_t* next) {
    AskString<255>(text, maxLength, record, next);
}
// The question has no settings, so the record goes on just as the library passed it.
void callGetchar(ZkGetCharRec* record, std::int32_t* next) { AskWith(StateId::GetChar, record, next); }
void callGetTxtSiz(std::int32_t message, double* value, std::uint8_t onPaper, ZkGetTextSizeRec* record,
                   std::int32_t* next) {
    *record = {value, message, onPaper};
    AskWith(StateId::GetTextSize, record, next);
}
void callGetesc(std::uint8_t flag, ZkGetEscRec* record, std::int32_t* next) {
    *record = {flag, 0};
    // The second member was set to 0 above, so a record used before brings no old value into the
    // state.
    AskWith(StateId::DrawLinesWalls, record, next);
}
void callAnswerA(ZkAnswerRec* record, std::int32_t* next) { AskWith(StateId::AnswerOrAll, record, next); }
void callGlobalesc(std::int32_t key, ZkValueRec* record, std::int32_t* next) {
    // This type of record also serves callView and menuPolygons3d. The number in it has a meaning
    // only together with the state named beside it.
    record->value = key;
    AskWith(StateId::QuickCommand, record, next);
}
void callView(std::int32_t slot, ZkValueRec* record, std::int32_t* next) {
    record->value = slot;
    AskWith(StateId::QuickView, record, next);
}
void menuPolygons3d(std::int32_t step, ZkValueRec* record, std::int32_t* next) {
    record->value = step;
    AskWith(StateId::Polygons3d, record, next);
}
void callGetscale(std::int32_t* index, ZkGetScaleRec* record, std::int32_t* next) {
    record->result = index;
    AskWith(StateId::GetScale, record, next);
}
void menuSS(std::uint8_t option, ZkOptionRec* record, std::int32_t* next) {
    record->option = option;
    AskWith(StateId::SelectionSets, record, next);
}
void callgetlayer1(std::int32_t message, std::int32_t* listPosition, std::int32_t listMode, ZkGetLayer1Rec* record,
                   std::int32_t* next) {
    record->prompt = message;
    record->listPosition = listPosition;
    record->listMode = listMode;
    AskWith(StateId::GetLayer, record, next);
}

// The name of a file: in a folder of the program's, or in one of the library's.
template <std::int32_t Longest>
void AskFileName(ZkShortString* name, std::int32_t pathEntry, std::int32_t filter, std::int32_t title,
                 ZkShortString* fullName, std::uint8_t keepExtension, std::uint8_t flag1, std::uint8_t flag2,
                 ZkGetFileNameRec* record, std::int32_t* next) {
    // The limit comes from the entry that was called, not from the library's arguments, so name
    // must point to a buffer that holds this many characters.
    record->maxLength = Longest;
    record->tooLong = 0;
    record->name = name;
    record->pathEntry = pathEntry;
    record->filter = filter;
    record->title = title;
    record->flag1 = flag1;
    record->flag2 = flag2;
    record->fullName = fullName;
    record->keepExtension = keepExtension;
    AskWith(StateId::GetFileName, record, next);
}
void callGetflname255(ZkShortString* name, std::int32_t pathEntry, std::int32_t filter, std::int32_t title,
                      ZkShortString* fullName, std::uint8_t keepExtension, std::uint8_t flag1, std::uint8_t flag2,
                      ZkGetFileNameRec* record, std::int32_t* next) {
    AskFileName<255>(name, pathEntry, filter, title, fullName, keepExtension, flag1, flag2, record, next);
}
void callGetflname80(ZkShortString* name, std::int32_t pathEntry, std::int32_t filter, std::int32_t title,
                     ZkShortString* fullName, std::uint8_t keepExtension, std::uint8_t flag1, std::uint8_t flag2,
                     ZkGetFileNameRec* record, std::int32_t* next) {
    AskFileName<80>(name, pathEntry, filter, title, fullName, keepExtension, flag1, flag2, record, next);
}
template <std::int32_t Longest>
void AskFileInFolder(ZkShortString* name, ZkShortString* folder, const ZkShortString* filter, std::int32_t title,
                     ZkShortString* fullName, std::uint8_t keepExtension, std::uint8_t flag1, std::uint8_t flag2,
                     ZkGetFileInFolderRec* record, std::int32_t* next) {
    record->maxLength = Longest;
    record->tooLong = Longest == 80 ? 1 : 0;
    record->name = name;
    record->folder = folder;
    // The text of the filter is copied into the record, so the library's string need last only for
    // this call. The name, folder and full name are kept as pointers and must last until the state
    // has finished with them.
    Out(record->filter, LongestText, In(filter));
    record->title = title;
    record->flag1 = flag1;
    record->flag2 = flag2;
    record->fullName = fullName;
    record->keepExtension = keepExtension;
    AskWith(StateId::GetFileNamePreset, record, next);
}
void callgetflname1_255(ZkShortString* name, ZkShortString* folder, const ZkShortString* filter, std::int32_t title,
                        ZkShortString* fullName, std::uint8_t keepExtension, std::uint8_t flag1, std::uint8_t flag2,
                        ZkGetFileInFolderRec* record, std::int32_t* next) {
    AskFileInFolder<255>(name, folder, filter, title, fullName, keepExtension, flag1, flag2, record, next);
}
void callGetflname1_80(ZkShortString* name, ZkShortString* folder, const ZkShortString* filter, std::int32_t title,
                       ZkShortString* fullName, std::uint8_t keepExtension, std::uint8_t flag1, std::uint8_t flag2,
                       ZkGetFileInFolderRec* record, std::int32_t* next) {
    AskFileInFolder<80>(name, folder, filter, title, fullName, keepExtension, flag1, flag2, record, next);
}

void callGetPlin(std::int32_t message, std::int32_t viewMode, std::uint8_t show, std::uint8_t optionKeys,
                 std::uint8_t* fresh, std::uint8_t* closed, ZkAddr* first, ZkAddr* last, std::uint8_t* toggle,
                 std::uint8_t* inputMode, std::uint8_t curvesKey, ZkGetPlinRec* record, std::int32_t* next) {
    *record = ZkGetPlinRec{};
    record->prompt = message;
    record->viewMode = viewMode;
    record->show = show;
    record->optionKeys = optionKeys;
    // From here to the input mode, apart from the keys, the record takes addresses instead of
    // values, so these six variables must outlive the call.
    record->fresh = fresh;
    record->closed = closed;
    record->first = first;
    record->last = last;
    record->toggle = toggle;
    record->inputMode = inputMode;
    record->curvesKey = curvesKey;
    // The library has no parameters for these five. The reset at the top left them at 0, so they
    // have to be set after it.
    record->interposed = 1;
    record->reserved = 1;
    record->rectangleKey = 1;
    record->arcKeys = 1;
    record->setLastPoint = 1;
    // The library can't name a layer here, so the record takes a default address in the library's
    // form.
    record->redrawLayer = ToC(lgl_addr{});
    AskWith(StateId::GetPolyline, record, next);
}

// Settings, and the screen.
void pause(double time) {
    Guard([&] { PauseKeepingPainted(time); });
}
// This and the two below hand out addresses, not copies. The library may keep them and use them
// without another call, so what they point to must not move or be freed while it can.
ZkEntityStyleRec* CurrentState() { return LibraryStyle(); }
ZkBool* GetSetRubbx() { return LibraryRubberBox(); }
ZkBool* GetSetRubln() { return LibraryRubberLine(); }
// Bit 0 lets workspace layers go to layer files and come from them.
void setworklyr(std::int32_t mode) { Switches().workLayers = (mode & 1) != 0; }
// The window shows the picture as soon as it is painted; forced, it is painted whether or not anything was drawn.
void MyBitBlast(std::int32_t forced) {
    Guard([&] {
        // Without a current drawing, or with one that has no screen, forcing does nothing, and the
        // events below are still delivered.
        if (Drawing* drawing = FindCurrentDrawing(); drawing && forced) {
            if (Screen* screen = drawing->Find<Screen>()) screen->repaintNeeded();
        }
        // This comes after the request to repaint, so that a forced repaint is already asked for
        // when the waiting events are handled.
        DeliverPendingEvents();
    });
}

}  // namespace zk::api::thunks
