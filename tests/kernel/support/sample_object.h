// An object class for tests, which stands in for one kind while a SampleClass lives.
#pragma once

#include <functional>

#include "kernel/model/entities/entities.h"
#include "kernel/model/objects/class_registry.h"
#include "kernel/model/objects/messages.h"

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

// A sample that generates a block of that colour, of the 3D alone, in its own store, from `at` by `size`.
inline TEntityRec AddSampleOfBlock(Drawing& drawing, EntityKind kind, Point at, Point size, int colour) {
    const TEntityRec sample = AddSample(drawing, kind);
    if (!sample.addr) return sample;
    SampleOf(sample).build = [at, size, colour](SampleObject& object) {
        TEntityRec block = DbInitEntity(object.Geometry().Store(), EntityKind::Block);
        block.block = {{at, at + Point{size.x, 0, 0}, at + Point{0, size.y, 0}, at + Point{0, 0, size.z}}};
        EXPECT_TRUE(object.AddGeometryEntity(block, MakeStyle3DOnly({.colour = colour})));
    };
    return sample;
}

}  // namespace zk::test
