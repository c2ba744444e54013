// The SketchUp writer: writes the program's current drawing as a SketchUp model, walking it through the functions
// that the program hands over by name. Nothing survives a call.
#pragma once

#include <cstdint>

#include "skpwriter/host_calls.h"
#include "skpwriter/skp_sink.h"

// Results of WriteSketchUpFile.
enum SkpWriteResult : std::int32_t {
    SkpWritten = 0,
    SkpNoWriterLibrary = -1,
    SkpNoWriterEntry = -2,
    SkpNoWriterApplication = -3,
    SkpNoDocument = -4,
    SkpNoModel = -5,
    SkpNoModelDocument = -6,
    SkpHostIncomplete = -10,  // a function that the writer calls is missing; nothing was converted or saved
    SkpSaveFailed = -20,      // a box showed why
};

extern "C" {
// mode is the layer scope: 1 takes the layers that are on, anything else all of them.
std::int32_t WriteSketchUpFile(const ZkHostTable* host, std::int32_t mode, const char* file);
}

// The same into another sink.
std::int32_t WriteSketchUpFileWith(skp::ModelSink& sink, const ZkHostTable* host, std::int32_t mode, const char* file);
