// The records that cross between the program and the SketchUp reader library: the options that the program hands in,
// and the result, counted arrays of fixed-size elements that refer to each other by identifiers. The library allocates
// every array (zero-filled) and frees it in CloseSketchUpFile; the program reads them in between, and may write only
// into the reserved fields and the edges' used marks. Texts are zero-terminated in their fields, cut to fit.
#pragma once

#include <cstdint>

extern "C" {

struct SkpImportOptions {
    char textureFolder[256];         // absolute, ending with a separator
    std::uint8_t extractTextures;    // write each material's texture into the folder
    std::uint8_t overwriteTextures;  // even over a file of that name
    std::uint8_t frontOverBack;      // a face takes its front material first, and the default colour is the front's
};

struct SkpMaterialRec {
    std::int32_t id;       // 0 in the default material
    std::uint32_t colour;  // as the model gives it; in the default material 0x00BBGGRR
    char name[256];
    char textureFile[256];  // the extracted file's path, or the texture's own name; empty without texture
    double textureSize;     // in model units
    std::int32_t opacity;   // percent, truncated; 100 when the material uses no opacity
    std::uint8_t hasTexture;
    std::uint8_t usesOpacity;
    std::uint8_t kindFlag;     // its kind value is 1; the program does not read it
    std::uint8_t reserved[9];  // the program's own, for what it made of the material
};

struct SkpLayerRec {
    std::int32_t id;
    std::uint8_t reserved[8];  // the program's own, for the layer that it made
    std::uint32_t colour;
    char name[88];
    std::uint8_t visible;
    std::uint8_t reserved2[3];
};

struct SkpVertexRec {
    double x, y, z;  // in model units
    std::int32_t id;
    std::int32_t reserved;
};

struct SkpEdgeRec {
    std::int32_t layer;     // identifier, 0 for none
    std::int32_t material;  // identifier of its own material, 0 for none
    std::int32_t shown;     // 1 when visible
    std::int32_t id;
    std::int32_t start;  // vertex identifiers, both 0 when the edge lacks either
    std::int32_t end;
    std::int32_t used;  // 0 from the library; the program marks the edges that its faces use
};

// The loop's k-th corner is the start of its k-th edge, or the end when the k-th flag is 1. Edges that the model did
// not deliver are left out, so the stored ones stand at the front and the rest stay 0.
struct SkpLoopRec {
    std::int32_t count;  // at least 3; 0 in a slot that stayed empty
    std::int32_t* edges;
    std::uint8_t* reversed;
};

struct SkpFaceRec {
    std::int32_t layer;
    std::int32_t material;  // its own, else the preferred side's, else the other side's; 0 for none
    std::int32_t shown;
    std::int32_t loopCount;
    SkpLoopRec* loops;  // slot 0 the outer loop, then the holes
    std::int32_t largestLoop;
};

struct SkpInstanceRec {
    std::int32_t layer;
    std::int32_t material;
    std::int32_t shown;
    std::int32_t definition;  // 0 when the instance lacks its definition or transformation
    double matrix[16];        // row by row, the translation in 12 to 14; magnitudes below 1e-6 are stored as 0
};

struct SkpGroupRec;

struct SkpEntityLists {
    std::int32_t vertexCount;
    SkpVertexRec* vertices;
    std::int32_t edgeCount;
    SkpEdgeRec* edges;
    std::int32_t faceCount;
    SkpFaceRec* faces;
    std::int32_t instanceCount;
    SkpInstanceRec* instances;
    std::int32_t groupCount;
    SkpGroupRec* groups;
};

struct SkpGroupRec {
    std::int32_t layer;
    std::int32_t material;
    std::int32_t shown;
    char name[256];  // its name, else its second text
    SkpEntityLists* entities;
    double matrix[16];  // the identity when the group has no transformation
};

struct SkpDefinitionRec {
    std::int32_t id;
    std::int32_t reserved;
    double date;  // the program rebuilds its symbol when this differs
    double point[3];
    std::uint8_t reserved2[8];
    SkpEntityLists entities;
    char symbolText[256];  // the program names the symbol of an instance after it
    char name[256];
};

struct SkpImportResult {
    std::int32_t materialCount;
    SkpMaterialRec* materials;
    std::int32_t layerCount;
    SkpLayerRec* layers;
    std::int32_t definitionCount;
    SkpDefinitionRec* definitions;
    SkpEntityLists model;
    SkpMaterialRec defaultMaterial;  // stands for no material; only its colour is written
};

// 0 when the model was read whole; 1 when the reading stopped early, and the record holds what was read, whole as far
// as it goes; negative when the model could not be opened (SkpOpenResult). The record is zero-filled in every case,
// and CloseSketchUpFile must follow.
int OpenSketchUpFile(const char* file, SkpImportOptions options, SkpImportResult* result);
// Frees what OpenSketchUpFile allocated into the record, and zero-fills it. Safe on a record of zeros; returns 0.
int CloseSketchUpFile(SkpImportResult* result);

}  // extern "C"

enum SkpOpenResult : int {
    SkpRead = 0,
    SkpReadInPart = 1,
    SkpNoReaderLibrary = -1,
    SkpNoReaderEntry = -2,
    SkpNoApplication = -3,
    SkpNoDocumentOpener = -4,
    SkpNotAModel = -5,
};
