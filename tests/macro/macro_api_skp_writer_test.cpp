// The SketchUp writer against the program's own table of functions: every name it binds is there and built, and a
// drawing goes through them into the model as it does through the writer's fake host.
#include <gmock/gmock.h>

#include <skpwriter/skp_writer.h>

#include "arch/register.h"
#include "arch/walls/new_wall.h"
#include "base/message.h"
#include "base/text/lines.h"
#include "base/text/message_files.h"
#include "engine/support/command_test.h"
#include "fileio/skp/messages.h"
#include "fileio/skp/skp_export.h"
#include "kernel/model/entities/entities.h"
#include "kernel/support/test_drawing.h"
#include "macro/api/exports.h"
#include "macro/api/skp_writer_host.h"
#include "plugins/recording_sink.h"
#include "support/fresh_profile.h"

namespace zk::api {
namespace {

using namespace testing;

TEST(SkpWriterBinding, FindsEveryFunctionThatItCallsBuiltInTheProgramsTable) {
    for (const char* name : skp::HostFunctionNames) {
        EXPECT_NE(FindExport(name), nullptr) << name;
        EXPECT_TRUE(ExportBuilt(name)) << name;
    }
    skp::HostFunctions functions;
    EXPECT_TRUE(skp::BindHost(&HostTable(), functions));
}

class SkpWriterOnTheProgram : public test::DrawingTest {
protected:
    SkpWriterOnTheProgram() { RegisterSkpWriterHost(); }
    ~SkpWriterOnTheProgram() override { TheSkpWriter().withHost = kept_; }

    // As the export makes the call, into the recording sink.
    std::int32_t Export() {
        return TheSkpWriter().withHost(
            [&](const ZkHostTable* host) { return WriteSketchUpFileWith(sink, host, 1, "/tmp/house.skp"); });
    }

    skp::test::RecordingSink sink;

private:
    decltype(SkpWriterEntries::withHost) kept_ = TheSkpWriter().withHost;
};

TEST_F(SkpWriterOnTheProgram, WritesTheDrawingsFacesInItsUnits) {
    Vars().units.distance.unitSystem = UnitSystem::Metres;
    TEntityRec slab = InitEntity(EntityKind::Slab);
    slab.polygon.count = 4;
    slab.polygon.vertices[0] = {0, 0, 0};
    slab.polygon.vertices[1] = {320, 0, 0};
    slab.polygon.vertices[2] = {320, 320, 0};
    slab.polygon.vertices[3] = {0, 320, 0};
    slab.polygon.reference = {0, 0, 96};
    ASSERT_TRUE(ent_add(slab));

    EXPECT_EQ(Export(), SkpWritten);
    const auto faces = std::count_if(sink.log.begin(), sink.log.end(),
                                     [](const std::string& line) { return line.starts_with("Face in"); });
    EXPECT_EQ(faces, 2 + 4) << "bottom, top and sides";
    EXPECT_THAT(sink.log, Contains(HasSubstr("(10,10,3)")));
    EXPECT_EQ(std::get<std::int32_t>(sink.options.at("UnitsOptions/LengthFormat")), 0);
    EXPECT_EQ(std::get<std::int32_t>(sink.options.at("UnitsOptions/LengthUnit")), 4) << "metres";
}

// A wall goes by its 3D parts, its faces in a group of its own, in the component of its layer and material.
class SkpWriterOnAPlan : public test::CommandTest {
protected:
    SkpWriterOnAPlan() {
        RegisterArch();
        RegisterSkpWriterHost();
    }
    ~SkpWriterOnAPlan() override { TheSkpWriter().withHost = kept_; }

private:
    decltype(SkpWriterEntries::withHost) kept_ = TheSkpWriter().withHost;
};

TEST_F(SkpWriterOnAPlan, BuildsAWallOfItsFacesInAGroupOfItsOwn) {
    ASSERT_TRUE(AddWall(*drawing, {.points = {{0, 0}, {3200, 0}}, .height = 960}));
    skp::test::RecordingSink sink;
    EXPECT_EQ(TheSkpWriter().withHost(
                  [&](const ZkHostTable* host) { return WriteSketchUpFileWith(sink, host, 1, "/tmp/house.skp"); }),
              SkpWritten);
    EXPECT_THAT(sink.log, Contains(StartsWith("Group in ")));
    const auto faces = std::count_if(sink.log.begin(), sink.log.end(),
                                     [](const std::string& line) { return line.starts_with("Face in"); });
    EXPECT_EQ(faces, 4) << "its two sides, its top and its bottom";
    EXPECT_THAT(sink.log, Contains("Face in 4: (0,2.25,30) (100,2.25,30) (100,-2.25,30) (0,-2.25,30)")) << "the top";
    EXPECT_THAT(sink.log, Contains("Instance of 3 in 0 at (0,0,0)")) << "the component that gathers the walls";
}

// Bound to the whole program, the shipped writer meets no SDK, and says that SketchUp files are not made here.
TEST_F(SkpWriterOnTheProgram, TheShippedWriterSaysThatThisSystemWritesNoSketchUpFile) {
    ASSERT_EQ(TheSkpWriter().write, &WriteSketchUpFile);
    EXPECT_FALSE(ExportSketchUpFile("/tmp/house.skp", false));
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::SketchUpNotHere));
}

// The writer asks for its progress by message number, as the messages file holds it.
TEST_F(SkpWriterOnTheProgram, ShowsItsProgressInTheWordsOfTheMessagesFile) {
    const test::FreshProfile profile;
    ASSERT_TRUE(LoadMsgFiles());
    TEntityRec polygon = InitEntity(EntityKind::Polygon);
    polygon.polygon.count = 3;
    polygon.polygon.vertices[1] = {320, 0, 0};
    polygon.polygon.vertices[2] = {0, 320, 0};
    ASSERT_TRUE(ent_add(polygon));
    EXPECT_EQ(Export(), SkpWritten);
    EXPECT_EQ(GetErrLineText(), "Exporting the model: 100%");
}

// The writer reads these two by the places that the header names.
TEST_F(SkpWriterOnTheProgram, FindsTheDrawingVariablesWhereTheHeaderSays) {
    for (const auto& [system, byMaterial] :
         {std::pair{UnitSystem::Millimetres, true}, {UnitSystem::DecimalFeet, false}}) {
        Vars().units.distance.unitSystem = system;
        Vars().viewer.objectsByMaterial = byMaterial;
        TheSkpWriter().withHost([&](const ZkHostTable* host) {
            const auto savevar = reinterpret_cast<zk_PGSavevar_fn>(host->find("PGSavevar"));
            const auto sv = reinterpret_cast<zk_PGSv_fn>(host->find("PGSv"));
            EXPECT_EQ(skp::VarAt<std::int32_t>(savevar(), ZK_SAVEVAR_UNIT_SYSTEM), static_cast<std::int32_t>(system));
            EXPECT_EQ(skp::VarAt<ZkBool>(sv(), ZK_SV_OBJECTS_BY_MATERIAL), byMaterial);
            return 0;
        });
    }
}

}  // namespace
}  // namespace zk::api
