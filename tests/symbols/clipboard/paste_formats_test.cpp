#include "symbols/clipboard/paste_formats.h"

#include <gmock/gmock.h>

namespace zk {
namespace {

using testing::ElementsAre;

TEST(PasteFormats, OffersOnlyTheProgramsOwnContentWhenItIsThereAndOtherwiseWhatItCanTakeInOrder) {
    EXPECT_THAT(PasteableFormats({"text/plain", OwnClipMimeType, "image/png"}), ElementsAre(PasteFormat::Own));
    EXPECT_THAT(PasteableFormats({"text/plain", "image/png", "image/svg+xml", "image/bmp", "application/pdf"}),
                ElementsAre(PasteFormat::Text, PasteFormat::Picture, PasteFormat::Drawing));
    EXPECT_THAT(PasteableFormats({"text/html"}), testing::IsEmpty());
}

}  // namespace
}  // namespace zk
