#include "fileio/dxf/writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "base/files/safe_writer.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"

namespace zk {

struct DxfWriter::Block {
    std::string name;
    int flags = 0;
    Point base;
    std::vector<DxfEntity> entities;
    bool paperSpace = false;
    std::string file;  // of an external block
};

namespace {

constexpr double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

bool IsAnonymous(std::string_view name) { return name.starts_with('*'); }

// What the release can hold, for the entities that came later than the oldest one.
bool HasLightPolylines(DxfVersion version) { return version == DxfVersion::R14; }

Point Finite(Point p) {
    const auto fix = [](double v) { return std::isfinite(v) ? v : 0.0; };
    return {fix(p.x), fix(p.y), fix(p.z)};
}

std::vector<Point> EllipsePoints(const DxfEllipse& ellipse, int count) {
    const Point major = ellipse.majorAxis;
    const Point minor = Point{-major.y, major.x, 0} * ellipse.ratio;
    double start = ellipse.startParameter;
    double end = ellipse.endParameter;
    while (end <= start) end += 2 * std::numbers::pi;
    std::vector<Point> points;
    for (int i = 0; i <= count; ++i) {
        const double t = start + (end - start) * i / count;
        points.push_back(ellipse.centre + major * std::cos(t) + minor * std::sin(t));
    }
    return points;
}

// Clamped and uniform, for a spline whose knots do not fit its control points.
std::vector<double> UniformKnots(std::size_t controls, int degree) {
    std::vector<double> knots;
    const std::size_t inner = controls > static_cast<std::size_t>(degree) ? controls - degree : 1;
    for (int i = 0; i <= degree; ++i) knots.push_back(0);
    for (std::size_t i = 1; i < inner; ++i) knots.push_back(static_cast<double>(i) / static_cast<double>(inner));
    for (int i = 0; i <= degree; ++i) knots.push_back(1);
    return knots;
}

// Splits a text at the paragraph breaks of the format, and drops its other codes.
std::vector<std::string> PlainLines(std::string_view formatted) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < formatted.size(); ++i) {
        const char c = formatted[i];
        if (c == '{' || c == '}') continue;
        if (c != '\\' || i + 1 >= formatted.size()) {
            lines.back() += c;
            continue;
        }
        const char code = formatted[++i];
        if (code == 'P') {
            lines.emplace_back();
        } else if (code == '\\' || code == '{' || code == '}') {
            lines.back() += code;
        } else if (std::string_view("ACcFfHQTWp").find(code) != std::string_view::npos) {
            while (i < formatted.size() && formatted[i] != ';') ++i;
        }
    }
    return lines;
}

}  // namespace

std::string_view DxfVersionName(DxfVersion version) {
    switch (version) {
    case DxfVersion::R12: return "AC1009";
    case DxfVersion::R13: return "AC1012";
    case DxfVersion::R14: return "AC1014";
    }
    return "AC1014";
}

namespace {

// The groups of one file. Handles are given out as the records are written.
class GroupWriter {
public:
    explicit GroupWriter(DxfVersion version) : version_(version) {}

    bool Modern() const { return version_ != DxfVersion::R12; }

    void Group(int code, std::string_view value) {
        text_ += fmt::format("{:>3}\n", code);
        text_.append(value.data(), value.size());
        text_ += '\n';
    }
    // Codes 10, 11 ... carry their y and z at plus 10 and plus 20.
    void Group(int code, Point p) {
        p = Finite(p);
        Real(code, p.x);
        Real(code + 10, p.y);
        Real(code + 20, p.z);
    }
    void Group2d(int code, Point p) {
        p = Finite(p);
        Real(code, p.x);
        Real(code + 10, p.y);
    }
    void Int(int code, long long value) { Group(code, fmt::format("{}", value)); }
    void Real(int code, double value) {
        if (!std::isfinite(value)) value = 0;
        if (value == 0) value = 0;  // no "-0"
        char digits[32];
        const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), value);
        std::string text(digits, end);
        if (text.find_first_of(".e") == std::string::npos) text += ".0";
        Group(code, text);
    }
    void Subclass(std::string_view name) {
        if (Modern()) Group(100, name);
    }

    std::string NewHandle() { return fmt::format("{:X}", nextHandle_++); }
    // Writes a handle of its own, and the owner where the release has owners.
    std::string Handle(std::string_view owner, int code = 5) {
        if (!Modern()) return {};
        std::string handle = NewHandle();
        Group(code, handle);
        Group(330, owner);
        return handle;
    }
    std::string HandleSeed() const { return fmt::format("{:X}", nextHandle_); }

    std::string& Text() { return text_; }

private:
    DxfVersion version_;
    std::string text_;
    unsigned long long nextHandle_ = 0x20;
};

}  // namespace

DxfWriter::DxfWriter(DxfVersion version) : version_(version), modelSpace_(std::make_unique<Block>()) {
    modelSpace_->name = "*MODEL_SPACE";
    AddLayer({.name = "0", .colour = 7});
    AddLineType({.name = "CONTINUOUS", .description = "Solid line"});
    AddTextStyle({.name = "STANDARD", .font = "txt"});
}

DxfWriter::~DxfWriter() = default;

void DxfWriter::AddLayer(const DxfLayer& layer) {
    if (!HasLayer(layer.name)) layers_.push_back(layer);
}

bool DxfWriter::HasLayer(std::string_view name) const {
    return std::ranges::any_of(layers_, [&](const DxfLayer& layer) { return EqualNoCase(layer.name, name); });
}

void DxfWriter::SetLayerColour(std::string_view name, int colour) {
    for (DxfLayer& layer : layers_)
        if (EqualNoCase(layer.name, name)) layer.colour = colour;
}

void DxfWriter::AddLineType(const DxfLineType& lineType) {
    if (!HasLineType(lineType.name)) lineTypes_.push_back(lineType);
}

bool DxfWriter::HasLineType(std::string_view name) const {
    return EqualNoCase(name, "BYLAYER") || EqualNoCase(name, "BYBLOCK") ||
           std::ranges::any_of(lineTypes_, [&](const DxfLineType& type) { return EqualNoCase(type.name, name); });
}

void DxfWriter::AddTextStyle(const DxfTextStyle& style) {
    if (!HasTextStyle(style.name)) textStyles_.push_back(style);
}

bool DxfWriter::HasTextStyle(std::string_view name) const {
    return std::ranges::any_of(textStyles_, [&](const DxfTextStyle& style) { return EqualNoCase(style.name, name); });
}

std::string DxfWriter::AddDimStyle(const DxfDimStyle& style) {
    const auto named = [&](std::string_view name) {
        return std::ranges::any_of(dimStyles_, [&](const DxfDimStyle& s) { return EqualNoCase(s.name, name); });
    };
    for (const DxfDimStyle& known : dimStyles_) {
        DxfDimStyle renamed = style;
        renamed.name = known.name;
        if (renamed == known) return known.name;
    }
    DxfDimStyle added = style;
    for (int number = 1; added.name.empty() || named(added.name); ++number)
        added.name = fmt::format("{}{}", style.name, number);
    dimStyles_.push_back(added);
    return added.name;
}

bool DxfWriter::BlockExists(std::string_view name) const {
    return EqualNoCase(name, "*MODEL_SPACE") || EqualNoCase(name, "*PAPER_SPACE") ||
           blockIndex_.contains(UpperCase(name));
}

std::optional<std::string> DxfWriter::OpenBlock(std::string_view name, int flags, Point base) {
    std::string taken(name);
    if (name.size() == 2 && IsAnonymous(name)) {  // "*D", "*U": numbered
        int& counter = anonymousCounters_[UpperCase(name)];
        do taken = fmt::format("{}{}", name, ++counter);
        while (BlockExists(taken));
        flags |= DxfAnonymousBlock;
    } else if (name.empty() || BlockExists(name)) {
        return std::nullopt;
    }
    auto block = std::make_unique<Block>();
    block->name = taken;
    block->flags = flags;
    block->base = base;
    blockIndex_[UpperCase(taken)] = blocks_.size();
    open_.push_back(block.get());
    blocks_.push_back(std::move(block));
    return taken;
}

bool DxfWriter::AddExternalBlock(std::string_view name, std::string_view file) {
    if (!OpenBlock(name, DxfExternalBlock)) return false;
    open_.back()->file = file;
    CloseBlock();
    return true;
}

void DxfWriter::CloseBlock(int flags) {
    if (open_.empty()) return;
    open_.back()->flags |= flags;
    open_.pop_back();
}

DxfWriter::Block& DxfWriter::Target() { return open_.empty() ? *modelSpace_ : *open_.back(); }

void DxfWriter::Add(const DxfCommon& common, DxfShape shape) {
    Target().entities.push_back({common, std::move(shape)});
}

std::size_t DxfWriter::EntityCount() const {
    std::size_t count = modelSpace_->entities.size();
    for (const auto& block : blocks_) count += block->entities.size();
    return count;
}

// Whatever an entity names must be in the tables, or a strict reader refuses the file.
void DxfWriter::CompleteTables() {
    const auto complete = [&](const DxfEntity& entity) {
        if (!HasLayer(entity.common.layer)) AddLayer({.name = entity.common.layer});
        if (!entity.common.lineType.empty() && !HasLineType(entity.common.lineType))
            AddLineType({.name = entity.common.lineType});
        const auto style = [&](const std::string& name) {
            if (!HasTextStyle(name)) AddTextStyle({.name = name});
        };
        if (const auto* text = std::get_if<DxfText>(&entity.shape)) style(text->style);
        if (const auto* definition = std::get_if<DxfAttributeDefinition>(&entity.shape)) style(definition->text.style);
        if (const auto* mtext = std::get_if<DxfMText>(&entity.shape)) style(mtext->style);
        if (const auto* insert = std::get_if<DxfInsert>(&entity.shape))
            for (const DxfAttribute& attribute : insert->attributes) {
                style(attribute.text.style);
                if (!HasLayer(attribute.common.layer)) AddLayer({.name = attribute.common.layer});
            }
        if (const auto* dimension = std::get_if<DxfDimension>(&entity.shape)) {
            if (std::ranges::none_of(dimStyles_,
                                     [&](const DxfDimStyle& s) { return EqualNoCase(s.name, dimension->style); }))
                dimStyles_.push_back({.name = dimension->style});
        }
    };
    for (const DxfEntity& entity : modelSpace_->entities) complete(entity);
    for (const auto& block : blocks_)
        for (const DxfEntity& entity : block->entities) complete(entity);
    if (std::ranges::none_of(dimStyles_, [](const DxfDimStyle& s) { return EqualNoCase(s.name, "STANDARD"); }))
        dimStyles_.insert(dimStyles_.begin(), {.name = "STANDARD"});
    for (const DxfDimStyle& style : dimStyles_)
        if (!HasTextStyle(style.textStyle)) AddTextStyle({.name = style.textStyle});
    for (const DxfLayer& layer : std::vector(layers_))
        if (!HasLineType(layer.lineType)) AddLineType({.name = layer.lineType});
}

namespace {

// Writes the sections in the order of the format.
class FileComposer {
public:
    struct BlockRef {
        std::string name;
        int flags;
        Point base;
        const std::vector<DxfEntity>* entities;
        bool paperSpace;
        std::string recordHandle;
        std::string file = {};
    };

    FileComposer(DxfVersion version, const DxfHeader& header, const std::vector<DxfLayer>& layers,
                 const std::vector<DxfLineType>& lineTypes, const std::vector<DxfTextStyle>& styles,
                 const std::vector<DxfDimStyle>& dimStyles, std::vector<BlockRef> blocks)
        : version_(version),
          header_(header),
          layers_(layers),
          lineTypes_(lineTypes),
          styles_(styles),
          dimStyles_(dimStyles),
          blocks_(std::move(blocks)) {}

    std::string Compose() {
        body_ = std::make_unique<Writer>(version_);
        Tables();
        Blocks();
        Entities();
        Objects();
        body_->Group(0, "EOF");

        Writer head(version_);
        head.Group(999, fmt::format("Lengths in {}", header_.lengthUnit));
        Header(head);
        return head.Text() + body_->Text();
    }

private:
    using Writer = GroupWriter;

    Writer& Out() { return *body_; }
    bool Modern() const { return version_ != DxfVersion::R12; }

    void Header(Writer& head) {
        head.Group(0, "SECTION");
        head.Group(2, "HEADER");
        const auto var = [&](std::string_view name) { head.Group(9, name); };
        var("$ACADVER");
        head.Group(1, DxfVersionName(version_));
        var("$DWGCODEPAGE");
        head.Group(3, "ANSI_1252");
        var("$INSBASE");
        head.Group(10, Point{});
        var("$EXTMIN");
        head.Group(10, header_.extentsMin);
        var("$EXTMAX");
        head.Group(10, header_.extentsMax);
        var("$LIMMIN");
        head.Group2d(10, header_.extentsMin);
        var("$LIMMAX");
        head.Group2d(10, header_.extentsMax);
        var("$ELEVATION");
        head.Real(40, header_.elevation);
        var("$THICKNESS");
        head.Real(40, header_.thickness);
        var("$LUNITS");
        head.Int(70, static_cast<int>(header_.units));
        var("$CLAYER");
        head.Group(8, "0");
        var("$TEXTSTYLE");
        head.Group(7, "STANDARD");
        var("$DIMSTYLE");
        head.Group(2, "STANDARD");
        if (Modern()) {
            var("$CELTYPE");
            head.Group(6, "BYLAYER");
            var("$HANDSEED");
            head.Group(5, body_->HandleSeed());
        }
        head.Group(0, "ENDSEC");
    }

    // The table's own handle, for its entries to name as their owner.
    std::string OpenTable(std::string_view name, std::size_t count) {
        Out().Group(0, "TABLE");
        Out().Group(2, name);
        std::string handle = Out().Handle("0");
        Out().Subclass("AcDbSymbolTable");
        Out().Int(70, static_cast<long long>(count));
        return handle;
    }
    void Entry(std::string_view kind, std::string_view owner, std::string_view subclass, int handleCode = 5) {
        Out().Group(0, kind);
        Out().Handle(owner, handleCode);
        Out().Subclass("AcDbSymbolTableRecord");
        Out().Subclass(subclass);
    }
    std::string EntryHandle(std::string_view kind, std::string_view owner, std::string_view subclass,
                            int handleCode = 5) {
        Out().Group(0, kind);
        std::string handle = Out().Handle(owner, handleCode);
        Out().Subclass("AcDbSymbolTableRecord");
        Out().Subclass(subclass);
        return handle;
    }

    void Tables() {
        Out().Group(0, "SECTION");
        Out().Group(2, "TABLES");

        std::string table = OpenTable("VPORT", 1);
        Entry("VPORT", table, "AcDbViewportTableRecord");
        Out().Group(2, "*ACTIVE");
        Out().Int(70, 0);
        Out().Group2d(10, {0, 0});
        Out().Group2d(11, {1, 1});
        Out().Group2d(12, header_.viewCentre);
        Out().Group2d(13, {0, 0});
        Out().Group2d(14, {1, 1});
        Out().Group2d(15, {0, 0});
        Out().Group(16, Point{0, 0, 1});
        Out().Group(17, Point{});
        Out().Real(40, header_.viewHeight > 0 ? header_.viewHeight : 1);
        Out().Real(41, 1.5);
        Out().Real(42, 50);
        Out().Real(43, 0);
        Out().Real(44, 0);
        Out().Real(50, 0);
        Out().Real(51, 0);
        for (const auto& [code, value] :
             {std::pair{71, 0}, {72, 100}, {73, 1}, {74, 3}, {75, 0}, {76, 0}, {77, 0}, {78, 0}})
            Out().Int(code, value);
        Out().Group(0, "ENDTAB");

        std::vector<DxfLineType> types = lineTypes_;
        table = OpenTable("LTYPE", types.size() + (Modern() ? 2 : 0));
        if (Modern()) {
            for (std::string_view name : {"BYBLOCK", "BYLAYER"}) LineType({.name = std::string(name)}, table);
        }
        for (const DxfLineType& type : types) LineType(type, table);
        Out().Group(0, "ENDTAB");

        table = OpenTable("LAYER", layers_.size());
        for (const DxfLayer& layer : layers_) {
            Entry("LAYER", table, "AcDbLayerTableRecord");
            Out().Group(2, layer.name);
            Out().Int(70, layer.locked ? 4 : 0);
            const int colour = std::clamp(layer.colour, 1, 255);
            Out().Int(62, layer.on ? colour : -colour);
            Out().Group(6, layer.lineType);
        }
        Out().Group(0, "ENDTAB");

        table = OpenTable("STYLE", styles_.size());
        for (const DxfTextStyle& style : styles_) {
            styleHandles_[UpperCase(style.name)] = EntryHandle("STYLE", table, "AcDbTextStyleTableRecord");
            Out().Group(2, style.name);
            Out().Int(70, 0);
            Out().Real(40, 0);
            Out().Real(41, style.widthFactor > 0 ? style.widthFactor : 1);
            Out().Real(50, Degrees(style.oblique));
            Out().Int(71, 0);
            Out().Real(42, 0.2);
            Out().Group(3, style.font);
            Out().Group(4, "");
        }
        Out().Group(0, "ENDTAB");

        OpenTable("VIEW", 0);
        Out().Group(0, "ENDTAB");
        OpenTable("UCS", 0);
        Out().Group(0, "ENDTAB");

        table = OpenTable("APPID", 1);
        Entry("APPID", table, "AcDbRegAppTableRecord");
        Out().Group(2, "ACAD");
        Out().Int(70, 0);
        Out().Group(0, "ENDTAB");

        table = OpenTable("DIMSTYLE", dimStyles_.size());
        if (Modern()) Out().Subclass("AcDbDimStyleTable");
        for (const DxfDimStyle& style : dimStyles_) DimStyle(style, table);
        Out().Group(0, "ENDTAB");

        if (Modern()) {
            table = OpenTable("BLOCK_RECORD", blocks_.size());
            for (BlockRef& block : blocks_) {
                block.recordHandle = EntryHandle("BLOCK_RECORD", table, "AcDbBlockTableRecord");
                Out().Group(2, block.name);
            }
            Out().Group(0, "ENDTAB");
        }
        Out().Group(0, "ENDSEC");
    }

    void LineType(const DxfLineType& type, std::string_view table) {
        Entry("LTYPE", table, "AcDbLinetypeTableRecord");
        Out().Group(2, type.name);
        Out().Int(70, 0);
        Out().Group(3, type.description);
        Out().Int(72, 65);
        Out().Int(73, static_cast<long long>(type.dashes.size()));
        double length = 0;
        for (double dash : type.dashes) length += std::abs(dash);
        Out().Real(40, length);
        for (double dash : type.dashes) {
            Out().Real(49, dash);
            if (Modern()) Out().Int(74, 0);
        }
    }

    void DimStyle(const DxfDimStyle& style, std::string_view table) {
        Entry("DIMSTYLE", table, "AcDbDimStyleTableRecord", 105);
        Out().Group(2, style.name);
        Out().Int(70, 0);
        Out().Real(40, 1);
        Out().Real(41, style.arrowSize);
        Out().Real(42, style.extensionOffset);
        Out().Real(44, style.extensionBeyond);
        Out().Real(46, style.lineExtension);
        Out().Real(47, style.plusTolerance);
        Out().Real(48, style.minusTolerance);
        Out().Real(140, style.textHeight);
        Out().Real(142, style.tickSize);
        Out().Real(147, style.textGap);
        Out().Int(71, style.tolerances);
        Out().Int(72, style.limits);
        Out().Int(73, style.textInsideHorizontal);
        Out().Int(74, style.textOutsideHorizontal);
        Out().Int(75, style.suppressFirst);
        Out().Int(76, style.suppressSecond);
        Out().Int(77, style.textAbove);
        Out().Int(176, style.lineColour);
        Out().Int(177, style.extensionColour);
        Out().Int(178, style.textColour);
        if (Modern()) {
            const auto handle = styleHandles_.find(UpperCase(style.textStyle));
            if (handle != styleHandles_.end()) Out().Group(340, handle->second);
        }
    }

    void Blocks() {
        Out().Group(0, "SECTION");
        Out().Group(2, "BLOCKS");
        for (const BlockRef& block : blocks_) {
            if (!Modern() && IsAnonymous(block.name) && block.name.size() > 2 &&
                (block.name.starts_with("*MODEL") || block.name.starts_with("*PAPER")))
                continue;
            Out().Group(0, "BLOCK");
            Out().Handle(block.recordHandle);
            Out().Subclass("AcDbEntity");
            if (block.paperSpace) Out().Int(67, 1);
            Out().Group(8, "0");
            Out().Subclass("AcDbBlockBegin");
            Out().Group(2, block.name);
            Out().Int(70, block.flags);
            Out().Group(10, block.base);
            Out().Group(3, block.name);
            Out().Group(1, block.file);
            if (block.entities && !block.name.starts_with("*MODEL"))
                for (const DxfEntity& entity : *block.entities) Entity(entity, block.recordHandle);
            Out().Group(0, "ENDBLK");
            Out().Handle(block.recordHandle);
            Out().Subclass("AcDbEntity");
            if (block.paperSpace) Out().Int(67, 1);
            Out().Group(8, "0");
            Out().Subclass("AcDbBlockEnd");
        }
        Out().Group(0, "ENDSEC");
    }

    void Entities() {
        Out().Group(0, "SECTION");
        Out().Group(2, "ENTITIES");
        const BlockRef& model = blocks_.front();
        if (model.entities)
            for (const DxfEntity& entity : *model.entities) Entity(entity, model.recordHandle);
        Out().Group(0, "ENDSEC");
    }

    void Objects() {
        if (!Modern()) return;
        Out().Group(0, "SECTION");
        Out().Group(2, "OBJECTS");
        const std::string root = Out().NewHandle();
        const std::string groups = Out().NewHandle();
        Out().Group(0, "DICTIONARY");
        Out().Group(5, root);
        Out().Group(330, "0");
        Out().Subclass("AcDbDictionary");
        Out().Group(3, "ACAD_GROUP");
        Out().Group(350, groups);
        Out().Group(0, "DICTIONARY");
        Out().Group(5, groups);
        Out().Group(330, root);
        Out().Subclass("AcDbDictionary");
        Out().Group(0, "ENDSEC");
    }

    // The head of an entity; its handle, for what follows it to name as owner.
    std::string Begin(std::string_view kind, const DxfCommon& common, std::string_view owner) {
        Out().Group(0, kind);
        std::string handle = Out().Handle(owner);
        Out().Subclass("AcDbEntity");
        Out().Group(8, common.layer.empty() ? "0" : common.layer);
        if (!common.lineType.empty()) Out().Group(6, common.lineType);
        if (common.colour != DxfByLayer) Out().Int(62, std::clamp(common.colour, 0, 256));
        if (Modern() && common.lineTypeScale != 1 && common.lineTypeScale > 0) Out().Real(48, common.lineTypeScale);
        return handle;
    }
    void Thickness(const DxfCommon& common) {
        if (common.thickness != 0) Out().Real(39, common.thickness);
    }
    void Extrusion(const DxfCommon& common) {
        if (common.extrusion && *common.extrusion != Point{0, 0, 1}) Out().Group(210, *common.extrusion);
    }

    void Entity(const DxfEntity& entity, std::string_view owner) {
        std::visit([&](const auto& shape) { Write(entity.common, shape, owner); }, entity.shape);
    }

    void Write(const DxfCommon& common, const DxfLine& line, std::string_view owner) {
        Begin("LINE", common, owner);
        Out().Subclass("AcDbLine");
        Thickness(common);
        Out().Group(10, line.start);
        Out().Group(11, line.end);
        Extrusion(common);
    }

    void Write(const DxfCommon& common, const DxfPoint& point, std::string_view owner) {
        Begin("POINT", common, owner);
        Out().Subclass("AcDbPoint");
        Out().Group(10, point.at);
        Thickness(common);
        Extrusion(common);
    }

    void Write(const DxfCommon& common, const DxfCircle& circle, std::string_view owner) {
        Begin("CIRCLE", common, owner);
        Out().Subclass("AcDbCircle");
        Thickness(common);
        Out().Group(10, circle.centre);
        Out().Real(40, circle.radius);
        Extrusion(common);
    }

    void Write(const DxfCommon& common, const DxfArc& arc, std::string_view owner) {
        Begin("ARC", common, owner);
        Out().Subclass("AcDbCircle");
        Thickness(common);
        Out().Group(10, arc.centre);
        Out().Real(40, arc.radius);
        Extrusion(common);
        Out().Subclass("AcDbArc");
        Out().Real(50, Degrees(arc.startAngle));
        Out().Real(51, Degrees(arc.endAngle));
    }

    void Write(const DxfCommon& common, const DxfEllipse& ellipse, std::string_view owner) {
        if (!Modern()) {
            DxfPolyline chords{.threeD = true};
            for (Point p : EllipsePoints(ellipse, 72)) chords.vertices.push_back({.at = p});
            return Write(common, chords, owner);
        }
        Begin("ELLIPSE", common, owner);
        Out().Subclass("AcDbEllipse");
        Out().Group(10, ellipse.centre);
        Out().Group(11, ellipse.majorAxis);
        Out().Group(210, common.extrusion.value_or(Point{0, 0, 1}));
        Out().Real(40, std::clamp(ellipse.ratio, 1e-6, 1.0));
        Out().Real(41, ellipse.startParameter);
        Out().Real(42, ellipse.endParameter);
    }

    void Write(const DxfCommon& common, const DxfSpline& spline, std::string_view owner) {
        if (!Modern()) {
            DxfPolyline path{.threeD = true};
            for (Point p : spline.fitPoints.empty() ? spline.controlPoints : spline.fitPoints)
                path.vertices.push_back({.at = p});
            return Write(common, path, owner);
        }
        const int degree = std::clamp(spline.degree, 1, 11);
        std::vector<double> knots = spline.knots;
        if (!spline.controlPoints.empty() && knots.size() != spline.controlPoints.size() + degree + 1)
            knots = UniformKnots(spline.controlPoints.size(), degree);
        if (spline.controlPoints.empty()) knots.clear();
        const bool weighted = spline.weights.size() == spline.controlPoints.size() && !spline.weights.empty();
        Begin("SPLINE", common, owner);
        Out().Subclass("AcDbSpline");
        Out().Group(210, common.extrusion.value_or(Point{0, 0, 1}));
        Out().Int(70, (spline.flags & ~4) | (weighted ? 4 : 0));
        Out().Int(71, degree);
        Out().Int(72, static_cast<long long>(knots.size()));
        Out().Int(73, static_cast<long long>(spline.controlPoints.size()));
        Out().Int(74, static_cast<long long>(spline.fitPoints.size()));
        Out().Real(42, spline.knotTolerance > 0 ? spline.knotTolerance : 1e-10);
        Out().Real(43, spline.controlTolerance > 0 ? spline.controlTolerance : 1e-10);
        Out().Real(44, spline.fitTolerance > 0 ? spline.fitTolerance : 1e-10);
        if (spline.startTangent) Out().Group(12, *spline.startTangent);
        if (spline.endTangent) Out().Group(13, *spline.endTangent);
        for (double knot : knots) Out().Real(40, knot);
        if (weighted)
            for (double weight : spline.weights) Out().Real(41, weight > 0 ? weight : 1);
        for (Point p : spline.controlPoints) Out().Group(10, p);
        for (Point p : spline.fitPoints) Out().Group(11, p);
    }

    // The part that texts, attribute definitions and attributes share.
    void TextBody(const DxfText& text, std::string_view content) {
        Out().Subclass("AcDbText");
        Out().Group(10, text.first);
        Out().Real(40, text.height > 0 ? text.height : 1);
        Out().Group(1, content);
        if (text.rotation != 0) Out().Real(50, Degrees(text.rotation));
        if (text.widthFactor != 1 && text.widthFactor > 0) Out().Real(41, text.widthFactor);
        if (text.oblique != 0) Out().Real(51, Degrees(text.oblique));
        Out().Group(7, text.style);
        if (text.horizontal != 0) Out().Int(72, text.horizontal);
        if (text.horizontal != 0 || text.vertical != 0) Out().Group(11, text.second.value_or(text.first));
    }

    // One line of text: nothing that could break the group structure.
    static std::string OneLine(std::string_view text) {
        std::string line(text.substr(0, 255));
        for (char& c : line)
            if (c == '\n' || c == '\r') c = ' ';
        return line;
    }

    void Write(const DxfCommon& common, const DxfText& text, std::string_view owner) {
        Begin("TEXT", common, owner);
        Thickness(common);
        TextBody(text, OneLine(text.content));
        Extrusion(common);
        Out().Subclass("AcDbText");
        if (text.vertical != 0) Out().Int(73, text.vertical);
    }

    void Write(const DxfCommon& common, const DxfAttributeDefinition& definition, std::string_view owner) {
        Begin("ATTDEF", common, owner);
        TextBody(definition.text, OneLine(definition.text.content));
        Extrusion(common);
        Out().Subclass("AcDbAttributeDefinition");
        Out().Group(3, OneLine(definition.prompt));
        Out().Group(2, TagOf(definition.tag));
        Out().Int(70, definition.flags);
        if (definition.text.vertical != 0) Out().Int(74, definition.text.vertical);
    }

    // A tag holds no blanks.
    static std::string TagOf(std::string_view tag) {
        std::string cleaned = OneLine(tag);
        for (char& c : cleaned)
            if (c == ' ') c = '_';
        return cleaned.empty() ? "TAG" : cleaned;
    }

    void Write(const DxfCommon& common, const DxfInsert& insert, std::string_view owner) {
        const std::string handle = Begin("INSERT", common, owner);
        Out().Subclass("AcDbBlockReference");
        if (!insert.attributes.empty()) Out().Int(66, 1);
        Out().Group(2, insert.block);
        Out().Group(10, insert.at);
        const auto nonZero = [](double v) { return v != 0 && std::isfinite(v) ? v : 1.0; };
        Out().Real(41, nonZero(insert.scale.x));
        Out().Real(42, nonZero(insert.scale.y));
        Out().Real(43, nonZero(insert.scale.z));
        Out().Real(50, Degrees(insert.rotation));
        Extrusion(common);
        if (insert.attributes.empty()) return;
        for (const DxfAttribute& attribute : insert.attributes) {
            Begin("ATTRIB", attribute.common, handle);
            TextBody(attribute.text, OneLine(attribute.text.content));
            Extrusion(attribute.common);
            Out().Subclass("AcDbAttribute");
            Out().Group(2, TagOf(attribute.tag));
            Out().Int(70, attribute.flags);
            if (attribute.text.vertical != 0) Out().Int(74, attribute.text.vertical);
        }
        SequenceEnd(common, handle);
    }

    void SequenceEnd(const DxfCommon& common, std::string_view owner) {
        Out().Group(0, "SEQEND");
        Out().Handle(owner);
        Out().Subclass("AcDbEntity");
        Out().Group(8, common.layer.empty() ? "0" : common.layer);
    }

    void Write(const DxfCommon& common, const DxfPolyline& polyline, std::string_view owner) {
        if (polyline.vertices.empty()) return;
        if (HasLightPolylines(version_) && !polyline.threeD) return LightPolyline(common, polyline, owner);

        const std::string handle = Begin("POLYLINE", common, owner);
        Out().Subclass(polyline.threeD ? "AcDb3dPolyline" : "AcDb2dPolyline");
        Out().Int(66, 1);
        Out().Group(10, Point{0, 0, polyline.threeD ? 0 : polyline.elevation});
        Thickness(common);
        Out().Int(70, (polyline.closed ? 1 : 0) | (polyline.threeD ? 8 : 0));
        if (polyline.constantWidth != 0) {
            Out().Real(40, polyline.constantWidth);
            Out().Real(41, polyline.constantWidth);
        }
        Extrusion(common);
        for (const DxfVertex& vertex : polyline.vertices) {
            Begin("VERTEX", VertexCommon(common), handle);
            Out().Subclass("AcDbVertex");
            Out().Subclass(polyline.threeD ? "AcDb3dPolylineVertex" : "AcDb2dVertex");
            Out().Group(10, polyline.threeD ? vertex.at : Point{vertex.at.x, vertex.at.y, polyline.elevation});
            if (!polyline.threeD) {
                if (vertex.startWidth != 0) Out().Real(40, vertex.startWidth);
                if (vertex.endWidth != 0) Out().Real(41, vertex.endWidth);
                if (vertex.bulge != 0) Out().Real(42, vertex.bulge);
            }
            Out().Int(70, polyline.threeD ? 32 : 0);
        }
        SequenceEnd(common, handle);
    }

    static DxfCommon VertexCommon(const DxfCommon& common) {
        return {.layer = common.layer, .lineType = common.lineType, .colour = common.colour};
    }

    void LightPolyline(const DxfCommon& common, const DxfPolyline& polyline, std::string_view owner) {
        Begin("LWPOLYLINE", common, owner);
        Out().Subclass("AcDbPolyline");
        Out().Int(90, static_cast<long long>(polyline.vertices.size()));
        Out().Int(70, polyline.closed ? 1 : 0);
        if (polyline.constantWidth != 0) Out().Real(43, polyline.constantWidth);
        if (polyline.elevation != 0) Out().Real(38, polyline.elevation);
        Thickness(common);
        for (const DxfVertex& vertex : polyline.vertices) {
            Out().Group2d(10, vertex.at);
            if (vertex.startWidth != 0 || vertex.endWidth != 0) {
                Out().Real(40, vertex.startWidth);
                Out().Real(41, vertex.endWidth);
            }
            if (vertex.bulge != 0) Out().Real(42, vertex.bulge);
        }
        Extrusion(common);
    }

    void Write(const DxfCommon& common, const DxfPolyfaceMesh& mesh, std::string_view owner) {
        if (mesh.vertices.size() < 3 || mesh.faces.empty()) return;
        const std::string handle = Begin("POLYLINE", common, owner);
        Out().Subclass("AcDbPolyFaceMesh");
        Out().Int(66, 1);
        Out().Group(10, Point{});
        Out().Int(70, 64);
        Out().Int(71, static_cast<long long>(mesh.vertices.size()));
        Out().Int(72, static_cast<long long>(mesh.faces.size()));
        const DxfCommon vertexCommon = VertexCommon(common);
        for (Point p : mesh.vertices) {
            Begin("VERTEX", vertexCommon, handle);
            Out().Subclass("AcDbVertex");
            Out().Subclass("AcDbPolyFaceMeshVertex");
            Out().Group(10, p);
            Out().Int(70, 192);
        }
        for (const auto& face : mesh.faces) {
            Begin("VERTEX", vertexCommon, handle);
            Out().Subclass("AcDbFaceRecord");
            Out().Group(10, Point{});
            Out().Int(70, 128);
            for (int i = 0; i < 4; ++i)
                if (face[i] != 0) Out().Int(71 + i, face[i]);
        }
        SequenceEnd(common, handle);
    }

    void Write(const DxfCommon& common, const DxfPolygonMesh& mesh, std::string_view owner) {
        if (mesh.m < 2 || mesh.n < 2 || mesh.vertices.size() != static_cast<std::size_t>(mesh.m) * mesh.n) return;
        const std::string handle = Begin("POLYLINE", common, owner);
        Out().Subclass("AcDbPolygonMesh");
        Out().Int(66, 1);
        Out().Group(10, Point{});
        Out().Int(70, 16 | (mesh.closedM ? 1 : 0) | (mesh.closedN ? 32 : 0));
        Out().Int(71, mesh.m);
        Out().Int(72, mesh.n);
        for (Point p : mesh.vertices) {
            Begin("VERTEX", VertexCommon(common), handle);
            Out().Subclass("AcDbVertex");
            Out().Subclass("AcDbPolygonMeshVertex");
            Out().Group(10, p);
            Out().Int(70, 64);
        }
        SequenceEnd(common, handle);
    }

    void Write(const DxfCommon& common, const DxfFace& face, std::string_view owner) {
        Begin("3DFACE", common, owner);
        Out().Subclass("AcDbFace");
        for (int i = 0; i < 4; ++i) Out().Group(10 + i, face.corners[i]);
        if (face.invisibleEdges != 0) Out().Int(70, face.invisibleEdges & 15);
    }

    void Write(const DxfCommon& common, const DxfSolid& solid, std::string_view owner) {
        Begin("SOLID", common, owner);
        Out().Subclass("AcDbTrace");
        // The file lists the corners in a zigzag.
        for (const auto& [code, corner] : {std::pair{10, 0}, {11, 1}, {12, 3}, {13, 2}})
            Out().Group(code, solid.corners[corner]);
        Thickness(common);
        Extrusion(common);
    }

    void Write(const DxfCommon& common, const DxfHatch& hatch, std::string_view owner) {
        // The older releases have no hatches: whoever fills the records draws the pattern as lines.
        if (!HasLightPolylines(version_)) return;
        std::vector<const DxfHatchLoop*> loops;
        for (const DxfHatchLoop& loop : hatch.loops)
            if (loop.vertices.size() >= 3) loops.push_back(&loop);
        if (loops.empty()) return;

        Begin("HATCH", common, owner);
        Out().Subclass("AcDbHatch");
        Out().Group(10, Point{0, 0, hatch.elevation});
        Out().Group(210, common.extrusion.value_or(Point{0, 0, 1}));
        Out().Group(2, hatch.solid ? "SOLID" : hatch.pattern);
        Out().Int(70, hatch.solid ? 1 : 0);
        Out().Int(71, 0);
        Out().Int(91, static_cast<long long>(loops.size()));
        for (const DxfHatchLoop* loop : loops) {
            const bool bulges = std::ranges::any_of(loop->vertices, [](const DxfVertex& v) { return v.bulge != 0; });
            Out().Int(92, 2 | (loop->outer ? 1 : 0));
            Out().Int(72, bulges ? 1 : 0);
            Out().Int(73, 1);
            Out().Int(93, static_cast<long long>(loop->vertices.size()));
            for (const DxfVertex& vertex : loop->vertices) {
                Out().Group2d(10, vertex.at);
                if (bulges) Out().Real(42, vertex.bulge);
            }
            Out().Int(97, 0);
        }
        Out().Int(75, 0);
        Out().Int(76, hatch.solid ? 1 : 2);
        if (!hatch.solid) {
            Out().Real(52, Degrees(hatch.angle));
            Out().Real(41, hatch.scale > 0 ? hatch.scale : 1);
            Out().Int(77, 0);
            Out().Int(78, static_cast<long long>(hatch.lines.size()));
            for (const DxfPatternLine& line : hatch.lines) {
                Out().Real(53, Degrees(line.angle));
                Out().Group2d(43, line.base);
                Out().Group2d(45, line.offset);
                Out().Int(79, static_cast<long long>(line.dashes.size()));
                for (double dash : line.dashes) Out().Real(49, dash);
            }
        }
        Out().Int(98, 0);
    }

    void Write(const DxfCommon& common, const DxfMText& mtext, std::string_view owner) {
        if (!Modern()) return OldMText(common, mtext, owner);
        Begin("MTEXT", common, owner);
        Out().Subclass("AcDbMText");
        Out().Group(10, mtext.at);
        Out().Real(40, mtext.height > 0 ? mtext.height : 1);
        Out().Real(41, std::max(mtext.width, 0.0));
        Out().Int(71, std::clamp(mtext.attachment, 1, 9));
        Out().Int(72, 1);
        std::string content = mtext.content;
        for (char& c : content)
            if (c == '\n' || c == '\r') c = ' ';
        constexpr std::size_t Chunk = 250;
        std::size_t at = 0;
        for (; content.size() - at > Chunk; at += Chunk) Out().Group(3, std::string_view(content).substr(at, Chunk));
        Out().Group(1, std::string_view(content).substr(at));
        Out().Group(7, mtext.style);
        Extrusion(common);
        Out().Group(11, mtext.direction);
    }

    // The oldest release has no text of several lines: each becomes a text of its own, below the last.
    void OldMText(const DxfCommon& common, const DxfMText& mtext, std::string_view owner) {
        const double length = std::hypot(mtext.direction.x, mtext.direction.y);
        const Point along = length > 0 ? mtext.direction / length : Point{1, 0, 0};
        const Point down{along.y, -along.x, 0};
        const double height = mtext.height > 0 ? mtext.height : 1;
        const std::vector<std::string> lines = PlainLines(mtext.content);
        const int column = (mtext.attachment - 1) % 3;
        const int row = (mtext.attachment - 1) / 3;
        Point at = mtext.at + down * height;  // the first baseline lies one height below the top
        if (row == 1) at = at - down * (lines.size() * height * 1.667 / 2);
        if (row == 2) at = at - down * (lines.size() * height * 1.667);
        for (const std::string& line : lines) {
            DxfText text{.first = at,
                         .height = height,
                         .rotation = std::atan2(along.y, along.x),
                         .style = mtext.style,
                         .horizontal = column,
                         .content = line};
            if (column != 0) text.second = at;
            if (!Trim(line).empty()) Write(common, text, owner);
            at = at + down * (height * 1.667);
        }
    }

    void Write(const DxfCommon& common, const DxfLeader& leader, std::string_view owner) {
        if (leader.vertices.size() < 2) return;
        if (!Modern()) {
            DxfPolyline path{.threeD = true};
            for (Point p : leader.vertices) path.vertices.push_back({.at = p});
            return Write(common, path, owner);
        }
        Begin("LEADER", common, owner);
        Out().Subclass("AcDbLeader");
        Out().Group(3, "STANDARD");
        Out().Int(71, leader.arrowHead ? 1 : 0);
        Out().Int(72, leader.pathType);
        Out().Int(73, 3);
        Out().Int(74, leader.hookAlongText ? 1 : 0);
        Out().Int(75, leader.hookline ? 1 : 0);
        Out().Real(40, 0);
        Out().Real(41, 0);
        Out().Int(76, static_cast<long long>(leader.vertices.size()));
        for (Point p : leader.vertices) Out().Group(10, p);
        Extrusion(common);
        Out().Group(211, leader.horizontal);
        Out().Group(212, leader.blockOffset);
        Out().Group(213, leader.annotationOffset);
    }

    void Write(const DxfCommon& common, const DxfDimension& dimension, std::string_view owner) {
        Begin("DIMENSION", common, owner);
        Out().Subclass("AcDbDimension");
        Out().Group(2, dimension.block);
        Out().Group(10, dimension.definition);
        Out().Group(11, dimension.textMiddle);
        Out().Int(70, static_cast<int>(dimension.type) | 32 | (dimension.textMoved ? 128 : 0));
        Out().Group(1, OneLine(dimension.text));
        Out().Group(3, dimension.style);
        Extrusion(common);
        Out().Subclass("AcDbAlignedDimension");
        Out().Group(13, dimension.first);
        Out().Group(14, dimension.second);
        if (dimension.type == DxfDimensionType::Rotated) {
            Out().Real(50, Degrees(dimension.rotation));
            Out().Subclass("AcDbRotatedDimension");
        }
    }

    DxfVersion version_;
    const DxfHeader& header_;
    const std::vector<DxfLayer>& layers_;
    const std::vector<DxfLineType>& lineTypes_;
    const std::vector<DxfTextStyle>& styles_;
    const std::vector<DxfDimStyle>& dimStyles_;
    std::vector<BlockRef> blocks_;  // model space first, then paper space
    std::map<std::string, std::string> styleHandles_;
    std::unique_ptr<Writer> body_;
};

}  // namespace

std::string DxfWriter::Text() {
    while (!open_.empty()) CloseBlock();
    CompleteTables();
    std::vector<FileComposer::BlockRef> blocks;
    blocks.push_back({"*MODEL_SPACE", 0, {}, &modelSpace_->entities, false, "0"});
    blocks.push_back({"*PAPER_SPACE", 0, {}, nullptr, true, "0"});
    for (const auto& block : blocks_)
        blocks.push_back({block->name, block->flags, block->base, &block->entities, false, "0", block->file});
    if (version_ == DxfVersion::R12) blocks.erase(blocks.begin() + 1);  // R12 keeps model space in ENTITIES only
    return FileComposer(version_, header_, layers_, lineTypes_, textStyles_, dimStyles_, std::move(blocks)).Compose();
}

Result<> DxfWriter::Save(const FilePath& name) {
    const std::string text = Text();
    SafeWriter file(name);
    file.Write(text);
    return file.Commit();
}

}  // namespace zk
