#include "app/application.h"

#include <gmock/gmock.h>

#include <QImage>
#include <QPixmap>

#include "support/test_desktop.h"

namespace zk {
namespace {

class ProgramIcon : public testing::Test {
protected:
    test::TestDesktop desktop_;
    // Where the build puts it, as beside an installed program.
    const QString file_ = QCoreApplication::applicationDirPath() + "/../share/icons/hicolor/scalable/apps/zandrik.svg";
};

// As the desktop and the About box ask for it: at the sizes of a window's icon, and as the SVG draws it.
TEST_F(ProgramIcon, IsTheDrawingOfItsFileAtEverySize) {
    const QIcon icon = zk::ProgramIcon(file_);
    ASSERT_FALSE(icon.isNull());
    const QIcon direct(file_);
    EXPECT_EQ(icon.availableSizes(), direct.availableSizes());
    for (const int size : {16, 32, 48, 64, 128}) {
        const QImage drawn = icon.pixmap(size, size).toImage();
        EXPECT_EQ(drawn.size(), QSize(size, size));
        EXPECT_EQ(drawn, direct.pixmap(size, size).toImage()) << size;
    }
    EXPECT_EQ(icon.pixmap(32, QIcon::Disabled).toImage(), direct.pixmap(32, QIcon::Disabled).toImage());
}

TEST_F(ProgramIcon, DrawsNothingWithoutItsFile) {
    const QString lost = QCoreApplication::applicationDirPath() + "/lost.svg";
    const QIcon icon = zk::ProgramIcon(lost);
    EXPECT_EQ(icon.isNull(), QIcon(lost).isNull());
    EXPECT_TRUE(icon.pixmap(32, 32).isNull());
    EXPECT_TRUE(icon.availableSizes().empty());
}

}  // namespace
}  // namespace zk
