/*
 * Checks the two ways of browsing for a picture against files in a fresh profile, with a list of
 * prepared names in place of the dialog. Each question is recorded before it is answered, so a
 * test can look both at the result and at what the dialog was asked to show. When the names run
 * out the answer is an empty choice, which stands for Cancel.
 */
#include "widgets/image_browse.h"

#include "base/files/file_system.h"
#include "support/fresh_profile.h"
#include "widgets/file_dialog.h"
#include "widgets/messages.h"

namespace zk::test {
namespace {

// Answers each question with the next name, and keeps the questions.
struct Answers {
    std::vector<FilePath> names;
    std::vector<FileRequest> asked;

    // The chooser keeps a pointer to this object, so the object must outlive it and stay where it
    // is.
    ScopedFileChooser Chooser() {
        return ScopedFileChooser([this](const FileRequest& request) {
            asked.push_back(request);
            // The question is already counted here: with one name, the first question sees 1
            // against 1 and gets names[0], and the second sees 2 against 1 and is cancelled.
            if (asked.size() > names.size()) return FileChoice{};
            return FileChoice{{names[asked.size() - 1]}};
        });
    }
};

TEST(BrowseImageFile, OffersEveryKindReadStartingInTheEntrysFolderAndKeepsTheFolderChosen) {
    const FreshProfile profile;
    const FilePath photo = profile.Write("site/photo.jpg", "");
    SetPathDir(profile / "gone/", PathEntry::Bitmaps);
    Answers answers{{photo}};
    const ScopedFileChooser chooser = answers.Chooser();

    FilePath name = "old.bmp";
    ASSERT_TRUE(BrowseImageFile(msg::SavePictureTitle, PathEntry::Bitmaps, name));
    EXPECT_EQ(name, photo);
    const FileRequest& asked = answers.asked.at(0);
    EXPECT_EQ(asked.purpose, FilePurpose::Open);
    EXPECT_FALSE(asked.plain);
    EXPECT_EQ(asked.title, GetMsg(msg::SavePictureTitle));
    EXPECT_EQ(asked.folder, GetPathDir(PathEntry::Install));  // its own is gone
    EXPECT_EQ(asked.proposal, "old.bmp");
    EXPECT_TRUE(asked.filter.starts_with(GetMsg(msg::PictureExtensions) + GetMsg(msg::BmpPictures)));
    EXPECT_TRUE(asked.filter.ends_with(GetMsg(msg::PcxPictures) + GetMsg(msg::AllFiles)));
    EXPECT_EQ(GetPathDir(PathEntry::Bitmaps), profile / "site/");

    // Cancelled, or a file that is not there: the name stays.
    EXPECT_FALSE(BrowseImageFile(msg::SavePictureTitle, PathEntry::Bitmaps, name));
    // Assigning replaces both lists, so the count of questions starts again at the first name.
    answers = {{profile / "site/none.png"}};
    const ScopedFileChooser missing = answers.Chooser();
    EXPECT_FALSE(BrowseImageFile(msg::SavePictureTitle, PathEntry::Bitmaps, name));
    EXPECT_EQ(name, photo);
}

TEST(BrowseJpegOrBmp, AsksAgainUntilTheFileIsAJpegOrABitmap) {
    const FreshProfile profile;
    // The upper-case suffix shows that the kind is recognised whatever its case.
    const FilePath png = profile.Write("a.png", ""), bmp = profile.Write("b.BMP", "");
    Answers answers{{png, bmp}};
    const ScopedFileChooser chooser = answers.Chooser();

    FilePath name;
    ASSERT_TRUE(BrowseJpegOrBmp(PathEntry::Bitmaps, name));
    EXPECT_EQ(name, bmp);
    ASSERT_EQ(answers.asked.size(), 2u);
    EXPECT_EQ(answers.asked[0].title, GetMsg(msg::ChooseJpegOrBmp));
    EXPECT_EQ(answers.asked[0].filter,
              GetMsg(msg::JpegOrBmpPictures) + GetMsg(msg::BmpPictures) + GetMsg(msg::JpegPictures));
    EXPECT_EQ(answers.asked[1].proposal, png);  // the dialog opens on what was refused

    // With the PNG as the one name, the second question is cancelled, and name must still hold the
    // bitmap from before.
    answers = {{png}};
    const ScopedFileChooser refused = answers.Chooser();
    EXPECT_FALSE(BrowseJpegOrBmp(PathEntry::Bitmaps, name));  // refused, then cancelled
    EXPECT_EQ(name, bmp);
}

}  // namespace
}  // namespace zk::test
