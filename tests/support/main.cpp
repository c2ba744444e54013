// The entry of every test program. No test sees the user's profile, screen or printers.
#include <gmock/gmock.h>

#include <cstdlib>

#include "base/files/system_calls.h"
#include "platform/leak_check.h"
#include "support/temp_dir.h"

namespace {

// No test outlives a power cut, so none needs to wait for the disk.
class UnsyncedFiles final : public zk::SystemCalls {
    int Sync(int) override { return 0; }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    UnsyncedFiles files;
    const zk::Override calls(zk::SystemCalls::active, &files);
    const zk::test::TempDir profile;
    setenv("ZANDRIK_HOME", profile.Path().c_str(), true);
    setenv("XDG_DOCUMENTS_DIR", (profile.Path() / "Documents").c_str(), true);
    setenv("QT_QPA_PLATFORM", "offscreen", true);
    setenv("CUPS_SERVER", (profile.Path() / "no-print-server").c_str(), true);  // a socket that nobody answers
    return RUN_ALL_TESTS();
}
