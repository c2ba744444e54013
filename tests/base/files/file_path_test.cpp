#include "base/files/file_path.h"

#include <gmock/gmock.h>

#include "support/temp_dir.h"

namespace zk {
namespace {

TEST(ResolveName, TakesEitherSlashAndPrefersTheExactCase) {
    const test::TempDir dir;
    for (const char* name :
         {"Symbols/Door.zsy", "Symbols/door.zsy", "Symbols/Sink.zsy", "Symbols/Sub/Bench.zsy", "odd\\name"})
        dir.Write(name, "");

    const std::pair<const char*, const char*> cases[] = {
        {"SYMBOLS\\SINK.ZSY", "Symbols/Sink.zsy"},
        {"symbols/door.zsy", "Symbols/door.zsy"},
        {"symbols/DOOR.ZSY", "Symbols/Door.zsy"},
        {"symbols\\New\\Chair.zsy", "Symbols/New/Chair.zsy"},
        {"SYMBOLS/sub/bench.ZSY", "Symbols/Sub/Bench.zsy"},
        {"Symbols/Sub/BENCH.zsy", "Symbols/Sub/Bench.zsy"},
        {"symbols\\", "Symbols/"},
        {"odd\\name", "odd\\name"},
    };
    for (const auto& [typed, real] : cases) EXPECT_EQ(ResolveName(dir / typed).native(), (dir / real).native());
}

TEST(FolderNames, MoveBetweenAbsoluteAndRelative) {
    const struct {
        const char *typed, *absolute, *relative;
    } cases[] = {
        {"", "/app/", ""},
        {" Sub\\Deep ", "/app/Sub/Deep/", "Sub/Deep/"},
        {"\\Sub", "/app/Sub/", "Sub/"},
        {"/APP/Sub", "/APP/Sub/", "Sub/"},
        {"/apple", "/apple/", "/apple/"},
        {"D:\\Sym", "D:/Sym/", "D:/Sym/"},
        {"\\\\server\\share", "//server/share/", "//server/share/"},
    };
    for (const auto& [typed, absolute, relative] : cases) {
        EXPECT_EQ(ResolveFolder(typed, "/app").native(), absolute) << typed;
        EXPECT_EQ(MakeRelativeFolder(typed, "/app").native(), relative) << typed;
    }
}

TEST(MatchesMask, KnowsStarsAndQuestionMarks) {
    for (const char* mask : {"*", "*.*", "*.QAF", "p?an.*", "*a*a*f", "plan.a.qaf*"}) {
        EXPECT_TRUE(MatchesMask("Plan.a.qaf", mask)) << mask;
    }
    for (const char* mask : {"", "*.qa", "plan", "plan.a.qaf?", "*x*"})
        EXPECT_FALSE(MatchesMask("Plan.a.qaf", mask)) << mask;
    EXPECT_TRUE(MatchesMask("README", "*.*"));
}

}  // namespace
}  // namespace zk
