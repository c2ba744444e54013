/*
 * Holds the questions, replies and key labels of the layer menu and its mask, some of them pieces
 * of sentences that are joined without a separator and so bring their own commas and spaces.
 */
#pragma once

#include "base/message.h"

namespace zk::msg {

// The purpose of the question goes between the first and one of the next three.
inline constexpr Msg ChooseLayerTo{129, "Choose the layer to "};
// With the purpose "rename" the line reads "Choose the layer to rename, or type its name: ".
inline constexpr Msg OrTypeLayerName{130, ", or type its name: "};
// Asked only while the mask is on, when some layers may be missing from the keys.
inline constexpr Msg OrTypeLayerNameOrMask{2843, ", or type its name (* lists all layers): "};
inline constexpr Msg OrClickOnLayer{1646, ", or click an entity on it."};

inline constexpr Msg ClickEntityForLayer{2603, "Click an entity on the layer that you want."};
inline constexpr Msg EnterLayerMask{5177, "Enter which names to list (? is any character, * any ending): "};
inline constexpr Msg NoLayerOfThatName{131, "No layer has that name."};
inline constexpr Msg LayerChosen{890, "Layer chosen: "};  // then the layer's name
inline constexpr Msg LayerMaskOff{5179, "All layers are listed."};
inline constexpr Msg LayerMaskIs{2377, "Only layers with names like this are listed: "};  // then the mask

}  // namespace zk::msg

namespace zk::lbl {

// This label and the next replace the page labels on the same keys once there is no further page
// in their direction.
inline constexpr Label NextLayerGroup{897, "NextGrp", "Next Group", "List the next group of layers with like names"};
inline constexpr Label PreviousLayerGroup{898, "PrevGrp", "Previous Group",
                                          "List the previous group of layers with like names"};
inline constexpr Label LayerMaskOn{896, "Filter", "Filter", "List only the layers whose names fit the filter"};
// Only the clicking mode offers this key; where a name can be typed, the same question also takes
// a mask.
inline constexpr Label NewLayerMask{1430, "SetFiltr", "Set Filter", "Type which layer names to list"};

}  // namespace zk::lbl
