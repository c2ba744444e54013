/* A macro library in plain C that drags figures at the cursor, asks the program's questions with records of its own,
 * and changes settings through the addresses that the program hands out. SampleChoose picks what state 8100 does;
 * its answer is written on the message line and kept for SampleReport. */
#include <stdio.h>
#include <string.h>

#include "zandrik_api.h"

#define EXPORT __attribute__((visibility("default")))

static char report[256];
static int question;
/* Counts the starts and returns of state 8100 since the last SampleChoose; AGAIN uses it to know
   when to stop. */
static int runs;

static zk_SetLocalSize_fn SetLocalSize;
static zk_wrtmsg_C_fn wrtmsg_C;
static zk_getpoint_fn getpoint;
static zk_drag2Pt_fn drag2Pt;
static zk_dragDia_fn dragDia;
static zk_dragRad_fn dragRad;
static zk_dragCrc3_fn dragCrc3;
static zk_dragBar_fn dragBar;
static zk_dragPly_fn dragPly;
static zk_dragPlyRot_fn dragPlyRot;
static zk_dragBoxMov_fn dragBoxMov;
static zk_dragModeMove_fn dragModeMove;
static zk_dragModeRot_fn dragModeRot;
static zk_mode_init_fn mode_init;
static zk_SetArgs_fn SetArgs;
static zk_callNone_fn callNone;
static zk_callGetReal_fn callGetReal;
static zk_callDGetReal_fn callDGetReal;
static zk_callDGetint_fn callDGetint;
static zk_callDGetDis_fn callDGetDis;
static zk_callDGetang_fn callDGetang;
static zk_callDgetstr132_fn callDgetstr132;
static zk_callGetchar_fn callGetchar;
static zk_callGetTxtSiz_fn callGetTxtSiz;
static zk_callGetesc_fn callGetesc;
static zk_callAnswerA_fn callAnswerA;
static zk_callGlobalesc_fn callGlobalesc;
static zk_callView_fn callView;
static zk_menuPolygons3d_fn menuPolygons3d;
static zk_callGetscale_fn callGetscale;
static zk_menuSS_fn menuSS;
static zk_callgetlayer1_fn callgetlayer1;
static zk_CurrentState_fn CurrentState;
static zk_GetSetRubbx_fn GetSetRubbx;
static zk_GetSetRubln_fn GetSetRubln;
static zk_setworklyr_fn setworklyr;
static zk_pause_fn pause;
static zk_setlinecolor_fn setlinecolor;
static zk_callGetflname80_fn callGetflname80;
static zk_callgetflname1_255_fn callgetflname1_255;
static zk_callGetPlin_fn callGetPlin;

/* The order carries meaning: the values up to DRAG_OUT_OF_RANGE, which is 10, are drags, and Main
   and Report tell them from the questions by that limit. A new drag has to go before it and a new
   question after it. */
enum Question {
    DRAG_LINES, DRAG_DIAMETER, DRAG_RADIUS, DRAG_CIRCLE3, DRAG_BAR, DRAG_POLYGON, DRAG_POLYGON_TURNED, DRAG_BOX,
    DRAG_SELECTION, DRAG_SELECTION_TURNED, DRAG_OUT_OF_RANGE, GET_REAL, TYPED_REAL, TYPED_INTEGER, TYPED_DISTANCE,
    TYPED_TURN, TYPED_TEXT, ONE_KEY, TEXT_SIZE, FUNCTION_KEY, ANSWER, QUICK_COMMAND, SCALE, SELECTION_SETS, LAYER,
    AGAIN, OWN_RECORD, NIL_RECORD, SETTINGS, FILE_NAME, FILE_IN_FOLDER, OUTLINE, OUTLINE_GOES_ON, QUICK_VIEW, CLIPBOARD_SELECTION,
    SURFACE_AREA
};

EXPORT const char* SampleReport(void) { return report; }
/* Starting the count afresh lets AGAIN run its full three times for each choice. */
EXPORT void SampleChoose(int which) {
    question = which;
    runs = 0;
}

/* Each pointer bears the name of its entry, so one word gives the variable, the type and the text
   to look up: BIND(pause) becomes pause = (zk_pause_fn)host->find("pause"). It needs a host in
   scope, which is the parameter of InitZMX. */
#define BIND(name) name = (zk_##name##_fn)host->find(#name)
EXPORT void InitZMX(const ZkHostTable* host) {
    BIND(SetLocalSize);
    BIND(wrtmsg_C);
    BIND(getpoint);
    BIND(drag2Pt);
    BIND(dragDia);
    BIND(dragRad);
    BIND(dragCrc3);
    BIND(dragBar);
    BIND(dragPly);
    BIND(dragPlyRot);
    BIND(dragBoxMov);
    BIND(dragModeMove);
    BIND(dragModeRot);
    BIND(mode_init);
    BIND(SetArgs);
    BIND(callNone);
    BIND(callGetReal);
    BIND(callDGetReal);
    BIND(callDGetint);
    BIND(callDGetDis);
    BIND(callDGetang);
    BIND(callDgetstr132);
    BIND(callGetchar);
    BIND(callGetTxtSiz);
    BIND(callGetesc);
    BIND(callAnswerA);
    BIND(callGlobalesc);
    BIND(callView);
    BIND(menuPolygons3d);
    BIND(callGetscale);
    BIND(menuSS);
    BIND(callgetlayer1);
    BIND(CurrentState);
    BIND(GetSetRubbx);
    BIND(GetSetRubln);
    BIND(setworklyr);
    BIND(pause);
    BIND(setlinecolor);
    BIND(callGetflname80);
    BIND(callgetflname1_255);
    BIND(callGetPlin);
}

/* Holds the records of the questions and also the variables whose addresses are passed with them.
   The answers are written after Ask or Drag has returned, so none of these may be a local there. */
typedef struct Frame {
    ZkGetPointRec point;
    ZkModeRec mode;
    ZkPoint corners[ZK_FENCE_POINTS];
    ZkGetNumberRec number;
    ZkTypedRealRec typedReal;
    ZkTypedIntRec typedInt;
    ZkGetStringRec string;
    ZkShortString text[133];
    ZkGetCharRec key;
    ZkGetTextSizeRec size;
    ZkGetEscRec esc;
    ZkAnswerRec answer;
    ZkValueRec value;
    ZkGetScaleRec scale;
    ZkOptionRec option;
    ZkGetLayer1Rec layer;
    ZkGetFileNameRec file;
    ZkGetFileInFolderRec fileInFolder;
    ZkShortString name[256];
    ZkShortString fullName[256];
    ZkShortString folder[256];
    ZkGetPlinRec outline;
    int32_t position;
    int32_t integer;
    double real;
} Frame;

static const ZkPoint origin = {0, 0, 0};
/* What the outline questions keep from one run to the next. */
static uint8_t outlineFresh, outlineClosed, outlineToggle, outlineMode;
/* Ask never resets these, so OUTLINE_GOES_ON hands over the ends that the run before it left. */
static ZkAddr outlineFirst, outlineLast;
/* The 8 is the length of the text, colon included, and has to change with it. */
static ZkShortString outlinePrompt[] = {8, 'O', 'u', 't', 'l', 'i', 'n', 'e', ':'};
/* Lies 3 inches along x, at 32 units to the inch. */
static const ZkPoint east = {96, 0, 0};

/* Sets up the drag, then asks for the point that ends it. */
static int Drag(Frame* f) {
    int32_t next = 0;
    int i;
    /* Makes a zigzag, with y at 0 for even corners and 32 for odd ones: (0, 0), (32, 32), (64, 0),
       (96, 32) and so on. */
    for (i = 0; i < ZK_FENCE_POINTS; ++i) {
        f->corners[i].x = 32.0 * i;
        f->corners[i].y = 32.0 * (i % 2);
        f->corners[i].z = 0;
    }
    /* The two selection drags take this mode, so it is made ready before the switch. */
    mode_init(&f->mode);
    switch (question) {
    case DRAG_LINES: drag2Pt(origin, east, 0, 3); break;
    case DRAG_DIAMETER: dragDia(origin, 1, 0, 3); break;
    case DRAG_RADIUS: dragRad(origin, 0, 1, 3); break;
    case DRAG_CIRCLE3: dragCrc3(origin, east, 1, 0, 3); break;
    case DRAG_BAR: dragBar(origin, 12, 12, 0, 6, 0, 3); break;
    case DRAG_POLYGON: dragPly(f->corners, 1, 4, origin, 1, 0, 3); break;
    case DRAG_POLYGON_TURNED: dragPlyRot(f->corners, 2, 36, origin, origin, origin, 0, 0, 1, 3, 0); break;
    case DRAG_BOX: dragBoxMov(origin, origin, east, 3, 0); break;
    case DRAG_SELECTION: dragModeMove(&f->mode, origin); break;
    case DRAG_SELECTION_TURNED: dragModeRot(&f->mode, origin, origin, origin, 0); break;
    /* DRAG_OUT_OF_RANGE comes here. The point is asked for below all the same, so the question
       ends as the other drags do. */
    default: dragPly(f->corners, 0, 37, origin, 1, 0, 3); break; /* no such corners */
    }
    getpoint(&f->point, &next);
    return next;
}

/* Puts the starting value into the frame, calls the entry of the chosen question and returns the
   state that it wrote into next. Where no entry writes one, as with the null record or the
   settings, the 0 ends the state and Report does not run. */
static int Ask(Frame* f) {
    int32_t next = 0;
    switch (question) {
    case GET_REAL:
        f->real = 1;
        callGetReal(0, 15, &f->real, 1, &f->number, &next);
        break;
    case TYPED_REAL:
        f->real = 1.5;
        callDGetReal(&f->real, 6, &f->typedReal, &next);
        break;
    case TYPED_INTEGER:
        f->integer = 7;
        callDGetint(&f->integer, 3, &f->typedInt, &next);
        break;
    case TYPED_DISTANCE:
        f->real = 32;
        callDGetDis(&f->real, &f->typedReal, &next);
        break;
    case TYPED_TURN:
        f->real = 0;
        callDGetang(&f->real, 1, &f->typedReal, &next);
        break;
    case TYPED_TEXT:
        /* The length 3 stands before the letters, and the array of 133 leaves room for 132 of
           them. */
        f->text[0] = 3;
        memcpy(f->text + 1, "old", 3);
        callDgetstr132(f->text, 6, &f->string, &next);
        break;
    case ONE_KEY: callGetchar(&f->key, &next); break;
    case TEXT_SIZE:
        f->real = 4;
        callGetTxtSiz(0, &f->real, 0, &f->size, &next);
        break;
    case FUNCTION_KEY: callGetesc(1, &f->esc, &next); break;
    case ANSWER:
        /* Still 9 in the report if no answer was written. */
        f->answer.answer = 9;
        callAnswerA(&f->answer, &next);
        break;
    case QUICK_COMMAND: callGlobalesc(515, &f->value, &next); break; /* ortho on or off */
    case QUICK_VIEW: callView(7, &f->value, &next); break;
    case SURFACE_AREA: menuPolygons3d(14, &f->value, &next); break; /* the true area of 3D polygons */
    case SCALE:
        /* Still -1 in the report if the question set no scale. */
        f->integer = -1;
        callGetscale(&f->integer, &f->scale, &next);
        break;
    case SELECTION_SETS: menuSS(0, &f->option, &next); break;
    case CLIPBOARD_SELECTION: menuSS(1, &f->option, &next); break;
    case LAYER:
        f->position = 0;
        callgetlayer1(0, &f->position, 0, &f->layer, &next);
        break;
    /* Asks nothing of its own; Main makes the same call again when the state returns, until the
       third run. */
    case AGAIN: callNone(&next); break;
    case OWN_RECORD:
        /* The record filled here, in the layout of the scale question, which is then named. */
        f->integer = -1;
        /* Does by hand what the SCALE case leaves to callGetscale: the result points to the
           integer in the frame, SetArgs passes the record on, and 534 is returned as the state to
           run. Report then reads both cases alike. */
        f->scale.result = &f->integer;
        SetArgs(&f->scale);
        next = 534;
        break;
    /* Leaves next at 0, so no question follows the null record. */
    case NIL_RECORD: SetArgs(NULL); break;
    case FILE_NAME:
        f->name[0] = 4;
        memcpy(f->name + 1, "plan", 4);
        callGetflname80(f->name, 0, 2773, 0, f->fullName, 1, 0, 0, &f->file, &next);
        break;
    case OUTLINE:
    case OUTLINE_GOES_ON:
        /* Is 1 for OUTLINE, which starts anew, and 0 for OUTLINE_GOES_ON. The closed switch is set
           to 1 for both, so a 0 in the report was written by the question. */
        outlineFresh = question == OUTLINE;
        outlineClosed = 1;
        callGetPlin(0, 0, 1, 1, &outlineFresh, &outlineClosed, &outlineFirst, &outlineLast, &outlineToggle,
                    &outlineMode, 0, &f->outline, &next);
        /* Set after callGetPlin, which is handed the record and might otherwise overwrite it. The
           prompt is static because the record points to it after Ask has returned. */
        f->outline.promptText = outlinePrompt;
        break;
    case FILE_IN_FOLDER: {
        /* Static, so that its address stays good once Ask has returned. */
        static const ZkShortString filter[] = {4, '.', 't', 'x', 't'};
        /* An empty name with a folder of 4 letters, so a name in the report comes from the answer
           and not from here. */
        f->name[0] = 0;
        f->folder[0] = 4;
        memcpy(f->folder + 1, "/tmp", 4);
        callgetflname1_255(f->name, f->folder, filter, 0, f->fullName, 0, 0, 0, &f->fileInFolder, &next);
        break;
    }
    default: {
        /* CurrentState and the GetSet entries return addresses, so the assignments below change
           the settings themselves without a further call. */
        ZkEntityStyleRec* style = CurrentState();
        ZkBool* box = GetSetRubbx();
        /* Written before the box is switched on, so it shows the earlier value. The state ends
           with 0 after this, and Report does not replace the text. */
        snprintf(report, sizeof report, "box %d", (int)*box);
        style->colour = 6;
        style->lineType = 3;
        setlinecolor(9); /* an entry's change outlasts the copy, which holds the colour of before */
        *box = 1;
        *GetSetRubln() = 1;
        setworklyr(1);
        pause(0);
        break;
    }
    }
    return next;
}

/* Only reads the frame, and picks the fields by question, which must still be the one that was
   asked. Texts with a length in front are printed with that length as the limit, from the place
   after it. */
static void Report(const Frame* f) {
    switch (question) {
    case GET_REAL: snprintf(report, sizeof report, "real %g", f->real); break;
    case TYPED_REAL:
    case TYPED_DISTANCE:
    case TYPED_TURN:
        snprintf(report, sizeof report, "real %g end %d key %d", f->real, (int)f->typedReal.endKind,
                 (int)f->typedReal.key);
        break;
    case TYPED_INTEGER:
        snprintf(report, sizeof report, "integer %d end %d key %d", (int)f->integer, (int)f->typedInt.endKind,
                 (int)f->typedInt.key);
        break;
    case TYPED_TEXT:
        snprintf(report, sizeof report, "text '%.*s' end %d key %d", (int)f->text[0], (const char*)f->text + 1,
                 (int)f->string.endKind, (int)f->string.key);
        break;
    case ONE_KEY: snprintf(report, sizeof report, "key %d", (int)f->key.key); break;
    case TEXT_SIZE: snprintf(report, sizeof report, "size %g", f->real); break;
    case FUNCTION_KEY: snprintf(report, sizeof report, "key %d", (int)f->esc.key); break;
    case ANSWER: snprintf(report, sizeof report, "answer %d", (int)f->answer.answer); break;
    /* Both fill the same record and the same integer, so one line serves the entry's way and the
       library's own. */
    case SCALE:
    case OWN_RECORD:
        snprintf(report, sizeof report, "scale %d cancelled %d", (int)f->integer, (int)f->scale.cancelled);
        break;
    case LAYER:
        snprintf(report, sizeof report, "status %d key %d layer %d", (int)f->layer.status, (int)f->layer.key,
                 (int)f->layer.layer.page);
        break;
    case AGAIN: snprintf(report, sizeof report, "runs %d", runs); break;
    case FILE_NAME:
        snprintf(report, sizeof report, "end %d key %d long %d name '%.*s' full '%.*s'", (int)f->file.endKind,
                 (int)f->file.key, (int)f->file.tooLong, (int)f->name[0], (const char*)f->name + 1,
                 (int)f->fullName[0], (const char*)f->fullName + 1);
        break;
    case OUTLINE:
    case OUTLINE_GOES_ON:
        /* The fresh and closed values come from the library's own switches, not from the record,
           so the report shows what the question did to them. */
        snprintf(report, sizeof report, "result %d key %d number %d fresh %d closed %d first %d %d last %d %d",
                 (int)f->outline.result, (int)f->outline.key, (int)f->outline.keyNumber, (int)outlineFresh,
                 (int)outlineClosed, (int)outlineFirst.page, (int)outlineFirst.offset, (int)outlineLast.page,
                 (int)outlineLast.offset);
        break;
    case FILE_IN_FOLDER:
        snprintf(report, sizeof report, "end %d name '%.*s' full '%.*s' folder '%.*s'",
                 (int)f->fileInFolder.endKind, (int)f->name[0], (const char*)f->name + 1, (int)f->fullName[0],
                 (const char*)f->fullName + 1, (int)f->folder[0], (const char*)f->folder + 1);
        break;
    default:
        /* Each drag ends with a point, so one text serves them all. The questions without a case
           of their own, such as QUICK_COMMAND, can only show that control came back. */
        if (question <= DRAG_OUT_OF_RANGE) {
            snprintf(report, sizeof report, "point %g %g", f->point.point.x, f->point.point.y);
        } else {
            snprintf(report, sizeof report, "returned");
        }
        break;
    }
}

/* Action 3 gives the size of the frame, action 1 reports what an abort left, action 0 starts the
   drag or question, and any other action reports the answer. The result is the next state, or 0 to
   end. */
EXPORT int Main(int state, unsigned char action, void* frame, void* args) {
    Frame* f = (Frame*)frame;
    (void)args;
    if (action == 3) {
        SetLocalSize(state == 8100 ? (int32_t)sizeof(Frame) : 0);
        return 0;
    }
    if (state != 8100) return 0;
    if (action == 1) {
        /* Left by an abort: the switches that the outline turned are the library's all the same. */
        if (question == OUTLINE || question == OUTLINE_GOES_ON) {
            snprintf(report, sizeof report, "left closed %d toggle %d", (int)outlineClosed, (int)outlineToggle);
        }
        /* Ask started the position at 0, so another number here was written while the question was
           open. */
        if (question == LAYER) snprintf(report, sizeof report, "left position %d", (int)f->position);
        return 0;
    }
    /* Stands after the returns above, so asking for the size, other states and aborts do not
       count. */
    ++runs;
    if (action == 0) return question <= DRAG_OUT_OF_RANGE ? Drag(f) : Ask(f);
    /* The start makes runs 1 and Ask calls callNone. The first return makes it 2 and calls again;
       the second makes it 3, which falls through to Report as runs 3. */
    if (question == AGAIN && runs < 3) {
        int32_t next = 0;
        callNone(&next);
        return next;
    }
    Report(f);
    wrtmsg_C(report, 0);
    return 0;
}
