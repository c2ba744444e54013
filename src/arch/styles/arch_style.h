// What wall, door and window styles do alike, by way of their tables of fields.
#pragma once

#include "arch/styles/style_fields.h"
#include "base/message.h"
#include "kernel/model/styles/style_object.h"

namespace zk {

// What tells the style files of one kind from others.
struct StyleFileKind {
    std::string_view key;  // in [General]; a file is refused unless its value is within the limits
    FieldLimits limits;
    Msg refusal;
    Msg saveTitle;
    Msg saveFilter;
};

class ArchStyle : public TStyleStringListObject {
public:
    virtual StyleFields Fields() = 0;

    // A refused file is reported in a box. With `loaded`, the style then has its defaults.
    bool LoadFromIniFile(const FilePath& file, TExternalLoadedFiles* loaded) override;
    // Over the keys of an existing file. A failure is reported in a box.
    bool SaveToIniFile(const FilePath& file) const;
    // Asks for the name, starting from this one, and writes the file afresh, so that it keeps no key of the old one.
    // Nothing unless it was saved.
    std::optional<FilePath> SaveToChosenFile(const FilePath& suggested) const;

    // For styles of one drawing.
    bool SameAs(const ArchStyle& other) const;
    // How each of its lines or parts is drawn.
    std::vector<TEntityStyleRec> Looks() const;
    std::vector<int> LineTypesUsed() const override;

protected:
    // The block holds one record of `recordSize` bytes, unless the class stores it otherwise.
    ArchStyle(Drawing& drawing, EntityKind kind, const StyleFileKind& files, std::size_t recordSize)
        : TStyleStringListObject(drawing, kind), files_(files), recordSize_(recordSize) {}

    // For a class that has more to do than to walk its table. The file has been accepted.
    virtual void ReadFile(TZKIniFile& ini, const FilePath& file, TExternalLoadedFiles* loaded);
    virtual void WriteFile(TZKIniFile& ini) const;

    void SaveKindPart(StreamWriter& stream) const override;
    void LoadKindPart(StreamReader& stream) override;
    void MapReferences(Drawing& source) override;

    // The same table, for those who promise not to write through it.
    StyleFields FieldsToRead() const { return const_cast<ArchStyle*>(this)->Fields(); }

private:
    bool Save(Result<TZKIniFile> ini, const FilePath& file) const;

    StyleFileKind files_;
    std::size_t recordSize_;
};

}  // namespace zk
