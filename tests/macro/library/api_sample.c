/* A macro library in plain C, built against the public header alone. InitZMX binds every entry by name. State 8100
 * asks a question, chosen by SampleChoose, and writes its answer on the message line; the first asks for a point and
 * draws a line of 3 inches to the right of it, or nothing when the question ends with a key; TEXT writes a text there
 * instead. ENDLESS draws the line at the origin and then starts a state of its own, which returns at once, for ever. */
#include <stddef.h>
#include <stdio.h>
#include <string.h>

#include "zandrik_api.h"

/* Keeps a function visible to a lookup by name in the built library, even when the build hides
   symbols by default. */
#define EXPORT __attribute__((visibility("default")))

/* Set by InitZMX, which has to run before Main, because Main calls through the pointers below
   without testing them. */
static const ZkHostTable* host;
static char report[256];

static zk_SetLocalSize_fn SetLocalSize;
static zk_getpoint_fn getpoint;
static zk_ent_init_fn ent_init;
static zk_ent_add_fn ent_add;
static zk_ent_draw_fn ent_draw;
static zk_wrtmsg_C_fn wrtmsg_C;
static zk_getint_fn getint;
static zk_getdis_fn getdis;
static zk_fgetlyr_fn fgetlyr;
static zk_getesc_fn getesc;
static zk_getpoly_fn getpoly;
static zk_getarc_fn getarc;
static zk_getpoint3_fn getpoint3;
static zk_getlyrcurr_fn getlyrcurr;
static zk_lyr_get_fn lyr_get;
static zk_lyr_put_fn lyr_put;
static zk_callGetDis_fn callGetDis;
static zk_callGetint_fn callGetint;
static zk_menuDivide_fn menuDivide;
static zk_menuCrcRad_fn menuCrcRad;
static zk_calctext_fn calctext;

/* SampleChoose takes a plain int, so the order here is the numbering its callers rely on: LINE is
   0 and ENDLESS is 16. A new question in the middle would shift those after it. */
enum Question { LINE, INTEGER, DISTANCE, LAYER_OR_KEY, FUNCTION_KEY, POLYGON, POLYGON_OVERRUN, ARC, POINT3, LAYER_RECORD, PROMPTED_DISTANCE, PROMPTED_INTEGER, DIVIDE, CIRCLE, CIRCLE_AS_POLYLINE, TEXT, ENDLESS };
static int question = LINE;

#define NAME_(result, name, arguments) #name,
#define PENDING_NAME_(name) #name,
/* Both macros turn an entry into its name as a string with a comma, so the list in the header
   becomes one array, pending entries included, and its size follows the header. */
static const char* const names[] = {ZK_API_EXPORTS(NAME_, PENDING_NAME_)};

/* The name with the case of its first letter turned. */
static void OtherCase(const char* name, char* other, size_t size) {
    /* For example, getpoint becomes Getpoint and SetLocalSize becomes setLocalSize. A name that
       starts with no letter from A to Z comes back unchanged. */
    snprintf(other, size, "%s", name);
    if (other[0] >= 'a' && other[0] <= 'z') other[0] = (char)(other[0] - 'a' + 'A');
    else if (other[0] >= 'A' && other[0] <= 'Z') other[0] = (char)(other[0] - 'A' + 'a');
}

EXPORT const char* SampleReport(void) { return report; }
EXPORT void SampleChoose(int which) { question = which; }

EXPORT void InitZMX(const ZkHostTable* table) {
    int found = 0, missing = 0, otherCase = 0;
    size_t i;
    host = table;
    for (i = 0; i < sizeof names / sizeof names[0]; ++i) {
        char other[64];
        if (host->find(names[i])) ++found;
        else ++missing;
        OtherCase(names[i], other, sizeof other);
        /* Counts the names that are also found with their first letter in the other case. The
           strcmp leaves out a name that OtherCase could not change, since it would be found as
           itself. */
        if (strcmp(other, names[i]) != 0 && host->find(other)) ++otherCase;
    }
    SetLocalSize = (zk_SetLocalSize_fn)host->find("SetLocalSize");
    getpoint = (zk_getpoint_fn)host->find("getpoint");
    ent_init = (zk_ent_init_fn)host->find("ent_init");
    ent_add = (zk_ent_add_fn)host->find("ent_add");
    ent_draw = (zk_ent_draw_fn)host->find("ent_draw");
    wrtmsg_C = (zk_wrtmsg_C_fn)host->find("wrtmsg_C");
    getint = (zk_getint_fn)host->find("getint");
    getdis = (zk_getdis_fn)host->find("getdis");
    fgetlyr = (zk_fgetlyr_fn)host->find("fgetlyr");
    getesc = (zk_getesc_fn)host->find("getesc");
    getpoly = (zk_getpoly_fn)host->find("getpoly");
    getarc = (zk_getarc_fn)host->find("getarc");
    getpoint3 = (zk_getpoint3_fn)host->find("getpoint3");
    getlyrcurr = (zk_getlyrcurr_fn)host->find("getlyrcurr");
    lyr_get = (zk_lyr_get_fn)host->find("lyr_get");
    lyr_put = (zk_lyr_put_fn)host->find("lyr_put");
    callGetDis = (zk_callGetDis_fn)host->find("callGetDis");
    callGetint = (zk_callGetint_fn)host->find("callGetint");
    menuDivide = (zk_menuDivide_fn)host->find("menuDivide");
    menuCrcRad = (zk_menuCrcRad_fn)host->find("menuCrcRad");
    calctext = (zk_calctext_fn)host->find("calctext");
    /* Stays in the report until a question in Main writes over it, so it has to be read before one
       does. */
    snprintf(report, sizeof report, "version %u found %d missing %d other case %d unknown %s", host->version, found,
             missing, otherCase, host->find("no_such_entry") ? "found" : "none");
}

/* The memory of state 8100, whose size Main hands over at action 3. What a question is given at
   action 0 lies here because the answer arrives after Main has returned, when its locals are gone. */
typedef struct Frame {
    ZkGetPointRec point;
    ZkGetIntRec integer;
    ZkGetRealRec real;
    ZkGetLayerRec layer;
    ZkGetEscRec key;
    ZkGetPolyRec polygon;
    ZkGetArcRec arc;
    ZkGetPoint3Rec point3;
    ZkCurveRec curve;
    ZkBool covered;
    int32_t number;
    double distance;
} Frame;

/* Action 3 sets the size of the frame, action 0 starts the question, action 1 does nothing, and
   any other action reports the answer. The result is the state to run next, mostly the one that an
   entry wrote into next, or 0 to end. */
EXPORT int Main(int state, unsigned char action, void* frame, void* args) {
    Frame* f = (Frame*)frame;
    int32_t next = 0;
    (void)args;
    if (action == 3) {
        /* State 8101 has no data and gets 0, so the frame may be used in state 8100 only. */
        SetLocalSize(state == 8100 ? (int32_t)sizeof(Frame) : 0);
        return 0;
    }
    /* State 8101 ends here with 0 at once. For ENDLESS, control then comes back to 8100, which
       returns 8101 again. */
    if (state != 8100 || action == 1) return 0;
    if (action == 0) {
        /* Each question fills its record first and calls its entry after that, passing next so
           that the entry can name the state to go to. If next is left alone, the 0 ends the state. */
        switch (question) {
        case INTEGER:
            f->number = 7;
            getint(&f->number, &f->integer, &next);
            return next;
        case DISTANCE:
            f->distance = 1;
            getdis(&f->distance, &f->real, &next);
            return next;
        case LAYER_OR_KEY:
            f->layer.listMode = 0;
            fgetlyr(&f->layer, &next);
            return next;
        case FUNCTION_KEY:
            getesc(&f->key, &next);
            return next;
        case POLYGON:
        case POLYGON_OVERRUN:
            /* The two polygon questions share the count of 37 and differ in this flag only: 1 for
               POLYGON, 0 for POLYGON_OVERRUN. */
            f->polygon.fresh = question == POLYGON;
            f->polygon.count = 37;
            /* The length goes in front of the letters, so 4 and then the four letters of roof are
               stored, without the closing null. */
            f->polygon.object[0] = 4;
            memcpy(f->polygon.object + 1, "roof", 4);
            getpoly(&f->polygon, &next);
            return next;
        case ARC:
            f->arc.restart = 1;
            f->arc.object[0] = 0;
            getarc(&f->arc, &next);
            return next;
        case POINT3:
            f->point3.prompt = 0;
            getpoint3(0, &f->point3, &next);
            return next;
        case PROMPTED_DISTANCE:
            f->distance = 32;
            callGetDis(446, &f->distance, 0, &f->real, &next);
            return next;
        case PROMPTED_INTEGER:
            f->number = 2;
            callGetint(933, &f->number, 4, 0, &f->integer, &next);
            return next;
        case DIVIDE:
            menuDivide(&next);
            return next;
        case CIRCLE:
        case CIRCLE_AS_POLYLINE:
            f->covered = 0;
            /* Both circle questions make this call, with the third argument 1 for
               CIRCLE_AS_POLYLINE and 0 for CIRCLE. The curve and the flag lie in the frame, so
               they outlast this call. */
            menuCrcRad(&next, &f->curve, question == CIRCLE_AS_POLYLINE, &f->covered, 0);
            return next;
        case ENDLESS: {
            ZkEntityRec line;
            ent_init(&line, ZK_LINE);
            /* Only this coordinate is set; the others keep what ent_init gave them. */
            line.part.line.to.x = 96;
            if (ent_add(&line)) ent_draw(&line, 1);
            /* The line is added at action 0 only. When control comes back with another action, the
               second switch returns 8101 without adding one more. */
            return 8101;
        }
        case LAYER_RECORD: {
            /* Reads the current layer's own record, and paints it in colour 5. */
            ZkAddr current;
            ZkLayerRec layer;
            getlyrcurr(&current);
            /* When the layer cannot be read, the report keeps its earlier text and nothing is
               written back. */
            if (!lyr_get(current, &layer)) return 0;
            /* The length in name[0] limits how many characters are printed from name + 1, so the
               name needs no closing null. The text is made before the colour changes and therefore
               shows the old one. */
            snprintf(report, sizeof report, "name '%.*s' colour %d lock %d number %d", (int)layer.name[0],
                     (const char*)layer.name + 1, (int)layer.colour, (int)layer.lock, (int)layer.number);
            /* The record was filled by lyr_get, so writing it back whole changes the colour and
               leaves the other fields as they were read. */
            layer.colour = 5;
            lyr_put(&layer);
            wrtmsg_C(report, 0);
            return 0;
        }
        default:
            wrtmsg_C("Click where the line begins.", 0);
            getpoint(&f->point, &next);
            return next;
        }
    }
    /* Picks the field to read by question again, so the question must still be the one that action
       0 asked. */
    switch (question) {
    case INTEGER: snprintf(report, sizeof report, "number %d", (int)f->number); break;
    case DISTANCE:
    case PROMPTED_DISTANCE: snprintf(report, sizeof report, "distance %g", f->distance); break;
    case PROMPTED_INTEGER: snprintf(report, sizeof report, "number %d", (int)f->number); break;
    case DIVIDE:
    case CIRCLE:
    case CIRCLE_AS_POLYLINE: return 0;
    case ENDLESS: return 8101;
    case LAYER_OR_KEY:
        snprintf(report, sizeof report, "key %d %d layer %d", (int)f->layer.key, (int)f->layer.keyAgain,
                 (int)f->layer.layer.page);
        break;
    case FUNCTION_KEY: snprintf(report, sizeof report, "key %d", (int)f->key.key); break;
    case POLYGON:
    case POLYGON_OVERRUN: {
        /* A refused count may lie past the corners that the record holds. */
        const int held = f->polygon.count > 0 && f->polygon.count <= ZK_FENCE_POINTS ? f->polygon.count : 0;
        /* The last corner is at count - 1, for example index 3 of 4 corners. When held is 0 no
           corner is read and 0 0 is printed. */
        snprintf(report, sizeof report, "status %d key %d corners %d last %g %g", (int)f->polygon.status,
                 (int)f->polygon.key, (int)f->polygon.count, held > 0 ? f->polygon.corners[held - 1].x : 0.0,
                 held > 0 ? f->polygon.corners[held - 1].y : 0.0);
        break;
    }
    case ARC:
        snprintf(report, sizeof report, "status %d key %d centre %g %g radius %g", (int)f->arc.status,
                 (int)f->arc.key, f->arc.centre.x, f->arc.centre.y, f->arc.radius);
        break;
    case POINT3:
        snprintf(report, sizeof report, "key %d point %g %g", (int)f->point3.key, f->point3.point.x,
                 f->point3.point.y);
        break;
    case TEXT:
        /* The key is 0 when a point was given; after any other key the point is not used and no
           text is added. */
        if (f->point.key == 0) {
            static const char says[] = "Room 1";
            ZkEntityRec text, set;
            ent_init(&text, ZK_TEXT);
            /* The copy lets calctext change one record while the other keeps the size from
               ent_init, so the report can show both. */
            set = text;
            calctext(&set, 0);
            snprintf(report, sizeof report, "font %.*s size %g, then %g", (int)text.part.text.fontName[0],
                     (const char*)text.part.text.fontName + 1, text.part.text.size, set.part.text.size);
            text.part.text.position = f->point.point;
            text.part.text.size = 6;
            text.part.text.angle = 0.5;
            text.part.text.horizontal = 1;
            /* Here sizeof counts the closing null, so Room 1 gives 7 - 1 = 6, both as the length
               and as the number of bytes to copy. */
            text.part.text.string[0] = (ZkShortString)(sizeof says - 1);
            memcpy(text.part.text.string + 1, says, sizeof says - 1);
            if (ent_add(&text)) ent_draw(&text, 1);
        }
        return 0;
    default:
        if (f->point.key == 0) {
            ZkEntityRec line;
            ent_init(&line, 1);
            line.part.line.from = f->point.point;
            line.part.line.to = f->point.point;
            /* The end starts as a copy of the clicked point, so only x differs. The 96 units are
               the 3 inches, at 32 units to the inch. */
            line.part.line.to.x += 96;
            if (ent_add(&line)) ent_draw(&line, 1);
        }
        return 0;
    }
    /* Reached only by the questions that leave the switch with break; those that return inside it
       write nothing on the message line here. */
    wrtmsg_C(report, 0);
    return 0;
}
