// The program's functions that the SketchUp writer calls, found by name in the table that the program hands over.
// Their types, and the records they pass, are those of the program's public header: a signature that changes there
// stops the writer from compiling rather than from working.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "macro/api/zandrik_api.h"

// Every function that the writer calls, by its name in the program.
#define SKP_HOST_CALLS(X)                                                                                              \
    X(poly3_ent)                                                                                                       \
    X(pipe_init)                                                                                                       \
    X(draw_ent)                                                                                                        \
    X(setident)                                                                                                        \
    X(setpoint)                                                                                                        \
    X(setnil)                                                                                                          \
    X(eq_lgl_addr)                                                                                                     \
    X(lyr_first_C)                                                                                                     \
    X(lyr_get)                                                                                                         \
    X(getlyrname_C)                                                                                                    \
    X(minmax_xyz)                                                                                                      \
    X(meanpnt)                                                                                                         \
    X(addpnt)                                                                                                          \
    X(subpnt)                                                                                                          \
    X(mulpnt)                                                                                                          \
    X(xformpt)                                                                                                         \
    X(samepnt3)                                                                                                        \
    X(mode_init)                                                                                                       \
    X(mode_lyr)                                                                                                        \
    X(sym_clearRef)                                                                                                    \
    X(sym_ref)                                                                                                         \
    X(sym_first_C)                                                                                                     \
    X(sym_get)                                                                                                         \
    X(ent_first_C)                                                                                                     \
    X(ent_next_C)                                                                                                      \
    X(ent_get)                                                                                                         \
    X(ent_init)                                                                                                        \
    X(SmartEntity2RegularEntities)                                                                                     \
    X(GetEntityMaterial)                                                                                               \
    X(GetEntityTextureOrigin)                                                                                          \
    X(GetTextureUV)                                                                                                    \
    X(ImgFileExists)                                                                                                   \
    X(GetInfoText_C)                                                                                                   \
    X(wrterr_C)                                                                                                        \
    X(PGSv)                                                                                                            \
    X(PGSavevar)                                                                                                       \
    X(Read_Ini_Bool_C)                                                                                                 \
    X(Read_Ini_Integer_C)                                                                                              \
    X(Read_Ini_aFloat_C)                                                                                               \
    X(Read_Ini_String_C)

namespace skp {

using Point = ZkPoint;
using Matrix = ZkMatrix;
using Address = ZkAddr;

// One slot for each function, typed as the header types it.
struct HostFunctions {
#define SKP_HOST_SLOT_(name) zk_##name##_fn name = nullptr;
    SKP_HOST_CALLS(SKP_HOST_SLOT_)
#undef SKP_HOST_SLOT_
};

// The names, in the order of the slots.
inline constexpr const char* HostFunctionNames[] = {
#define SKP_HOST_NAME_(name) #name,
    SKP_HOST_CALLS(SKP_HOST_NAME_)
#undef SKP_HOST_NAME_
};
static_assert(std::size(HostFunctionNames) * sizeof(void*) == sizeof(HostFunctions));

// A drawing variable from the record of PGSavevar or PGSv, at its place in bytes; a record that is missing reads as 0.
template <class T>
T VarAt(const void* record, std::size_t offset) {
    T value{};
    if (record) std::memcpy(&value, static_cast<const std::byte*>(record) + offset, sizeof value);
    return value;
}

// Fills every slot by its name. False when the program lacks one of them, or gives no table.
bool BindHost(const ZkHostTable* host, HostFunctions& functions);

}  // namespace skp
