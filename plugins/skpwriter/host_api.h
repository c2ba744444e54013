// What the SketchUp writer asks of the program that loads it: a table of the program's exported functions, found by
// name, and the forty of them that the writer calls. Records pass as the program's own, byte for byte.
#pragma once

#include <cstdint>
#include <iterator>

#include "geometry/matrix.h"
#include "geometry/point.h"
#include "kernel/records/entity.h"
#include "kernel/records/layer.h"
#include "kernel/records/material.h"
#include "kernel/records/symbol.h"

extern "C" {

// Handed to WriteSketchUpFile. `find` answers the function of that name, case-sensitive, or null.
struct ZkHostApi {
    std::uint32_t version;
    std::uint32_t size;  // of this record
    void* (*find)(const char* name);
};

// A search over the drawing, which the program keeps in the writer's storage between its calls.
struct ZkModeRec {
    alignas(8) unsigned char state[1024];
};

// The polygon walk: every polygon of an entity's faces, in the coordinates of the matrix given.
struct ZkPolyWalk {
    void* user;
    std::int32_t notTriangulated;  // set: polygons may have more than three vertices
    void (*polygon)(ZkPolyWalk* walk, const zk::TEntityRec* polygon, const zk::Matrix* matrix);
};

// The drawing pipe: the segments of an entity's outline; the first of every closed piece comes marked.
struct ZkPipe {
    void* user;
    std::int32_t pieceStarts;  // set by the pipe before the first segment of a piece; the receiver clears it
    void (*segment)(ZkPipe* pipe, zk::Point from, zk::Point to);
};

// The few program variables that the writer reads.
struct ZkSettingsView {
    std::int32_t unitMode;  // the drawing's units, as the unit options of the model read them
};
struct ZkStateView {
    std::int32_t materialSwitch;  // set: the layers' materials are not used
};

}  // extern "C"

namespace skp {

using zk::lgl_addr;
using zk::Matrix;
using zk::Point;
using zk::TEntityRec;
using zk::TLayerRec;
using zk::TMaterialRec;
using zk::TSymbolRec;

// One slot for each function that the writer calls, in the order of its names.
struct HostFunctions {
    int (*poly3_ent)(TEntityRec* ent, const Matrix* matrix, ZkPolyWalk* walk);
    void (*pipe_init)(ZkPipe* pipe, void* user);
    void (*draw_ent)(TEntityRec* ent, std::int32_t mode, const Matrix* matrix, ZkPipe* pipe);
    void (*setident)(Matrix* matrix);
    void (*setpoint)(Point* point, double x, double y, double z);
    void (*setnil)(lgl_addr* address);
    int (*eq_lgl_addr)(lgl_addr a, lgl_addr b);
    lgl_addr (*lyr_first_C)();
    int (*lyr_get)(lgl_addr address, TLayerRec* layer);
    void (*getlyrname_C)(const TLayerRec* layer, char* name, std::int32_t size);
    void (*minmax_xyz)(Point* min, Point* max, Point p);
    void (*meanpnt)(Point a, Point b, Point* mean);
    void (*addpnt)(Point a, Point b, Point* sum);
    void (*subpnt)(Point a, Point b, Point* difference);
    void (*mulpnt)(Point p, double factor, Point* product);
    void (*xformpt)(Point p, const Matrix* matrix, Point* placed);
    int (*samepnt3)(Point a, Point b);  // within 1e-6 in x, y and z
    void (*mode_init)(ZkModeRec* mode);
    void (*mode_lyr)(ZkModeRec* mode, std::int32_t scope);
    void (*sym_clearRef)();
    void (*sym_ref)(ZkModeRec* mode);
    lgl_addr (*sym_first_C)();
    int (*sym_get)(lgl_addr address, TSymbolRec* symbol);
    lgl_addr (*ent_first_C)(ZkModeRec* mode);
    lgl_addr (*ent_next_C)(const TEntityRec* current, ZkModeRec* mode);
    int (*ent_get)(lgl_addr address, TEntityRec* ent);
    void (*ent_init)(TEntityRec* ent, std::int32_t kind);
    void (*SmartEntity2RegularEntities)(const TEntityRec* object, void* user,
                                        void (*part)(void* user, TEntityRec* part, const Matrix* matrix));
    int (*GetEntityMaterial)(const TEntityRec* ent, std::int32_t entityFirst, std::int32_t layerFirst,
                             TMaterialRec* material);
    void (*GetEntityTextureOrigin)(const TEntityRec* ent, double scale, Point* origin);
    int (*GetTextureUV)(Point* positions, std::int32_t count, double size, Point origin);
    int (*ImgFileExists)(const char* file);
    void (*GetInfoText_C)(std::int32_t message, char* text, std::int32_t size);
    void (*wrterr_C)(const char* text);
    const ZkStateView* (*PGSv)();
    const ZkSettingsView* (*PGSavevar)();
    int (*Read_Ini_Bool_C)(const char* section, const char* key, int fallback);
    std::int32_t (*Read_Ini_Integer_C)(const char* section, const char* key, std::int32_t fallback);
    double (*Read_Ini_aFloat_C)(const char* section, const char* key, double fallback);
    void (*Read_Ini_String_C)(const char* section, const char* key, const char* fallback, char* value,
                              std::int32_t size);
};

// The names, in the order of the slots.
inline constexpr const char* HostFunctionNames[] = {
    "poly3_ent",
    "pipe_init",
    "draw_ent",
    "setident",
    "setpoint",
    "setnil",
    "eq_lgl_addr",
    "lyr_first_C",
    "lyr_get",
    "getlyrname_C",
    "minmax_xyz",
    "meanpnt",
    "addpnt",
    "subpnt",
    "mulpnt",
    "xformpt",
    "samepnt3",
    "mode_init",
    "mode_lyr",
    "sym_clearRef",
    "sym_ref",
    "sym_first_C",
    "sym_get",
    "ent_first_C",
    "ent_next_C",
    "ent_get",
    "ent_init",
    "SmartEntity2RegularEntities",
    "GetEntityMaterial",
    "GetEntityTextureOrigin",
    "GetTextureUV",
    "ImgFileExists",
    "GetInfoText_C",
    "wrterr_C",
    "PGSv",
    "PGSavevar",
    "Read_Ini_Bool_C",
    "Read_Ini_Integer_C",
    "Read_Ini_aFloat_C",
    "Read_Ini_String_C",
};
static_assert(std::size(HostFunctionNames) * sizeof(void*) == sizeof(HostFunctions));

// Fills every slot by its name. False when the program lacks one of them, or gives no table.
bool BindHost(const ZkHostApi* host, HostFunctions& functions);

}  // namespace skp
