// The entry of every test program. No test sees the user's profile or screen.
#include <gmock/gmock.h>

#include <cstdlib>

#include "support/temp_dir.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const zk::test::TempDir profile;
    setenv("ZANDRIK_HOME", profile.Path().c_str(), true);
    setenv("QT_QPA_PLATFORM", "offscreen", true);
    return RUN_ALL_TESTS();
}
