// The pane beside the file list of an open dialog: a picture of the file, or of the picture saved beside it, or the
// colour or texture of a material.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include <QCheckBox>
#include <QImage>
#include <QWidget>

#include "base/files/file_path.h"
#include "base/rgb.h"

namespace zk {

class TZKPanel;

// The picture that stands for a file, as its extension and the files beside it have it: nothing, the file of a
// picture, or the colour of a material without a texture.
using PreviewSource = std::variant<std::monostate, FilePath, Rgb>;
PreviewSource PreviewSourceOf(const FilePath& file);

// The extension of the pictures that are saved beside drawings, with its dot: ".png" unless the settings say otherwise.
std::string CompanionImageExtension();

// The size that a picture is shown at in a square of `side` pixels: its own, unless it is larger.
QSize PreviewSize(QSize picture, int side);

class TPreviewPane final : public QWidget {
public:
    // Shows a picture that is to be saved, or else that of the file selected.
    explicit TPreviewPane(const QImage* saved = nullptr);
    ~TPreviewPane() override;

    void UpdatePreview(const QString& file);

private:
    void Paint(QPainter& painter);

    TZKPanel* paint_;
    QCheckBox* isometric_;  // for symbols
    QCheckBox* shown_;
    QImage picture_;
    std::optional<Rgb> colour_;
    QString file_;
    bool saving_;
};

}  // namespace zk
