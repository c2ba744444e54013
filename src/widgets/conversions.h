// Between the program's values and Qt's. Texts are in platform/desktop.h.
#pragma once

#include <QColor>
#include <QFile>

#include "base/files/file_path.h"
#include "base/rgb.h"
#include "platform/desktop.h"

namespace zk {

inline QColor ToQColor(Rgb colour) { return {colour.red, colour.green, colour.blue}; }

inline Rgb FromQColor(const QColor& colour) {
    // QColor gives each part as an int from 0 to 255, so the casts lose nothing; transparency is
    // dropped.
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

// This pair uses Qt's encoding for file names, which need not be the one for texts.
inline QString ToQtName(const FilePath& name) { return QFile::decodeName(name.c_str()); }
inline FilePath FromQtName(const QString& name) { return QFile::encodeName(name).toStdString(); }

}  // namespace zk
