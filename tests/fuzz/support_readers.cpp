// The readers of settings, support files and the files beside a drawing, each wrapped to take a file's bytes.
#include <QBuffer>
#include <QImage>
#include <fstream>

#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/settings/ini_file.h"
#include "base/text/label_files.h"
#include "base/text/message_files.h"
#include "fileio/dxf/reader.h"
#include "fileio/files/lock_file.h"
#include "fileio/import/assignments.h"
#include "fileio/import/colour_map.h"
#include "fileio/import/import_settings.h"
#include "fuzz/readers.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/materials/material_file.h"
#include "kernel/model/search/search.h"
#include "kernel/model/symbols/layer_file_reading.h"
#include "kernel/model/symbols/layer_files.h"
#include "kernel/model/symbols/messages.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/support/sample_drawing.h"
#include "kernel/support/test_drawing.h"
#include "mainwindow/menus/menu_texts.h"
#include "mainwindow/toolbars/toolbar_file.h"
#include "platform/boxes.h"
#include "platform/images/image_file.h"
#include "platform/images/picture_writers.h"
#include "plot/pens/pen_table.h"
#include "support/box_recorder.h"

namespace zk::fuzz {
namespace {

// The file is truncated first, so a short input leaves no tail of a longer one before it. Binary
// mode keeps the line ends as they came, and the temporary stream is flushed and closed at the end
// of its statement, before the path goes back to a caller that opens it.
FilePath Put(const FilePath& file, std::string_view bytes) {
    std::ofstream(file.native(), std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
    return file;
}

// A file that cannot be read becomes an empty seed instead of stopping the run.
std::string Taken(const FilePath& file) { return ReadFile(file).value_or(""); }

// Every section and key asked for in each form, and a key added that holds what INI text treats as structure.
bool ReadIni(std::string_view bytes) {
    TZKIniFile ini = TZKIniFile::Parse(bytes);
    for (const std::string& section : ini.Sections()) {
        for (const std::string& key : ini.Keys(section)) {
            std::ignore = ini.ReadString(section, key);
            std::ignore = ini.ReadInteger(section, key, 0);
            std::ignore = ini.ReadFloat(section, key, 0);
            std::ignore = IniReadBoolText(ini, section, key, false);
        }
    }
    // The key holds brackets and an equals sign, and the value a line break and another equals
    // sign, so text written just as it stands would read back as a different section, key or line.
    ini.WriteString("General", "[Odd]=key", "a\r\nb=c");
    const TZKIniFile again = TZKIniFile::Parse(ini.Text());
    // Each of the two line-break characters has to come back as one space, hence the two spaces. A
    // difference is thrown, since the return value only tells whether there are sections.
    if (again.ReadString("General", "[Odd]=key") != "a  b=c") throw std::logic_error("An INI key changed the text.");
    return !ini.Sections().empty();
}

bool ReadMessages(std::string_view bytes) {
    const MessageFiles files{std::string(bytes), std::string(bytes), false};
    // Negative, zero, ordinary and very large numbers are asked for, so that lookups outside the
    // numbers of a message file are tried as well.
    for (const int number : {-3, 0, 1, 2, 100, 1175, 9526, 100'000}) std::ignore = files.Text(Msg{number, ""});
    return true;
}

// As the two label files of the profile, read again.
bool ReadLabels(std::string_view bytes) {
    Put(GetLabelFileName(), bytes);
    Put(GetLabelFile2Name(), bytes);
    // The lookups below are given a number and no file, so both files have to be written and then
    // loaded before them.
    LoadLabelFiles();
    for (const int number : {-2, 1, 32, 500}) {
        std::ignore = LblGetText(Label{number, "", "", ""});
        std::ignore = LblGetHint(Label{number, "", "", ""});
    }
    return !AllLabelCaptions().empty();
}

// As the menu text file, read again.
bool ReadMenuTexts(std::string_view bytes) {
    Put(MenuTextFileName(), bytes);
    // The texts are looked up by number alone, so the profile is switched to have the file read
    // again. That must come after the write.
    SwitchProfile(GetExeDir());
    bool any = false;
    for (int number = 1; number < 600; ++number) {
        const std::string line = MenuTextLine({number, "", "", ""});
        // The line is fetched before this test, so the short circuit skips no lookup once one text
        // has been found.
        any = any || !line.empty();
        std::ignore = MenuCaptionText({number, "", "", ""});
    }
    return any;
}

bool ReadToolbar(std::string_view bytes) {
    const TZKIniFile file = TZKIniFile::Parse(bytes);
    bool any = false;
    // Both modes read the same parsed file, and items found in either one are enough for the input
    // to count as a toolbar.
    for (const Appending appending : {Appending::No, Appending::Yes}) {
        const ToolbarLayout layout = ReadToolbarLayout(file, appending);
        any = any || !layout.items.empty();
    }
    return any;
}

// The older key files, converted into a toolbar.
bool ReadKeyFile(std::string_view bytes) { return ReadToolbar(ConvertKeyFile(bytes).Text()); }

// A record has 184 columns and a line break. The letter stands in column 0, the icon from 14, the
// command from 23, the hint from 104 and a 0 in column 183, so LINE fills columns 14 to 17. Each
// text replaces as many blanks as it is long, which keeps the columns behind it in place.
std::vector<std::string> KeyFiles() {
    const auto line = [](char letter, std::string_view icon, std::string_view command, std::string_view hint) {
        std::string text(184, ' ');
        text[0] = letter;
        text.replace(14, icon.size(), icon);
        text.replace(23, command.size(), command);
        text.replace(104, hint.size(), hint);
        text.back() = '0';
        return text + "\r\n";
    };
    // One seed with four records: a numeric command, one that is no number, a record with blank
    // fields and a macro file.
    return {line('L', "LINE", "11", "Walls") + line('K', "ARC", "x", "Key x") + line('S', "", "", "") +
            line('M', "MACRO", "walls.zmc", "A macro")};
}

// Read as the current and as the older form, which is also converted.
bool ReadPenTable(std::string_view bytes) {
    const FilePath work = GetExeDir() / "work";
    // Put hands back the path it wrote, so the write comes before the load. The bytes are the same
    // both times and only the extension differs, which covers both forms with one input.
    const auto table = LoadPenFile(Put(work / "Fuzzed.DPF", bytes));
    const auto old = LoadPenFile(Put(work / "Fuzzed.pen", bytes));
    // Conversion is tried only on a file that has loaded in the older form.
    if (old) std::ignore = ConvertOldPenFile(work / "Fuzzed.pen", true);
    return table || old;
}

std::vector<std::string> OldPenTables() {
    std::string text;
    for (int pen = 1; pen <= 15; ++pen) text += fmt::format("0.{}|100|clBlack\r\n", pen);
    // The numbers run from 1 to 15 and start again, so none goes beyond the 15 pens written above:
    // colour 0 gives 1, colour 14 gives 15 and colour 15 gives 1 again.
    for (int colour = 0; colour < 256; ++colour) text += fmt::format("Colour [{}]\r\n", colour % 15 + 1);
    return {text + "1\r\nMapFillColors=1\r\n"};
}

// As the colour table file beside the palette, in both directions.
bool ReadColourTable(std::string_view bytes) {
    // The calls below are given no path, so the bytes must be in the colour table's own place
    // before they run.
    Put(ColourTableFile(), bytes);
    std::ignore = ReadColorMaps();
    std::ignore = LoadColorMapTable(ColourDirection::ToFile, true);
    std::ignore = LoadColorMapTable(ColourDirection::FromFile, true);
    return true;
}

std::vector<std::string> ColourTables() {
    const test::BoxRecorder boxes;
    // The program writes the table itself, so the seed follows the writer's format without being
    // kept by hand.
    std::ignore = WriteColourTableFile(ReadColorMaps());
    return {Taken(ColourTableFile())};
}

// A DXF file that names line types and fonts for the settings to assign.
DxfInFile NamingFile() {
    // DXF text goes in pairs of lines, a group code and its value. The tables define the line type
    // DASHED and the text style NOTES with the font romans.shx. The second seed of
    // ImportSettingsFiles assigns DASHED and romans, so a name changed here has to change there
    // too.
    constexpr std::string_view Text =
        "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLTYPE\n0\nLTYPE\n2\nDASHED\n70\n0\n3\nDashes\n72\n65\n73\n0\n40\n0\n"
        "0\nENDTAB\n0\nTABLE\n2\nSTYLE\n0\nSTYLE\n2\nNOTES\n70\n0\n40\n0\n41\n1\n50\n0\n71\n0\n42\n2.5\n3\nromans.shx\n"
        "0\nENDTAB\n0\nENDSEC\n0\nEOF\n";
    auto read = ReadDxf(Text);
    return read ? read->file : DxfInFile{};
}

// As the import's settings file: completed, read, assigned and written back.
bool ReadImportSettings(std::string_view bytes) {
    // Parsed once, at the first input, and constant, so that the inputs share it and none alters
    // it for the next.
    static const DxfInFile named = NamingFile();
    const test::BoxRecorder boxes;
    Put(ImportSettingsPath(), bytes);
    auto settings = CheckImportSettingsFile();
    if (!settings) return false;
    const ImportDefaults defaults = ReadImportDefaults(*settings);
    ImportAssignments assignments = ResolveImportAssignments(named, *settings, defaults);
    // The drawing is new for each input, so what one input saves into it does not reach the next.
    test::TestDrawing drawing;
    SaveAssignments(assignments, *settings, *drawing);
    return true;
}

std::vector<std::string> ImportSettingsFiles() {
    // Called for its effect on the file and not for its result: the completed settings file is the
    // first seed. The second is short, with a decimal comma in 2,5 and a starred font name.
    std::ignore = CheckImportSettingsFile();
    return {Taken(ImportSettingsPath()),
            "[DEFAULTS]\r\nLINETYPE=Hidden\r\nFONT=RomanS\r\nBASE UNIT=3\r\nENLARGEMENT=2,5\r\n"
            "[LINETYPE]\r\nDASHED=Hidden\r\n[FONTS]\r\nromans=RomanS\r\n*Arial=*DejaVu Sans\r\n"};
}

// As the lock file of a drawing that somebody else holds, whose holder is named to the user.
bool ReadLockFile(std::string_view bytes) {
    const test::BoxRecorder boxes;
    const FilePath drawing = GetExeDir() / "work" / "held.qaf";
    // Only the lock file is written, not the drawing it belongs to, so the question rests on what
    // the lock file says.
    Put(GetLockFileName(drawing), bytes);
    std::ignore = AskOpenLockedDrawing(drawing, {Button::Ok});
    return true;
}

std::vector<std::string> LockFiles() {
    const FilePath drawing = GetExeDir() / "work" / "mine.qaf";
    { auto lock = WriteLockFile(drawing); }
    return {Taken(GetLockFileName(drawing)),
            "[General]\r\nUser name=SOMEBODY\r\nWorkstation name=OFFICE\r\nVersion=11\r\n"};
}

// A symbol file is read into memory and then brought into a drawing; a layer file is read into a layer.
bool ReadSymbol(std::string_view bytes) {
    const test::BoxRecorder boxes;
    const FilePath file = Put(SymbolFileName(GetExeDir() / "work" / "Fuzzed"), bytes);
    test::TestDrawing drawing;
    const auto symbol = ReadSymbolFile(*drawing, file);
    if (!symbol) return false;
    // The body is empty because the walk is the work: it steps through the entities in whatever
    // order the reader left them, and a broken or unending sequence would show here.
    for ([[maybe_unused]] const TEntityRec& ent : Entities(*drawing)) {
    }
    return true;
}

bool ReadLayer(std::string_view bytes) {
    const test::BoxRecorder boxes;
    const FilePath file = Put((GetExeDir() / "work" / "Fuzzed").native() + GetMsg(msg::LayerFileExtension), bytes);
    test::TestDrawing drawing;
    const LayerReadOutcome read =
        LoadLayerFile(*drawing, file, CurrentLayerRec(*drawing).addr, {.replace = true, .redraw = false});
    // Only a completed read goes on to the walk; any other outcome counts as an input that was not
    // accepted.
    if (read != LayerReadOutcome::Read) return false;
    for ([[maybe_unused]] const TEntityRec& ent : Entities(*drawing)) {
    }
    return true;
}

std::vector<std::string> SymbolFiles() {
    test::TestDrawing drawing;
    test::AddOneOfEverything(*drawing);
    std::vector<std::string> seeds;
    for (const TSymbolRec& symbol : Symbols(*drawing)) {
        const FilePath file = SymbolFileName(GetExeDir() / "work" / "Seed");
        // The symbols share one file name, so the bytes are taken before the next symbol
        // overwrites them. A symbol that cannot be written gives no seed.
        if (WriteSymbolFile(symbol, file) == WriteOutcome::Written) seeds.push_back(Taken(file));
    }
    return seeds;
}

std::vector<std::string> LayerFiles() {
    test::TestDrawing drawing;
    test::AddOneOfEverything(*drawing);
    std::vector<std::string> seeds;
    for (const TLayerRec& layer : Layers(*drawing)) {
        const FilePath file = GetExeDir() / "work" / "Seed";
        // The writer gets the name without an extension, and the result is looked for under the
        // extension of layer files. The path is copied for that because replace_extension changes
        // the path it is called on.
        if (WriteLayerFile(*drawing, layer.addr, file) == WriteOutcome::Written)
            seeds.push_back(Taken(FilePath(file).replace_extension(GetMsg(msg::LayerFileExtension))));
    }
    return seeds;
}

bool ReadMaterial(std::string_view bytes) {
    return ReadMaterialFile(Put(GetExeDir() / "work" / "Fuzzed.ini", bytes)).has_value();
}

std::vector<std::string> MaterialFiles() {
    // In both seeds the Name in the first section is the title of the section that holds the
    // values. They differ in line ends, in the blank after a comma and in the number of colour
    // parts, two against three.
    return {"[Material]\nName=Wood\n[Wood]\nRGBDiffus=1, 0.2\nTesttextur=>wood\\oak.jpg\n",
            "[Material]\r\nName=Glass\r\n[Glass]\r\nRGBDiffus=0.5,0.7,0.9\r\nTransparency=0.6\r\n"};
}

// Read under each extension that chooses a format, and measured.
constexpr std::string_view ImageExtensions[] = {".bmp", ".png", ".gif", ".jpg", ".pcx", ".tga", ".tif"};

bool ReadPicture(std::string_view bytes) {
    bool any = false;
    for (const std::string_view extension : ImageExtensions) {
        // The same bytes go under each extension in turn, so content that does not match its name
        // is tried too, such as PNG data in a .bmp file.
        const FilePath file = Put((GetExeDir() / "work" / "fuzzed").native() + std::string(extension), bytes);
        // Measured before reading, and so also for a file that ReadImage refuses.
        std::ignore = GetImageSize(file);
        if (const auto image = ReadImage(file)) {
            any = true;
            std::ignore = Shrunk(*image, {7, 5});
        }
    }
    return any;
}

// Small pictures in every format that the desktop writes.
std::vector<std::string> Pictures() {
    // The odd width leaves a part-filled last byte in one-bit rows: 13 pixels take two bytes with
    // three bits to spare.
    QImage picture(13, 9, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        // The factors keep each channel within a byte: at most 12 * 19 = 228 for red, 8 * 28 = 224
        // for green and 15 * 16 = 240 for blue.
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 19, y * 28, (x ^ y) * 16));
    }
    std::vector<std::string> seeds;
    for (const char* format : {"BMP", "PNG", "JPG", "TIF", "GIF"}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // QImage::save returns false for a format that it has no writer for, and such a format
        // simply adds no seed.
        if (picture.save(&buffer, format)) seeds.emplace_back(bytes.constData(), bytes.size());
        if (picture.convertToFormat(QImage::Format_Indexed8).save(&buffer, format))
            seeds.emplace_back(bytes.constData(), bytes.size());
    }
    // And as the picture module writes them with the options of the settings: every TIFF compression, the fax ones
    // in one bit, interlaced PNG in colour and in one bit, and JPEG smoothed not at all, somewhat and fully.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    // The pointer leads into the memory of rgb, which must outlive the calls of add. The stride is
    // passed on because QImage aligns rows to four bytes: 13 pixels of three bytes are 39, but a
    // row takes 40.
    const PictureRows rows{rgb.constBits(), rgb.width(), rgb.height(), rgb.bytesPerLine()};
    const auto add = [&](PictureFormat format, const PictureOptions& options) {
        if (const Result<std::string> bytes = EncodePicture(format, rows, options)) seeds.push_back(*bytes);
    };
    for (const TiffTag tag :
         {TiffTag::None, TiffTag::Ccitt, TiffTag::Fax3, TiffTag::Fax4, TiffTag::Lzw, TiffTag::PackBits}) {
        // The three fax tags get one picture each, in one bit. The other three get one in colour
        // and one in one bit, which makes nine attempts in all.
        const bool fax = tag == TiffTag::Ccitt || tag == TiffTag::Fax3 || tag == TiffTag::Fax4;
        add(PictureFormat::Tiff, {.tiff = tag, .blackAndWhite = fax});
        if (!fax) add(PictureFormat::Tiff, {.tiff = tag, .blackAndWhite = true});
    }
    for (const bool oneBit : {false, true}) add(PictureFormat::Png, {.blackAndWhite = oneBit, .interlaced = true});
    // The middle smoothing goes with the low quality of 20, the two outer ones with 90.
    for (const int smoothing : {0, 50, 100})
        add(PictureFormat::Jpeg, {.jpegQuality = smoothing == 50 ? 20 : 90, .jpegSmoothing = smoothing});
    return seeds;
}

std::string Shipped(std::string_view folder) { return (ShippedDataFolder() / std::string(folder)).native(); }

}  // namespace

std::vector<Reader> SupportReaders() {
    const std::string messages = Shipped("Support Files/Messages and Labels");
    // A row gives a name, the folders and extensions of shipped samples, the reader and, where
    // samples have to be made, the function that makes them. Rows with empty folders rely on that
    // function alone. The pen row has both, because its shipped files are in the current form and
    // the made ones in the older form. Messages, labels and menus share a folder and are told
    // apart by extension.
    return {
        {"ini", {Shipped(""), Shipped("Support Files/Wall Types")}, {".Ini", ".zkwall"}, ReadIni},
        {"message", {messages}, {".Msg"}, ReadMessages},
        {"label", {messages}, {".zlb"}, ReadLabels},
        {"menu", {messages}, {".mnu"}, ReadMenuTexts},
        {"toolbar", {Shipped("Support Files/Toolbars")}, {".dtb"}, ReadToolbar},
        {"key", {}, {}, ReadKeyFile, KeyFiles},
        {"pen", {Shipped("Support Files/Pen Tables")}, {".DPF"}, ReadPenTable, OldPenTables},
        {"colourmap", {}, {}, ReadColourTable, ColourTables},
        {"importsettings", {}, {}, ReadImportSettings, ImportSettingsFiles},
        {"lock", {}, {}, ReadLockFile, LockFiles},
        {"symbol", {}, {}, ReadSymbol, SymbolFiles},
        {"layer", {}, {}, ReadLayer, LayerFiles},
        {"material", {}, {}, ReadMaterial, MaterialFiles},
        {"image", {}, {}, ReadPicture, Pictures},
    };
}

}  // namespace zk::fuzz
