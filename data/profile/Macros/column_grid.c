/* Column grid: draws the lines of a structural grid on the current layer, from the corner where its first lines cross
 * and the number and size of its bays across and up. It is also a small example of a macro library, which sees
 * nothing of the program but the public header:
 *
 *     cc -shared -fPIC -fvisibility=hidden -I/usr/local/include/zandrik -o column_grid.zmx column_grid.c
 *
 * Put the .zmx into the Macros folder of your profile, and run it with Macros (Shift+F9). */
#include "zandrik_api.h"

#define EXPORT __attribute__((visibility("default")))

/* The entries of the program that the library calls, found by their names when it is loaded. */
static zk_SetLocalSize_fn SetLocalSize;
static zk_getpoint_fn getpoint;
static zk_callDGetint_fn callDGetint;
static zk_callDGetDis_fn callDGetDis;
static zk_ent_init_fn ent_init;
static zk_ent_add_fn ent_add;
static zk_ent_draw_fn ent_draw;
static zk_wrtmsg_C_fn wrtmsg_C;
static zk_wrterr_C_fn wrterr_C;

EXPORT void InitZMX(const ZkHostTable* host) {
    SetLocalSize = (zk_SetLocalSize_fn)host->find("SetLocalSize");
    getpoint = (zk_getpoint_fn)host->find("getpoint");
    callDGetint = (zk_callDGetint_fn)host->find("callDGetint");
    callDGetDis = (zk_callDGetDis_fn)host->find("callDGetDis");
    ent_init = (zk_ent_init_fn)host->find("ent_init");
    ent_add = (zk_ent_add_fn)host->find("ent_add");
    ent_draw = (zk_ent_draw_fn)host->find("ent_draw");
    wrtmsg_C = (zk_wrtmsg_C_fn)host->find("wrtmsg_C");
    wrterr_C = (zk_wrterr_C_fn)host->find("wrterr_C");
}

#define RUN_STATE 8100
#define MOST_BAYS 50
#define MILLIMETRES(n) ((n)*32.0 / 25.4) /* lengths are in 1/32 inch */
#define DRAW 1                           /* the drawing mode of ent_draw */

/* The questions, in the order in which they are asked. */
enum Step { CORNER, BAYS_ACROSS, BAY_WIDTH, BAYS_UP, BAY_DEPTH };

/* What the run keeps between its questions. The program gives it the size that SetLocalSize asks for, zero-filled,
 * and keeps it in one place until the run ends. Each question writes its answer into its record. */
typedef struct Frame {
    int step;
    ZkGetPointRec corner;
    ZkTypedIntRec count;
    ZkTypedRealRec size;
    int32_t across, up;  /* bays */
    double width, depth; /* of a bay */
} Frame;

static void AddLine(ZkPoint from, ZkPoint to) {
    ZkEntityRec line;
    ent_init(&line, ZK_LINE);
    line.part.line.from = from;
    line.part.line.to = to;
    if (ent_add(&line)) ent_draw(&line, DRAW);
}

/* Each line runs the whole length of the grid. */
static void DrawGrid(const Frame* f) {
    const ZkPoint corner = f->corner.point;
    int32_t i;
    for (i = 0; i <= f->across; ++i) {
        ZkPoint from = corner, to = corner;
        from.x = to.x = corner.x + i * f->width;
        to.y = corner.y + f->up * f->depth;
        AddLine(from, to);
    }
    for (i = 0; i <= f->up; ++i) {
        ZkPoint from = corner, to = corner;
        from.y = to.y = corner.y + i * f->depth;
        to.x = corner.x + f->across * f->width;
        AddLine(from, to);
    }
}

static int32_t AskCount(Frame* f, int32_t* bays, const char* prompt) {
    int32_t next = 0;
    wrtmsg_C(prompt, 0);
    callDGetint(bays, 2, &f->count, &next);
    return next;
}

static int32_t AskSize(Frame* f, double* size, const char* prompt) {
    int32_t next = 0;
    wrtmsg_C(prompt, 0);
    callDGetDis(size, &f->size, &next);
    return next;
}

/* Says on the error line why nothing was drawn; returning 0 from the run's state ends the run. */
static int32_t Stop(const char* why) {
    wrterr_C(why, 0);
    return 0;
}

/* After each answer: the next question, or the grid. A key that ends a question ends the run. */
static int32_t Answered(Frame* f) {
    const int countTyped = f->count.endKind == 0;
    const int sizeTyped = f->size.endKind == 0;
    switch (f->step++) {
    case CORNER:
        if (f->corner.key != 0) return Stop("The grid was left. Nothing was drawn.");
        return AskCount(f, &f->across, "Enter how many bays the grid has across:");
    case BAYS_ACROSS:
        if (!countTyped) break;
        if (f->across < 1 || f->across > MOST_BAYS) return Stop("A grid has 1 to 50 bays each way. Nothing was drawn.");
        return AskSize(f, &f->width, "Enter the width of each bay:");
    case BAY_WIDTH:
        if (!sizeTyped) break;
        if (f->width <= 0) return Stop("The width of a bay must be more than 0. Nothing was drawn.");
        return AskCount(f, &f->up, "Enter how many bays the grid has up:");
    case BAYS_UP:
        if (!countTyped) break;
        if (f->up < 1 || f->up > MOST_BAYS) return Stop("A grid has 1 to 50 bays each way. Nothing was drawn.");
        return AskSize(f, &f->depth, "Enter the depth of each bay:");
    case BAY_DEPTH:
        if (!sizeTyped) break;
        if (f->depth <= 0) return Stop("The depth of a bay must be more than 0. Nothing was drawn.");
        DrawGrid(f);
        return 0;
    }
    return Stop("The grid was left. Nothing was drawn.");
}

/* The program calls Main for the run's state: with action 3 to learn the size of its frame, 0 when the run starts,
 * 2 each time a question that it started returns, and 1 when the run is left. Only the run's state has a frame. */
EXPORT int Main(int state, unsigned char action, void* frame, void* args) {
    Frame* f = (Frame*)frame;
    int32_t next = 0;
    (void)args;
    if (action == 3) {
        SetLocalSize(state == RUN_STATE ? (int32_t)sizeof(Frame) : 0);
        return 0;
    }
    if (state != RUN_STATE) return 0;
    switch (action) {
    case 0:
        f->across = 4;
        f->up = 3;
        f->width = MILLIMETRES(6000);
        f->depth = MILLIMETRES(5000);
        wrtmsg_C("Click the corner where the first lines of the grid cross.", 0);
        getpoint(&f->corner, &next);
        return next;
    case 2: return Answered(f);
    default: return 0;
    }
}
