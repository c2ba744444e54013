// The reader's half for one entity: its groups into a struct. Only the reader uses it.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "fileio/dxf/dxf_file.h"
#include "fileio/dxf/reader_groups.h"
#include "fileio/dxf/text_decoder.h"

namespace zk {

// The groups of one entity, after its name.
using DxfGroups = std::span<const DxfGroup>;

DxfInCommon ReadCommon(DxfGroups groups, const DxfTextDecoder& decoder);

// What holds for every entity of a file where the entity says nothing of its own.
struct DxfEntityDefaults {
    // The angles of arcs, inserts, texts and dimension lines, as DxfReadOptions says.
    bool anglesInRadians = false;
};

// A LINE whole, in one walk of its groups: the same as ReadCommon and ReadShape give it, at less cost, for the entity
// that plans hold most of.
DxfInEntity ReadLineEntity(DxfGroups groups, const DxfTextDecoder& decoder);

// Nothing for an entity that the program cannot take; VERTEX, ATTRIB and SEQEND are read by their owners.
std::optional<DxfInShape> ReadShape(std::string_view name, DxfGroups groups, const DxfTextDecoder& decoder,
                                    const DxfEntityDefaults& defaults = {});

DxfInVertex ReadVertex(DxfGroups groups);
DxfInAttribute ReadAttribute(DxfGroups groups, const DxfTextDecoder& decoder, const DxfEntityDefaults& defaults = {});

// Of an INSERT: the handle of its extension dictionary, where a clip boundary may be found.
std::string ExtensionDictionary(DxfGroups groups);

// A SPATIAL_FILTER object.
DxfInClip ReadSpatialFilter(DxfGroups groups);

// An MLINESTYLE object.
DxfInMLineStyle ReadMLineStyle(DxfGroups groups, const DxfTextDecoder& decoder);

}  // namespace zk
