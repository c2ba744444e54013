// An object class for tests, which stands in for one kind while a SampleClass lives.
#pragma once

#include <functional>

#include "kernel/model/entities/entities.h"
#include "kernel/model/objects/class_registry.h"
#include "kernel/model/objects/messages.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {

class SampleObject final : public TZKEntityObj {
public:
    explicit SampleObject(const ObjectOrigin& origin) : TZKEntityObj(origin) {
        AddStreamObject(link);
        AddStreamObject(style);
    }

    std::string GetStyleName() override { return style.value; }
    Stamp* LinkStamp() override { return &link.value; }
    bool HasFixedWidth() override { return fixedWidth; }
    void Build(TWalkContext&) override {
        if (build) build(*this);
    }
    void Changed(const TEntityRec& ent) override {
        TZKEntityObj::Changed(ent);
        ++changes;
    }

    TStreamableRecordObject<Stamp> link;
    TStoreString style;
    std::function<void(SampleObject&)> build;
    int changes = 0;
    bool fixedWidth = false;
};

class SampleClass {
public:
    explicit SampleClass(EntityKind kind) { RegisterEntClass({kind, MakeObject<SampleObject>, msg::ClassWall}); }

private:
    Override<TZKEntClassRegistry> registry_{EntClassRegistry(), EntClassRegistry()};
};

inline SampleObject& SampleOf(const TEntityRec& ent) { return dynamic_cast<SampleObject&>(*ent.object.instance); }

// From the origin to (10, 0). The record has no address when the drawing refused it.
inline TEntityRec AddSample(Drawing& drawing, EntityKind kind, const std::string& style = "Brick") {
    SampleObject model({drawing, kind});
    model.AddPoint({0, 0});
    model.AddPoint({10, 0});
    model.style.value = style;
    TEntityRec ent = DbInitEntity(drawing, kind, model);
    ent_add(ent);
    return ent;
}

// What a sample builds to generate a block of that colour, of the 3D alone, in its own store, from `at` by `size`.
inline std::function<void(SampleObject&)> BuildsBlock(Point at, Point size, int colour) {
    return [at, size, colour](SampleObject& object) {
        TEntityRec block = DbInitEntity(object.Geometry().Store(), EntityKind::Block);
        block.block = {{at, at + Point{size.x, 0, 0}, at + Point{0, size.y, 0}, at + Point{0, 0, size.z}}};
        EXPECT_TRUE(object.AddGeometryEntity(block, MakeStyle3DOnly({.colour = colour})));
    };
}

// A sample that generates such a block.
inline TEntityRec AddSampleOfBlock(Drawing& drawing, EntityKind kind, Point at, Point size, int colour) {
    const TEntityRec sample = AddSample(drawing, kind);
    if (sample.addr) SampleOf(sample).build = BuildsBlock(at, size, colour);
    return sample;
}

// A sample from the origin to (10, 0), put into the symbol on that one of the drawing's symbol layers, that builds
// what `build` builds. The record has no address when the drawing refused it.
inline TEntityRec AddSampleToSymbol(TSymbolRec& symbol, EntityKind kind, lgl_addr layer,
                                    std::function<void(SampleObject&)> build) {
    Drawing& drawing = *symbol.drawing;
    SampleObject model({drawing, kind});
    model.AddPoint({0, 0});
    model.AddPoint({10, 0});
    TEntityRec ent = DbInitEntity(drawing, kind, model);
    if (!DbAddEntity({symbol, layer}, ent, drawing.Vars().style) || !sym_update(symbol)) return {};
    SampleOf(ent).build = std::move(build);
    return ent;
}

}  // namespace zk::test
