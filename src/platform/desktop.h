// The edge between the program and the desktop.
#pragma once

#include <string>
#include <string_view>

class QImage;
class QString;

namespace zk {

class Image;

inline constexpr std::string_view ProgramTitle = "Zandrik KV";

// Whether windows can be shown: false in a console tool, and in most tests.
bool HasDesktop();

void Beep();

// A dialog or a box is waiting for the user's answer.
bool ModalWindowShown();

// Between the program's Windows-1252 text and Qt's.
QString ToQString(std::string_view text);
std::string FromQString(const QString& text);

// Shares the image's pixels, so it must not outlive them.
QImage ViewAsQImage(const Image& image);

}  // namespace zk
