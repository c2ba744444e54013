// The names of layers. The record holds 8 characters, and an attribute the rest.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kernel/records/attribute.h"
#include "kernel/records/drawing.h"
#include "kernel/records/layer.h"

namespace zk {

inline constexpr std::string_view LayerNameRestAttrib = "*ZKLYRNAMEX";
inline constexpr std::size_t ShortLayerNameLength = decltype(TLayerRec::name)::Capacity;
inline constexpr std::size_t MaxLayerNameLength = ShortLayerNameLength + MaxAttribText;

enum class LayerNameForm { Short, Full };

std::string GetFullLayerName(const TLayerRec& layer);
// Empty when the address leads to no layer.
std::string GetLayerNameAt(Drawing& drawing, lgl_addr layer, LayerNameForm form = LayerNameForm::Full);

// Renames a layer, also in the drawing's references to itself, and brings the record up to date. A name that is too
// long for the form is cut; whether it is valid and unique is the caller's concern. False, with the layer as it was,
// when the name is empty or the store is full.
bool StoreLayerName(TLayerRec& layer, std::string_view name, LayerNameForm form = LayerNameForm::Full);
bool StoreLayerNameAt(Drawing& drawing, lgl_addr layer, std::string_view name,
                      LayerNameForm form = LayerNameForm::Full);

// The layers inside symbols have a chain of their own.
enum class LayerChain { OfDrawing, OfSymbols };

ChainEnds& EndsOf(Drawing& drawing, LayerChain chain);

// By its full name, in any case.
std::optional<TLayerRec> FindLayerByName(Drawing& drawing, std::string_view name,
                                         LayerChain chain = LayerChain::OfDrawing);

}  // namespace zk
