/*
 * The program's interface for macro libraries and plug-ins, in plain C.
 *
 * A library never links against the program. Its entry InitZMX receives a ZkHostTable, and finds each function of
 * the program by its name, case-sensitively:
 *
 *     static zk_ent_add_fn ent_add;
 *     void InitZMX(const ZkHostTable* host) { ent_add = (zk_ent_add_fn)host->find("ent_add"); }
 *     int Main(int state, unsigned char action, void* frame, void* args);
 *
 * Main carries out the states 8100 to 8200. It is called with the action 0 when its state is entered, 1 when the
 * state is left by an abort, 2 when input has arrived or the state that it started has returned, and 3 to learn the
 * size of its frame, which it reports through SetLocalSize. It answers 0 to return, 1 to wait for input, 506 to run
 * again, -200 to return and wait, or the number of a state to start: a state entry such as getpoint writes that number
 * into its last argument and takes the library's record, which must stay where it is until Main is called again.
 *
 * find answers every name of ZK_API_EXPORTS and null for any other. An entry marked P is not available in this
 * version: calling it writes so on the error line, answers 0 and ends the run when Main returns; its type takes no
 * arguments until the entry is built. Every entry runs on the program's one thread, on the active drawing, and only
 * inside a call that the program made: Main, InitZMX or a plug-in's entry.
 *
 * invert answers true when the matrix has no inverse, and then leaves the inverse as it was; false when it wrote it.
 * linelen3, dis_from_seg, dis_from_line and dis_from_arc answer the square of the distance.
 * interb, plvoid_add, plvoid_del and plvoid_delall take the program's one convention like every other entry.
 * lyr_islocked answers true when the layer is locked.
 * brkprss answers -1 when the user interrupted, 1 for the end key, 0 otherwise; it asks the desktop at most every
 * 25 milliseconds, so it may be called for every entity.
 * void_del, plvoid_del and their delall twins leave the owner's record changed: the library writes it back with
 * ent_update. A void that is not one of the owner's is left alone.
 * ScreenSize, PaperSize, PaperWorkSize and PaperSymbolSize give a rectangle from (x1, y1) = (0, its height) to
 * (x2, y2) = (its width, 0), and answer y2: the drawing area in pixels; the paper, the part of it that the printer
 * reaches and the sheet for which frames and title blocks are drawn, in 1/32 inch.
 * drawlines joins the points start to end of a polygon, counted from 1; poly_fix takes count points.
 * view_calcpers writes where the line of sight meets the picture plane into target, and leaves the view as it was when
 * the eye is straight above or below the target.
 * mode_fence puts the polygon's points into the order that the fence keeps. A polygon of the program has 1 to 36
 * points; MakeFence refuses any other count and writes nothing.
 * The article entries take and give an article's number and variant in buffers of 8 characters and its description in
 * one of 80; the drawing keeps 3 characters of a variant and 16 of a description.
 * ExecProg, WinExecAndWait and their _C twins start the program without a shell: the line is split into the program
 * and its arguments at blanks, double quotes holding blanks within one. The window state is the desktop's to choose.
 * GetTextureUV lays the texture flat in the plane of the two axes that the face is most nearly parallel to, one
 * repetition of size from the origin, and writes u and v over x and y. hatch_mode hatches with lines of the current
 * style at zBottom; its corners, poll and the two unused slots are taken and not used.
 * PGSavevar and PGSv give the drawing variables as the drawing file lays them out. They are copied out of the active
 * drawing before each call into the library and read back after it when the library changed them. ZK_SAVEVAR_ and
 * ZK_SV_ name the places of those that a plug-in reads.
 *
 * SetArgs hands a record that the library filled itself, in the layout of the state that Main answers next, to that
 * state; callNone makes Main run again at once. A drag set up by drag2Pt and its kin follows the cursor until the
 * next point is given; dragPly and dragPlyRot take the corners first to last of an array of 36, counted from 1.
 * CurrentState, GetSetRubbx and GetSetRubln answer addresses that stay good while the program runs: of copies of the
 * style of new entities and of the rubber box and rubber line switches, filled before each call of Main and read
 * back when it returns.
 * pause waits 1.82 seconds a unit, with the windows painted; what the user types meanwhile waits for the library.
 *
 * Records are packed, byte for byte as the program keeps them. Lengths are in 1/32 inch, angles in radians, text is
 * Windows-1252. A short string is a length byte and that many characters; one that the program writes comes with the
 * largest number of characters that the buffer takes. A C string out needs a buffer of 256 bytes.
 */
#ifndef ZANDRIK_API_H
#define ZANDRIK_API_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZK_API_VERSION 1

typedef unsigned char ZkBool;        /* 0 is false; any other value is true */
typedef unsigned char ZkShortString; /* the length byte, then the characters */

#pragma pack(push, 1)

/* The address of a record in the drawing. Nil is page -1, or all zeros. */
typedef struct ZkAddr {
    int32_t page;
    int32_t offset;
} ZkAddr;

typedef struct ZkPoint {
    double x, y, z;
} ZkPoint;

/* Points are row vectors: a point is placed as p times the matrix, with the translation in the fourth row. */
typedef struct ZkMatrix {
    double cell[4][4]; /* [row][column] */
} ZkMatrix;

/* The two ends of a chain of records. */
typedef struct ZkChainEnds {
    ZkAddr first, last;
} ZkChainEnds;

/* The kinds of entity, as the kind of its record holds them. */
enum ZkEntityKind {
    ZK_LINE = 1,
    ZK_CIRCLE = 2,
    ZK_BEZIER = 3,
    ZK_ARC = 4,
    ZK_MARKER = 5,
    ZK_ELLIPSE = 6,
    ZK_TEXT = 7,
    ZK_LINE3D = 8,
    ZK_BSPLINE = 9,
    ZK_DIMENSION = 10,
    ZK_SYMBOL_REF = 11,
    ZK_XREF = 12,
    ZK_ARC3D = 13,
    ZK_POLYGON = 14,
    ZK_ATTRIB_TEXT = 15,
    ZK_CYLINDER = 16,
    ZK_CONE = 17,
    ZK_CONTOUR = 18,
    ZK_TORUS = 19,
    ZK_DOME = 20,
    ZK_MESH_SURFACE = 21,
    ZK_BLOCK = 22,
    ZK_SLAB = 23,
    ZK_TRUNCATED_CONE = 24,
    ZK_POLYLINE = 25,
    ZK_REV_SURFACE = 26,
    ZK_VOID = 28,
    ZK_WALL = 34, /* walls, doors and windows are objects: SmartEntity2RegularEntities takes them apart */
    ZK_DOOR = 35,
    ZK_WINDOW = 36
};

#define ZK_POLYGON_POINTS 36

/* An entity: a head that every kind shares, then the part of its kind. */
typedef struct ZkEntityRec {
    uint8_t kind;
    int32_t lineType;
    uint8_t weight;
    double spacing;
    double overshoot;
    uint8_t styleTag;
    int32_t colour;
    uint8_t objectPart;
    ZkAddr addr; /* nil until the entity is added */
    uint32_t drawing;
    ZkAddr next;
    ZkAddr prev;
    ZkAddr layer;
    int32_t groupKind, groupNumber, groupSide, groupLinks;
    uint32_t selectionBits; /* bit n: a member of selection set n */
    ZkAddr firstAttribute;
    ZkAddr lastAttribute;
    ZkAddr exportOwner;
    int32_t scratch; /* free for whoever holds the record */
    uint8_t groupEnd;
    uint8_t hatched;
    uint16_t material;
    ZkMatrix matrix;
    uint8_t keepReadable, hatchFollows, clipExempt, noSnap, noPrint, penStyle;
    double penFactor;
    uint8_t reserved, plotSized, fixedText, nestingOff, reversed, referenceFlags, faceRole, openOutline;
    uint8_t unused[12];
    union {
        uint8_t bytes[946];
        struct {
            ZkPoint from, to;
        } line; /* kinds 1 and 8 */
        struct {
            ZkPoint centre; /* its z is not stored, and reads as baseZ */
            double radius, startAngle, endAngle;
            double baseZ, heightZ; /* the elevations of the bottom and the top */
        } arc;                     /* kinds 2 and 4 */
        struct {
            ZkPoint centre;
            ZkPoint radii; /* x and y are the semi-axes before the rotation */
            double startAngle, endAngle, rotation;
            double baseZ, heightZ;
        } ellipse; /* kind 6 */
        struct {
            ZkChainEnds vertices; /* of ZkPolyvertRec */
            uint8_t closed, reserved;
            double baseZ, heightZ;
            uint8_t hasVoids, surface;
            ZkChainEnds voids;
            int32_t spare;
        } polyline; /* kind 25 */
        struct {
            ZkPoint position; /* where the base line starts, as the alignment has it */
            ZkPoint second;   /* the end of the base line, for the alignments between two points */
            uint8_t backwards, upsideDown;
            uint8_t horizontal; /* 0 left, 1 centre, 2 right, 3 aligned, 4 middle, 5 fit */
            uint8_t vertical;   /* 0 base line, 1 bottom, 2 middle, 3 top */
            double size;        /* the height of a capital */
            double angle, slant;
            double aspect; /* divides the width: 1 as the font draws it */
            double baseZ, heightZ;
            ZkShortString fontName[81]; /* ent_init gives the font of the drawing's text settings */
            uint8_t outline, filled;    /* how a TrueType font is painted; a negative colour is the entity's own */
            int32_t outlineColour, fillColour;
            uint8_t trueType;
            int32_t fontSlot; /* looked up again whenever the text is read */
            uint8_t underline, overline;
            ZkShortString string[256]; /* what it says */
        } text; /* kind 7: ent_init leaves its size 0, and calctext with 0 gives it the drawing's text settings */
        struct {
            ZkShortString name[256];
            ZkAddr nameChain;  /* where the name is stored */
            ZkAddr valueBlock; /* this reference's values for the symbol's attribute texts */
            ZkAddr symbol;
        } symbolRef; /* kind 11 */
        struct {
            int32_t count;     /* of the vertices, 1 to 36 */
            ZkPoint reference; /* of a slab: where the first vertex lies on the opposite face */
            uint8_t slab, horizontal;
            ZkPoint vertices[ZK_POLYGON_POINTS];
            uint8_t edgeVisible[ZK_POLYGON_POINTS]; /* edge i leaves vertex i */
            ZkChainEnds voids;
        } polygon; /* kinds 14, 23 and 28 */
    } part;
} ZkEntityRec;

/* A layer's grid. The z of the spacings is not stored. */
typedef struct ZkLayerGrid {
    ZkPoint spare;
    ZkPoint snapSpacing;
    ZkPoint firstSpacing;
    ZkPoint secondSpacing;
    uint8_t snapOn, firstShown, secondShown, reserved;
    int32_t angleDivisions; /* the directions to which the cursor snaps */
    double angle;
} ZkLayerGrid;

typedef struct ZkLayerRec {
    ZkAddr addr;
    uint32_t drawing;
    ZkAddr next;
    ZkAddr prev;
    ZkChainEnds attributes;
    uint8_t changed; /* an entity on it was written */
    uint8_t on;
    int32_t number; /* its place in the chain, from 0 */
    int32_t entCount;
    int32_t colour;
    ZkShortString name[9]; /* padded with blanks; a longer name goes on in an attribute: ask getlyrname for it */
    ZkChainEnds entities;
    ZkLayerGrid grid;
    uint32_t quickViews; /* bit n - 1: the layer is on in quick view n */
    int32_t lock;        /* -1 unlocked; any other value forbids changes */
    ZkPoint minPnt;      /* the extents of its entities */
    ZkPoint maxPnt;
    ZkPoint gridOrigin;
    int32_t groupCounter; /* the last group number given out */
    uint16_t material;
} ZkLayerRec;

typedef struct ZkSymbolRec {
    ZkAddr addr;
    uint32_t drawing;
    ZkShortString name[256];
    ZkAddr nameAddr;
    ZkChainEnds entities;
    ZkChainEnds attributes;
    ZkAddr auxAddr;
    ZkPoint minPnt; /* the extents, in the symbol's own coordinates */
    ZkPoint maxPnt;
    int32_t refCount; /* as last counted by sym_count */
    uint8_t used;     /* as last marked by sym_ref */
    uint8_t spareFlag;
    int32_t entCount;
    int32_t
        mode; /* 0 normal, 1 never exploded, 2 its exploded entities left out of reports, 10 extents to be measured */
    ZkAddr next;
    ZkAddr prev;
} ZkSymbolRec;

/* A catalogue reference, the value of an attribute of kind 7. */
typedef struct ZkArticle {
    ZkShortString number[9];
    ZkShortString variant[9];
    int32_t count, secondCount;
    ZkShortString description[81];
} ZkArticle;

/* A named value chained to the drawing, an entity, a symbol, a layer or a saved view. */
typedef struct ZkAttribRec {
    int32_t kind; /* 0 integer, 1 real, 2 text of at most 80, 3 distance, 4 angle, 5 point, 6 address, 7 article,
                     8 long text or any bytes */
    ZkAddr addr;
    uint32_t drawing;
    ZkAddr next;
    ZkAddr prev;
    ZkShortString name[13]; /* compared without regard to case */
    uint8_t reserved;
    uint8_t visible;
    uint8_t placed; /* not drawn, but its display is stored */
    uint8_t flag;
    uint8_t textLength; /* of a text value, as last written */
    int32_t colour;     /* of a visible attribute */
    struct {
        ZkPoint position;
        double size, angle, slant, aspect;
    } display;
    union {
        uint8_t bytes[256];
        int32_t integer;
        double real; /* kinds 1, 3 and 4 */
        ZkShortString text[256];
        ZkPoint point;
        ZkAddr address;
        ZkArticle article;
    } value;
} ZkAttribRec;

/* A search over the drawing, and where the walk stands. mode_init fills it; the mode_ entries narrow it; ent_first
 * and ent_next walk it and write the position back, so the record is handed to each of them in turn. */
#define ZK_FENCE_POINTS 36
typedef struct ZkModeRec {
    uint32_t drawing;
    int32_t scan;      /* 0 one layer, 1 the layers that are on, 2 all layers, 3 an entity chain, 4 a selection set */
    int32_t locks;     /* 0 any layer, 10 only locked layers, 20 only unlocked layers */
    ZkAddr layer;      /* of scan 0 */
    ZkAddr chainStart; /* of scan 3 */
    int32_t set;       /* of scan 4 */
    uint8_t stopAtEnd, oneGroup, oneEntity;
    uint8_t kindsOn;   /* set: only the kinds of kindBits pass */
    uint64_t kindBits; /* bit n: kind n passes */
    uint8_t windowOn, crossing;
    ZkPoint windowMin, windowMax;
    uint8_t attributeLength;
    char attribute[12];
    uint8_t skipUnused, skipTextsAndObjects;
    int32_t fenceCount; /* 0: no fence */
    ZkPoint fence[ZK_FENCE_POINTS];
    /* The position of the walk. */
    ZkAddr found;
    ZkAddr endOfLayer;
    ZkAddr memberBlock;
    int32_t memberSlot;
    int32_t steps;
} ZkModeRec;

/* The record of getpoint and getpointp: the point, or the key that ended the question (0 for a point). */
typedef struct ZkGetPointRec {
    ZkPoint point;
    int32_t key;
    int32_t prompt;  /* the number of a message; 0 keeps the message line */
    uint8_t flag;    /* set: a key that runs a command ends the question too, after the command */
    uint8_t snapped; /* the point was snapped */
} ZkGetPointRec;

/* The records of getint, getdis, getang and getclr: the value offered is read from *result, and the answer written
 * there when the question returns; a question left without an answer leaves it as it was. */
typedef struct ZkGetIntRec {
    int32_t* result;
    int32_t maxLength; /* of the typed number, in characters */
    int32_t prompt;    /* the number of a message; 0 keeps the message line */
    uint8_t flag;
} ZkGetIntRec;
typedef struct ZkGetRealRec {
    double* result; /* a distance in 1/32 inch, or an angle in radians */
    int32_t prompt; /* the number of a message; 0 keeps the message line */
    uint8_t flag;
} ZkGetRealRec;
typedef struct ZkGetColourRec {
    int32_t* result;
    int32_t prompt;
    uint8_t flag;
} ZkGetColourRec;

/* The record of getesc: the function key that was pressed, while clicks draw as in every menu. */
typedef struct ZkGetEscRec {
    uint8_t flag;
    int32_t key;
} ZkGetEscRec;

/* The record of getlyr and fgetlyr. getlyr asks until a layer is chosen; fgetlyr also ends with a function key, and
 * then leaves the layer as it was. */
typedef struct ZkGetLayerRec {
    ZkAddr layer;
    int32_t listMode; /* in and out: 0 the keys and a name, 1 an entity, 2 the keys and an entity */
    int32_t key;      /* the key that ended the menu, 0 for a layer */
    int32_t keyAgain; /* the same */
} ZkGetLayerRec;

/* A plane: the points where a*x + b*y + c*z + d = 0. */
typedef struct ZkPlane {
    double a, b, c, d;
} ZkPlane;

/* A vertex of a polyline's chain, and the segment that leaves it. */
typedef struct ZkPolyvertRec {
    uint32_t drawing;
    ZkAddr addr, next, prev;
    int32_t segment; /* 0 straight, 1 an arc */
    ZkPoint point;
    double bulge;      /* of an arc: the tangent of a quarter of its sweep, positive anticlockwise */
    ZkPoint nextPoint; /* filled by a read: where the segment ends, which for the last vertex is the first */
    uint8_t last;      /* filled by a read */
    uint8_t hidden;    /* the segment is not drawn */
} ZkPolyvertRec;

/* A saved view, byte for byte as the drawing keeps it: view_getcurr fills one. */
typedef struct ZkViewRec {
    ZkAddr addr;
    uint32_t drawing;
    ZkAddr next;
    ZkAddr prev;
    int32_t kind;            /* 0 plan, 1 parallel, 2 oblique, 3 perspective, 4 isometric, 5 right, 6 left, 7 front,
                                8 back */
    ZkMatrix entityMatrix;   /* the view transformation while the clip box is off, else the identity */
    ZkMatrix clipViewMatrix; /* the view transformation while the clip box is on, else the identity */
    ZkMatrix fullMatrix;     /* the view transformation and its inverse; not stored */
    ZkMatrix invMatrix;
    uint8_t byConeAngle; /* a perspective framed by its field of view; not stored */
    uint8_t clipOn;
    ZkShortString shortName[10]; /* the start of the name */
    ZkPoint clipMin;
    ZkPoint clipMax;
    double originX, originY; /* the window's lower left corner */
    double scale;            /* pixels per unit, while scaleIndex is below 1 */
    int32_t scaleIndex;      /* in the drawing's scale table, from 1 */
    ZkPoint centrePoint;     /* in a perspective, the eye */
    ZkPoint targetPoint;
    double perspValue;
    uint8_t spareFlag;
    ZkChainEnds layers; /* the layers that are on; nil when the view keeps none */
    ZkAddr curLayer;
    uint8_t hidden;      /* left out of lists, numbering and searches */
    uint8_t ownerNumber; /* the plot layout that owns a hidden view */
    double coneAngle;
    ZkChainEnds attributes;
    uint8_t clipIgnoresZ;
    ZkShortString name[82]; /* at most 80 characters are used */
} ZkViewRec;

/* The record of shade: the entities of the mode are shaded in the view, which becomes the current view. */
typedef struct ZkShadeRec {
    ZkAddr target;            /* out: nil, as the shader makes no entities */
    ZkViewRec view;           /* in */
    ZkModeRec mode;           /* in */
    int32_t value1, value2;   /* in: handed to the shader */
    uint8_t option1, option2; /* in: handed to the shader */
    uint8_t shaded;           /* out: 1 when all that the mode holds was shaded */
} ZkShadeRec;

/* One family of parallel lines of a hatch pattern. hatch_mode hatches with the whole pattern when it is handed the
 * record of its first line, whose isFirstLine it then clears; for the records of the lines after it, it does nothing.
 */
typedef struct ZkHatchLineRec {
    double angle;      /* relative to the angle of the hatch */
    ZkPoint origin;    /* in pattern units */
    ZkPoint offset;    /* from one line of the family to the next */
    uint8_t dashCount; /* 0 for a continuous line */
    double dashLengths[6];
    uint8_t penDown[6]; /* 1 for a dash, 0 for a gap */
    uint8_t isFirstLine;
} ZkHatchLineRec;

/* A drawing pipe of the library's. draw_ent hands the segments of an entity's outline to segment, in the
 * coordinates of the matrix given, unless pipe_draw has sent the pipe to the screen. */
typedef struct ZkPipe {
    void* user;          /* pipe_init's, for the library */
    int32_t pieceStarts; /* set before the first segment of each connected piece; the receiver clears it */
    void (*segment)(struct ZkPipe* pipe, ZkPoint from, ZkPoint to);
    uint8_t screen;  /* set by pipe_draw: draw_ent draws or erases on the screen, as its mode says */
    uint8_t stopped; /* set by draw_ent when the user asked to stop */
} ZkPipe;

/* The polygon walk of poly3_ent: every polygon of an entity's faces and edges, at most 36 corners each, with the
 * matrix that places its points. Faces come as triangles; with notTriangulated set, a face of four corners stays
 * whole. */
typedef struct ZkPolyWalk {
    void* user;
    int32_t notTriangulated;
    void (*polygon)(struct ZkPolyWalk* walk, const ZkEntityRec* polygon, const ZkMatrix* matrix);
} ZkPolyWalk;

/* What SmartEntity2RegularEntities takes apart: a wall, door or window gives part each plain entity that it is made
 * of, with the matrix that places it; plan and in3d choose the representations. Other entities give nothing. */
typedef struct ZkExplodeWalk {
    ZkEntityRec ent;
    ZkPipe* pipe; /* not used; the walk has a pipe of its own */
    void* user;   /* handed back to part */
    void (*part)(void* user, ZkEntityRec* part, const ZkMatrix* matrix);
    uint8_t plan, in3d;
} ZkExplodeWalk;

/* A material: how a surface looks when it is rendered. */
typedef struct ZkMaterialRec {
    uint8_t red, green, blue;
    uint8_t reserved1[17];
    int32_t transparency; /* one more than the percentage: 1 is opaque */
    uint8_t reserved2[12];
    double textureSize; /* the length of one repetition, in metres */
    uint8_t softEdges;
    uint8_t reserved3[3];
    uint8_t hasTexture;
    uint8_t reserved4;
    uint8_t twoSided;
    uint8_t reserved5[3];
    ZkShortString textureFile[256];
    ZkShortString name[256];
    ZkShortString file[256]; /* the material file that it was read from */
    uint16_t number;         /* in the drawing, from 1; 0 for none */
    uint8_t reserved6[22];
} ZkMaterialRec;

/* A list of names that the library keeps: the program empties it and adds each name, a C string of at most 255
 * characters that lives only during the call. */
typedef struct ZkStringList {
    void* owner; /* handed back to clear and add */
    void (*clear)(void* owner);
    void (*add)(void* owner, const char* text);
} ZkStringList;

/* The record of hide: the hidden lines of the mode's entities in the view, which becomes the current view. */
typedef struct ZkHideRec {
    ZkAddr layer;    /* in: the layer that takes the lines when onLayer is set */
    ZkViewRec view;  /* in */
    ZkModeRec mode;  /* in */
    uint8_t onLayer; /* in: clear, the lines go onto a new layer */
    uint8_t quiet;   /* in: no progress on the message line */
    uint8_t done;    /* out: 1 when every line was made */
} ZkHideRec;

/* The record of getpoly: a polygon of at most 36 corners, drawn by clicking them. */
typedef struct ZkGetPolyRec {
    uint8_t status;           /* out: 0 when the outline was closed, 1 when a key ended the question */
    uint8_t fresh;            /* in and out: set, the question starts with no corners; clear, it goes on from those of
                                 the record. It is clear afterwards */
    int32_t key;              /* out: the function key that ended the question, 0 when the outline was closed */
    ZkShortString object[82]; /* in: what the polygon is for, at the end of the prompt */
    int32_t count;            /* in when fresh is clear, and out: the number of corners */
    ZkPoint corners[ZK_FENCE_POINTS];
} ZkGetPolyRec;

/* The record of cutout: an opening between two points, cut into the wall beside them. */
typedef struct ZkCutOutRec {
    ZkPoint point1, point2; /* in: the ends of the opening; out: where they lie on the near face */
    ZkPoint far1, far2;     /* out: where they lie on the far face */
    uint8_t ask;            /* in: ask before cutting a wall that lies far from the first point */
    uint8_t done;           /* out: 1 when the cut was made */
    ZkAddr pieces[6];       /* out: the near face's pieces at each end, the far face's, and the two jambs */
} ZkCutOutRec;

/* The record of getarc: an arc or a circle in plan, given in one of the ways of the arc input. */
typedef struct ZkGetArcRec {
    uint8_t status;            /* out: 0 when an arc was given, 1 when a key ended the question */
    int32_t key;               /* out: that key */
    uint8_t restart;           /* in and out: set, the construction starts afresh; it is set again after an arc */
    ZkPoint centre;            /* out, with the three below */
    double start, end, radius; /* the arc runs anticlockwise from start to end */
    ZkShortString object[82];  /* in: what the arc is for, at the end of each prompt */
} ZkGetArcRec;

/* The record of getpoint3: a point in space, clicked in the plane of the view or typed as three values. */
typedef struct ZkGetPoint3Rec {
    ZkPoint point;
    int32_t key;    /* the key that ended the question, 0 for a point */
    int32_t prompt; /* the number of a message; 0 keeps the message line */
} ZkGetPoint3Rec;

/* A file read and written value by value. f_open and f_create fill it; the library keeps it in place until f_close.
 * Every f_ entry answers the error code, which sticks: 0 all is well, -1 the end of the file, -2 a second character
 * pushed back, -3 an integer that does not convert, -4 a real that does not convert, -5 a text file opened for
 * writing, above 0 the system's code of a failed open, create or seek. Once it is not 0 nothing more is read or
 * written until the file is closed or opened again. */
typedef struct ZkFileRec {
    int16_t handle; /* -1 when closed */
    int16_t error;
    char pushedChar;
    uint8_t spare;
    uint8_t isPushed;
    uint8_t text;       /* 1 a text file, 0 a binary one */
    int16_t recordSize; /* bytes per record of f_seek; 1 after open or create */
    char buffer[128];   /* read ahead, in a file opened for reading */
    int16_t bufferPosition;
    int16_t bufferCount;
    int16_t mode; /* 0 read, 1 write, 2 read and write */
} ZkFileRec;

/* The record of menuCurves and of the arc and circle entries. The switches stay the library's: the command may turn
 * them with its keys, and they say how it left them when it returns. */
typedef struct ZkCurveRec {
    uint8_t option;  /* each arc becomes a polyline of its own */
    ZkBool* covered; /* the switch of arcs that cover a polyline's segment, or null */
    ZkBool* closed;  /* the switch that closes the outline, or null; always null for a circle */
    int32_t value;   /* kept for the library, and not used */
} ZkCurveRec;

/* The record of menuText, callBezbsp, menuMovedrag and menuSS: what each entry was given. */
typedef struct ZkOptionRec {
    uint8_t option; /* menuText: place attribute definitions; callBezbsp: a Bezier curve, else a B-spline;
                       menuMovedrag: copy, else move; menuSS: select for the clipboard, else the selection sets */
    int32_t value1; /* menuMovedrag: the message that asks for the selection; 0 for the usual one */
    int32_t value2; /* menuMovedrag: the message that asks for more of it; 0 for the usual one */
} ZkOptionRec;

/* The record of callGetReal: a real number, which the function keys can add up from the drawing's number list. */
typedef struct ZkGetNumberRec {
    double* result;    /* offered, and then the answer; left as it was when the question is left without one */
    int32_t maxLength; /* kept for the library: a real is typed in at most 15 characters */
    int32_t prompt;    /* the number of a message; 0 keeps the message line; below 0 also keeps the error line */
    uint8_t positive;  /* the answer is made positive */
} ZkGetNumberRec;

/* The records of callDGetint, callDGetReal, callDGetDis and callDGetang: a value typed over the one offered, with no
 * keys of its own. A key that ends the question comes back, and the value stays as it was offered. */
typedef struct ZkTypedIntRec {
    int32_t* result;
    int32_t maxLength; /* of the typed text, in characters */
    uint8_t endKind;   /* out: 0 a value was typed, 2 a key ended the question */
    int32_t key;       /* out: the key that ended it */
} ZkTypedIntRec;
typedef struct ZkTypedRealRec {
    double* result;    /* callDGetDis: a distance in 1/32 inch; callDGetang: an angle in radians */
    int32_t maxLength; /* callDGetReal: of the typed text; the others take 15 */
    uint8_t endKind;   /* out: 0 a value was typed, 2 a key ended the question */
    int32_t key;       /* out: the key that ended it */
    uint8_t turn;      /* callDGetang: set, a turn taken as it is typed; clear, a direction from the base angle */
} ZkTypedRealRec;

/* The record of callDgetstr132 and callDGetstr255: a text typed over the one offered. */
typedef struct ZkGetStringRec {
    ZkShortString* text; /* offered, and then as it stood at the end; the buffer takes maxLength characters */
    int32_t maxLength;   /* at most 132 or 255, as the entry's name says */
    uint8_t endKind;     /* out: 0 ended by Enter, 2 by another key */
    int32_t key;         /* out: that key */
} ZkGetStringRec;

/* The record of callGetchar: any one key, from the keys that a macro has queued or the keyboard. */
typedef struct ZkGetCharRec {
    int32_t key; /* out */
} ZkGetCharRec;

/* The record of callGetTxtSiz: the size of a text, in the drawing. */
typedef struct ZkGetTextSizeRec {
    double* result;  /* in 1/32 inch; offered, and then the answer */
    int32_t prompt;  /* the number of a message; 0 keeps the message line */
    uint8_t onPaper; /* the size is typed as it is to stand on the paper */
} ZkGetTextSizeRec;

/* The record of callAnswerA: the two answers on their keys, and F1 for a third. */
typedef struct ZkAnswerRec {
    uint8_t answer; /* out: 1 the first, 0 the second, 2 the key F1; left as it was after Exit */
} ZkAnswerRec;

/* The record of callGlobalesc, the key to carry out over the running command, of callView, the quick view from 1 to
 * 10 to go to, and of menuPolygons3d, the step that the 3D polygon menu starts at: 1 shows the menu; 11 to 16 start
 * one of its tools at once (11 a terrain surface, 12 a cut by a polygon, 13 points dropped onto polygons, 14 the true
 * area of 3D polygons, 15 terrain points, 16 contours), and the menu shows itself when the tool ends. */
typedef struct ZkValueRec {
    int32_t value;
} ZkValueRec;

/* The record of callGetscale: one of the scales of the drawing's list. */
typedef struct ZkGetScaleRec {
    int32_t* result;   /* out: its place in the list, from 1; left as it was when the question is cancelled */
    uint8_t cancelled; /* out */
} ZkGetScaleRec;

/* The record of callgetlayer1: a layer from the layer menu, chosen by name or by an entity on it. */
typedef struct ZkGetLayer1Rec {
    uint8_t status;        /* out: 0 a layer was chosen, 2 a key ended the menu */
    int32_t key;           /* out: that key */
    ZkAddr layer;          /* out: the layer chosen */
    int32_t prompt;        /* the number of a message; 0 gives the usual prompt */
    int32_t* listPosition; /* in and out, or null: how many layers come before the page shown; the drawing's own
                              is used while the setting Layer Menu Remembers Position is on */
    int32_t listMode;      /* 0 the keys and a name, 1 an entity, 2 the keys and an entity */
} ZkGetLayer1Rec;

/* The records of callGetflname255 and callGetflname80, which start in a folder of the program's, and of
 * callgetflname1_255 and callGetflname1_80, which start in one of the library's: the name of a file, from the keys
 * that a macro has queued or the file dialog. Each buffer takes as many characters as maxLength. */
typedef struct ZkGetFileNameRec {
    int32_t maxLength;       /* 255 or 80, by the entry */
    uint8_t tooLong;         /* out: the full name did not fit, and stands cut short */
    ZkShortString* name;     /* in: the name proposed; out: the name chosen, without folder and extension */
    int32_t pathEntry;       /* the folder of the program's that the question starts in, and that keeps the folder
                                chosen; below 0 the program's folders stay as they are */
    int32_t filter;          /* the number of a message: the kinds of file, "Plans (*.qaf)|*.qaf", or just ".qaf" */
    int32_t title;           /* the number of a message; 0 takes the text of the message line */
    uint8_t flag1, flag2;    /* kept for the library */
    ZkShortString* fullName; /* out: folder, name and, with keepExtension, extension */
    uint8_t keepExtension;
    uint8_t endKind; /* out: 0 a name was chosen, 2 the question was left */
    int32_t key;     /* out: 349 when it was left */
} ZkGetFileNameRec;
typedef struct ZkGetFileInFolderRec {
    int32_t maxLength;         /* 255 or 80, by the entry */
    uint8_t tooLong;           /* out; callGetflname1_80 sets it before the question, which clears it */
    ZkShortString* name;       /* in and out, as above */
    ZkShortString* folder;     /* in: the folder the question starts in; out: the folder chosen */
    ZkShortString filter[256]; /* the kinds of file as they stand, or just an extension */
    int32_t title;
    uint8_t flag1, flag2;
    ZkShortString* fullName;
    uint8_t keepExtension;
    uint8_t endKind;
    int32_t key;
} ZkGetFileInFolderRec;

/* The record of callGetPlin: an outline, vertex by vertex, as a rectangle or as the boundary around a point. It is
 * stored as a chain of vertices, which the library gets by its first and last vertex and makes into what it likes.
 * The entry sets the switches as the comments say; the library may change them before Main returns. */
typedef struct ZkGetPlinRec {
    int32_t prompt;     /* the number of a message that names what the outline is for; 0 takes promptText */
    uint8_t show;       /* the outline is on the screen while it grows */
    uint8_t optionKeys; /* the keys Closed and the library's toggle are offered */
    uint8_t* fresh;     /* set: the chain of first and last is forgotten and the outline starts afresh; cleared */
    uint8_t* closed;    /* in and out: the outline is closed */
    ZkAddr* first;      /* in and out: the chain's first vertex; nil for none */
    ZkAddr* last;       /* out: its last vertex */
    uint8_t result;     /* out: 0 finished, 1 the chain could not be read, 2 a key ended the question */
    uint8_t interposed; /* 1: keys that the question does not use run their commands, and it goes on; 0: they end it */
    uint8_t extraKeys;  /* the keys for voids and hidden segments of existing polylines, while there are no vertices */
    int32_t key;        /* out: the key that ended the question */
    int32_t keyNumber;  /* out: its number among the function keys, 1 to 20; 0 for another key */
    int32_t viewMode;   /* kept for the library: points are asked in the current view */
    ZkShortString* promptText; /* the whole prompt, when prompt is 0 */
    uint8_t reserved;
    uint8_t* toggle;    /* the library's switch that the key beside Closed turns, or null */
    uint8_t* inputMode; /* in and out, or null: 0 vertices, 1 a rectangle, 2 the boundary around a point */
    uint8_t curvesKey;  /* the key that leads to arcs and circles, while there are no vertices */
    ZkAddr redrawLayer; /* a layer drawn again after a change of view */
    uint8_t redrawLayerOn;
    uint8_t keepUndoGroup; /* kept for the library: each command that a key runs is a step of its own */
    uint8_t rectangleKey;  /* set by the entry */
    uint8_t eraseOnFinish; /* kept for the library: the outline is always erased when the question ends */
    uint8_t arcKeys;       /* set by the entry */
    uint8_t rememberStep;  /* an arc that a key interrupted goes on at the next question */
    ZkPoint* centre;       /* kept for the library */
    uint8_t
        setLastPoint; /* set by the entry: an outline that goes on makes its end the point typed values count from */
} ZkGetPlinRec;

/* The style that new entities are given. CurrentState hands out the address of the program's copy, which stays in
 * place: the program reads it back each time the library returns, and fills it afresh before it calls the library. */
typedef struct ZkEntityStyleRec {
    int32_t colour;   /* a palette number, or 1000 + an RGB value */
    int32_t lineType; /* a slot of the drawing's line-type table */
    int32_t weight;
    int32_t tag;
    double spacing;   /* the length of one repetition of the line type */
    double overshoot; /* how far a line is drawn past its ends */
    uint8_t penStyle;
    double penFactor;
    uint16_t material; /* 0 takes the layer's */
    uint8_t objectPart;
    uint8_t reserved[20];
} ZkEntityStyleRec;

#pragma pack(pop)

/* Places in the records of PGSavevar and PGSv, in bytes from their start.
 *
 * ZK_SAVEVAR_UNIT_SYSTEM, an int32_t: how distances are written. 0 feet and inches with fractions, 1 feet and inches in
 * hundredths, 2 decimal feet, 3 metres, 4 inches with fractions, 5 decimal inches, 6 centimetres, 7 millimetres, 8 mm,
 * cm or m by size, 9 metres and millimetres, 10 millimetres in groups of three.
 * ZK_SV_OBJECTS_BY_MATERIAL, a ZkBool: set, an entity takes a material of its own or its colour's, never its layer's.
 */
#define ZK_SAVEVAR_UNIT_SYSTEM 572
#define ZK_SV_OBJECTS_BY_MATERIAL 1074

/* Given to InitZMX and to a plug-in's entry. size is that of this record. */
typedef struct ZkHostTable {
    uint32_t version;
    uint32_t size;
    void* (*find)(const char* name);
} ZkHostTable;

typedef void (*ZkInitEntry)(const ZkHostTable* host);
typedef int (*ZkMainEntry)(int state, unsigned char action, void* frame, void* args);

/* Every entry of the program, by family: X(result, name, arguments) for those that are built, P(name) for those that
 * are not available in this version. */
/* clang-format off */
#define ZK_API_EXPORTS(X, P) \
    /* State entries */ \
    X(void, menuArrayRect, (int32_t* next)) \
    X(void, menuArrayCirc, (int32_t* next)) \
    X(void, menuMovedrag, (uint8_t option, int32_t value1, int32_t value2, ZkOptionRec* record, int32_t* next)) \
    X(void, menuToscale, (int32_t* next)) \
    X(void, menuGotoview, (int32_t* next)) \
    X(void, menuWindowin, (int32_t* next)) \
    X(void, menuFillets, (int32_t* next)) \
    X(void, menuChamfer, (int32_t* next)) \
    X(void, menu2LnTrim, (int32_t* next)) \
    X(void, menu1LnTrim, (int32_t* next)) \
    X(void, menuWeldLine, (int32_t* next)) \
    X(void, menuTintsct, (int32_t* next)) \
    X(void, menuLintsct, (int32_t* next)) \
    X(void, menuDmension, (int32_t* next)) \
    X(void, menuDisplay, (int32_t* next)) \
    X(void, menuMeasures, (int32_t* next)) \
    X(void, menuSettings, (int32_t* next)) \
    X(void, menuDirectry, (int32_t* next)) \
    X(void, menuLinkline, (int32_t* next)) \
    X(void, menuErase, (int32_t* next)) \
    X(void, menuTemplate, (int32_t* next)) \
    X(void, menuChange, (int32_t* next)) \
    X(void, menuStretch, (int32_t* next)) \
    X(void, menuTangents, (int32_t* next)) \
    X(void, menuHatch, (int32_t* next)) \
    X(void, menuPlotter, (int32_t* next)) \
    X(void, menuGeom, (int32_t* next)) \
    X(void, menuSS, (uint8_t option, ZkOptionRec* record, int32_t* next)) \
    X(void, menuFreehand, (int32_t* next)) \
    X(void, menuLinetype, (int32_t* next)) \
    X(void, menumove, (int32_t* next)) \
    X(void, menuCopy, (int32_t* next)) \
    X(void, menuGrids, (int32_t* next)) \
    X(void, menuObjsnap, (int32_t* next)) \
    X(void, menuRotate, (int32_t* next)) \
    X(void, menuEnlarge, (int32_t* next)) \
    X(void, menuMirror, (int32_t* next)) \
    X(void, menuLayers, (int32_t* next)) \
    X(void, menuCurves, (int32_t* next, ZkCurveRec* record, uint8_t option, ZkBool* covered, ZkBool* closed)) \
    X(void, menuGoodies, (int32_t* next)) \
    X(void, menuIdentify, (int32_t* next)) \
    X(void, menuPolygons, (int32_t* next)) \
    X(void, menuCleanup, (int32_t* next)) \
    X(void, callgetlayer1, (int32_t message, int32_t* listPosition, int32_t listMode, ZkGetLayer1Rec* record, int32_t* next)) \
    X(void, menuViewer, (int32_t* next)) \
    X(void, menuSetPersp, (int32_t* next)) \
    X(void, menuControls, (int32_t* next)) \
    X(void, menuEditPlane, (int32_t* next)) \
    X(void, menuPlaneSnap, (int32_t* next)) \
    X(void, menuVoids, (int32_t* next)) \
    X(void, menuEdit3d, (int32_t* next)) \
    X(void, menuZandrik3, (int32_t* next)) \
    X(void, menuSetObliq, (int32_t* next)) \
    X(void, menuGotoView3d, (int32_t* next)) \
    X(void, menuClipCube, (int32_t* next)) \
    X(void, menuElevation, (int32_t* next)) \
    X(void, menuErase3d, (int32_t* next)) \
    X(void, menuMove3d, (int32_t* next)) \
    X(void, menuCopy3d, (int32_t* next)) \
    X(void, menuRotate3d, (int32_t* next)) \
    X(void, menuEnlarge3d, (int32_t* next)) \
    X(void, menuChange3d, (int32_t* next)) \
    X(void, menuExplode3d, (int32_t* next)) \
    X(void, menuHide, (int32_t* next)) \
    X(void, menuSettings3d, (int32_t* next)) \
    X(void, menuEntity3d, (int32_t* next)) \
    X(void, menuStretch3d, (int32_t* next)) \
    X(void, menuPartial, (int32_t* next)) \
    X(void, menu3dLine, (int32_t* next)) \
    X(void, menuBlocks, (int32_t* next)) \
    X(void, menuCylnHori, (int32_t* next)) \
    X(void, menuCylnVert, (int32_t* next)) \
    X(void, menuCone, (int32_t* next)) \
    X(void, menuTruncCone, (int32_t* next)) \
    X(void, menuTorus, (int32_t* next)) \
    X(void, menuDome, (int32_t* next)) \
    X(void, menuMeshSurf, (int32_t* next)) \
    X(void, menuMarker, (int32_t* next)) \
    X(void, menuRevSurf, (int32_t* next)) \
    X(void, menuSlab, (int32_t* next)) \
    X(void, menuWalkThru, (int32_t* next)) \
    X(void, menuText, (uint8_t option, ZkOptionRec* record, int32_t* next)) \
    X(void, callBezbsp, (uint8_t option, ZkOptionRec* record, int32_t* next)) \
    X(void, menuArc2pt, (int32_t* next, ZkCurveRec* record, uint8_t option, ZkBool* covered, ZkBool* closed, int32_t value)) \
    X(void, menuArc3pt, (int32_t* next, ZkCurveRec* record, uint8_t option, ZkBool* covered, ZkBool* closed, int32_t value)) \
    X(void, menuArcCentAng, (int32_t* next, ZkCurveRec* record, uint8_t option, ZkBool* covered, ZkBool* closed, int32_t value)) \
    X(void, menuArcCentArc, (int32_t* next, ZkCurveRec* record, uint8_t option, ZkBool* covered, ZkBool* closed, int32_t value)) \
    X(void, menuArcCentChrd, (int32_t* next, ZkCurveRec* record, uint8_t option, ZkBool* covered, ZkBool* closed, int32_t value)) \
    X(void, menuEllipse, (int32_t* next)) \
    X(void, menuCrcRad, (int32_t* next, ZkCurveRec* record, uint8_t option, ZkBool* covered, int32_t value)) \
    X(void, menuCrcDia, (int32_t* next, ZkCurveRec* record, uint8_t option, ZkBool* covered, int32_t value)) \
    X(void, menuCrc3pt, (int32_t* next, ZkCurveRec* record, uint8_t option, ZkBool* covered, int32_t value)) \
    X(void, menuArcTan, (int32_t* next, ZkCurveRec* record, uint8_t option, ZkBool* covered, ZkBool* closed)) \
    X(void, menuCutWall, (int32_t* next)) \
    X(void, menuWindows, (int32_t* next)) \
    X(void, menuDoorSwng, (int32_t* next)) \
    X(void, menuPolygon, (int32_t* next)) \
    X(void, menuPolygons3d, (int32_t step, ZkValueRec* record, int32_t* next)) \
    X(void, menuPolyHori, (int32_t* next)) \
    X(void, menuSlabHori, (int32_t* next)) \
    X(void, menuPolyRect, (int32_t* next)) \
    X(void, menuSlabRect, (int32_t* next)) \
    X(void, menuPolyVert, (int32_t* next)) \
    X(void, menuSlabVert, (int32_t* next)) \
    X(void, menuPolyIncl, (int32_t* next)) \
    X(void, menuSlabIncl, (int32_t* next)) \
    /* Macro input entries */ \
    X(void, getarc, (ZkGetArcRec* record, int32_t* next)) \
    X(void, getlyr, (ZkGetLayerRec* record, int32_t* next)) \
    X(void, fgetlyr, (ZkGetLayerRec* record, int32_t* next)) \
    X(void, shade, (ZkShadeRec* record, int32_t* next)) \
    X(void, getpoly, (ZkGetPolyRec* record, int32_t* next)) \
    X(void, cutout, (ZkCutOutRec* record, int32_t* next)) \
    X(void, menuSaveImage, (int32_t* next)) \
    X(void, getpoint, (ZkGetPointRec* record, int32_t* next)) \
    X(void, getpointp, (int32_t message, ZkBool option, ZkGetPointRec* record, int32_t* next)) \
    X(void, getpoint3, (uint8_t option, ZkGetPoint3Rec* record, int32_t* next)) \
    X(void, getdis, (double* result, ZkGetRealRec* record, int32_t* next)) \
    X(void, getint, (int32_t* result, ZkGetIntRec* record, int32_t* next)) \
    X(void, getang, (double* result, ZkGetRealRec* record, int32_t* next)) \
    X(void, getclr, (int32_t* result, ZkGetColourRec* record, int32_t* next)) \
    X(void, getesc, (ZkGetEscRec* record, int32_t* next)) \
    /* Wrappers for layers, symbols, attributes, entities and materials */ \
    X(int32_t, draw_mode, (ZkModeRec* mode, uint8_t drawMode, uint8_t b, uint8_t c, int32_t d)) \
    X(int32_t, ent_drawmode, (ZkModeRec mode, int32_t value, int32_t unused, uint8_t drawMode)) \
    X(int32_t, ent_enlarge, (ZkEntityRec* ent, ZkPoint centre, ZkPoint factors)) \
    X(int32_t, ent_move, (ZkEntityRec* ent, ZkPoint by)) \
    X(int32_t, ent_rotate, (ZkEntityRec* ent, ZkPoint centre, double angle)) \
    X(void, ent_tran, (ZkEntityRec* ent, const ZkMatrix* matrix, ZkBool clipBoundary, ZkBool placement)) \
    X(ZkBool, ent_tranok, (ZkEntityRec ent)) \
    X(void, getlyrcurr, (ZkAddr* layer)) \
    X(void, getlyrname, (ZkAddr layer, ZkShortString* name, int32_t maxLength)) \
    X(ZkBool, lyr_create, (const ZkShortString* name, int32_t unused)) \
    X(int32_t, lyr_init, (ZkAddr* layer)) \
    X(void, lyr_term, (ZkAddr layer)) \
    X(void, lyr_del, (ZkAddr layer)) \
    X(ZkBool, lyr_find, (const ZkShortString* name, ZkAddr* layer)) \
    X(void, lyr_first, (ZkAddr* layer)) \
    X(ZkBool, lyr_ison, (ZkAddr layer)) \
    X(void, lyr_next, (ZkAddr* next, ZkAddr layer)) \
    X(ZkBool, lyr_nil, (ZkAddr layer)) \
    X(ZkBool, lyr_islocked, (ZkAddr layer)) \
    X(void, lyr_lock, (ZkAddr layer, ZkBool lock)) \
    X(int32_t, lyr_read, (ZkAddr layer, const ZkShortString* file, ZkBool option1, ZkBool option2)) \
    X(void, lyr_set, (ZkAddr layer)) \
    X(void, lyr_seton, (ZkAddr layer, ZkBool on, ZkBool draw)) \
    X(void, lyr_viewfile, (const ZkShortString* file, ZkBool option1, ZkBool option2, double value)) \
    X(int32_t, lyr_write, (ZkAddr layer, const ZkShortString* file)) \
    X(void, setlayername, (ZkAddr layer, const ZkShortString* name)) \
    X(int32_t, sym_create, (ZkSymbolRec* symbol, ZkModeRec* mode, ZkPoint base, const ZkShortString* name, ZkBool option1, ZkBool option2)) \
    X(ZkBool, sym_find, (const ZkShortString* name, ZkSymbolRec* symbol)) \
    X(ZkBool, sym_get_atr, (ZkSymbolRec* symbol, ZkAddr address, const ZkShortString* name, ZkAttribRec* attribute)) \
    X(int32_t, sym_purge, (void)) \
    X(int32_t, sym_read, (const ZkShortString* file, const ZkShortString* name, ZkSymbolRec* symbol)) \
    X(int32_t, sym_write, (ZkSymbolRec symbol, const ZkShortString* file)) \
    X(ZkBool, atr_add2ent, (ZkEntityRec* ent, ZkAttribRec* attribute)) \
    X(void, atr_delent, (ZkEntityRec* ent, const ZkAttribRec* attribute)) \
    X(void, atr_add2lyr, (const ZkAddr* layer, ZkAttribRec* attribute)) \
    X(void, atr_add2sym, (ZkSymbolRec* symbol, ZkAttribRec* attribute)) \
    X(ZkBool, atr_add2sys, (ZkAttribRec* attribute)) \
    X(void, atr_dellyr, (const ZkAddr* layer, const ZkAttribRec* attribute)) \
    X(void, atr_delsym, (ZkSymbolRec* symbol, const ZkAttribRec* attribute)) \
    X(void, atr_delsys, (const ZkAttribRec* attribute)) \
    X(ZkBool, atr_entfind, (ZkEntityRec ent, const ZkShortString* name, ZkAttribRec* attribute)) \
    X(void, atr_entfirst, (ZkAddr* first, ZkEntityRec ent)) \
    X(ZkBool, atr_lyrfind, (ZkAddr layer, const ZkShortString* name, ZkAttribRec* attribute)) \
    X(void, atr_lyrfirst, (ZkAddr* first, ZkAddr layer)) \
    X(ZkBool, atr_symfind, (ZkSymbolRec symbol, const ZkShortString* name, ZkAttribRec* attribute)) \
    X(void, atr_symfirst, (ZkAddr* first, ZkSymbolRec symbol)) \
    X(ZkBool, atr_sysfind, (const ZkShortString* name, ZkAttribRec* attribute)) \
    X(void, atr_sysfirst, (ZkAddr* first)) \
    X(void, arc_to_bulge, (ZkPoint centre, double radius, double start, double end, ZkBool anticlockwise, ZkPoint* p1, ZkPoint* p2, double* bulge)) \
    X(void, bulge_to_arc, (ZkPoint p1, ZkPoint p2, double bulge, ZkPoint* centre, double* radius, double* start, double* end, ZkBool* anticlockwise)) \
    X(double, pline_area, (ZkAddr first, ZkAddr last)) \
    X(double, pline_perim, (ZkAddr first, ZkAddr last)) \
    X(int32_t, polyvert_copy, (ZkAddr first, ZkAddr last, ZkAddr* newFirst, ZkAddr* newLast)) \
    X(void, void_init, (ZkEntityRec owner, ZkEntityRec* hole)) \
    X(ZkBool, void_get, (ZkEntityRec* hole, ZkAddr address)) \
    X(int32_t, void_get_di, (ZkEntityRec* hole, ZkAddr address)) \
    X(void, hatch_mode, (ZkModeRec* mode, ZkHatchLineRec* line, const ZkShortString* pattern, double zBottom, double zTop, ZkPoint origin, double angle, double scale, int32_t unused1, ZkAddr layer, ZkPoint lower, ZkPoint upper, ZkBool poll, int32_t stop, int32_t unused2)) \
    X(void, addr2ints, (ZkAddr address, int32_t* page, int32_t* offset)) \
    X(void, ints2addr, (ZkAddr* address, int32_t page, int32_t offset)) \
    X(void, calcdim, (ZkEntityRec* ent, ZkPoint p1, ZkPoint p2, ZkPoint p3)) \
    X(void, mode_box, (ZkModeRec* mode, double x1, double y1, double x2, double y2)) \
    X(void, mode_ents, (ZkModeRec* mode, ZkEntityRec ent)) \
    X(ZkBool, ent_near, (ZkEntityRec* ent, double x, double y, ZkModeRec mode, ZkBool report)) \
    X(void, txtbox, (ZkEntityRec ent, ZkPoint* corner1, ZkPoint* corner2, ZkPoint* corner3, ZkPoint* corner4)) \
    X(void, mode_sym, (ZkModeRec* mode, const ZkSymbolRec* symbol)) \
    X(ZkBool, ent_add, (ZkEntityRec* ent)) \
    X(void, ent_updates, (ZkEntityRec* ent)) \
    X(void, getLongLayerName, (ZkAddr layer, ZkShortString* name, int32_t maxLength)) \
    X(void, lyr_extents, (ZkAddr layer, ZkPoint* min, ZkPoint* max)) \
    X(void, ent_draw, (const ZkEntityRec* ent, int32_t drawMode)) \
    X(void, GetLayerMaterial, (ZkLayerRec layer, ZkMaterialRec* material)) \
    X(void, GetEntityMaterial, (ZkEntityRec ent, ZkBool entityFirst, ZkBool layerFirst, ZkMaterialRec* material)) \
    /* Wrappers for points, lines and matrices */ \
    X(void, order, (double a, double b, double* low, double* high)) \
    X(void, addpnt, (ZkPoint p1, ZkPoint p2, ZkPoint* result)) \
    X(void, subpnt, (ZkPoint p1, ZkPoint p2, ZkPoint* result)) \
    X(void, mulpnt, (ZkPoint p, double factor, ZkPoint* result)) \
    X(void, meanpnt, (ZkPoint p1, ZkPoint p2, ZkPoint* result)) \
    X(ZkBool, intr_linlin, (ZkPoint p1, ZkPoint p2, ZkPoint p3, ZkPoint p4, ZkPoint* result, ZkBool segments)) \
    X(ZkBool, pntscolinear, (ZkPoint p1, ZkPoint p2, ZkPoint p3, double tolerance)) \
    X(void, polar, (ZkPoint p, double distance, double angle, ZkPoint* result)) \
    X(double, distance, (ZkPoint p1, ZkPoint p2)) \
    X(void, catenlrel, (ZkMatrix* matrix, double sx, double sy, double sz, ZkPoint centre)) \
    X(void, setenlrel, (ZkMatrix* matrix, double sx, double sy, double sz, ZkPoint centre)) \
    X(void, setrotrel, (ZkMatrix* matrix, double angle, int32_t axis, ZkPoint centre)) \
    X(void, catrotrel, (ZkMatrix* matrix, double angle, int32_t axis, ZkPoint centre)) \
    X(ZkBool, invert, (const ZkMatrix* source, ZkMatrix* inverse, double* determinant)) \
    X(void, xformpt, (ZkPoint p, const ZkMatrix* matrix, ZkPoint* result)) \
    /* Wrappers for views, screen, settings and text */ \
    X(ZkBool*, GetSetRubbx, (void)) \
    X(ZkBool*, GetSetRubln, (void)) \
    X(void, currwndw, (ZkPoint* topLeft, ZkPoint* bottomRight)) \
    X(void, drawcursor, (ZkPoint point)) \
    X(void, extents, (ZkPoint* min, ZkPoint* max, ZkBool recompute)) \
    X(double, pixsize, (void)) \
    X(void, pushview, (void)) \
    X(void, popview, (void)) \
    X(void, redraw, (void)) \
    X(void, redrawall, (void)) \
    X(void, regen, (void)) \
    X(void, toview, (int32_t number)) \
    X(void, vwptclear, (void)) \
    X(void, windowin, (ZkPoint corner1, ZkPoint corner2)) \
    X(ZkBool, cvstint, (const ZkShortString* text, int32_t* value)) \
    X(ZkBool, cvstlnt, (const ZkShortString* text, int32_t* value)) \
    X(ZkBool, cvstrll, (const ZkShortString* text, double* value)) \
    X(ZkBool, strComp, (const ZkShortString* s1, const ZkShortString* s2, int32_t count)) \
    X(void, strDel, (ZkShortString* text, int32_t maxLength, int32_t index, int32_t count)) \
    X(void, strIns, (ZkShortString* text, int32_t maxLength, const ZkShortString* sub, int32_t index)) \
    X(int32_t, strpos, (const ZkShortString* sub, const ZkShortString* text, int32_t start)) \
    X(void, ssGetName, (int32_t set, ZkShortString* name, int32_t maxLength)) \
    X(void, ssSetName, (int32_t set, const ZkShortString* name)) \
    X(ZkBool, detail_get, (ZkViewRec* view, ZkAddr address)) \
    X(ZkBool, view_add, (ZkViewRec* view)) \
    X(ZkBool, view_del, (ZkViewRec* view)) \
    X(void, view_first, (ZkAddr* view)) \
    X(void, view_last, (ZkAddr* view)) \
    X(int32_t, view_currmode, (void)) \
    X(void, inmat_curr, (ZkMatrix* inverse)) \
    X(void, view_setmode, (int32_t kind, int32_t value)) \
    X(int32_t, scale_curr, (void)) \
    X(void, scale_get, (int32_t number, double* scale, ZkShortString* name, int32_t maxLength)) \
    X(void, ClrGetName, (int32_t colour, ZkShortString* name)) \
    X(void, ClrSetName, (int32_t colour, const ZkShortString* name)) \
    X(void, dwgname, (ZkShortString* text)) \
    X(void, envget, (const ZkShortString* key, ZkShortString* value)) \
    X(double, zbase, (void)) \
    X(double, zhite, (void)) \
    X(int32_t, getlinecolor, (void)) \
    X(void, setlinecolor, (int32_t colour)) \
    X(void, GetCurrLbl, (int32_t key, ZkShortString* text, int32_t maxLength)) \
    X(void, getrefpnt, (ZkPoint* point)) \
    X(void, setrefpnt, (ZkPoint point)) \
    X(void, getrubpnt, (ZkPoint* point)) \
    X(void, setrubpnt, (ZkPoint point)) \
    X(void, pause, (double time)) \
    X(void, readclock, (int32_t* year, int32_t* month, int32_t* day, int32_t* hour, int32_t* minute, int32_t* second, int32_t* unused)) \
    X(void, getpath, (ZkShortString* text, int32_t maxLength, int32_t entry)) \
    X(void, setpath, (const ZkShortString* text, int32_t entry)) \
    X(void, stopgroup, (void)) \
    X(ZkEntityStyleRec*, CurrentState, (void)) \
    X(int32_t, get_inpstyl, (void)) \
    X(void, set_inpstyl, (int32_t style)) \
    X(void, view_modedisp, (int32_t kind)) \
    X(int32_t, ScreenSize, (int32_t* x1, int32_t* y1, int32_t* x2, int32_t* y2)) \
    X(int32_t, PaperSize, (int32_t* x1, int32_t* y1, int32_t* x2, int32_t* y2)) \
    X(int32_t, PaperWorkSize, (int32_t* x1, int32_t* y1, int32_t* x2, int32_t* y2)) \
    X(int32_t, PaperSymbolSize, (int32_t* x1, int32_t* y1, int32_t* x2, int32_t* y2)) \
    X(void, topix, (double x, double y, int32_t* px, int32_t* py)) \
    X(void, setworklyr, (int32_t mode)) \
    X(ZkBool, dodimscale, (int32_t* value)) \
    X(void, setgesclvl, (int32_t level)) \
    X(void, clrGetPen, (int32_t colour, int32_t* pen)) \
    X(void, clrSetPen, (int32_t colour, int32_t pen)) \
    X(int32_t, strlen, (const ZkShortString* text)) \
    X(int32_t, msgSetLen, (ZkFileRec* file, int32_t length)) \
    X(int32_t, f_wrstr, (ZkFileRec* file, const ZkShortString* text)) \
    X(int32_t, f_rdstr, (ZkFileRec* file, ZkShortString* text, int32_t maxLength)) \
    X(void, setclipactive, (ZkBool on, uint8_t* old)) \
    X(void, cvangst, (double angle, ZkShortString* text, int32_t maxLength)) \
    X(void, getZKALVersion, (ZkShortString* text, int32_t maxLength)) \
    /* C-string twins */ \
    X(void, wrtmsg_C, (const char* text, ZkBool option)) \
    X(void, wrtMacroOutput_C, (const char* text)) \
    X(void, wrterr_C, (const char* text, ZkBool option)) \
    X(void, Lblset_C, (int32_t key, const char* caption, const char* hint)) \
    X(ZkBool, Lblsett_C, (int32_t key, const char* caption, ZkBool on, const char* hint)) \
    X(void, lblsettf_C, (int32_t key, const char* caption, int32_t look, const char* hint)) \
    X(void, LblMsg_C, (int32_t key, const char* hint)) \
    X(void, wrtlvl_C, (const char* title, int32_t label)) \
    X(void, getlyrname_C, (ZkAddr layer, char* name)) \
    X(ZkBool, lyr_create_C, (const char* name, int32_t unused)) \
    X(ZkBool, lyr_find_C, (const char* name, ZkAddr* layer)) \
    X(int32_t, lyr_read_C, (ZkAddr layer, const char* file, ZkBool option1, ZkBool option2)) \
    X(void, lyr_viewfile_C, (const char* file, ZkBool option1, ZkBool option2, double value)) \
    X(int32_t, lyr_write_C, (ZkAddr layer, const char* file)) \
    X(void, setlayername_C, (ZkAddr layer, const char* name)) \
    X(void, getlyrcurr_C, (ZkAddr* layer)) \
    X(void, lyr_first_C, (ZkAddr* layer)) \
    X(void, lyr_next_C, (ZkAddr layer, ZkAddr* next)) \
    X(void, ent_first_C, (ZkModeRec* mode, ZkAddr* address)) \
    X(void, ent_next_C, (const ZkEntityRec* ent, ZkModeRec* mode, ZkAddr* address)) \
    X(void, sym_first_C, (ZkAddr* symbol)) \
    X(void, atr_sysfirst_C, (ZkAddr* first)) \
    X(void, view_first_C, (ZkAddr* view)) \
    X(void, view_last_C, (ZkAddr* view)) \
    X(int32_t, sym_create_C, (ZkSymbolRec* symbol, ZkModeRec* mode, ZkPoint base, const char* name, ZkBool option1, ZkBool option2)) \
    X(ZkBool, symfind_C, (const char* name, ZkSymbolRec* symbol)) \
    X(ZkBool, sym_get_atr_C, (ZkSymbolRec* symbol, ZkAddr address, const char* name, ZkAttribRec* attribute)) \
    X(int32_t, sym_read_C, (const char* file, const char* name, ZkSymbolRec* symbol)) \
    X(int32_t, sym_write_C, (ZkSymbolRec symbol, const char* file)) \
    X(void, ssGetName_C, (int32_t set, char* name)) \
    X(void, ssSetName_C, (int32_t set, const char* name)) \
    X(void, tostr_C, (double distance, char* text)) \
    X(ZkBool, todis_C, (const char* text, double* distance)) \
    X(void, cvdisst_C, (double distance, char* text)) \
    X(void, cvintst_C, (int32_t value, char* text)) \
    X(void, cvlntst_C, (int32_t value, char* text)) \
    X(void, cvrllst_C, (double value, char* text)) \
    X(ZkBool, cvstint_C, (const char* text, int32_t* value)) \
    X(ZkBool, cvstlnt_C, (const char* text, int32_t* value)) \
    X(ZkBool, cvstrll_C, (const char* text, double* value)) \
    X(ZkBool, Str2Ang_C, (const char* text, ZkBool relative, double* angle)) \
    X(void, ang2str_C, (double angle, char* text, ZkBool relative)) \
    X(void, cvangst_C, (double angle, char* text)) \
    X(void, getpath_C, (char* text, int32_t entry)) \
    X(void, setpath_C, (const char* text, int32_t entry)) \
    X(void, atr_2str_C, (const ZkAttribRec* attribute, char* text)) \
    X(ZkBool, atr_find_C, (ZkAddr first, const char* name, ZkAttribRec* attribute)) \
    X(ZkBool, atr_entfind_C, (ZkEntityRec ent, const char* name, ZkAttribRec* attribute)) \
    X(ZkBool, atr_lyrfind_C, (ZkAddr layer, const char* name, ZkAttribRec* attribute)) \
    X(ZkBool, atr_symfind_C, (ZkSymbolRec symbol, const char* name, ZkAttribRec* attribute)) \
    X(ZkBool, atr_sysfind_C, (const char* name, ZkAttribRec* attribute)) \
    X(void, mode_atr_C, (ZkModeRec* mode, const char* name)) \
    X(void, atr_entfirst_C, (ZkEntityRec ent, ZkAddr* first)) \
    X(void, atr_lyrfirst_C, (ZkAddr layer, ZkAddr* first)) \
    X(void, atr_symfirst_C, (ZkSymbolRec symbol, ZkAddr* first)) \
    X(void, atr_next_C, (ZkAttribRec attribute, ZkAddr* next)) \
    X(void, scale_get_C, (int32_t number, double* scale, char* name)) \
    X(void, hatch_mode_C, (ZkModeRec* mode, ZkHatchLineRec* line, const char* pattern, double zBottom, double zTop, ZkPoint origin, double angle, double scale, int32_t unused1, ZkAddr layer, ZkPoint lower, ZkPoint upper, ZkBool poll, int32_t stop, int32_t unused2)) \
    X(void, ClrGetName_C, (int32_t colour, char* name)) \
    X(void, ClrSetName_C, (int32_t colour, const char* name)) \
    X(void, dwgname_C, (char* text)) \
    X(void, envget_C, (const char* key, char* value)) \
    X(int32_t, WinExecAndWait32_C, (const char* commandLine, int32_t windowState)) \
    X(int32_t, ExecProg_C, (const char* folder, const char* program, const char* parameters, int32_t* result)) \
    X(void, GetCurrLbl_C, (int32_t key, char* text)) \
    X(void, GetZdrkwinIniFileName_C, (char* text)) \
    X(void, Read_Ini_String_C, (const char* section, const char* key, const char* fallback, char* text)) \
    X(void, Write_Ini_String_C, (const char* section, const char* key, const char* value)) \
    X(ZkBool, Read_Ini_Bool_C, (const char* section, const char* key, ZkBool fallback)) \
    X(void, Write_Ini_Bool_C, (const char* section, const char* key, ZkBool value)) \
    X(int32_t, Read_Ini_Integer_C, (const char* section, const char* key, int32_t fallback)) \
    X(void, Write_Ini_Integer_C, (const char* section, const char* key, int32_t value)) \
    X(double, Read_Ini_aFloat_C, (const char* section, const char* key, double fallback)) \
    X(void, Write_Ini_aFloat_C, (const char* section, const char* key, double value)) \
    X(void, InitSolidFillAttribute_C, (int32_t fillColour, int32_t pattern, int32_t patternColour, ZkAttribRec* attribute)) \
    X(void, GetInfoText_C, (int32_t message, char* text)) \
    X(void, ints2addr_C, (int32_t page, int32_t offset, ZkAddr* address)) \
    /* Macro machine core */ \
    X(void, SetLocalSize, (int32_t bytes)) \
    X(int32_t, msgget, (ZkFileRec* file, int32_t number, ZkShortString* text, int32_t maxLength)) \
    /* Exported built-ins */ \
    X(void, drawlines, (int32_t start, int32_t end, ZkBool closed, const ZkPoint* points, int32_t colour, int32_t drawMode)) \
    X(void, view_flread, (ZkViewRec* view, ZkFileRec* file)) \
    X(int32_t, view_flwrite, (const ZkViewRec* view, ZkFileRec* file)) \
    X(ZkBool, ent_explode, (const ZkEntityRec* ent, ZkAddr layer, int32_t mode)) \
    X(int32_t, ExecProg, (const ZkShortString* folder, const ZkShortString* program, const ZkShortString* parameters, int32_t* result)) \
    X(int32_t, MakeFence, (const ZkPoint* points, int32_t count, ZkPoint* result, double distance)) \
    X(int32_t, Plane_Wall_Fence, (ZkPoint p1, ZkPoint p2, ZkPoint p3, ZkPoint p4, ZkPoint p5, ZkPoint p6, ZkPoint* result, int32_t* count)) \
    X(int32_t, Round_Wall_Fence, (ZkPoint p1, ZkPoint p2, ZkPoint p3, ZkPoint p4, ZkPoint p5, ZkPoint p6, ZkPoint centre1, double radius1, double start1, double end1, ZkPoint centre2, double radius2, double start2, double end2, ZkPoint* result, int32_t* count)) \
    X(int32_t, WinExecAndWait, (const ZkShortString* commandLine, int32_t windowState)) \
    /* Kernel and drawing database */ \
    X(void, hi_lite, (ZkBool on, ZkEntityRec* ent, ZkBool keepInSet, ZkBool redraw)) \
    X(void, unhilite_all, (ZkBool keepInSet, ZkBool redraw, ZkBool recorded)) \
    X(void, SmartEntity2RegularEntities, (ZkExplodeWalk walk)) \
    X(void, ent_init, (ZkEntityRec* ent, int32_t kind)) \
    X(ZkBool, ent_copy, (ZkEntityRec* source, ZkEntityRec* copy, ZkBool currentLayer, ZkBool selectionSets)) \
    X(ZkBool, keypress, (void)) \
    X(int32_t, brkprss, (void)) \
    X(int32_t, RGBtoZDRKRGB, (uint32_t rgb)) \
    X(uint32_t, ZDRKRGBtoRGB, (int32_t colour)) \
    X(void, GetPaletteColorName, (ZkShortString* name, int32_t colour)) \
    X(ZkBool, Str2ParserInteger, (const ZkShortString* text, int32_t maxLength, int32_t* value)) \
    X(void, atr_init, (ZkAttribRec* attribute, int32_t kind)) \
    X(void, atr_2str, (const ZkAttribRec* attribute, ZkShortString* text, int32_t maxLength)) \
    X(ZkBool, atr_update, (ZkAttribRec* attribute)) \
    X(ZkBool, SetEntArticle, (ZkEntityRec* ent, const ZkShortString* number, const ZkShortString* variant, const ZkShortString* description, int32_t count)) \
    X(void, atr_next, (ZkAddr* next, const ZkAttribRec* attribute)) \
    X(ZkBool, atr_get, (ZkAttribRec* attribute, ZkAddr address)) \
    X(ZkBool, SetActArticle, (const ZkShortString* key, const ZkShortString* number, const ZkShortString* variant, const ZkShortString* description, int32_t count, ZkBool makeActive)) \
    X(ZkBool, GetActArticle, (const ZkShortString* key, ZkShortString* number, ZkShortString* variant, ZkShortString* description, int32_t* count, ZkBool useActive)) \
    X(ZkBool, GetEntArticle, (const ZkEntityRec* ent, ZkShortString* number, ZkShortString* variant, ZkShortString* description, int32_t* count)) \
    X(ZkBool, ssMember, (int32_t set, const ZkEntityRec* ent)) \
    X(ZkBool, ssAdd, (int32_t set, ZkEntityRec* ent)) \
    X(int32_t, ssLength, (int32_t set)) \
    X(void, ssClear, (int32_t set)) \
    X(void, ssDelAll, (ZkEntityRec* ent)) \
    X(ZkBool, ssDel, (int32_t set, ZkEntityRec* ent)) \
    X(void, setnil, (ZkAddr* address)) \
    X(ZkBool, isnil, (ZkAddr address)) \
    X(void, strupcase, (ZkShortString* text, int32_t maxLength, ZkBool upper)) \
    X(void, strpad, (ZkShortString* text, int32_t maxLength, int32_t length, char character)) \
    X(void, strcat, (ZkShortString* text, int32_t maxLength, const ZkShortString* other)) \
    X(void, strsub, (const ZkShortString* text, int32_t start, int32_t count, ZkShortString* out, int32_t maxLength)) \
    X(void, strinc, (ZkShortString* text, int32_t maxLength)) \
    X(void, cvrllst, (double value, ZkShortString* text, int32_t maxLength)) \
    X(void, cvintst, (int32_t value, ZkShortString* text, int32_t maxLength)) \
    X(void, cvlntst, (int32_t value, ZkShortString* text, int32_t maxLength)) \
    X(void*, PGSavevar, (void)) \
    X(void*, PGSv, (void)) \
    X(void, polyvert2ent, (const ZkPolyvertRec* vertex, ZkEntityRec* ent)) \
    X(ZkBool, polyvert_get, (ZkPolyvertRec* vertex, ZkAddr address, ZkAddr first)) \
    X(void, polyvert_update, (const ZkPolyvertRec* vertex)) \
    X(ZkBool, polyvert_del, (const ZkPolyvertRec* vertex, ZkAddr* first, ZkAddr* last)) \
    X(void, ent2polyvert, (const ZkEntityRec* ent, ZkPolyvertRec* vertex, ZkBool clockwise)) \
    X(ZkBool, polyvert_add, (ZkPolyvertRec* vertex, ZkAddr* first, ZkAddr* last)) \
    X(int32_t, polyvert_count, (ZkAddr first)) \
    X(void, polyvert_init, (ZkPolyvertRec* vertex)) \
    X(double, disfrompolyvert, (const ZkPolyvertRec* vertex, ZkPoint p)) \
    X(ZkBool, polyvert_ins, (ZkPolyvertRec* vertex, ZkAddr after, ZkAddr* first, ZkAddr* last)) \
    X(ZkBool, lyr_get, (ZkAddr address, ZkLayerRec* layer)) \
    X(void, mode_lyr, (ZkModeRec* mode, int32_t scan)) \
    X(void, mode_init, (ZkModeRec* mode)) \
    X(void, ent_first, (ZkAddr* address, ZkModeRec* mode)) \
    X(void, ent_next, (ZkAddr* address, const ZkEntityRec* ent, ZkModeRec* mode)) \
    X(ZkBool, ent_get, (ZkEntityRec* ent, ZkAddr address, ZkBool loadObject)) \
    X(ZkBool, atr_find, (ZkAddr first, const ZkShortString* name, ZkAttribRec* attribute)) \
    X(void, ent_update, (ZkEntityRec* ent)) \
    X(void, lyr_put, (const ZkLayerRec* layer)) \
    X(void, mode_ss, (ZkModeRec* mode, int32_t set)) \
    X(void, mode_init1, (ZkModeRec* mode)) \
    X(void, ent_del, (ZkEntityRec* ent)) \
    X(void, lyr_clear, (ZkAddr layer)) \
    X(void, mode_1lyr, (ZkModeRec* mode, ZkAddr layer)) \
    X(void, mode_fence, (ZkModeRec* mode, ZkPoint* polygon, int32_t count)) \
    X(void, ent_group, (ZkEntityRec* ent)) \
    X(void, mode_box_pt, (ZkModeRec* mode, ZkPoint corner1, ZkPoint corner2)) \
    X(void, mode_lyrlocked, (ZkModeRec* mode, ZkBool locked)) \
    X(ZkBool, ent_relink, (ZkEntityRec* anchor, ZkEntityRec* moved)) \
    X(void, mode_stp, (ZkModeRec* mode)) \
    X(void, mode_enttype, (ZkModeRec* mode, int32_t kind)) \
    X(void, mode_ignore, (ZkModeRec* mode)) \
    X(void, ent_setunused, (ZkEntityRec* ent, ZkBool unused)) \
    X(void, calctext, (ZkEntityRec* ent, int32_t source)) \
    X(void, mode_atr, (ZkModeRec* mode, const ZkShortString* name)) \
    X(int32_t, numlayer, (void)) \
    X(ZkBool, eq_lgl_addr, (ZkAddr a, ZkAddr b)) \
    /* Geometry and math library */ \
    X(int32_t, intr_lincrc, (ZkPoint centre, double radius, ZkPoint p1, ZkPoint p2, ZkPoint* r1, ZkPoint* r2, ZkBool onSegment)) \
    X(int32_t, intr_linarc, (ZkPoint centre, double radius, double start, double end, ZkPoint p1, ZkPoint p2, ZkPoint* r1, ZkPoint* r2, ZkBool onSegment)) \
    X(int32_t, intr_crccrc, (ZkPoint c1, ZkPoint c2, double radius1, double radius2, ZkPoint* r1, ZkPoint* r2)) \
    X(int32_t, intr_crcarc, (ZkPoint circleCentre, ZkPoint arcCentre, double circleRadius, double arcRadius, double start, double end, ZkPoint* r1, ZkPoint* r2)) \
    X(int32_t, intr_arcarc, (ZkPoint c1, ZkPoint c2, double radius1, double radius2, double start1, double end1, double start2, double end2, ZkPoint* r1, ZkPoint* r2)) \
    X(ZkBool, circ3pt, (ZkPoint p1, ZkPoint p2, ZkPoint p3, ZkPoint* centre, double* radius)) \
    X(void, angnormalize, (double* angle)) \
    X(int32_t, pnt_in_poly, (ZkPoint p, const ZkPoint* vertices, int32_t count, ZkPoint min, ZkPoint max)) \
    X(ZkBool, ent_incirc, (const ZkEntityRec* ent, ZkPoint centre, double radius)) \
    X(void, plvoid_init, (ZkEntityRec owner, ZkEntityRec* hole)) \
    X(ZkBool, plvoid_update, (ZkEntityRec* hole)) \
    X(void, plvoid_del, (ZkEntityRec* owner, const ZkEntityRec* hole)) \
    X(ZkBool, plvoid_add, (ZkEntityRec* owner, ZkEntityRec* hole)) \
    X(void, plvoid_delall, (ZkEntityRec* owner)) \
    X(ZkBool, plvoid_get, (ZkEntityRec* hole, ZkAddr address)) \
    X(void, pline_centroid, (ZkAddr first, ZkAddr last, double* area, ZkPoint* moments, ZkPoint* centroid, ZkBool flag1, ZkBool flag2)) \
    X(void, view_calcpers, (ZkViewRec* view, ZkPoint eye, ZkPoint* target, double coneAngle, ZkPoint windowCentre, int32_t zoomIndex)) \
    X(void, view_calcorth, (ZkViewRec* view, ZkPoint centre, int32_t zoomIndex)) \
    X(void, view_calcpara, (ZkViewRec* view, ZkPoint centre, double rotation, double tilt, int32_t zoomIndex)) \
    X(void, view_calcoblq, (ZkViewRec* view, ZkPoint centre, double facing, double angle, double ratio, int32_t type, int32_t zoomIndex)) \
    X(void, extents_mode, (ZkModeRec mode, ZkPoint* min, ZkPoint* max)) \
    X(void, poly_fix, (ZkPoint* vertices, int32_t count, ZkPoint* min, ZkPoint* max)) \
    X(int32_t, movemode, (ZkModeRec* mode, ZkPoint by)) \
    X(ZkBool, clip, (ZkPoint* p1, ZkPoint* p2, double xmin, double ymin, double zmin, double xmax, double ymax, double zmax, ZkBool useZ)) \
    X(ZkBool, void_update, (ZkEntityRec* hole)) \
    X(void, void_del, (ZkEntityRec* owner, const ZkEntityRec* hole)) \
    X(ZkBool, void_add, (ZkEntityRec* owner, ZkEntityRec* hole)) \
    X(void, void_delall, (ZkEntityRec* owner)) \
    X(void, cvdisst, (double distance, ZkShortString* text, int32_t maxLength)) \
    X(double, degrees, (double radians)) \
    X(double, tan, (double angle)) \
    X(double, mean, (double a, double b)) \
    X(void, setident, (ZkMatrix* matrix)) \
    X(double, dotprod, (ZkPoint p0, ZkPoint p1, ZkPoint p2)) \
    X(void, setscale, (ZkMatrix* matrix, double sx, double sy, double sz)) \
    X(void, catrotate, (ZkMatrix* matrix, double angle, int32_t axis)) \
    X(void, matmmat, (const ZkMatrix* a, const ZkMatrix* b, ZkMatrix* product)) \
    X(void, setrotate, (ZkMatrix* matrix, double angle, int32_t axis)) \
    X(void, cattran, (ZkMatrix* matrix, double dx, double dy, double dz)) \
    X(void, settran, (ZkMatrix* matrix, double dx, double dy, double dz)) \
    X(void, setpoint, (ZkPoint* p, double value)) \
    X(double, linelen3, (ZkPoint p1, ZkPoint p2)) \
    X(void, sincos, (double radius, double angle, double* x, double* y)) \
    X(void, fixangs, (double* start, double* end)) \
    X(void, catmat, (ZkMatrix* matrix, const ZkMatrix* then)) \
    X(void, sphere_cart, (double radius, double azimuth, double elevation, double* x, double* y, double* z)) \
    X(void, transpose, (ZkMatrix* matrix)) \
    X(ZkBool, samepnt2, (ZkPoint a, ZkPoint b, double tolerance)) \
    X(ZkBool, samepnt3, (ZkPoint a, ZkPoint b, double tolerance)) \
    X(void, catscale, (ZkMatrix* matrix, double sx, double sy, double sz)) \
    X(double, radians, (double degrees)) \
    X(double, crossz, (ZkPoint p1, ZkPoint p2, ZkPoint p3)) \
    X(void, catobliq, (ZkMatrix* matrix, double angle, double factor)) \
    X(void, catpers, (ZkMatrix* matrix, double distance)) \
    X(double, angle, (ZkPoint from, ZkPoint to)) \
    X(void, proj_pnt, (ZkPoint a, ZkPoint b, double distance, ZkPoint* result)) \
    X(void, swapaFloat, (double* a, double* b)) \
    X(void, swapasInt, (int32_t* a, int32_t* b)) \
    X(void, chkangs, (double* start, double* end)) \
    X(double, dis_from_seg, (ZkPoint a, ZkPoint b, ZkPoint p)) \
    X(double, dis_from_line, (ZkPoint a, ZkPoint b, ZkPoint p)) \
    X(int32_t, between, (ZkPoint a, ZkPoint b, ZkPoint p, double tolerance)) \
    X(void, crossprod, (ZkPoint p1, ZkPoint p2, ZkPoint p3, ZkPoint* result)) \
    X(double, maximum3, (double a, double b, double c)) \
    X(void, unitvec, (double x, double y, double z, ZkPoint* result)) \
    X(void, cylind_cart, (double radius, double angle, double zIn, double* x, double* y, double* z)) \
    X(void, calcplane, (double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3, double z3, ZkPlane* plane)) \
    X(double, skalarProdukt, (double ax, double ay, double az, double bx, double by, double bz)) \
    X(void, kreuzProdukt, (ZkPoint* result, double ax, double ay, double az, double bx, double by, double bz)) \
    X(void, cart_cylind, (double x, double y, double zIn, double* radius, double* angle, double* z)) \
    X(void, cart_sphere, (double x, double y, double z, double* radius, double* azimuth, double* elevation)) \
    X(double, distance3, (ZkPoint p1, ZkPoint p2)) \
    X(void, SwapPnt, (ZkPoint* a, ZkPoint* b)) \
    X(ZkBool, interb, (ZkPoint a, ZkPoint b, ZkPoint c, ZkPoint d, ZkPoint* result)) \
    X(ZkBool, betweenang, (double angle, double start, double end)) \
    X(ZkBool, ent_extent, (const ZkEntityRec* ent, ZkPoint* min, ZkPoint* max)) \
    X(void, project, (ZkPoint a, ZkPoint b, ZkPoint* p)) \
    X(double, dis_from_arc, (ZkPoint centre, double radius, double start, double end, ZkPoint p)) \
    X(void, minmax_xyz, (ZkPoint* min, ZkPoint* max, ZkPoint p)) \
    /* Command state machine and input */ \
    X(void, tostr, (double distance, ZkShortString* text, int32_t maxLength, ZkBool fixedDecimals)) \
    X(ZkBool, todis, (const ZkShortString* text, double* distance)) \
    X(ZkBool, Str2ParserDis, (const ZkShortString* text, double* distance)) \
    X(void, drag2Pt, (ZkPoint p1, ZkPoint p2, ZkBool ortho, int32_t colour)) \
    X(void, dragDia, (ZkPoint p1, ZkBool showLine, ZkBool ortho, int32_t colour)) \
    X(void, dragRad, (ZkPoint p1, ZkBool showLine, ZkBool ortho, int32_t colour)) \
    X(void, dragCrc3, (ZkPoint p1, ZkPoint p2, ZkBool showLine, ZkBool ortho, int32_t colour)) \
    X(void, dragModeRot, (const ZkModeRec* mode, ZkPoint centre, ZkPoint offset, ZkPoint pivot, double baseAngle)) \
    X(void, dragPlyRot, (const ZkPoint* vertices, int32_t first, int32_t last, ZkPoint centre, ZkPoint offset, ZkPoint pivot, ZkBool closed, ZkBool ortho, ZkBool showLine, int32_t colour, double baseAngle)) \
    X(void, dragPly, (const ZkPoint* vertices, int32_t first, int32_t last, ZkPoint base, ZkBool closed, ZkBool ortho, int32_t colour)) \
    X(void, dragBar, (ZkPoint p1, double left, double right, double back, double front, ZkBool ortho, int32_t colour)) \
    X(void, dragBoxMov, (ZkPoint base, ZkPoint corner1, ZkPoint corner2, int32_t colour, ZkBool ortho)) \
    X(void, dragModeMove, (const ZkModeRec* mode, ZkPoint base)) \
    X(ZkBool, Str2ParserReal, (const ZkShortString* text, int32_t maxLength, double* value)) \
    X(void, SetArgs, (void* record)) \
    X(void, callAnswerA, (ZkAnswerRec* record, int32_t* next)) \
    X(void, callGetDis, (int32_t message, double* value, uint8_t flag, ZkGetRealRec* record, int32_t* next)) \
    X(void, callGetang, (int32_t message, double* value, uint8_t flag, ZkGetRealRec* record, int32_t* next)) \
    X(void, callGlobalesc, (int32_t key, ZkValueRec* record, int32_t* next)) \
    X(void, callNone, (int32_t* next)) \
    X(void, callGetint, (int32_t message, int32_t* value, int32_t maxLength, uint8_t flag, ZkGetIntRec* record, int32_t* next)) \
    X(void, callDGetint, (int32_t* value, int32_t maxLength, ZkTypedIntRec* record, int32_t* next)) \
    X(void, callDgetstr132, (ZkShortString* text, int32_t maxLength, ZkGetStringRec* record, int32_t* next)) \
    X(void, callDGetstr255, (ZkShortString* text, int32_t maxLength, ZkGetStringRec* record, int32_t* next)) \
    X(void, callGetchar, (ZkGetCharRec* record, int32_t* next)) \
    X(void, callDGetang, (double* value, uint8_t turn, ZkTypedRealRec* record, int32_t* next)) \
    X(void, callDGetDis, (double* value, ZkTypedRealRec* record, int32_t* next)) \
    X(void, callGetReal, (int32_t message, int32_t maxLength, double* value, uint8_t positive, ZkGetNumberRec* record, int32_t* next)) \
    X(void, callDGetReal, (double* value, int32_t maxLength, ZkTypedRealRec* record, int32_t* next)) \
    X(void, callGetclr, (int32_t message, int32_t* value, ZkGetColourRec* record, int32_t* next)) \
    X(void, callGetTxtSiz, (int32_t message, double* value, uint8_t onPaper, ZkGetTextSizeRec* record, int32_t* next)) \
    X(void, callGetesc, (uint8_t flag, ZkGetEscRec* record, int32_t* next)) \
    X(void, callGetPlin, (int32_t message, int32_t viewMode, uint8_t show, uint8_t optionKeys, uint8_t* fresh, uint8_t* closed, ZkAddr* first, ZkAddr* last, uint8_t* toggle, uint8_t* inputMode, uint8_t curvesKey, ZkGetPlinRec* record, int32_t* next)) \
    X(void, callView, (int32_t slot, ZkValueRec* record, int32_t* next)) \
    X(void, callGetscale, (int32_t* index, ZkGetScaleRec* record, int32_t* next)) \
    X(void, callGetflname255, (ZkShortString* name, int32_t pathEntry, int32_t filter, int32_t title, ZkShortString* fullName, uint8_t keepExtension, uint8_t flag1, uint8_t flag2, ZkGetFileNameRec* record, int32_t* next)) \
    X(void, callGetflname80, (ZkShortString* name, int32_t pathEntry, int32_t filter, int32_t title, ZkShortString* fullName, uint8_t keepExtension, uint8_t flag1, uint8_t flag2, ZkGetFileNameRec* record, int32_t* next)) \
    X(void, callgetflname1_255, (ZkShortString* name, ZkShortString* folder, const ZkShortString* filter, int32_t title, ZkShortString* fullName, uint8_t keepExtension, uint8_t flag1, uint8_t flag2, ZkGetFileInFolderRec* record, int32_t* next)) \
    X(void, callGetflname1_80, (ZkShortString* name, ZkShortString* folder, const ZkShortString* filter, int32_t title, ZkShortString* fullName, uint8_t keepExtension, uint8_t flag1, uint8_t flag2, ZkGetFileInFolderRec* record, int32_t* next)) \
    X(void, callDimLin, (int32_t* next)) \
    X(void, callDimAng, (int32_t* next)) \
    X(void, callDimDia, (int32_t* next)) \
    X(void, callDimRad, (int32_t* next)) \
    X(void, callDimXplode, (int32_t* next)) \
    X(void, menuDivide, (int32_t* next)) \
    X(void, menuIntrsect, (int32_t* next)) \
    /* Display pipeline and views */ \
    X(ZkBool, GetColorIndex, (int32_t* colour)) \
    X(ZkBool, ImgFileExists, (ZkShortString* name)) \
    X(void, draw_ent, (const ZkEntityRec* ent, ZkPipe* pipe, int32_t mode, const ZkMatrix* matrix)) \
    X(int32_t, poly3_ent, (const ZkEntityRec* ent, const ZkMatrix* matrix, ZkPolyWalk* walk)) \
    X(ZkBool, view_get, (ZkViewRec* view, ZkAddr address)) \
    X(void, view_init, (ZkViewRec* view)) \
    X(void, view_setcurr, (const ZkViewRec* view, ZkBool redraw)) \
    X(void, view_getcurr, (ZkViewRec* view)) \
    X(ZkBool, view_update, (ZkViewRec* view)) \
    X(void, view_display, (const ZkViewRec* view, ZkBool layers, ZkBool redraw)) \
    X(void, gridCalc, (ZkPoint origin, double angle, ZkMatrix* inverse, ZkMatrix* matrix)) \
    X(void, gridsnapto, (ZkPoint* point, double spacingX, double spacingY, const ZkMatrix* inverse, const ZkMatrix* matrix)) \
    X(void, ent_draw_dl, (const ZkEntityRec* ent, int32_t drawMode, ZkBool mirror)) \
    X(void, ent_draw_2d, (const ZkEntityRec* ent, int32_t drawMode)) \
    X(void, pipe_draw, (ZkPipe* pipe)) \
    X(void, pipe_init, (ZkPipe* pipe, void* user)) \
    X(void, drawline, (double x1, double y1, double x2, double y2, int32_t colour, int32_t drawMode)) \
    X(void, drawline2, (double x1, double y1, double x2, double y2, int32_t colour, int32_t width, int32_t drawMode)) \
    /* Main window, menus and toolbars */ \
    X(void, wrtmsgi, (int32_t message, ZkBool now)) \
    X(void, wrterri, (int32_t message, ZkBool now)) \
    X(ZkBool, keyForceExit, (int32_t key)) \
    X(void, wrtscl, (void)) \
    X(void, wrtss, (void)) \
    X(void, wrtstat, (void)) \
    X(void, wrtltype, (void)) \
    X(void, wrtlyr, (void)) \
    X(void, wrtmsg, (const ZkShortString* text, ZkBool now)) \
    X(void, wrterr, (const ZkShortString* text, ZkBool now)) \
    X(void, Lblset, (int32_t key, const ZkShortString* caption, const ZkShortString* hint)) \
    X(void, Lblseti, (int32_t key, int32_t label)) \
    X(void, Lblsinit, (void)) \
    X(void, lblson, (void)) \
    X(void, lblson1, (void)) \
    X(void, lblsinit1, (void)) \
    X(void, lblsetti, (int32_t key, int32_t label, ZkBool on)) \
    X(ZkBool, Lblsett, (int32_t key, const ZkShortString* caption, ZkBool on, const ZkShortString* hint)) \
    X(void, lblsettf, (int32_t key, const ZkShortString* caption, int32_t look, const ZkShortString* hint)) \
    X(void, LblMsg, (int32_t key, const ZkShortString* hint)) \
    X(void, LblMsgNumber, (int32_t key, int32_t number)) \
    X(void, SetLblHighlighted, (int32_t key, const ZkShortString* caption, const ZkShortString* hint)) \
    X(void, wrtlvl, (const ZkShortString* title, int32_t label)) \
    X(void, wrtlvli, (int32_t label)) \
    /* Drawing window, dialogs and controls */ \
    X(void, bitset, (uint32_t* set, int32_t bit)) \
    X(void, bitclear, (uint32_t* set, int32_t bit)) \
    X(ZkBool, bittest, (uint32_t set, int32_t bit)) \
    X(int32_t, bitfirst, (uint32_t set)) \
    X(ZkBool, isFnKey, (int32_t key)) \
    X(int32_t, FnKeyConv, (int32_t key)) \
    X(int32_t, f_create, (ZkFileRec* file, const ZkShortString* name, ZkBool text)) \
    X(int32_t, f_close, (ZkFileRec* file)) \
    X(int32_t, f_rdint, (ZkFileRec* file, int32_t* value)) \
    X(int32_t, f_rdreal, (ZkFileRec* file, double* value)) \
    X(int32_t, f_rdstrln, (ZkFileRec* file, ZkShortString* text, int32_t maxLength, int32_t fieldLength)) \
    X(int32_t, f_rdchar, (ZkFileRec* file, char* value)) \
    X(int32_t, f_rdbyte, (ZkFileRec* file, uint8_t* value)) \
    X(int32_t, f_rdln, (ZkFileRec* file)) \
    X(int32_t, f_wrint, (ZkFileRec* file, int32_t value)) \
    X(int32_t, f_wrreal, (ZkFileRec* file, double value)) \
    X(int32_t, f_wrln, (ZkFileRec* file)) \
    X(int32_t, f_wrstrln, (ZkFileRec* file, const ZkShortString* text, int32_t fieldLength)) \
    X(int32_t, f_wrchar, (ZkFileRec* file, char value)) \
    X(int32_t, f_seek, (ZkFileRec* file, int32_t record)) \
    X(int32_t, f_setrec, (ZkFileRec* file, int32_t recordSize)) \
    X(int32_t, f_wrbool, (ZkFileRec* file, ZkBool value)) \
    X(int32_t, f_rdbool, (ZkFileRec* file, ZkBool* value)) \
    X(ZkBool, f_eof, (ZkFileRec* file)) \
    X(int32_t, f_open, (ZkFileRec* file, const ZkShortString* name, ZkBool text, int32_t mode)) \
    X(void, MyBitBlast, (int32_t forced)) \
    /* 2D drawing tools */ \
    X(void, InitSolidFillAttribute, (ZkAttribRec* attribute, int32_t fillColour, int32_t pattern, int32_t patternColour)) \
    /* Text, fonts, hatching and line types */ \
    X(ZkBool, Str2Ang, (const ZkShortString* text, ZkBool relative, double* angle)) \
    X(void, ang2str, (double angle, ZkShortString* text, int32_t maxLength, ZkBool relative, ZkBool fixedDecimals)) \
    X(ZkBool, Str2ParserAng, (const ZkShortString* text, ZkBool relative, double* angle)) \
    X(void, GetLoadedWinLines, (ZkStringList* list, ZkBool sorted, ZkBool unused)) \
    X(void, GetLoadedLines, (ZkStringList* list, ZkBool sorted, ZkBool withFiles)) \
    /* Symbols and attributes */ \
    X(void, sym_first, (ZkAddr* symbol)) \
    X(void, sym_next, (ZkAddr* next, const ZkSymbolRec* symbol)) \
    X(ZkBool, sym_update, (ZkSymbolRec* symbol)) \
    X(ZkBool, sym_get, (ZkSymbolRec* symbol, ZkAddr address)) \
    X(void, sym_clearRef, (void)) \
    X(void, sym_ref, (const ZkModeRec* mode)) \
    X(void, sym_count, (ZkModeRec* mode)) \
    /* 3D views, shading and o2c exchange */ \
    X(void, GetLoadedMaterials, (ZkStringList* list, ZkBool sorted, ZkBool unused, ZkBool withNone)) \
    X(void, hide, (ZkHideRec* record, int32_t* next)) \
    X(void, GetEntityTextureOrigin, (const ZkEntityRec* ent, const ZkMatrix* matrix, double scale, ZkPoint* origin)) \
    X(ZkBool, GetTextureUV, (ZkPoint* positions, int32_t count, double size, ZkPoint origin))
/* clang-format on */

/* zk_NAME_fn is the type of each entry. */
#define ZK_API_TYPE_OF_(result, name, arguments) typedef result(*zk_##name##_fn) arguments;
#define ZK_API_PENDING_TYPE_(name) typedef int (*zk_##name##_fn)(void);
ZK_API_EXPORTS(ZK_API_TYPE_OF_, ZK_API_PENDING_TYPE_)
#undef ZK_API_TYPE_OF_
#undef ZK_API_PENDING_TYPE_

#ifdef __cplusplus
}
#endif

#endif
