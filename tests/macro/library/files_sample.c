/* A macro library in plain C, built against the public header alone, that works with files, fences, articles,
 * programs and the drawing pipe. SampleChoose picks the task of state 8100 and SampleFolder the folder of its files;
 * each task writes what became of it into SampleReport. */
#include <stdio.h>
#include <string.h>

#include "zandrik_api.h"

#define EXPORT __attribute__((visibility("default")))

/* Set once by InitZMX and used by each ENTRY, so nothing else but the Sample functions may be
   called before it. */
static const ZkHostTable* host;
static char report[256];
static char folder[200];
static char ownFile[256];

enum Task { FENCES, ARTICLES, SYMBOL_FILES, LAYER_FILES, PROGRAMS, PIPE, HIDE };
static int task = FENCES;

EXPORT const char* SampleReport(void) { return report; }
EXPORT void SampleChoose(int which) { task = which; }
EXPORT void SampleFolder(const char* path) { snprintf(folder, sizeof folder, "%s", path); }
EXPORT void SampleOwnFile(const char* path) { snprintf(ownFile, sizeof ownFile, "%s", path); }

EXPORT void InitZMX(const ZkHostTable* table) { host = table; }

/* Looks the entry up at each use and casts it to its own type: ENTRY(hide) is
   (zk_hide_fn)host->find("hide"). The result is called without a test, so the name has to be one
   that the host knows. */
#define ENTRY(name) ((zk_##name##_fn)host->find(#name))

/* Stores the length first and the letters after it, with no closing null. The buffer needs one
   place more than the text: BEAM takes 5, and a buffer of 9 holds at most 8 letters. */
static void Short(ZkShortString* buffer, const char* text) {
    const size_t length = strlen(text);
    buffer[0] = (ZkShortString)length;
    memcpy(buffer + 1, text, length);
}

static ZkEntityRec AddLine(double x1, double y1, double x2, double y2) {
    ZkEntityRec line;
    /* Whatever ent_init does not set is then 0 instead of leftovers from the stack. */
    memset(&line, 0, sizeof line);
    ENTRY(ent_init)(&line, 1);
    line.part.line.from.x = x1;
    line.part.line.from.y = y1;
    line.part.line.to.x = x2;
    line.part.line.to.y = y2;
    ENTRY(ent_add)(&line);
    /* Handed back as it stands after ent_add, because LayerFiles takes the layer from it and Pipe
       draws it. */
    return line;
}

static void Fences(void) {
    const ZkPoint square[4] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    ZkPoint out[ZK_FENCE_POINTS];
    /* Stays 0 in the report unless Plane_Wall_Fence writes a count. */
    int32_t count = 0;
    memset(out, 0, sizeof out);
    ENTRY(MakeFence)(square, 37, out, 1);
    ENTRY(MakeFence)(square, 4, out, 2);
    ENTRY(Plane_Wall_Fence)(square[0], square[1], square[2], square[2], square[3], square[3], out, &count);
    snprintf(report, sizeof report, "count %d", (int)count);
}

static void Articles(void) {
    ZkShortString key[9], number[9], variant[9], text[81];
    int32_t count = 0;
    Short(key, "BEAM");
    Short(number, "A-17");
    Short(variant, "OAK-XL");
    Short(text, "Beam of oak");
    ENTRY(SetActArticle)(key, number, variant, text, 4, 1);
    /* Sets the length to 0, so the article is asked for with an empty key and not with BEAM. */
    Short(key, "");
    if (!ENTRY(GetActArticle)(key, number, variant, text, &count, 1)) {
        snprintf(report, sizeof report, "no article");
        return;
    }
    snprintf(report, sizeof report, "%.*s %.*s %d", (int)number[0], (const char*)number + 1, (int)variant[0],
             (const char*)variant + 1, (int)count);
}

static void SymbolFiles(void) {
    ZkModeRec mode;
    ZkSymbolRec symbol, read;
    char file[256];
    int created, written, again, own;
    AddLine(0, 0, 10, 0);
    /* Has to come before sym_create_C, which takes both the mode and its windowMin. */
    ENTRY(mode_init)(&mode);
    created = ENTRY(sym_create_C)(&symbol, &mode, mode.windowMin, "DOOR", 0, 0);
    snprintf(file, sizeof file, "%s/door", folder);
    written = ENTRY(sym_write_C)(symbol, file);
    /* The other name lets the report tell the symbol that was read from the DOOR that was created. */
    again = ENTRY(sym_read_C)(file, "DOOR2", &read);
    snprintf(report, sizeof report, "created %d written %d read %d %.*s", created, written, again, (int)read.name[0],
             (const char*)read.name + 1);
    own = ENTRY(sym_read_C)(ownFile, "", &read);
    /* Adds to the text already there: strlen gives the place to write at, and the same length is
       taken off the room that is left. */
    snprintf(report + strlen(report), sizeof report - strlen(report), " own drawing %d purged %d", own,
             (int)ENTRY(sym_purge)());
}

static void LayerFiles(void) {
    ZkEntityRec line = AddLine(0, 0, 10, 0);
    ZkShortString name[9];
    ZkAddr second;
    ZkLayerRec layer;
    char file[256];
    int written, first, replaced;
    snprintf(file, sizeof file, "%s/walls", folder);
    written = ENTRY(lyr_write_C)(line.layer, file);
    Short(name, "SECOND");
    ENTRY(lyr_create)(name, 0);
    ENTRY(lyr_find)(name, &second);
    /* Reads the file into SECOND twice with 0 as the third argument and then once with 1. With one
       line in the file, a count of 1 means that the last read replaced the others, and 3 that it
       added to them. */
    first = ENTRY(lyr_read_C)(second, file, 0, 1);
    ENTRY(lyr_read_C)(second, file, 0, 1);
    replaced = ENTRY(lyr_read_C)(second, file, 1, 1);
    ENTRY(lyr_get)(second, &layer);
    snprintf(report, sizeof report, "written %d read %d %d count %d", written, first, replaced, (int)layer.entCount);
}

static void Programs(void) {
    char line[256];
    /* A 9 in the report means that ExecProg_C left the variable alone. */
    int32_t started = 9;
    int exit, shell, start;
    /* The command ends with 3, a code that cannot be taken for plain success or a general failure
       of 1. */
    exit = ENTRY(WinExecAndWait32_C)("sh -c \"exit 3\"", 1);
    /* The semicolon joins two commands, so the file named ran appears in the folder only if a
       shell reads the line. */
    snprintf(line, sizeof line, "true; touch %s/ran", folder);
    shell = ENTRY(WinExecAndWait32_C)(line, 1);
    start = ENTRY(ExecProg_C)("/bin", "true", "", &started);
    snprintf(report, sizeof report, "exit %d shell %d start %d %d", exit, shell, start, (int)started);
}

typedef struct Collected {
    int segments, pieces;
} Collected;

/* Called for each segment, with the totals reached through the user pointer given to pipe_init.
   Setting pieceStarts back to 0 keeps a piece from being counted again: a start of 1 followed by
   three segments gives 1 piece and 3 segments. */
static void TakeSegment(ZkPipe* pipe, ZkPoint from, ZkPoint to) {
    Collected* collected = (Collected*)pipe->user;
    (void)from;
    (void)to;
    collected->pieces += pipe->pieceStarts;
    pipe->pieceStarts = 0;
    ++collected->segments;
}

static void Pipe(void) {
    ZkEntityRec line = AddLine(0, 0, 10, 0);
    Collected collected = {0, 0};
    ZkPipe pipe;
    ENTRY(pipe_init)(&pipe, &collected);
    /* Set after pipe_init, so that the call cannot undo it, and before the first draw_ent, which
       may need it. */
    pipe.segment = TakeSegment;
    ENTRY(draw_ent)(&line, &pipe, 1, NULL);
    ENTRY(pipe_draw)(&pipe);
    ENTRY(draw_ent)(&line, &pipe, 1, NULL);
    snprintf(report, sizeof report, "segments %d pieces %d", collected.segments, collected.pieces);
}

/* Asks for the hidden lines of the whole drawing in the current view, onto a layer of the library's. */
static int Hide(ZkHideRec* record) {
    /* Short enough for HIDDEN, whose length and 6 letters take 7 of the 9 places. */
    ZkShortString name[9];
    int32_t next = 0;
    AddLine(0, 0, 10, 0);
    ENTRY(view_getcurr)(&record->view);
    ENTRY(mode_init)(&record->mode);
    Short(name, "HIDDEN");
    ENTRY(lyr_create)(name, 0);
    ENTRY(lyr_find)(name, &record->layer);
    record->onLayer = 1;
    record->quiet = 1;
    /* Lets the report at action 2 show whether the entry wrote its own value. */
    record->done = 9;
    ENTRY(hide)(record, &next);
    return next;
}

EXPORT int Main(int state, unsigned char action, void* frame, void* args) {
    (void)args;
    if (action == 3) {
        /* The size is asked for whatever the task is, though HIDE alone uses the frame. */
        ENTRY(SetLocalSize)(state == 8100 ? (int32_t)sizeof(ZkHideRec) : 0);
        return 0;
    }
    if (state != 8100) return 0;
    if (task == HIDE && action == 0) return Hide((ZkHideRec*)frame);
    /* Runs after the state that Hide returned has finished. The record is still in the frame, so
       its layer can be looked up and its lines counted. */
    if (task == HIDE && action == 2) {
        const ZkHideRec* record = (const ZkHideRec*)frame;
        ZkLayerRec layer;
        ENTRY(lyr_get)(record->layer, &layer);
        snprintf(report, sizeof report, "done %d lines %d", (int)record->done, (int)layer.entCount);
    }
    /* The other tasks do all their work at action 0 and end with 0, so they must not run again at
       another action. */
    if (action != 0) return 0;
    switch (task) {
    case FENCES: Fences(); break;
    case ARTICLES: Articles(); break;
    case SYMBOL_FILES: SymbolFiles(); break;
    case LAYER_FILES: LayerFiles(); break;
    case PROGRAMS: Programs(); break;
    case PIPE: Pipe(); break;
    case HIDE: break;
    }
    return 0;
}
