/*
 * Carries out the macro operations on saved views and the current view, and holds the reader and
 * writer of view records and the exploding of an entity into a layer. Most operations pop a view
 * variable, let the kernel work on a copy and put the copy back, while the rest act on the current
 * drawing directly. Operands come off the stack last first, so the order of the pops is fixed by
 * the macros that push them. Reader and writer go through the same sequence of untagged values and
 * have to be changed together.
 */
#include "macro/builtins/view_builtins.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "base/files/file_path.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "display/dispatch/draw_ent.h"
#include "display/output/collecting_sink.h"
#include "display/screen.h"
#include "engine/status/status_line.h"
#include "kernel/derived/faces/polygon_walk.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/removal.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/projections.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/model/views/zoom.h"
#include "kernel/records/drawing.h"
#include "kernel/store/store.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"
#include "macro/builtins/builtin_args.h"
#include "macro/builtins/entity_capture.h"
#include "macro/builtins/messages.h"
#include "macro/machine/macro_machine.h"
#include "macro/records/macro_records.h"

namespace zk {
namespace {

using M = MacroMachine;

MacroAddr PopVar(M& m) { return m.Stack().PopAddr(); }
double PopReal(M& m) { return m.Stack().PopReal(); }

// A copy of the macro's view and the address to which PutBack returns it.
struct ViewVar {
    MacroAddr address = 0;
    SavedViewRec view;
};

// The view as the macro holds it, read afresh from the drawing where it is stored.
ViewVar PopView(M& m) {
    const MacroAddr address = PopVar(m);
    return {address, MacroGetView(m.Memory(), address, true, CurrentDrawing())};
}

void PutBack(M& m, const ViewVar& var) { MacroPutView(m.Memory(), var.address, var.view); }

// The view that the layer commands keep for themselves, which a macro never makes current.
constexpr std::string_view LayerUtilityView = "LYRUTIL ";
// The width of the name in a view file: a longer one is cut to its first eight characters.
constexpr std::size_t FileViewName = 8;

// The hidden flag is what sets a detail apart from an ordinary saved view.
bool IsDetail(const SavedViewRec& view) { return view.hidden; }

void FreshView(M& m) { MacroPutView(m.Memory(), PopVar(m), view_init(CurrentDrawing())); }

// Reads the view stored at the address into the variable, and answers whether it is one of the kind asked for.
void ReadView(M& m, bool detail) {
    const lgl_addr at = m.Stack().PopEntAddr();
    const MacroAddr variable = PopVar(m);
    const std::optional<SavedViewRec> view = at ? view_get(at) : std::nullopt;
    // The variable is written in every case: with the stored view, or with a fresh one when the
    // address is zero or holds no view.
    MacroPutView(m.Memory(), variable, view.value_or(view_init(CurrentDrawing())));
    // A view of the other kind has still been copied into the variable; only the answer is false.
    m.Stack().PushBool(view && IsDetail(*view) == detail);
}

// Compares identity, not content: the view has to point at the very drawing that is current.
bool IsOfCurrentDrawing(const SavedViewRec& view) { return view.drawing.get() == &CurrentDrawing(); }

void AddView(M& m) {
    ViewVar var = PopView(m);
    Drawing& drawing = CurrentDrawing();
    // An address from an earlier store is dropped, since the view is added as a new one. The
    // address used below is the one it has after AddSavedView.
    var.view.addr = {};
    // The macro's record holds the short name alone, which a view read from a file fills with zeros.
    const std::string_view shortName = var.view.shortName.view();
    // Cuts at the first zero, then drops the blanks. A short name of PLAN and four zeros gives
    // PLAN; one of PLAN and four blanks has no zero, so find gives npos, substr takes the whole
    // and TrimRight leaves PLAN.
    var.view.name = std::string(TrimRight(shortName.substr(0, shortName.find('\0'))));
    // On a refusal the variable is not put back, so the macro keeps the view with its old address
    // and name.
    if (!AddSavedView(var.view, drawing.Vars().views.saved, WithLayers::Yes)) {
        m.MacroError(msg::MacroViewRefused);
        return;
    }
    // The drawing's last view gone to, and the name on show, follow the new view only if it
    // belongs to the current drawing.
    if (IsOfCurrentDrawing(var.view)) {
        SetLastViewGoneTo(drawing, var.view.addr);
        ShowViewName();
    }
    PutBack(m, var);
}

void DeleteView(M& m) {
    ViewVar var = PopView(m);
    Drawing& drawing = CurrentDrawing();
    // Worked out before the deletion, while the record still holds its address. The test for a set
    // address keeps a view that was never stored from matching a drawing with no last view.
    const bool wasCurrent = IsOfCurrentDrawing(var.view) && var.view.addr && LastViewGoneTo(drawing) == var.view.addr;
    if (var.view.addr) DeleteSavedView(var.view, drawing.Vars().views.saved);
    if (wasCurrent) {
        // The drawing must not go on naming a deleted view as the last one gone to, so this is
        // cleared before the name is shown again.
        SetLastViewGoneTo(drawing, {});
        ShowViewName();
    }
    PutBack(m, var);
}

void UpdateView(M& m) {
    ViewVar var = PopView(m);
    // A view without an address is not stored anywhere, so there is nothing to update. The result
    // is dropped, and the macro gets no answer.
    if (var.view.addr) (void)view_update(var.view);
    PutBack(m, var);
}

void MakeViewCurrent(M& m) {
    const bool redraw = m.Stack().PopBool();
    ViewVar var = PopView(m);
    // Compares the first eight characters, the closing blank included, so LYRUTIL2 is not held
    // back. For the layer commands' view nothing is made current, but the operands have been
    // popped and the variable is still put back.
    if (var.view.shortName.view().substr(0, LayerUtilityView.size()) != LayerUtilityView) {
        view_setcurr(var.view, redraw ? Redraw::Yes : Redraw::No);
    }
    PutBack(m, var);
}

void CurrentViewInto(M& m) { MacroPutView(m.Memory(), PopVar(m), view_getcurr(CurrentDrawing())); }

// The first flag byte, as the macro's record holds it; bit 0 marks a detail.
constexpr MacroAddr FirstFlagByteAt = 366;

void AddToFlagByte(M& m) {
    const int n = m.Stack().PopInt();
    const MacroAddr variable = PopVar(m);
    // The sum is kept to eight bits: 255 plus 1 gives 0, and a negative n subtracts, so 5 and -4
    // give 1.
    const auto flags = static_cast<std::uint8_t>(m.Memory().GetByte(variable + FirstFlagByteAt) + n);
    // The stored view keeps the detail's bit of the byte; the macro's variable keeps all of it.
    m.Memory().PutByte(variable + FirstFlagByteAt, flags & 1);
    // Reads the variable, so the masked byte has to be in memory by now. With a byte of 4 and n of
    // 3, flags is 7, and the view is read and stored with 1.
    SavedViewRec view = MacroGetView(m.Memory(), variable, true, CurrentDrawing());
    if (view.addr) (void)view_update(view);
    MacroPutView(m.Memory(), variable, view);
    // Comes last, because MacroPutView has just rewritten the record. In the example above, this
    // puts the 7 back.
    m.Memory().PutByte(variable + FirstFlagByteAt, flags);
}

void FlagByteIs(M& m) {
    const int n = m.Stack().PopInt();
    const MacroAddr variable = PopVar(m);
    const std::uint8_t flags = m.Memory().GetByte(variable + FirstFlagByteAt);
    // Compares the whole byte, not single bits. n is cut to eight bits first, so -1 matches a byte
    // of 255.
    m.Stack().PushBool(flags == static_cast<std::uint8_t>(n));
}

void DisplayView(M& m) {
    // The redraw flag lies above the layers flag, though the call below takes them the other way
    // round.
    const bool redraw = m.Stack().PopBool();
    const bool layers = m.Stack().PopBool();
    ViewVar var = PopView(m);
    view_display(var.view, layers ? RestoreLayers::Yes : RestoreLayers::No, redraw ? Redraw::Yes : Redraw::No);
    PutBack(m, var);
}

void Orthographic(M& m) {
    const int zoom = m.Stack().PopInt();
    const Point centre = PopPoint(m);
    ViewVar var = PopView(m);
    // The projection is worked out in the copy and reaches the macro through PutBack. Storing the
    // view and making it current are operations of their own.
    view_calcorth(var.view, centre, zoom);
    PutBack(m, var);
}

void ParallelProjection(M& m) {
    const int zoom = m.Stack().PopInt();
    // The tilt lies above the rotation on the stack, but view_calcpara takes the rotation first.
    const double tilt = PopReal(m);
    const double rotation = PopReal(m);
    const Point centre = PopPoint(m);
    ViewVar var = PopView(m);
    view_calcpara(var.view, centre, rotation, tilt, zoom);
    PutBack(m, var);
}

// The type of an oblique: 0 turns the plan, 1 is an elevation.
void ObliqueProjection(M& m) {
    const int zoom = m.Stack().PopInt();
    const int type = m.Stack().PopInt();
    const double ratio = PopReal(m);
    const double angle = PopReal(m);
    const double facing = PopReal(m);
    const Point centre = PopPoint(m);
    ViewVar var = PopView(m);
    // A type other than 1 counts as the plan, so no number is refused. The facing is not part of
    // this record and goes to the call by itself.
    const ObliqueVars oblique{
        .type = type == 1 ? ObliqueType::Elevation : ObliqueType::Plan, .angle = angle, .ratio = ratio};
    view_calcoblq(var.view, centre, facing, oblique, zoom);
    PutBack(m, var);
}

void PerspectiveProjection(M& m) {
    const int zoom = m.Stack().PopInt();
    const Point windowCentre = PopPoint(m);
    const double coneAngle = PopReal(m);
    const Point target = PopPoint(m);
    const Point eye = PopPoint(m);
    ViewVar var = PopView(m);
    (void)view_calcpers(var.view, {.eye = eye, .target = target, .windowCentre = windowCentre, .zoomIndex = zoom},
                        coneAngle);
    PutBack(m, var);
}

// The highest projection number that ChangeMode and SetProjection accept from a macro.
constexpr int LastSwitchedKind = static_cast<int>(ProjectionKind::Perspective);
constexpr int LeaveDistortedMode = 4;  // for 222/135: back from an oblique or perspective view

void ChangeMode(M& m) {
    const int mode = m.Stack().PopInt();
    Drawing& drawing = CurrentDrawing();
    // The two tests are independent, so LeaveDistortedMode has to stay above LastSwitchedKind, or
    // one number would do both. A mode that fits neither is ignored.
    if (mode >= 0 && mode <= LastSwitchedKind) ChangeViewMode(drawing, static_cast<ProjectionKind>(mode));
    if (mode == LeaveDistortedMode) LeaveDistortedView(drawing);
}

void SetProjection(M& m) {
    const bool redraw = m.Stack().PopBool();
    const int kind = m.Stack().PopInt();
    // Both operands are off the stack by now, so an ignored number leaves the stack as a valid one
    // would.
    if (kind < 0 || kind > LastSwitchedKind) return;
    SetViewProjection(CurrentDrawing(), static_cast<ProjectionKind>(kind), redraw ? Redraw::Yes : Redraw::No);
}

void PopHistory(M&) {
    Drawing& drawing = CurrentDrawing();
    const std::optional<ViewPlace> place = PopViewHistory(drawing);
    // With an empty history the current view stays as it is.
    if (!place) return;
    CurrentViewVars& view = drawing.Vars().view;
    view.scaleIndex = place->scaleIndex;
    view.zoom = place->zoom;
    view.originX = place->originX;
    view.originY = place->originY;
    wrtscl();
    // Follows the assignments above, so that the window is worked out with the restored scale,
    // zoom and origin in place.
    ScreenOf(drawing).RecalcViewWindow();
}

void WindowCorners(M& m) {
    const MacroAddr second = PopVar(m);
    const MacroAddr first = PopVar(m);
    // The macro gets the upper left and lower right corners, not the minimum and maximum. A window
    // from (0, 0) to (10, 5) gives (0, 5) in the first variable and (10, 0) in the second.
    const Box window = CurrentView(CurrentDrawing()).window;
    MacroPutPnt(m.Memory(), first, {window.min.x, window.max.y, 0});
    MacroPutPnt(m.Memory(), second, {window.max.x, window.min.y, 0});
}

void ScaleListEntry(M& m) {
    const StringArgument name = PopStringArgument(m);
    const MacroAddr factor = PopVar(m);
    const int n = m.Stack().PopInt();
    const ScaleList& scales = CurrentDrawing().Vars().lists.scales;
    // Entries are numbered from 1 for the macro. A number outside the list leaves both the name
    // and the factor as they were.
    if (n < 1 || n > MaxListEntries) return;
    const ScaleEntry& entry = scales.entries[static_cast<std::size_t>(n - 1)];
    constexpr double UnitsPerInch = 32;
    WriteString(m, name, Trim(entry.name));
    // The macro receives the units per inch divided by the entry's factor: 8 gives 32 / 8 = 4. An
    // entry with factor 0 gives 0 and so avoids the division.
    m.Memory().PutReal(factor, entry.factor != 0 ? UnitsPerInch / entry.factor : 0);
}

// The record of the macro's file, copied in for the while and back afterwards, so that its position moves on.
class MacroFile : Pinned {
public:
    MacroFile(M& m, MacroAddr address) : memory_(m.Memory()), address_(address) {
        // Copies raw bytes, so the macro has to hold the record in exactly the layout and size of
        // FileRec.
        memory_.MacroGet(&file_, address_, sizeof file_);
    }
    // Runs on leaving the scope, so the position and any error code reach the macro without a call
    // at the end of each operation.
    ~MacroFile() { memory_.MacroPut(&file_, address_, sizeof file_); }
    FileRec& operator*() { return file_; }

private:
    // Held by reference, since the destructor still needs it: the macro's memory has to outlive
    // this object.
    MacroMemory& memory_;
    MacroAddr address_;
    FileRec file_;
};

void ReadViewFromFile(M& m) {
    const MacroAddr file = PopVar(m);
    const MacroAddr variable = PopVar(m);
    SavedViewRec view = view_init(CurrentDrawing());
    {
        // The inner block ends the use of the file record, which is thus back in macro memory
        // before the view is written there.
        MacroFile open(m, file);
        view_flread(view, *open);
    }
    MacroPutView(m.Memory(), variable, view);
}

void WriteViewToFile(M& m) {
    const MacroAddr file = PopVar(m);
    const MacroAddr variable = PopVar(m);
    const SavedViewRec view = MacroGetView(m.Memory(), variable, true, CurrentDrawing());
    // The result of the write is dropped because the error stays in the file record, which goes
    // back to the macro when this object is destroyed.
    MacroFile open(m, file);
    (void)view_flwrite(view, *open);
}

void Explode(M& m) {
    const int mode = m.Stack().PopInt();
    const lgl_addr layer = m.Stack().PopEntAddr();
    const EntityVar entity = PopEntity(m);
    // The two failures become macro errors and push nothing. True is pushed only when the result
    // is neither of them.
    const int result = ent_explode(entity.ent, layer, mode);
    if (result == -2) {
        m.MacroError(msg::MacroExplodeLayerUnreadable);
        return;
    }
    if (result == -1) {
        m.MacroError(msg::MacroExplodeRefused);
        return;
    }
    m.Stack().PushBool(true);
}

constexpr std::string_view LayerFileMask = "*.dlf";

// Deletes the layer files of a folder, and the folder when nothing else is left in it.
void ClearLayerFileFolder(M& m) {
    const std::string given(Trim(ReadString(m, PopStringArgument(m))));
    // Without a folder the mask would name the files at the root.
    if (given.empty()) return;
    const FilePath folder = ResolveName(WithSlashes(FilePath(ToUtf8(given))));
    std::error_code error;
    // Given an error code, the iterator of a folder that cannot be opened starts at its end, so
    // the loop is passed over without an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // Only regular files that match the mask go. Subfolders stay, and so does what is in them.
        if (entry.is_regular_file(error) && MatchesMask(name, LayerFileMask)) std::filesystem::remove(entry, error);
    }
    // The standard remove refuses a folder that is not empty, and this is what keeps one with
    // other files in it. That outcome lands in the error code and is ignored.
    std::filesystem::remove(folder, error);
}

constexpr OpTable Main = OpTable::Main;
constexpr OpTable E222 = OpTable::Escape222;
constexpr OpTable E224 = OpTable::Escape224;

// Table and number together name an operation: 130 is CurrentViewInto in one escape table and the
// cone angle of a fresh view in the other. ReadView serves two entries, one for ordinary views and
// one for details.
constexpr BuiltinOp Ops[] = {
    {E222, 151, FreshView},
    {E222, 124, [](M& m) { m.Stack().PushEntAddr(CurrentDrawing().Vars().views.saved.first); }},
    {E222, 212, [](M& m) { m.Stack().PushEntAddr(CurrentDrawing().Vars().views.saved.last); }},
    {E222, 127, [](M& m) { ReadView(m, false); }},
    {Main, 236, [](M& m) { ReadView(m, true); }},
    {E222, 125, AddView},
    {E222, 126, DeleteView},
    {E222, 128, UpdateView},
    {E222, 129, MakeViewCurrent},
    {E222, 130, CurrentViewInto},
    {Main, 243, AddToFlagByte},
    {Main, 244, FlagByteIs},
    {E222, 230, DisplayView},
    {E222, 131, Orthographic},
    {E222, 132, ParallelProjection},
    {E222, 133, ObliqueProjection},
    {E222, 134, PerspectiveProjection},
    {E222, 135, ChangeMode},
    {E222, 211, SetProjection},
    {E222, 152, [](M& m) { m.Stack().PushInt(static_cast<std::int16_t>(CurrentView(CurrentDrawing()).projection)); }},
    {E222, 228, [](M& m) { MacroPutMatrix(m.Memory(), PopVar(m), CurrentView(CurrentDrawing()).matrices.inverse); }},
    {E222, 87, [](M&) { PushViewHistory(CurrentDrawing(), CurrentViewWindow(CurrentDrawing())); }},
    {E222, 88, PopHistory},
    {E222, 89, WindowCorners},
    {E222, 136, ScaleListEntry},
    {E222, 137, [](M& m) { m.Stack().PushInt(static_cast<std::int16_t>(ViewScaleIndex(CurrentDrawing().Vars()))); }},
    {E224, 130, [](M& m) { m.Memory().PutReal(PopVar(m), view_init(CurrentDrawing()).coneAngle); }},
    {Main, 238, ReadViewFromFile},
    {Main, 239, WriteViewToFile},
    {E222, 44, Explode},
    {Main, 242, ClearLayerFileFolder},
};

// Each value of a view in a text file stands on a line of its own.
class ViewWriter {
public:
    explicit ViewWriter(FileRec& file) : file_(file), text_(file.form == FileForm::Text) {}
    void Int(std::int32_t value) { End(f_wrint(file_, value)); }
    void Real(double value) { End(f_wrreal(file_, value)); }
    void Bool(bool value) { End(f_wrbool(file_, value)); }
    void Point3(Point p) {
        Real(p.x);
        Real(p.y);
        Real(p.z);
    }
    // Goes row by row, the order in which ViewReader::Matrix4 fills the cells.
    void Matrix4(const Matrix& matrix) {
        for (const auto& row : matrix.cell)
            for (const double value : row) Real(value);
    }
    void Name(std::string_view name) { End(f_writestr(file_, name.substr(0, FileViewName), FileViewName)); }

private:
    // Takes the code only so that the write comes before the line end. The code itself is not
    // looked at, since view_flwrite answers with the error kept in the file record.
    void End(FileCode) {
        if (text_) f_wrln(file_);
    }
    FileRec& file_;
    bool text_;
};

// Once the file record holds an error, further reads are skipped and give zero, false or an empty
// name. This lets view_flread go straight through the record without a test after each value.
class ViewReader {
public:
    explicit ViewReader(FileRec& file) : file_(file) {}
    std::int32_t Int() {
        std::int32_t value = 0;
        if (Ok()) f_rdint(file_, value);
        return value;
    }
    double Real() {
        double value = 0;
        if (Ok()) f_rdreal(file_, value);
        return value;
    }
    bool Bool() {
        bool value = false;
        if (Ok()) f_rdbool(file_, value);
        return value;
    }
    // The braces matter: they fix evaluation from left to right, so x, y and z are read in the
    // order they were written. Arguments in parentheses would have no such order.
    Point Point3() { return {Real(), Real(), Real()}; }
    Matrix Matrix4() {
        Matrix matrix;
        for (auto& row : matrix.cell)
            for (double& value : row) value = Real();
        return matrix;
    }
    std::string Name() {
        std::string name;
        if (Ok()) f_readline(file_, name, FileViewName, FileViewName);
        return name;
    }
    bool Ok() const { return file_.error == FileCode::Ok; }

private:
    FileRec& file_;
};

}  // namespace

// The values carry no tags, so the reads have to follow the writes of view_flwrite one for one.
// After a failure the remaining fields are still assigned, and they take the reader's zeros rather
// than the values of the fresh view.
void view_flread(SavedViewRec& view, FileRec& file) {
    view = view_init(CurrentDrawing());
    ViewReader read(file);
    const std::string name = read.Name();
    view.shortName = name;
    view.name = name;
    const std::int32_t kind = read.Int();
    // A number that names no projection leaves the plan of a fresh view.
    if (kind >= 0 && kind <= static_cast<std::int32_t>(ProjectionKind::Back)) view.kind = ProjectionKind{kind};
    view.entityMatrix = read.Matrix4();
    view.clipViewMatrix = read.Matrix4();
    view.fullMatrix = read.Matrix4();
    view.invMatrix = read.Matrix4();
    view.byConeAngle = read.Bool();
    view.clipOn = read.Bool();
    view.clipMin = read.Point3();
    view.clipMax = read.Point3();
    view.originX = read.Real();
    view.originY = read.Real();
    view.scale = read.Real();
    view.scaleIndex = read.Int();
    view.centrePoint = read.Point3();
    view.targetPoint = read.Point3();
    view.perspValue = read.Real();
    view.spareFlag = read.Bool();
    // The flag byte is stored as a full integer, of which the low eight bits are kept.
    const auto firstFlags = static_cast<std::uint8_t>(read.Int());
    view.ownerNumber = static_cast<std::uint8_t>(read.Int());
    // Of the first flag byte, only the detail's bit has a place in the record.
    view.hidden = (firstFlags & 1) != 0;
    // One test at the end covers the whole record, because an error stops the reads that follow
    // it. A detail that was read only in part is not counted.
    if (read.Ok() && view.hidden) ++CurrentDrawing().Vars().plot.detailCount;
}

FileCode view_flwrite(const SavedViewRec& view, FileRec& file) {
    ViewWriter write(file);
    write.Name(view.shortName.view());
    write.Int(static_cast<std::int32_t>(view.kind));
    write.Matrix4(view.entityMatrix);
    write.Matrix4(view.clipViewMatrix);
    write.Matrix4(view.fullMatrix);
    write.Matrix4(view.invMatrix);
    write.Bool(view.byConeAngle);
    write.Bool(view.clipOn);
    write.Point3(view.clipMin);
    write.Point3(view.clipMax);
    write.Real(view.originX);
    write.Real(view.originY);
    write.Real(view.scale);
    write.Int(view.scaleIndex);
    write.Point3(view.centrePoint);
    write.Point3(view.targetPoint);
    write.Real(view.perspValue);
    write.Bool(view.spareFlag);
    // Only the detail's bit is written, so other bits that a macro keeps in its flag byte do not
    // reach the file.
    write.Int(view.hidden ? 1 : 0);
    write.Int(view.ownerNumber);
    return file.error;
}

int ent_explode(const TEntityRec& ent, lgl_addr layer, int mode) {
    Drawing& drawing = CurrentDrawing();
    // The address is checked before the layer is read, and both failures end as -2 with nothing
    // yet cleared.
    std::optional<TLayerRec> target = drawing.Store().IsValidAddr(layer) ? DbGetLayer(drawing, layer) : std::nullopt;
    if (!target) {
        wrterri(msg::ExplodeLayerUnreadable);
        return -2;
    }
    // Emptied before the drawing starts, so that afterwards the layer holds this entity's parts
    // alone.
    lyr_clear(*target);
    // Stands in for the screen as the target of the drawing: what the entity is drawn with goes to
    // the layer, in the entity's own style.
    EntityCapture capture(drawing, layer, GetEntityStyle(ent));
    DrawPipe pipe = InitExplodePipe(drawing);
    const Matrix identity;
    // The cast accepts any integer. A mode of 5 matches no case, so the layer ends up empty and
    // the result is 0.
    switch (static_cast<ExplodeInto>(mode)) {
    case ExplodeInto::Lines: draw_ent({pipe, DrawMode::Unlisted, identity, capture}, ent); break;
    case ExplodeInto::Faces: poly3_ent(pipe, ent, identity, capture); break;
    }
    // Any other mode draws nothing.
    if (capture.Stopped()) {
        // Read again, because the record in target dates from before the capture began to add to
        // the layer. Clearing it removes the parts that were taken before the stop.
        if (auto again = DbGetLayer(drawing, layer)) lyr_clear(*again);
        wrterri(msg::ExplodeRefused);
        return -1;
    }
    return 0;
}

std::span<const BuiltinOp> MacroViewOps() { return Ops; }

}  // namespace zk
