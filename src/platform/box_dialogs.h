// The two looks of a message box on the desktop. Callers go through boxes.h.
#pragma once

#include <string>

#include "platform/boxes.h"

namespace zk {

// The program's own box takes its texts from the message files; the desktop's has the desktop's.
enum class BoxLook { Own, Standard };

void SetBoxLook(BoxLook look);

std::string BoxCaption(const BoxRequest& box);
Button RunBoxDialog(const BoxRequest& box);

}  // namespace zk
