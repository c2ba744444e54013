/*
 * Paints the inside of a closed entity with a brush or a raster image and tells the caller whether
 * the outline must still be drawn. DrawEntityFill finds the attribute and hands it to
 * DrawEntityFillWith, which tests colour, drag mode and display settings before it paints. Both
 * kinds of painting first build an Inside, the visible region of the outline and its voids. An
 * image is not painted at once: a callback goes into the picture with the region and fetches the
 * pixels when the canvas is painted.
 */
#include "display/fills/entity_fill.h"

#include <cmath>

#include "base/text/code_page.h"
#include "display/annotation/painting.h"
#include "display/fills/areas.h"
#include "display/fills/image_painter.h"
#include "display/fills/outline_paths.h"
#include "display/output/picture_output.h"
#include "geometry/angles.h"
#include "geometry/space/vectors.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/views/view_limits.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// Used in two ways. In IsLevel it bounds a cosine, so a tilt of up to about 0.08 degrees still
// passes; in FrameOf it bounds z against length, which is far stricter.
constexpr double LevelTolerance = 1e-6;

// The contours of an entity and its voids, and the matrix that they lie under.
struct Inside {
    Inside(const DrawContext& context, const TEntityRec& ent) : matrix(OutlineMatrix(ent, context.matrix)) {
        OutlinePaths paths(context.pipe, matrix);
        // The entity's own outline must come first, since FrameOf takes contours.front() for it.
        contours.push_back(paths.Of(ent));
        for (const TEntityRec& hole : Voids(ent)) contours.push_back(paths.Of(hole));
        region = BuildFillPolygon(context.pipe, contours, matrix);
    }

    // Declared before the others because the constructor body needs it for both the paths and the
    // region.
    Matrix matrix;
    std::vector<std::vector<Point>> contours;
    Tgpc_polygon region;  // what the view shows of them
};

bool IsLevel(const TEntityRec& ent) {
    // Normalizing makes the test independent of the entity's scale, and the absolute value below
    // lets a mirrored or overturned entity pass.
    const Point normal = vec_normalize(vec_cross(MatrixRow(ent.matrix, 0), MatrixRow(ent.matrix, 1)));
    return std::abs(normal.z) > 1 - LevelTolerance;
}

TZKFillData FillOf(const TEntityRec& ent, const TAttribRec& attribute) {
    TZKFillData fill = TZKFillData::CreateFromText(attribute.text);
    // A negative colour stands for the entity's own: with fillColour -1, an entity of colour 4 is
    // filled with 4.
    if (fill.fillColour < 0) fill.fillColour = ent.colour;
    if (fill.patternColour < 0) fill.patternColour = ent.colour;
    return fill;
}

// An image follows the entity's x axis, and shows only while that lies in the plane of the view.
std::optional<ImageFrame> FrameOf(const DrawContext& context, const TEntityRec& ent, const Inside& inside) {
    const Matrix axes = ent.matrix * context.matrix;
    // Taking away the placed origin removes the shift of the matrix and leaves only the direction
    // and length of the axis.
    const Point xAxis = PlacedInView(context.pipe, UnitX, axes) - PlacedInView(context.pipe, {}, axes);
    if (std::abs(xAxis.z) > LevelTolerance * vec_len(xAxis)) return std::nullopt;

    std::vector<Point> outline;
    // The contours lie under inside.matrix, which for a polyline already includes its own matrix,
    // so `axes` would be wrong here for other kinds.
    for (const Point p : inside.contours.front()) outline.push_back(PlacedInView(context.pipe, p, inside.matrix));
    return ImageFrame::Around(outline, vec_angle(vec_normalize(xAxis)));
}

enum class Proportions : bool { Stretched, Kept };

void DrawImageInPolygon(const DrawContext& context, const TEntityRec& ent, const FilePath& file,
                        Proportions proportions) {
    Inside inside(context, ent);
    const std::optional<ImageFrame> frame = FrameOf(context, ent, inside);
    if (!frame || inside.region.Contours().empty()) return;

    // The drawing outlives whatever keeps its picture.
    const auto paint = [&cache = ViewerOf(ent).Get<ImageCache>(), file, frame = *frame, proportions](
                           Canvas& canvas, const DeviceMapping& mapping) {
        // Looked up at each painting, so a file that has changed since is read again. The shared
        // pointer keeps the images alive while they are drawn, even if the cache lets them go.
        const std::shared_ptr<ScaledImages> images = cache.GetCachedImage(file);
        if (!images) return;
        DrawImageInFrame(canvas, mapping, *images,
                         proportions == Proportions::Kept ? FitFrame(images->Full(), frame) : frame);
    };
    PictureOf(context.pipe)
        .AddArea({.region = std::move(inside.region), .brush = CheckerBrush, .paintImage = paint}, context.mode);
}

void DrawSolid(const DrawContext& context, const TEntityRec& ent, const TZKFillData& fill) {
    FillPolygonWithBrush(context.pipe, context.mode, fill, Inside(context, ent).region);
}

// False when there is no image to stand for the entity.
bool DrawImage(const DrawContext& context, const TEntityRec& ent, const TAttribRec& attribute) {
    // Answering false makes the caller draw the outline, so an entity seen in perspective or
    // tilted still shows.
    if (context.pipe.view.IsPerspective() || !IsLevel(ent)) return false;
    Drawing& viewer = ViewerOf(ent);
    const FilePath name = std::string_view(attribute.text);
    const std::optional<FilePath> file = ImgFileExists(viewer, name);

    const bool erasing = context.mode == DrawMode::Erase;
    if (!file && !erasing) {
        ReportMissingImage(name);
    } else if (erasing || context.pipe.highlightStyle) {
        // Erasing also drops the cached copy, so the next drawing reads the file afresh.
        if (erasing && file) viewer.Get<ImageCache>().ReleaseCachedImage(*file);
        DrawSolid(context, ent, {});
    } else {
        DrawImageInPolygon(context, ent, *file, Proportions{EqualNoCase(attribute.name, ProportionalImageAttrib)});
    }
    // A missing file gives false when erasing too, so that the outline drawn in place of the image
    // is erased with it.
    return file.has_value();
}

}  // namespace

std::optional<TAttribRec> FindImageAttrib(const TEntityRec& ent) {
    if (ent.attributes.empty() || !EntCanHoldImage(ent)) return std::nullopt;
    std::optional<TAttribRec> attribute = FindFillAttribute(ent);
    // Other kinds are refused because FillOf and DrawImage read the attribute's text.
    return attribute && IsTextKind(attribute->kind) ? attribute : std::nullopt;
}

bool DrawEntityFill(const DrawContext& context, const TEntityRec& ent) {
    const std::optional<TAttribRec> attribute = FindImageAttrib(ent);
    if (!attribute) return true;
    DrawPipe& pipe = context.pipe;
    if (pipe.nestDepth > 0 && pipe.testSymbolLayers) {
        // This writes to the shared pipe. A caller that goes straight to DrawEntityFillWith does
        // not get this layer test.
        pipe.layerShown = EntLayerShown(ViewerOf(ent), ent, SeenThrough(pipe.view.projection));
    }
    return DrawEntityFillWith(context, ent, *attribute);
}

bool DrawEntityFillWith(const DrawContext& context, const TEntityRec& ent, const TAttribRec& attribute) {
    DrawPipe& pipe = context.pipe;
    // An entity of a colour that is filtered out answers false, so its outline is left out as
    // well.
    if (!pipe.PassesColour(ent.colour)) return false;
    // While dragging, only the outline is wanted.
    if (pipe.dragMode != 0 || context.mode == DrawMode::Drag || context.mode == DrawMode::Unlisted) return true;

    const DisplayVars& display = ViewerOf(ent).Vars().display;
    const bool isFill = EqualNoCase(attribute.name, FillAttrib);
    if (!(isFill ? display.fills : display.images)) return true;
    if (!pipe.KeepGoing()) return false;

    // An image that was painted leaves the outline to the attribute's visible flag; one that was
    // not always asks for the outline.
    if (!isFill) return !DrawImage(context, ent, attribute) || attribute.visible;
    DrawSolid(context, ent, FillOf(ent, attribute));
    return attribute.visible;
}

}  // namespace zk
