/*
 * Saves a drawing's picture to a file in the format that the file's extension names. Window images
 * are cut from the picture that the screen already holds, while the thumbnail draws the entities
 * afresh on a small canvas of its own. SaveWindowImage and SaveDrawingThumbnail share SaveImage,
 * which encodes in memory and then writes; SaveWindowImageAs hands its image to a dialog instead.
 */
#include "drawwindow/window_image.h"

#include <QBuffer>
#include <QImage>

#include "base/files/safe_writer.h"
#include "base/settings/program_ini.h"
#include "display/output/canvas_output.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "drawwindow/messages.h"
#include "kernel/journal/journal.h"
#include "kernel/model/views/view.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "widgets/image_save.h"

namespace zk {
namespace {

// For Qt, -1 means the format's default quality; otherwise the scale runs from 0 to 100.
constexpr int UsualQuality = -1, LowQuality = 50;

Result<> SaveImage(const QImage& image, const FilePath& name, int quality, const FilePath& permissionsOf = {}) {
    const std::string extension = name.extension();
    QBuffer encoded;
    // The empty test must come first, since substr(1) throws on an empty string. Encoding into the
    // buffer means that an unknown format fails before the target file is touched.
    if (extension.empty() || !image.save(&encoded, extension.substr(1).c_str(), quality)) {
        return Error{GetMsg(msg::NoImageFormat)};
    }
    return WriteFile(name, encoded.data().toStdString(), permissionsOf);
}

// The window, made wider or higher about its centre until it has the shape of the area.
Box Reshaped(const Box& window, DeviceRect area) {
    const Point size = window.max - window.min, centre = (window.min + window.max) * 0.5;
    // The larger ratio wins, so nothing of the window is cut off. A window of 200 by 100 and an
    // area of 152 by 114 give max(1.32, 0.88), and the result is 200 by 150. The area's sides must
    // not be zero.
    const double scale = std::max(size.x / area.right, size.y / area.top);
    const Point half = Point{area.right * scale, area.top * scale} * 0.5;
    return {centre - half, centre + half};
}

}  // namespace

Result<> SaveWindowImage(Drawing& drawing, const FilePath& name) {
    const Screen& screen = ScreenOf(drawing);
    const QRect view(0, 0, screen.ViewArea().right, screen.ViewArea().top);
    return SaveImage(ViewAsQImage(screen.Picture().Picture()).copy(view), name, UsualQuality);
}

void SaveWindowImageAs(Drawing& drawing, QWidget*) {
    const Screen& screen = ScreenOf(drawing);
    const QRect view(0, 0, screen.ViewArea().right, screen.ViewArea().top);
    // Not the bare name, which each save takes for the miniature.
    const FilePath proposal = FilePath(drawing.Path()).replace_extension().concat(" image");
    (void)RunImageSaveDialog(ViewAsQImage(screen.Picture().Picture()).copy(view), proposal);
}

Result<> SaveDrawingThumbnail(Drawing& drawing, const FilePath& drawingFile) {
    constexpr int Width = 152, Height = 114;
    ImageCanvas canvas(Width, Height, ScreenBackground());
    const Box window = Reshaped(CurrentView(drawing).window, canvas.Bounds());
    CanvasOutput output(canvas, DeviceMapping::Between(window, canvas.Bounds()),
                        {.background = ScreenBackground(), .marksAsDots = true});
    {
        // These guards last until the closing brace and end in reverse order, before the image is
        // encoded. `output` is declared outside because the redirection uses it.
        const ScopedDrawing scope(drawing);
        const Unrecorded pause(drawing);
        const Redirection redirection(drawing, output);
        TModeRec layersOn = mode_init(drawing);
        mode_lyr(layersOn, Scan::LayersOn);
        DrawPipe pipe = pipe_drawnotrack(drawing);
        DrawModeEntities(pipe, layersOn, DrawMode::Draw, Listing::Unlisted);
    }
    const std::string extension = Read_Ini_String("File Dialog", "Extension", "png");
    return SaveImage(ViewAsQImage(canvas.Picture()), FilePath(drawingFile).replace_extension(extension), LowQuality,
                     drawingFile);
}

}  // namespace zk
