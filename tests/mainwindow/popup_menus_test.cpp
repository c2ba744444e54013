#include <gmock/gmock.h>

#include "base/files/safe_writer.h"
#include "driver/driver.h"
#include "kernel/attributes/attributes.h"
#include "kernel/drawing.h"
#include "kernel/entities/entities.h"
#include "kernel/vars/drawing_vars.h"
#include "mainwindow/menus/popup_menus.h"
#include "support/temp_dir.h"

namespace zk::test {
namespace {

using ::testing::Contains;
using ::testing::Field;

TEntityRec LinkedLine(Driver& app, std::vector<std::pair<const char*, std::string>> links) {
    app.Line({0, 0}, {12, 0});
    TEntityRec line = app.Entities().back();
    for (const auto& [name, value] : links) EXPECT_TRUE(AddAtrToChain(line, TextAttrib(name, value)));
    ent_update(line);
    return *ent_get(line.addr);
}

TEST(EntityMenu, LinksComeFromTheAttributesAndMovedFilesAreFoundBesideTheDrawing) {
    Driver app;
    const TempDir elsewhere;
    ASSERT_TRUE(WriteFile(app.PathOf("detail.qaf"), ""));
    const TEntityRec plain = LinkedLine(app, {});
    EXPECT_EQ(LinksOf(plain).url, "(none)");
    EXPECT_EQ(LinksOf(plain).file, "(none)");

    const TEntityRec linked = LinkedLine(app, {{"ZK_URL", "https://example.org/plan"},
                                               {"ZK_FILE", (elsewhere / "detail.qaf").string()},
                                               {"ZK-LVIEW", "Entrance"}});
    const EntityLinks links = LinksOf(linked);
    EXPECT_EQ(links.url, "https://example.org/plan");
    EXPECT_EQ(links.view, "Entrance");
    EXPECT_EQ(FilePath(links.file), app.PathOf("detail.qaf"));
}

TEST(EntityMenu, IdentifyNamesThePropertiesAndAClickMakesOneCurrent) {
    Driver app;
    app.Line({0, 0}, {12, 0});
    TEntityRec line = app.Entities().back();
    line.colour = 5;
    line.weight = 3;
    ent_update(line);
    line = *ent_get(line.addr);

    const std::vector<IdentifyLine> lines = IdentifyLines(line);
    EXPECT_THAT(lines, Contains(Field(&IdentifyLine::adopt, Adopt::Layer)));
    EXPECT_THAT(lines, Contains(Field(&IdentifyLine::text, "Weight: 3")));
    AdoptEntityProperty(line, Adopt::Colour);
    AdoptEntityProperty(line, Adopt::Weight);
    EXPECT_EQ(CurrentDrawing().Vars().style.colour, 5);
    EXPECT_EQ(CurrentDrawing().Vars().style.weight, 3);
}

}  // namespace
}  // namespace zk::test
