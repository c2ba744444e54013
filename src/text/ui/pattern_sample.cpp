/*
 * Makes fixed-size labels and fills them with previews drawn to the label's size; the image is
 * copied, so it does not depend on the preview.
 */
#include "text/ui/pattern_sample.h"

#include <QLabel>

#include "platform/desktop.h"

namespace zk {

QLabel* NewPatternSample(int width, int height) {
    auto* sample = new QLabel;
    sample->setFixedSize(width, height);
    return sample;
}

void ShowPatternSample(QLabel& sample, const PreviewRequest& request) {
    const PreviewPicture preview = DrawHatchPreview(sample.width(), sample.height(), request);
    sample.setPixmap(QPixmap::fromImage(ViewAsQImage(preview.picture->Picture()).copy()));
}

}  // namespace zk
