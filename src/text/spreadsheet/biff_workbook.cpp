/*
 * Turns the bytes of a workbook stream into sheets of formatted texts. WorkbookReader first walks
 * the globals, which give the fonts, colours, formats, shared strings and the offset of each
 * sheet, and then walks the sheets; their cells refer to the globals by number, so that order is
 * needed. RecordWalk cuts the stream into records, and FieldReader reads the fields of one, giving
 * zeros past its end, so Short() has to be asked before a value is kept. Put stores a cell, and
 * Finished hides what merged cells cover and measures the sheet.
 */
#include "text/spreadsheet/biff_workbook.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/text/code_page.h"
#include "base/text/messages.h"
#include "text/spreadsheet/messages.h"
#include "text/spreadsheet/number_format.h"

namespace zk {
namespace {

// The record types that are read; the stream has many more, which are passed over.
enum class RecordType : std::uint16_t {
    Formula = 0x0006,
    EndOfFile = 0x000A,
    DateMode = 0x0022,
    FilePass = 0x002F,
    Font = 0x0031,
    // Carries on the body of the record before it, when that is too long for one record.
    Continue = 0x003C,
    ColumnInfo = 0x007D,
    BoundSheet = 0x0085,
    MultipleRk = 0x00BD,
    RichString = 0x00D6,
    ExtendedFormat = 0x00E0,
    MergedCells = 0x00E5,
    SharedStrings = 0x00FC,
    LabelShared = 0x00FD,
    Palette = 0x0092,
    Number = 0x0203,
    Label = 0x0204,
    BoolErr = 0x0205,
    // The text that a formula gives, which has a record of its own because the formula's result
    // field has just eight bytes.
    FormulaString = 0x0207,
    Rk = 0x027E,
    Format = 0x041E,
    BeginOfFile = 0x0809,
};

constexpr std::uint16_t Biff8Version = 0x0600;
constexpr std::uint16_t GlobalsKind = 0x0005;
constexpr std::uint16_t WorksheetKind = 0x0010;
constexpr std::size_t MostRecordData = 8224;  // the format's own limit
// Two bytes of type and two of length; the length does not count the header.
constexpr std::size_t RecordHeader = 4;
constexpr int BoldWeight = 700;
// A font height of 200 twips is 10 points.
constexpr double TwipsPerPoint = 20;
constexpr double ColumnWidthUnits = 256;  // a column's width counts 256ths of a "0"
constexpr int MissingFontSlot = 4;        // font numbers skip 4, which no font has

// The colours that a workbook's colour numbers name, from 8 on, unless its palette says otherwise. Below 8 the eight
// of the first palettes; the numbers of the desktop's own colours stand for black.
constexpr int FirstPaletteColour = 8;
// Colour number 8 is the first entry, so number 10 is the third, 0xFF0000.
constexpr std::array<std::uint32_t, 56> DefaultPalette{
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
    0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
    0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
    0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
    0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};
// Numbers 0 to 7, which a workbook's own palette does not change.
constexpr std::array<std::uint32_t, 8> FirstColours{0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00,
                                                    0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF};

// Red is the highest byte: 0xFF9900 gives 255, 153 and 0.
constexpr Rgb RgbOf(std::uint32_t packed) {
    return {static_cast<std::uint8_t>(packed >> 16), static_cast<std::uint8_t>(packed >> 8 & 0xFF),
            static_cast<std::uint8_t>(packed & 0xFF)};
}

// The data is a view into the stream, so a record is of use only while the stream's bytes live.
struct Record {
    RecordType type;
    std::string_view data;
};

// Records one after another, from an offset of the stream; a header or a body that would end past the stream ends
// the walk as damaged.
class RecordWalk {
public:
    RecordWalk(std::string_view stream, std::size_t at) : stream_(stream), at_(at) {}

    std::optional<Record> Next() {
        // The offset is compared first, because the subtraction is unsigned and would wrap to a
        // huge number for an offset past the end.
        if (at_ > stream_.size() || stream_.size() - at_ < RecordHeader) {
            damaged_ = true;
            return std::nullopt;
        }
        const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(stream_[at_ + i]); };
        const auto type = static_cast<std::uint16_t>(byte(0) | byte(1) << 8);
        const std::size_t length = byte(2) | byte(3) << 8;
        // The header is known to fit by now, so neither subtraction can wrap. A length of 8224
        // passes and 8225 does not.
        if (length > MostRecordData || stream_.size() - at_ - RecordHeader < length) {
            damaged_ = true;
            return std::nullopt;
        }
        const Record record{static_cast<RecordType>(type), stream_.substr(at_ + RecordHeader, length)};
        // Moved on only after the checks, so a walk that met damage stays where it is and fails
        // again at the next call.
        at_ += RecordHeader + length;
        return record;
    }

    // The body of the next record when it is a continuation of the last, without moving past any other.
    std::optional<std::string_view> NextContinuation() {
        // Next has to read a record to learn its type, so the place is noted and put back when the
        // record is something else. The damage mark goes back too: running out of stream while
        // looking ahead is for the main walk to find and report.
        const std::size_t before = at_;
        const bool wasDamaged = damaged_;
        if (const auto record = Next(); record && record->type == RecordType::Continue) return record->data;
        at_ = before;
        damaged_ = wasDamaged;
        return std::nullopt;
    }

    bool Damaged() const { return damaged_; }

private:
    std::string_view stream_;
    std::size_t at_;
    bool damaged_ = false;
};

// Reads the little-endian fields of a record and of its continuations. A read past the last byte gives 0 and marks
// the reader short, which its caller checks once.
class FieldReader {
public:
    explicit FieldReader(std::string_view data) : pieces_{data} {}
    explicit FieldReader(std::vector<std::string_view> pieces) : pieces_(std::move(pieces)) {}

    std::uint8_t U8() {
        if (!Available()) {
            short_ = true;
            return 0;
        }
        return static_cast<std::uint8_t>(pieces_[piece_][at_++]);
    }
    std::uint16_t U16() { return static_cast<std::uint16_t>(U8() | U8() << 8); }
    std::uint32_t U32() { return U16() | static_cast<std::uint32_t>(U16()) << 16; }
    double F64() {
        const std::uint64_t low = U32();
        return std::bit_cast<double>(low | static_cast<std::uint64_t>(U32()) << 32);
    }
    void Skip(std::size_t count) {
        // Available steps into the next piece when one is used up, so a skip can cross several
        // continuations.
        while (count > 0 && Available()) {
            const std::size_t step = std::min(count, pieces_[piece_].size() - at_);
            at_ += step;
            count -= step;
        }
        if (count > 0) short_ = true;
    }

    // The characters of a string, one or two bytes each. Where they run on into a continuation, that begins with a
    // flag byte that says how wide the rest are.
    std::string Characters(std::size_t count, bool wide) {
        std::string text;
        while (count > 0 && !short_) {
            // Looked at before U8 or U16 is called, which would cross into the next piece unseen
            // and take its flag byte for a character. In a continuation that begins 01 41 00, the
            // 01 makes the rest wide and 41 00 is "A".
            if (at_ == pieces_[piece_].size()) {
                if (piece_ + 1 >= pieces_.size()) break;
                ++piece_;
                at_ = 0;
                wide = (U8() & 1) != 0;
            }
            const std::uint32_t unit = wide ? U16() : U8();
            // A character that the program's code page does not have becomes a question mark, so
            // the text keeps a mark in its place.
            text += FromUnicode(unit).value_or('?');
            --count;
        }
        if (count > 0) short_ = true;
        return text;
    }

    // A string of the format's own kind, with a length of one or two bytes.
    std::string String(bool shortLength = false) {
        const std::size_t count = shortLength ? U8() : U16();
        const std::uint8_t flags = U8();
        // The counts of formatting runs and of extra bytes stand before the characters, but what
        // they count stands after them, so both are read now and skipped at the end. With 3 narrow
        // characters and 2 runs, the reader passes 3 bytes and then 8.
        const std::uint16_t runs = (flags & 0x08) != 0 ? U16() : 0;
        const std::uint32_t extra = (flags & 0x04) != 0 ? U32() : 0;
        std::string text = Characters(count, (flags & 0x01) != 0);
        Skip(std::size_t{runs} * 4);
        Skip(extra);
        return text;
    }

    bool Short() const { return short_; }

private:
    bool Available() {
        while (piece_ < pieces_.size() && at_ == pieces_[piece_].size()) {
            // Stops on the last piece and not past it, so that piece_ stays a valid index for
            // Characters.
            if (piece_ + 1 == pieces_.size()) return false;
            ++piece_;
            at_ = 0;
        }
        return piece_ < pieces_.size();
    }

    std::vector<std::string_view> pieces_;
    std::size_t piece_ = 0;
    std::size_t at_ = 0;
    bool short_ = false;
};

// What a cell's format record says of it.
struct CellFormat {
    int font = 0;
    int numberFormat = 0;
    int alignment = 0;  // the format's own horizontal alignment, 0 to 7
};

enum class Alignment : int { General = 0, Left, Centre, Right, Fill, Justify, CentreAcross, Distributed };

struct SheetPlace {
    std::string name;
    std::size_t offset;
};

// What the workbook's globals hold for every sheet.
struct Globals {
    std::vector<SheetFont> fonts;
    std::vector<int> fontColours;  // the colour number of each font, for the palette that may come after it
    std::vector<Rgb> palette;
    // Cells name their format by its position here, so the list must keep the order of the
    // records.
    std::vector<CellFormat> formats;
    std::map<int, std::string> numberFormats;
    std::vector<std::string> strings;
    std::vector<SheetPlace> sheets;
    DateSystem dates = DateSystem::From1900;
};

// Decides where a cell without an alignment of its own puts its text; Other is for truth values
// and errors.
enum class ValueKind { Text, Number, Other };

class WorkbookReader {
public:
    // Keeps a view and not a copy, so the stream must outlive the reader.
    explicit WorkbookReader(std::string_view stream) : stream_(stream) {}

    Result<Workbook> Read() {
        if (const Result<> globals = ReadGlobals(); !globals) return globals.error();
        Workbook book;
        for (std::size_t i = 0; i < globals_.fonts.size(); ++i)
            globals_.fonts[i].colour = ColourOf(globals_.fontColours[i]);
        if (!globals_.fonts.empty()) book.fonts = globals_.fonts;
        for (const SheetPlace& place : globals_.sheets) {
            if (book.sheets.size() >= MostSheets) break;
            Result<Sheet> sheet = ReadSheet(place);
            // One damaged sheet fails the whole book, and the sheets read before it are not
            // returned.
            if (!sheet) return sheet.error();
            book.sheets.push_back(std::move(*sheet));
        }
        return book;
    }

private:
    static Error Damaged() { return Error{GetMsg(msg::WorkbookDamaged)}; }

    Result<> ReadGlobals() {
        RecordWalk walk(stream_, 0);
        const auto first = walk.Next();
        if (!first || first->type != RecordType::BeginOfFile) return Damaged();
        FieldReader begin(first->data);
        const std::uint16_t version = begin.U16();
        const std::uint16_t kind = begin.U16();
        // Asked before the version is judged: an empty record reads as version 0 and would be
        // reported as too old instead of damaged.
        if (begin.Short()) return Damaged();
        if (version != Biff8Version) return Error{GetMsg(msg::WorkbookTooOld)};
        if (kind != GlobalsKind) return Damaged();
        while (const auto record = walk.Next()) {
            switch (record->type) {
            case RecordType::EndOfFile: return {};
            // What follows this record is encrypted, so reading on would take scrambled bytes for
            // fields.
            case RecordType::FilePass: return Error{GetMsg(msg::WorkbookProtected)};
            case RecordType::DateMode:
                // An empty record reads as 0 and so leaves the dates counted from 1900.
                if (FieldReader(record->data).U16() == 1) globals_.dates = DateSystem::From1904;
                break;
            case RecordType::Font: ReadFont(record->data); break;
            case RecordType::Palette: {
                FieldReader fields(record->data);
                const std::uint16_t count = fields.U16();
                std::vector<Rgb> palette;
                for (std::uint16_t i = 0; i < count; ++i) {
                    const std::uint32_t colour = fields.U32();  // red first, then green, blue and a spare byte
                    palette.push_back({static_cast<std::uint8_t>(colour & 0xFF),
                                       static_cast<std::uint8_t>(colour >> 8 & 0xFF),
                                       static_cast<std::uint8_t>(colour >> 16 & 0xFF)});
                }
                // A palette that is cut short is dropped whole, and the default colours stay in
                // force.
                if (!fields.Short()) globals_.palette = std::move(palette);
                break;
            }
            case RecordType::Format: {
                FieldReader fields(record->data);
                const int number = fields.U16();
                std::string code = fields.String();
                // Kept under the number that the record gives, where NumberText looks before it
                // turns to the built-in formats.
                if (!fields.Short()) globals_.numberFormats[number] = std::move(code);
                break;
            }
            case RecordType::ExtendedFormat: {
                FieldReader fields(record->data);
                // A braced list is evaluated from left to right, so the font is read before the
                // number format, as they lie in the record.
                CellFormat format{.font = fields.U16(), .numberFormat = fields.U16()};
                fields.Skip(2);
                // The alignment has the low three bits of its byte, and the higher ones say other
                // things: 0x0A gives 2, which is Centre.
                format.alignment = fields.U8() & 0x07;
                if (!fields.Short()) globals_.formats.push_back(format);
                break;
            }
            case RecordType::BoundSheet: {
                FieldReader fields(record->data);
                const std::uint32_t offset = fields.U32();
                // The skipped byte says whether the sheet is hidden. It is not looked at, so
                // hidden sheets are read like the others.
                fields.Skip(1);
                const std::uint8_t sheetKind = fields.U8();
                std::string name = fields.String(true);
                // Charts and macro sheets hold no cells.
                if (!fields.Short() && sheetKind == 0) globals_.sheets.push_back({std::move(name), offset});
                break;
            }
            case RecordType::SharedStrings:
                // Takes the continuations from the same walk, so this loop goes on with the record
                // after them.
                if (!ReadSharedStrings(record->data, walk)) return Damaged();
                break;
            default: break;  // a record that says nothing of what is shown
            }
        }
        // Reached when the stream runs out, or a record is damaged, before the end record has
        // come.
        return Damaged();
    }

    void ReadFont(std::string_view data) {
        FieldReader fields(data);
        SheetFont font;
        font.points = fields.U16() / TwipsPerPoint;
        const std::uint16_t options = fields.U16();
        const int colour = fields.U16();
        font.bold = fields.U16() >= BoldWeight;
        fields.Skip(2);  // super- or subscript
        font.underline = fields.U8() != 0;
        fields.Skip(3);  // family, character set, reserved
        font.name = fields.String(true);
        font.italic = (options & 0x02) != 0;
        // Both lists grow together or not at all, because Read pairs them by index.
        if (!fields.Short() && !font.name.empty()) {
            globals_.fonts.push_back(std::move(font));
            globals_.fontColours.push_back(colour);
        }
    }

    Rgb ColourOf(int number) const {
        if (number >= 0 && number < FirstPaletteColour) return RgbOf(FirstColours[static_cast<std::size_t>(number)]);
        const int slot = number - FirstPaletteColour;
        // A workbook's palette may be shorter than the default one: colour 20 is slot 12, which a
        // palette of ten entries leaves to the default.
        if (slot >= 0 && slot < std::ssize(globals_.palette)) return globals_.palette[static_cast<std::size_t>(slot)];
        if (slot >= 0 && slot < std::ssize(DefaultPalette))
            return RgbOf(DefaultPalette[static_cast<std::size_t>(slot)]);
        return {};
    }

    bool ReadSharedStrings(std::string_view data, RecordWalk& walk) {
        std::vector<std::string_view> pieces{data};
        while (const auto more = walk.NextContinuation()) pieces.push_back(*more);
        // The pieces are read as one, since a string may begin in one record and end in the next.
        FieldReader fields(std::move(pieces));
        fields.Skip(4);  // the count of uses
        const std::uint32_t count = fields.U32();
        // Each string takes at least three bytes, which bounds a count that lies.
        const std::size_t bound = std::min<std::size_t>(count, stream_.size() / 3);
        // Takes the bounded number: for a stream of 3000 bytes it makes room for at most 1000
        // strings, whatever the count says.
        globals_.strings.reserve(bound);
        for (std::size_t i = 0; i < bound; ++i) {
            std::string text = fields.String();
            // A table that ends early fails the whole workbook.
            if (fields.Short()) return false;
            globals_.strings.push_back(std::move(text));
        }
        return true;
    }

    // The format of a cell by its number, when the workbook has it.
    std::optional<CellFormat> FormatOf(int number) const {
        if (number < 0 || number >= std::ssize(globals_.formats)) return std::nullopt;
        return globals_.formats[static_cast<std::size_t>(number)];
    }

    std::string NumberText(double value, const std::optional<CellFormat>& format) const {
        // Stays in force for a cell whose format is unknown, and for a format number that neither
        // the workbook nor the built-in list has. The workbook's own codes are looked up first, so
        // they win over a built-in one of the same number.
        std::string_view code = "General";
        if (format) {
            if (const auto own = globals_.numberFormats.find(format->numberFormat);
                own != globals_.numberFormats.end()) {
                code = own->second;
            } else if (const auto builtIn = BuiltInNumberFormat(format->numberFormat)) {
                code = *builtIn;
            }
        }
        return FormatCellNumber(value, code, globals_.dates);
    }

    int FontSlot(const std::optional<CellFormat>& format) const {
        if (!format) return 0;
        // Font 3 is slot 3, but font 5 is slot 4, since the list has no entry for number 4. A slot
        // past the end falls back to the first font.
        const int slot = format->font >= MissingFontSlot ? format->font - 1 : format->font;
        return slot < std::ssize(globals_.fonts) ? slot : 0;
    }

    static CellAlignment AlignmentOf(const std::optional<CellFormat>& format, ValueKind kind) {
        const auto alignment = static_cast<Alignment>(format ? format->alignment : 0);
        switch (alignment) {
        case Alignment::General:
            return kind == ValueKind::Number  ? CellAlignment::Right
                   : kind == ValueKind::Other ? CellAlignment::Centre
                                              : CellAlignment::Left;
        case Alignment::Left:
        case Alignment::Fill:
        case Alignment::Justify: return CellAlignment::Left;
        case Alignment::Centre:
        case Alignment::CentreAcross:
        case Alignment::Distributed: return CellAlignment::Centre;
        case Alignment::Right: return CellAlignment::Right;
        }
        return CellAlignment::Left;  // three bits hold no other value
    }

    void Put(Sheet& sheet, int row, int column, int formatNumber, std::string text, ValueKind kind) const {
        // Cells past the limits and cells with no text are dropped here, so each stored cell has
        // something to show and Finished can measure the sheet by them.
        if (row >= MostSheetRows || column >= MostSheetColumns || text.empty()) return;
        const std::optional<CellFormat> format = FormatOf(formatNumber);
        text.resize(std::min(text.size(), MostCellCharacters));
        // A later record for the same cell replaces the earlier one.
        sheet.cells[{row, column}] = {std::move(text), AlignmentOf(format, kind), FontSlot(format)};
    }

    static double RkValue(std::uint32_t rk) {
        double value = 0;
        // The two low bits are flags and the upper thirty are the value. With bit 1 set the value
        // is a signed integer: 22 is 5 times 4 plus this flag, and gives 5. The shift is made on a
        // signed number so that a negative value keeps its sign.
        if ((rk & 0x02) != 0) {
            value = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
        } else {
            // Otherwise the thirty bits are the top of a double whose other bits are zero:
            // 0x3FF00000 gives 1.
            value = std::bit_cast<double>(static_cast<std::uint64_t>(rk & 0xFFFFFFFC) << 32);
        }
        // Bit 0 asks for a hundredth of the value: 49383 is 12345 times 4 plus both flags, and
        // gives 123.45.
        return (rk & 0x01) != 0 ? value / 100 : value;
    }

    static std::string ErrorText(std::uint8_t code) {
        switch (code) {
        case 0x00: return "#NULL!";
        case 0x07: return "#DIV/0!";
        case 0x0F: return "#VALUE!";
        case 0x17: return "#REF!";
        case 0x1D: return "#NAME?";
        case 0x24: return "#NUM!";
        case 0x2A: return "#N/A";
        default: return "#N/A";
        }
    }

    Result<Sheet> ReadSheet(const SheetPlace& place) {
        if (place.offset >= stream_.size()) return Damaged();
        RecordWalk walk(stream_, place.offset);
        const auto first = walk.Next();
        if (!first || first->type != RecordType::BeginOfFile) return Damaged();
        FieldReader begin(first->data);
        begin.Skip(2);
        // An empty sheet and not an error, so that the other sheets of the book can still be read.
        if (begin.U16() != WorksheetKind || begin.Short()) return Sheet{};  // a chart or a macro sheet shows nothing

        Sheet sheet;
        int nested = 0;  // charts inside the sheet have streams of their own
        // The cell of a formula whose text comes in the record after it.
        std::optional<std::tuple<int, int, int>> pendingText;
        while (const auto record = walk.Next()) {
            FieldReader fields(record->data);
            if (record->type == RecordType::BeginOfFile) {
                ++nested;
                continue;
            }
            if (record->type == RecordType::EndOfFile) {
                // The end of an inner stream finds nested at 1 or more and lowers it; the sheet's
                // own end finds 0 and closes the sheet.
                if (nested-- == 0) return Finished(std::move(sheet));
                continue;
            }
            // Records of an inner stream have the same types as the sheet's own, so without this
            // their cells would be put among the sheet's.
            if (nested > 0) continue;
            // Moves the reader past the three fields with which these cell records begin, so it
            // has to be called before the rest of the record is read.
            const auto cellHead = [&fields] {
                const int row = fields.U16();
                const int column = fields.U16();
                const int format = fields.U16();
                return std::tuple{row, column, format};
            };
            switch (record->type) {
            case RecordType::LabelShared: {
                const auto [row, column, format] = cellHead();
                const std::uint32_t index = fields.U32();
                // An index past the shared strings leaves this one cell out and does not fail the
                // sheet.
                if (fields.Short() || index >= globals_.strings.size()) break;
                Put(sheet, row, column, format, globals_.strings[index], ValueKind::Text);
                break;
            }
            case RecordType::Label:
            case RecordType::RichString: {
                const auto [row, column, format] = cellHead();
                // A rich string has its formatting runs after the text. They are left unread, so
                // the cell is shown in the one font of its format.
                std::string text = fields.String();
                if (!fields.Short()) Put(sheet, row, column, format, std::move(text), ValueKind::Text);
                break;
            }
            case RecordType::Number: {
                const auto [row, column, format] = cellHead();
                const double value = fields.F64();
                // The missing bytes of a cut record read as 0 and would show as a wrong number, so
                // such a cell is left out.
                if (!fields.Short())
                    Put(sheet, row, column, format, NumberText(value, FormatOf(format)), ValueKind::Number);
                break;
            }
            case RecordType::Rk: {
                const auto [row, column, format] = cellHead();
                const double value = RkValue(fields.U32());
                if (!fields.Short())
                    Put(sheet, row, column, format, NumberText(value, FormatOf(format)), ValueKind::Number);
                break;
            }
            case RecordType::MultipleRk: {
                const int row = fields.U16();
                const int firstColumn = fields.U16();
                // Keeps the unsigned subtraction of the next line from wrapping.
                if (record->data.size() < 6) break;
                // The row, the first column and, at the very end, the last column take 6 bytes
                // together. Each cell takes 6 more, two for its format and four for its number, so
                // a body of 24 bytes has (24 - 6) / 6 = 3 cells.
                const std::size_t count = (record->data.size() - 6) / 6;
                for (std::size_t i = 0; i < count; ++i) {
                    const int format = fields.U16();
                    const double value = RkValue(fields.U32());
                    if (fields.Short()) break;
                    Put(sheet, row, firstColumn + static_cast<int>(i), format, NumberText(value, FormatOf(format)),
                        ValueKind::Number);
                }
                break;
            }
            case RecordType::BoolErr: {
                const auto [row, column, format] = cellHead();
                const std::uint8_t value = fields.U8();
                // The second byte says how to read the first: a 7 is TRUE as a truth value and
                // #DIV/0! as an error.
                const bool isError = fields.U8() != 0;
                if (fields.Short()) break;
                std::string text = isError ? ErrorText(value) : value != 0 ? "TRUE" : "FALSE";
                Put(sheet, row, column, format, std::move(text), ValueKind::Other);
                break;
            }
            case RecordType::Formula: {
                const auto [row, column, format] = cellHead();
                // The eight bytes are a number, unless the last two are both FF: then the first
                // byte gives the kind of the result, and the third the truth value or the error
                // code. No ordinary number is lost by this, as a double with those two bytes on
                // top is a NaN.
                std::array<std::uint8_t, 8> result{};
                for (std::uint8_t& byte : result) byte = fields.U8();
                if (fields.Short()) break;
                if (result[6] != 0xFF || result[7] != 0xFF) {
                    double value = 0;
                    // The bytes lie low end first and are copied as they are, which needs a
                    // machine that keeps doubles in that order.
                    std::memcpy(&value, result.data(), sizeof value);
                    Put(sheet, row, column, format, NumberText(value, FormatOf(format)), ValueKind::Number);
                } else if (result[0] == 0) {
                    // The cell has to be remembered, because the string record names no row or
                    // column of its own.
                    pendingText = std::tuple{row, column, format};
                } else if (result[0] == 1) {
                    Put(sheet, row, column, format, result[2] != 0 ? "TRUE" : "FALSE", ValueKind::Other);
                } else if (result[0] == 2) {
                    // Kinds other than these three put nothing, so the cell stays out of the
                    // sheet.
                    Put(sheet, row, column, format, ErrorText(result[2]), ValueKind::Other);
                }
                continue;  // the text of a formula follows at once, or never
            }
            case RecordType::FormulaString:
                if (pendingText) {
                    const auto [row, column, format] = *pendingText;
                    std::string text = fields.String();
                    if (!fields.Short()) Put(sheet, row, column, format, std::move(text), ValueKind::Text);
                }
                break;
            case RecordType::MergedCells: {
                const std::uint16_t count = fields.U16();
                for (std::uint16_t i = 0; i < count; ++i) {
                    // Both rows come before both columns in the record.
                    CellRange range{.firstRow = fields.U16(), .lastRow = fields.U16()};
                    range.firstColumn = fields.U16();
                    range.lastColumn = fields.U16();
                    if (fields.Short()) break;
                    // A range that runs backwards is passed over, and the ones after it are still
                    // read.
                    if (range.lastRow < range.firstRow || range.lastColumn < range.firstColumn) continue;
                    // Cut to the limits, so that Finished does not measure a sheet larger than
                    // they allow. A range that begins outside them is dropped by the test below.
                    range.lastRow = std::min(range.lastRow, MostSheetRows - 1);
                    range.lastColumn = std::min(range.lastColumn, MostSheetColumns - 1);
                    if (range.firstRow < MostSheetRows && range.firstColumn < MostSheetColumns)
                        sheet.merged.push_back(range);
                }
                break;
            }
            case RecordType::ColumnInfo: {
                const int firstColumn = fields.U16();
                // Cut before the loop: a record that names column 65535 would otherwise fill the
                // map with widths for columns that Put never fills.
                const int lastColumn = std::min<int>(fields.U16(), MostSheetColumns - 1);
                // A stored 2560 makes a column 10 characters wide.
                const double width = fields.U16() / ColumnWidthUnits;
                if (fields.Short()) break;
                for (int column = firstColumn; column <= lastColumn; ++column) sheet.columnWidths[column] = width;
                break;
            }
            default: break;  // a record that says nothing of what is shown
            }
            pendingText.reset();
        }
        return Damaged();
    }

    // A sheet is as large as its texts, and as the merged cells that hold one; a merged cell hides the others it
    // covers.
    static Sheet Finished(Sheet sheet) {
        // Done first: a merged area whose top left cell has no text is dropped, and so the cells
        // that it would have covered stay in the sheet.
        std::erase_if(sheet.merged, [&](const CellRange& range) {
            return !sheet.cells.contains({range.firstRow, range.firstColumn});
        });
        // Merged cells that lie over each other, as only a damaged file has them, could cost a walk of every row
        // for each: the walk has a budget of one sheet's rows for each column.
        long rowsLeft = long{MostSheetRows} * MostSheetColumns;
        for (const CellRange& range : sheet.merged) {
            // The row is tested before the budget, so the budget is spent just on rows inside an
            // area.
            for (int row = range.firstRow; row <= range.lastRow && rowsLeft-- > 0; ++row) {
                // The cells are ordered by row and then by column, so this finds the first one in
                // the row at or past the area's left edge. The loop then visits the cells that
                // exist and not each column.
                auto cell = sheet.cells.lower_bound({row, range.firstColumn});
                while (cell != sheet.cells.end() && cell->first.first == row &&
                       cell->first.second <= range.lastColumn) {
                    const bool first = row == range.firstRow && cell->first.second == range.firstColumn;
                    // The walk goes on from what erase returns, because an iterator to an erased
                    // cell can no longer be stepped.
                    cell = first ? std::next(cell) : sheet.cells.erase(cell);
                }
            }
        }
        for (const auto& [at, cell] : sheet.cells) {
            // Rows and columns count from 0, so a text in row 4 and column 2 makes 5 rows and 3
            // columns. The covered cells are gone by now and add nothing.
            sheet.rows = std::max(sheet.rows, at.first + 1);
            sheet.columns = std::max(sheet.columns, at.second + 1);
        }
        for (const CellRange& range : sheet.merged) {
            // A text in the first cell, merged over three columns, makes the sheet three columns
            // wide although the other two hold no cell.
            sheet.rows = std::max(sheet.rows, range.lastRow + 1);
            sheet.columns = std::max(sheet.columns, range.lastColumn + 1);
        }
        return sheet;
    }

    std::string_view stream_;
    Globals globals_;
};

}  // namespace

Result<Workbook> ReadBiffWorkbook(std::string_view stream) { return WorkbookReader(stream).Read(); }

}  // namespace zk
