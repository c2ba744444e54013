/*
 * Checks how a paste chooses from the types on offer: PasteableFormats reduces type names to
 * formats, and FirstToPaste ranks those or answers nothing.
 */
#include "symbols/clipboard/paste_formats.h"

#include <gmock/gmock.h>

namespace zk {
namespace {

using testing::ElementsAre;

TEST(PasteFormats, OffersOnlyTheProgramsOwnContentWhenItIsThereAndOtherwiseWhatItCanTakeInOrder) {
    EXPECT_THAT(PasteableFormats({"text/plain", OwnClipType(), "image/png"}), ElementsAre(PasteFormat::Own));
    // PNG and BMP both count as Picture, which is listed once, and the PDF type adds nothing, so
    // five types give three formats.
    EXPECT_THAT(PasteableFormats({"text/plain", "image/png", "image/svg+xml", "image/bmp", "application/pdf"}),
                ElementsAre(PasteFormat::Text, PasteFormat::Picture, PasteFormat::Drawing));
    EXPECT_THAT(PasteableFormats({"text/html"}), testing::IsEmpty());
}

TEST(PasteFormats, APlainPasteTakesAMetafileBeforeAnSvgBeforeARasterPictureBeforeAText) {
    // FirstToPaste does not take the front of the list: Drawing wins below although Text and
    // Picture stand before it.
    const auto first = [](std::vector<std::string> types) { return FirstToPaste(PasteableFormats(types)); };
    EXPECT_EQ(first({"text/plain", "image/png", "image/svg+xml", "image/x-emf"}), PasteFormat::Metafile);
    EXPECT_EQ(first({"text/plain", "image/png", "image/svg+xml"}), PasteFormat::Drawing);
    EXPECT_EQ(first({"text/plain", "image/png"}), PasteFormat::Picture);
    EXPECT_EQ(first({"text/plain"}), PasteFormat::Text);
    EXPECT_EQ(first({"text/html"}), std::nullopt);
}

}  // namespace
}  // namespace zk
