// Layer sets of the older kind: a file of binary records with the views, sheets and layer states of the set, beside a
// folder of layer files counted from 1.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/result.h"
#include "kernel/model/header/settings_block.h"
#include "kernel/records/saved_view.h"

namespace zk {

// Which layers a view switches on, by their full names.
struct LayerStateBlock {
    std::string active;
    std::vector<std::string> on;
};

struct OlderView {
    SavedViewRec view;  // in no drawing yet
    std::optional<LayerStateBlock> layers;
};

inline constexpr std::string_view LayerStatesViewName = "LYRUTIL";

struct OlderLayerSet {
    int layerFiles = 0;
    std::array<OlderView, 4> projections;  // plan, parallel, perspective, oblique
    std::vector<OlderView> views;
    std::vector<OlderView> sheets;
    OlderView layerStates;  // the view and the layers as they were when the set was saved, named LayerStatesViewName
    std::size_t trailerOffset = 0;
};

// The whole file, checked; nothing when any part of it is missing or cannot be.
std::optional<OlderLayerSet> ReadOlderLayerSet(std::span<const std::byte> file);

// Appends the set's layers to the drawing, with its views, sheets, layer states and settings. Checked whole first: on
// failure the drawing is as it was. Returns how many layers came.
Result<int> LoadOlderLayerSet(Drawing& drawing, const FilePath& setFile);

}  // namespace zk
