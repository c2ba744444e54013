// Writes the sections of a DXF file in the order of the format, from what the writer has gathered.
#pragma once

#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "fileio/dxf/group_writer.h"
#include "fileio/dxf/writer.h"

namespace zk {

// "*D", "*U" and the spaces: blocks that the file names itself.
inline bool IsAnonymousBlockName(std::string_view name) { return name.starts_with('*'); }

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

    std::string Compose();

private:
    static constexpr double Degrees(double radians) { return radians * 180 / std::numbers::pi; }
    // What the release can hold, for the entities that came later than the oldest one.
    static bool HasLightPolylines(DxfVersion version) { return version == DxfVersion::R14; }

    using Writer = GroupWriter;

    Writer& Out() { return *body_; }
    bool Modern() const { return version_ != DxfVersion::R12; }

    void Header(Writer& head);
    static void DimensionVariables(Writer& head, const DxfDimStyle& style);

    // The table's own handle, for its entries to name as their owner.
    std::string OpenTable(std::string_view name, std::size_t count);
    void Entry(std::string_view kind, std::string_view owner, std::string_view subclass, int handleCode = 5);
    std::string EntryHandle(std::string_view kind, std::string_view owner, std::string_view subclass,
                            int handleCode = 5);

    void Tables();

    void LineType(const DxfLineType& type, std::string_view table);

    void DimStyle(const DxfDimStyle& style, std::string_view table);

    void Blocks();

    void Entities();

    void Objects();

    // The head of an entity; its handle, for what follows it to name as owner.
    std::string Begin(std::string_view kind, const DxfCommon& common, std::string_view owner);
    void Thickness(const DxfCommon& common);
    void Extrusion(const DxfCommon& common);

    void Entity(const DxfEntity& entity, std::string_view owner);

    void Write(const DxfCommon& common, const DxfLine& line, std::string_view owner);

    void Write(const DxfCommon& common, const DxfPoint& point, std::string_view owner);

    void Write(const DxfCommon& common, const DxfCircle& circle, std::string_view owner);

    void Write(const DxfCommon& common, const DxfArc& arc, std::string_view owner);

    void Write(const DxfCommon& common, const DxfEllipse& ellipse, std::string_view owner);

    void Write(const DxfCommon& common, const DxfSpline& spline, std::string_view owner);

    // The part that texts, attribute definitions and attributes share.
    void TextBody(const DxfText& text, std::string_view content);

    // One line of text: nothing that could break the group structure.
    static std::string OneLine(std::string_view text);

    void Write(const DxfCommon& common, const DxfText& text, std::string_view owner);

    void Write(const DxfCommon& common, const DxfAttributeDefinition& definition, std::string_view owner);

    // A tag holds no blanks.
    static std::string TagOf(std::string_view tag);

    void Write(const DxfCommon& common, const DxfInsert& insert, std::string_view owner);

    void SequenceEnd(const DxfCommon& common, std::string_view owner);

    void Write(const DxfCommon& common, const DxfPolyline& polyline, std::string_view owner);

    static DxfCommon VertexCommon(const DxfCommon& common);

    void LightPolyline(const DxfCommon& common, const DxfPolyline& polyline, std::string_view owner);

    void Write(const DxfCommon& common, const DxfPolyfaceMesh& mesh, std::string_view owner);

    void Write(const DxfCommon& common, const DxfPolygonMesh& mesh, std::string_view owner);

    void Write(const DxfCommon& common, const DxfFace& face, std::string_view owner);

    void Write(const DxfCommon& common, const DxfSolid& solid, std::string_view owner);

    void Write(const DxfCommon& common, const DxfHatch& hatch, std::string_view owner);

    void Write(const DxfCommon& common, const DxfMText& mtext, std::string_view owner);

    // The oldest release has no text of several lines: each becomes a text of its own, below the last.
    void OldMText(const DxfCommon& common, const DxfMText& mtext, std::string_view owner);

    void Write(const DxfCommon& common, const DxfLeader& leader, std::string_view owner);

    void Write(const DxfCommon& common, const DxfDimension& dimension, std::string_view owner);

    DxfVersion version_;
    const DxfHeader& header_;
    const std::vector<DxfLayer>& layers_;
    const std::vector<DxfLineType>& lineTypes_;
    const std::vector<DxfTextStyle>& styles_;
    const std::vector<DxfDimStyle>& dimStyles_;
    std::vector<BlockRef> blocks_;  // model space first, then paper space
    std::map<std::string, std::string> styleHandles_;
    std::map<std::string, std::string> shapeStyleHandles_;  // by upper-case file name
    std::unique_ptr<Writer> body_;
};

}  // namespace zk
