// The small floating window that shows a sample of the line type or hatch pattern on the function key under the mouse,
// while a command lists them on the keys.
#pragma once

#include <QLabel>
#include <QWidget>
#include <string_view>

#include "base/signal.h"
#include "engine/preview/preview_mode.h"

namespace zk {

class PreviewWindow : public QWidget {
public:
    // [Hatch/Linetype Preview] "Size": the side of the square, 50 to 500 pixels.
    static constexpr int SmallestSize = 50, LargestSize = 500, DefaultSize = 100;

    explicit PreviewWindow(QWidget* mainWindow);
    ~PreviewWindow() override;

    // The one of the main window, when it has one.
    static PreviewWindow* Instance();

    void SetMode(PreviewMode mode);
    // Stored in the settings.
    void SetSize(int pixels);
    int Size() const { return size_; }
    // After the settings changed.
    void ApplySettings();

    // The item named by a key's caption; an empty caption clears it. Only while a mode is set and a drawing is active.
    void ShowItem(std::string_view caption);
    void Clear();

    QString Caption() const { return windowTitle(); }
    const QLabel& Picture() const { return *picture_; }

private:
    QLabel* picture_;
    int size_ = DefaultSize;
    Subscription activated_;
};

}  // namespace zk
