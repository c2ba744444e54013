// What the numeric file codes mean, in words.
#pragma once

#include <string>

#include "base/files/coded_files.h"

namespace zk {

// Beyond the named codes, macros may pass these: from 2049, 2048 plus a device or network fault; from 4097, 4096 plus
// a code of DriveErrorText. A negative code reads as the positive one, with the name unquoted and at the end.
std::string FileErrorText(FileCode code, const FilePath& name);
void WrtFileError(FileCode code, const FilePath& name);

// The low byte is the fault, and the high byte the drive, 0 being A.
std::string DriveErrorText(int code);

}  // namespace zk
