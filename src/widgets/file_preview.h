// The pane beside the file list of an open dialog: a picture of the file, or of the picture saved beside it, or the
// colour or texture of a material.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include <QCheckBox>
#include <QImage>
#include <QProgressBar>
#include <QPushButton>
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

    // What the pane shows of a picture; empty while there is none, and after a read that was stopped.
    const QImage& Picture() const { return picture_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint(QPainter& painter);
    // A picture is read with its progress shown; Esc, the cancel button and the preview switch stop it.
    QImage ReadPicture(const FilePath& file);
    bool GoOn(int percent);

    TZKPanel* paint_;
    QCheckBox* isometric_;  // for symbols
    QCheckBox* shown_;
    QProgressBar* progress_;
    QPushButton* cancel_;
    bool reading_ = false;
    bool stopped_ = false;
    std::optional<QString> asked_;  // a file chosen while a picture was read, shown once that has stopped
    QImage picture_;
    std::optional<Rgb> colour_;
    QString file_;
    bool saving_;
};

}  // namespace zk
