// The entries of the screen and the drawing's settings: the pixel, redrawing, extents, the input style, saved views by
// number, function-key captions, palette names and colours, the clock, pending keys and the macros' own settings.
#include <chrono>
#include <ctime>
#include <string>

#include "base/settings/program_ini.h"
#include "base/text/strings.h"
#include "display/regenerate.h"
#include "engine/cursor/cursor.h"
#include "engine/cursor/rubber_band.h"
#include "engine/input/interrupts.h"
#include "engine/menu/function_keys.h"
#include "engine/status/input_style.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/colors/rgb.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/extents/drawing_extents.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/view.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/list_vars.h"
#include "macro/api/api_records.h"
#include "macro/api/thunk_support.h"
#include "macro/api/thunks.h"

namespace zk::api::thunks {
namespace {

constexpr std::int32_t FirstPaletteColour = 1;
constexpr std::int32_t LastPaletteColour = 255;
constexpr int LastViewNumber = 10;
constexpr std::string_view MacroSettings = "ZKAL";  // the section of the program's settings file that macros keep

bool IsPaletteColour(std::int32_t colour) { return colour >= FirstPaletteColour && colour <= LastPaletteColour; }

std::string PaletteName(std::int32_t colour) {
    return IsPaletteColour(colour) ? ThePalette().GetPaletteColorName(colour) : std::string();
}

void NamePaletteColour(std::int32_t colour, const std::string& name) {
    constexpr std::size_t LongestName = 81;
    if (IsPaletteColour(colour)) ThePalette().SetPaletteColorName(colour, name.substr(0, LongestName));
}

// The caption of function key 1 to 20; empty while it is hidden, and for any other key.
std::string Caption(std::int32_t key) { return key >= 1 && key <= FunctionKeyCount ? GetLblCaption(key) : ""; }

// Entry n of the scale list, 1 to 18: its name trimmed, and its scale; nothing is written for any other.
template <class Name>
void ScaleEntryOf(std::int32_t number, double* scale, Name write) {
    if (number < 1 || number > MaxListEntries) return;
    const ScaleEntry& entry = CurrentDrawing().Vars().lists.scales.entries[static_cast<std::size_t>(number - 1)];
    constexpr double UnitsPerInch = 32;
    *scale = entry.factor != 0 ? UnitsPerInch / entry.factor : 0;
    write(std::string(Trim(entry.name)));
}

}  // namespace

double pixsize() {
    return Guard([] { return CurrentView(CurrentDrawing()).pixelSize; });
}
void redraw() {
    Guard([] { UpdateDisplay(CurrentDrawing(), UpdateView); });
}
void redrawall() { redraw(); }
void regen() {
    Guard([] { UpdateDisplay(CurrentDrawing(), UpdateList); });
}
void extents(ZkPoint* min, ZkPoint* max, ZkBool recompute) {
    Guard([&] {
        const Box box = extents_dwg(CurrentDrawing(), recompute ? Recompute::Yes : Recompute::No);
        *min = ToC(box.min);
        *max = ToC(box.max);
    });
}
// Ends the group under way on the current layer.
void stopgroup() {
    Guard([] { StopGroupOnLayer(CurrentDrawing().Vars().layers.current); });
}
std::int32_t get_inpstyl() {
    return Guard([] { return static_cast<std::int32_t>(CurrentDrawing().Vars().input.style); });
}
void set_inpstyl(std::int32_t style) {
    Guard([&] { SetInputStyle(style); });
}
// Saved views 1 to 10; any other number does nothing.
void toview(std::int32_t number) {
    Guard([&] {
        if (number >= 1 && number <= LastViewNumber) (void)GotoViewNumber(CurrentDrawing(), number);
    });
}

void GetCurrLbl(std::int32_t key, ZkShortString* text, std::int32_t maxLength) {
    text[0] = 0;
    Guard([&] { Out(text, maxLength, Caption(key)); });
}
void GetCurrLbl_C(std::int32_t key, char* text) {
    text[0] = '\0';
    Guard([&] { OutC(text, Caption(key)); });
}

// Palette colours are 1 to 255; the names of the others are empty and cannot be set.
void ClrGetName(std::int32_t colour, ZkShortString* name) {
    name[0] = 0;
    Guard([&] { Out(name, LongestText, PaletteName(colour)); });
}
void ClrGetName_C(std::int32_t colour, char* name) {
    name[0] = '\0';
    Guard([&] { OutC(name, PaletteName(colour)); });
}
void GetPaletteColorName(ZkShortString* name, std::int32_t colour) { ClrGetName(colour, name); }
void ClrSetName(std::int32_t colour, const ZkShortString* name) {
    Guard([&] { NamePaletteColour(colour, In(name)); });
}
void ClrSetName_C(std::int32_t colour, const char* name) {
    Guard([&] { NamePaletteColour(colour, InC(name)); });
}
// A colour of the desktop is 0x00BBGGRR.
std::int32_t RGBtoZDRKRGB(std::uint32_t rgb) {
    const auto part = [rgb](int shift) { return static_cast<std::uint8_t>((rgb >> shift) & 0xFF); };
    return zk::RGBtoZDRKRGB(Rgb{part(0), part(8), part(16)});
}
std::uint32_t ZDRKRGBtoRGB(std::int32_t colour) {
    return Guard([&] { return static_cast<std::uint32_t>(PackRGB(zk::ZDRKRGBtoRGB(colour))); });
}

void readclock(std::int32_t* year, std::int32_t* month, std::int32_t* day, std::int32_t* hour, std::int32_t* minute,
               std::int32_t* second, std::int32_t* /*unused*/) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    constexpr int FirstYear = 1900;
    *year = local.tm_year + FirstYear;
    *month = local.tm_mon + 1;
    *day = local.tm_mday;
    *hour = local.tm_hour;
    *minute = local.tm_min;
    *second = local.tm_sec;
}

// The point from which relative coordinates count, and where the rubber band starts.
void getrefpnt(ZkPoint* point) {
    Guard([&] { *point = ToC(Cursor().lastPoint); });
}
void setrefpnt(ZkPoint point) {
    Guard([&] { Cursor().lastPoint = FromC(point); });
}
void getrubpnt(ZkPoint* point) {
    Guard([&] { *point = ToC(Rubber().anchor); });
}
void setrubpnt(ZkPoint point) {
    Guard([&] { Rubber().anchor = FromC(point); });
}
// The clipping switch as it was goes into old.
void setclipactive(ZkBool on, std::uint8_t* old) {
    Guard([&] {
        bool& clipOn = CurrentDrawing().Vars().view.clipOn;
        *old = clipOn ? 1 : 0;
        clipOn = on != 0;
    });
}

// Saved views, and the current one.
void view_first(ZkAddr* view) {
    *view = ToC(lgl_addr{});
    Guard([&] { *view = ToC(CurrentDrawing().Vars().views.saved.first); });
}
void view_last(ZkAddr* view) {
    *view = ToC(lgl_addr{});
    Guard([&] { *view = ToC(CurrentDrawing().Vars().views.saved.last); });
}
void view_first_C(ZkAddr* view) { view_first(view); }
void view_last_C(ZkAddr* view) { view_last(view); }
std::int32_t view_currmode() {
    return Guard([] { return static_cast<std::int32_t>(CurrentView(CurrentDrawing()).projection); });
}
void inmat_curr(ZkMatrix* inverse) {
    Guard([&] { *inverse = ToC(CurrentView(CurrentDrawing()).matrices.inverse); });
}
void scale_get(std::int32_t number, double* scale, ZkShortString* name, std::int32_t maxLength) {
    Guard([&] { ScaleEntryOf(number, scale, [&](const std::string& text) { Out(name, maxLength, text); }); });
}
void scale_get_C(std::int32_t number, double* scale, char* name) {
    Guard([&] { ScaleEntryOf(number, scale, [&](const std::string& text) { OutC(name, text); }); });
}

// A key that is waiting is taken.
ZkBool keypress() {
    return Guard([] { return Bool(zk::keypress()); });
}

// The value of a key of the macros' section, or the value's own text where there is none.
void envget(const ZkShortString* key, ZkShortString* value) {
    Guard([&] {
        const std::string fallback = In(value);
        Out(value, LongestText, Read_Ini_String(MacroSettings, In(key), fallback));
    });
}
void envget_C(const char* key, char* value) {
    value[0] = '\0';
    Guard([&] { OutC(value, Read_Ini_String(MacroSettings, InC(key), "")); });
}

}  // namespace zk::api::thunks
