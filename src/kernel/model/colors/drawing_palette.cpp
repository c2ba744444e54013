/*
 * Moves the program's one palette between memory, the files of the palette folder and a copy
 * inside a drawing. LoadDrawingPalette chooses a file name, notes it as an attribute of the
 * drawing and passes it to LoadPaletteFile, which may turn to the drawing's copy before the file.
 * Either way ThePalette is filled first and adjusted to the background afterwards. The chosen name
 * stays in a single static string, so it changes with each drawing that comes through here.
 */
#include "kernel/model/colors/drawing_palette.h"

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/colors/messages.h"
#include "kernel/model/colors/palette_format.h"
#include "kernel/store/blob.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/boxes.h"

namespace zk {
namespace {

constexpr std::string_view IniSection = "PaletteFile";
constexpr std::string_view IniKey = "RGBFile";
constexpr std::string_view PaletteAttribute = "ZK_RGB";

// The name may come from a drawing, so it never leads out of the folder.
FilePath PalettePath(std::string_view name) { return GetPathDir(PathEntry::Palettes) / WithSlashes(name).filename(); }

// Called only once a file has been read or written, so the INI is not pointed at a file that just
// failed.
void Remember(Drawing& drawing, std::string_view name, PaletteOptions options) {
    if (options.setIni) Write_Ini_String(IniSection, IniKey, UpperCase(name));
    if (options.storeInDrawing) StorePaletteInDrawing(drawing);
}

void AdjustIfAsked(PaletteOptions options) {
    // A background is known only after a first adjustment; until then, asking for one changes
    // nothing.
    const std::optional<Rgb> background = ThePalette().Background();
    if (options.adjust && background) ThePalette().AdjustPaletteToBackground(*background);
}

// A note counts only if it is text and its file exists. Otherwise the caller falls back on the
// configured name.
std::optional<std::string> PaletteFileOf(Drawing& drawing) {
    const auto attribute = AtrFindInChain(drawing, PaletteAttribute);
    if (!attribute || !IsTextKind(attribute->kind) || !FileExists(PalettePath(attribute->text))) return std::nullopt;
    return attribute->text.str();
}

// Goes through all the notes, where PaletteFileOf sees just the first, because a note added behind
// an older one must be found too. Name and text are compared with their case.
bool HasPaletteNote(Drawing& drawing, std::string_view name) {
    for (const TAttribRec& attribute : Attributes(AttribChain(drawing)))
        if (attribute.name.view() == PaletteAttribute && IsTextKind(attribute.kind) && attribute.text.view() == name)
            return true;
    return false;
}

}  // namespace

std::string& CurrentPaletteFileName() {
    static std::string name;
    return name;
}

std::string ConfiguredPaletteFileName() { return Read_Ini_String(IniSection, IniKey, GetMsg(msg::DefaultPaletteFile)); }

Result<> WritePaletteFile(Drawing& drawing, std::string_view name, PaletteOptions options) {
    const Result<> written = WriteFile(PalettePath(name), PaletteFileText(ThePalette()));
    if (written) Remember(drawing, name, options);
    return written;
}

bool LoadPaletteFile(Drawing& drawing, std::string_view name, PaletteOptions options) {
    // A copy found in the drawing ends the load here: no file is read, and neither the INI nor the
    // copy is written.
    if (options.drawingFirst && LoadPaletteFromDrawing(drawing, options)) return true;

    const Result<std::string> text = ReadFile(PalettePath(name));
    if (!text) {
        ShowMsgText("Error opening : " + FromUtf8(PalettePath(name).string()));
        // The palette still holds what it held before.
        return false;
    }
    ReadPaletteFileText(*text, ThePalette());
    // Remembered before adjusting, so the drawing's copy is made before any entry is inverted for
    // the background.
    Remember(drawing, name, options);
    AdjustIfAsked(options);
    return true;
}

bool StorePaletteInDrawing(Drawing& drawing) {
    return WriteBlobChain(drawing.Store(), drawing.Vars().palette, PaletteBlob(ThePalette()));
}

bool LoadPaletteFromDrawing(Drawing& drawing, PaletteOptions options) {
    if (!drawing.Store().IsAllocated(drawing.Vars().palette)) return false;
    ReadPaletteBlob(ReadBlobText(drawing.Store(), drawing.Vars().palette), ThePalette());
    AdjustIfAsked(options);
    return true;
}

void SetDrawingPaletteAttr(Drawing& drawing, std::string_view name) {
    // All older notes go first, because a search by name would find them ahead of the new one.
    DelAtrsNamed(drawing, PaletteAttribute);
    AddAtrToChain(drawing, TextAttrib(PaletteAttribute, name));
}

void LoadDrawingPalette(Drawing& drawing, PaletteChoice choice) {
    const Unrecorded pause(drawing);
    const auto own = choice == PaletteChoice::OfDrawing ? PaletteFileOf(drawing) : std::nullopt;
    // A configured choice never asks the drawing, so its name always comes from the INI or the
    // default.
    CurrentPaletteFileName() = own.value_or(ConfiguredPaletteFileName());
    // An older note stays in front of this one, and counts again once its file is back. Each activation of the window
    // comes here, so the note is made once.
    if (!own && !HasPaletteNote(drawing, CurrentPaletteFileName()))
        AddAtrToChain(drawing, TextAttrib(PaletteAttribute, CurrentPaletteFileName()));

    // One preference drives both directions: a drawing with a copy is loaded from it, and one
    // without gets its copy from the file just read.
    const bool inDrawing = Prefs().storePaletteInDrawing;
    LoadPaletteFile(drawing, CurrentPaletteFileName(),
                    {.drawingFirst = inDrawing, .adjust = true, .storeInDrawing = inDrawing});
}

}  // namespace zk
