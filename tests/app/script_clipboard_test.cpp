// What a script writes of the desktop's clipboard, and puts back.
#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <sstream>

#include "driver/driver.h"
#include "driver/script.h"

namespace zk::test {
namespace {

using namespace testing;

void RunLines(Driver& app, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    std::istringstream script(text);
    std::ostringstream out;
    // A script that is not carried out fails the test here, but ASSERT leaves only this helper and
    // the caller goes on.
    ASSERT_TRUE(RunScript(app, script, out));
}

TEST(ScriptClipboard, PutsBackEveryTypeWithItsBytesAfterItWasEmptied) {
    Driver app({.newDrawing = false});
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    auto* data = new QMimeData;
    data->setText("Kitchen\r\nHall");
    // The length is given because the bytes hold zeros; a plain C string would end after the first
    // byte.
    data->setData("image/emf", QByteArray("\x01\x00\x00\xff", 4));
    data->setImageData(picture);
    // The clipboard takes ownership of data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(data);

    // Taken before the clipboard is emptied, as these lines are what fills it again.
    const std::vector<std::string> lines = ClipboardLines();
    RunLines(app, {"clipboard"});
    const QMimeData* emptied = QApplication::clipboard()->mimeData();
    EXPECT_TRUE(!emptied || emptied->formats().isEmpty());

    RunLines(app, lines);
    const QMimeData& back = *QApplication::clipboard()->mimeData();
    EXPECT_EQ(back.text().toStdString(), "Kitchen\r\nHall");
    EXPECT_EQ(back.data("image/emf"), QByteArray("\x01\x00\x00\xff", 4));
    // The picture may return in another pixel format, so it is converted before the comparison.
    EXPECT_EQ(qvariant_cast<QImage>(back.imageData()).convertToFormat(QImage::Format_ARGB32), picture);
    EXPECT_EQ(ClipboardLines(), lines);
}

}  // namespace
}  // namespace zk::test
