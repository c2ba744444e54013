// A program for the SketchUp writer to write: a drawing held in plain lists, and the forty functions that the writer
// finds by name, over it, typed as the public header types them. The polygon walk and the drawing pipe hand over what
// each entity was given to hand over.
#pragma once

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "skpwriter/host_calls.h"

namespace skp::test {

inline bool operator==(Address a, Address b) { return a.page == b.page && a.offset == b.offset; }

template <std::size_t Size>
void SetText(ZkShortString (&into)[Size], const std::string& text) {
    const std::size_t length = std::min<std::size_t>({text.size(), Size - 1, 255});
    into[0] = static_cast<ZkShortString>(length);
    std::memcpy(into + 1, text.data(), length);
}
template <std::size_t Size>
std::string Text(const ZkShortString (&text)[Size]) {
    return std::string(reinterpret_cast<const char*>(text + 1), std::min<std::size_t>(text[0], Size - 1));
}

struct FakeEntity {
    ZkEntityRec rec;
    std::vector<std::vector<Point>> polygons;  // what the polygon walk delivers
    std::vector<std::vector<Point>> pieces;    // the closed pieces that the pipe draws, the first the outline
    std::vector<ZkEntityRec> parts;            // of an object
};

struct FakeLayer {
    ZkLayerRec rec;
    std::string name;
    std::vector<int> entities;  // indices into the drawing's entities
};

struct FakeSymbol {
    ZkSymbolRec rec;
    std::vector<int> entities;
};

struct FakeDrawing {
    std::vector<FakeLayer> layers;
    std::vector<FakeSymbol> symbols;
    std::vector<FakeEntity> entities;
    std::map<std::string, std::string> ini;  // "section/key" to its text
    std::int32_t unitSystem = 0;
    bool objectsByMaterial = true;  // colours decide, not layers
    std::map<int, ZkMaterialRec> materialsByColour;
    std::vector<std::string> errorLines;
    std::vector<std::string> missing;  // names that find does not answer

    // Addresses: layers on page 1, entities on page 2, symbols on page 3, each at its index + 1.
    int AddLayer(std::string name, bool on = true) {
        FakeLayer layer{};
        layer.rec.addr = {1, static_cast<std::int32_t>(layers.size() + 1)};
        layer.rec.on = on;
        layer.rec.minPnt = {0, 0, 0};
        layer.rec.maxPnt = {320, 320, 96};
        layer.name = std::move(name);
        layers.push_back(layer);
        if (layers.size() > 1) layers[layers.size() - 2].rec.next = layer.rec.addr;
        return static_cast<int>(layers.size() - 1);
    }
    int AddEntity(int layer, ZkEntityRec rec, std::vector<std::vector<Point>> polygons = {},
                  std::vector<std::vector<Point>> pieces = {}) {
        rec.addr = {2, static_cast<std::int32_t>(entities.size() + 1)};
        rec.layer = layers[layer].rec.addr;
        entities.push_back({rec, std::move(polygons), std::move(pieces), {}});
        layers[layer].entities.push_back(static_cast<int>(entities.size() - 1));
        layers[layer].rec.entCount += 1;
        return static_cast<int>(entities.size() - 1);
    }
    int AddSymbol(std::string name) {
        FakeSymbol symbol{};
        symbol.rec.addr = {3, static_cast<std::int32_t>(symbols.size() + 1)};
        SetText(symbol.rec.name, name);
        symbols.push_back(symbol);
        if (symbols.size() > 1) symbols[symbols.size() - 2].rec.next = symbol.rec.addr;
        return static_cast<int>(symbols.size() - 1);
    }
    // An entity of a symbol, on the given layer, in no layer's chain.
    void AddToSymbol(int symbol, int layer, ZkEntityRec rec, std::vector<std::vector<Point>> polygons = {},
                     std::vector<std::vector<Point>> pieces = {}) {
        rec.addr = {2, static_cast<std::int32_t>(entities.size() + 1)};
        rec.layer = layers[layer].rec.addr;
        entities.push_back({rec, std::move(polygons), std::move(pieces), {}});
        std::vector<int>& chain = symbols[symbol].entities;
        if (!chain.empty())
            entities[chain.back()].rec.next = rec.addr;
        else
            symbols[symbol].rec.entities.first = rec.addr;
        chain.push_back(static_cast<int>(entities.size() - 1));
    }

    ZkHostTable Api();
};

FakeDrawing*& CurrentFake();

inline ZkEntityRec Entity(ZkEntityKind kind) {
    ZkEntityRec ent{};
    ent.kind = static_cast<std::uint8_t>(kind);
    ent.colour = 1;
    for (int i = 0; i < 4; ++i) ent.matrix.cell[i][i] = 1;
    return ent;
}

}  // namespace skp::test
