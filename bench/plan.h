// The drawing that speeds are measured on.
#pragma once

#include <fmt/format.h>

#include <random>

#include "display/screen.h"
#include "geometry/space/transforms.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::bench {

// Fills a drawing with random entities of several kinds, or with references to one shared symbol,
// and then sets the view to frame the whole sheet. The constructor does this work from start to
// end, and callers reach the filled drawing through the dereference operator. Positions and sizes
// come from one generator, so the order in which entities are made decides the geometry, and
// points asked for later continue the same sequence.
inline constexpr int Width = 1920;
inline constexpr int Height = 1080;
inline constexpr double Inch = 32;
inline constexpr int LayerCount = 10;
inline constexpr int SymbolLines = 1000;
inline constexpr int SymbolReferences = 1000;

enum Content { WholeMix, Symbols };

// A square sheet that grows with the count, so that the density stays the same. Of every twenty entities sixteen are
// lines, two are arcs, one is a circle and one a text. The window shows all of it.
class Plan {
public:
    // Fills the given drawing, or else one of its own in memory.
    Plan(int count, Content content, Drawing* given = nullptr)
        : own_(given ? nullptr : std::move(*NewDrawing())), drawing_(given ? given : own_.get()), side_(Side(count)) {
        std::vector<lgl_addr> layers{drawing_->Vars().layers.current};
        while (std::ssize(layers) < LayerCount) layers.push_back(CreateLayer(*drawing_)->addr);
        for (int i = 0; i < count; ++i) {
            TEntityRec ent = content == Symbols ? Reference() : Mixed(i);
            // As ten divides the cycle of twenty, a layer gets the same kinds throughout: in the
            // mix, entities 19 and 39 are both texts on the last layer.
            AddEntityToLayer(*drawing_, ent, drawing_->Vars().style, layers[i % LayerCount]);
        }
        TLayerRec current = CurrentLayerRec(*drawing_);
        current.grid = {};
        lyr_put(current);
        ShowWhole(*drawing_, count);
    }

    static void ShowWhole(Drawing& drawing, int count) {
        CurrentViewVars& view = drawing.Vars().view;
        view.originX = view.originY = 0;
        // The sheet is square and the window wider than high, so fitting the height shows it all:
        // 10,000 entities give a side of 76,800 and a zoom of about 0.014.
        view.zoom = Height / Side(count);
        ScreenOf(drawing).Resize(Width, Height);
    }

    Drawing& operator*() const { return *drawing_; }
    Point Anywhere() { return {Between(0, side_), Between(0, side_)}; }

private:
    // The area for each entity stays 768 by 768 units: 400 entities give a side of 20 * 768 =
    // 15,360.
    static double Side(int count) { return std::sqrt(count) * 24 * Inch; }
    double Between(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }

    TEntityRec Line() {
        TEntityRec ent = DbInitEntity(*drawing_, EntityKind::Line);
        const Point from = Anywhere();
        ent.line = {from, from + Point{Between(-48, 48), Between(-48, 48)} * Inch};
        return ent;
    }

    TEntityRec Round(EntityKind kind, double endAngle) {
        TEntityRec ent = DbInitEntity(*drawing_, kind);
        ent.arc = {.centre = Anywhere(), .radius = Between(2, 18) * Inch, .endAngle = endAngle};
        return ent;
    }

    TEntityRec Text(int number) {
        TEntityRec ent = DbInitEntity(*drawing_, EntityKind::Text);
        ent.text.position = Anywhere();
        ent.text.size = 4 * Inch;
        ent.text.content.string = fmt::format("ROOM {}", number);
        return ent;
    }

    // To the one symbol, whose lines are as long as the others.
    TEntityRec Reference() {
        if (!symbol_) symbol_ = SymbolOfLines();
        TEntityRec ent = DbInitEntity(*drawing_, EntityKind::SymbolRef);
        ent.symbolRef.name = symbol_->name;
        ent.symbolRef.symbol = symbol_->addr;
        ent.matrix = settran(Anywhere() * 0.75);
        return ent;
    }

    TSymbolRec SymbolOfLines() {
        TSymbolRec symbol = AddSymbolToDrawing(*drawing_, "lines").value();
        for (int i = 0; i < SymbolLines; ++i) {
            TEntityRec ent = Line();
            // Each line's start moves to a quarter of its distance from the origin, 800 to 200, so
            // the starts span a quarter of the sheet. A reference adds up to three quarters, which
            // keeps them on it.
            MoveEntity(ent, ent.line.from * -0.75);
            if (!DbAddEntity({symbol, drawing_->Vars().layers.current}, ent, drawing_->Vars().style)) break;
        }
        sym_update(symbol);
        return symbol;
    }

    TEntityRec Mixed(int number) {
        const int place = number % 20;
        if (place < 16) return Line();
        if (place < 18) return Round(EntityKind::Arc, HalfPi);
        return place < 19 ? Round(EntityKind::Circle, TwoPi) : Text(number);
    }

    // Empty when a drawing is given, which must then outlive the plan. Declared before the
    // pointer, which is initialised from it.
    std::unique_ptr<Drawing> own_;
    Drawing* drawing_;
    // The fixed seed repeats the same plan on each run.
    std::mt19937 random_{1};
    double side_;
    std::optional<TSymbolRec> symbol_;
};

}  // namespace zk::bench
