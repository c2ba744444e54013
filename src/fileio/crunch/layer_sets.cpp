#include "fileio/crunch/layer_sets.h"

#include <fmt/format.h>

#include <cerrno>
#include <map>
#include <vector>

#include "base/files/file.h"
#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/files/system_calls.h"
#include "base/scoped.h"
#include "fileio/crunch/messages.h"
#include "fileio/crunch/older_layer_sets.h"
#include "fileio/crunch/reduced_copy.h"
#include "fileio/files/compression.h"
#include "fileio/messages.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/layers/removal.h"
#include "kernel/model/symbols/layer_file_reading.h"
#include "kernel/model/symbols/layer_files.h"
#include "kernel/model/symbols/messages.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/store/store.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/vars_storage.h"

namespace zk {
namespace {

inline constexpr int MemberDigits = 3;       // in sets written now, which count from 0
inline constexpr int OlderMemberDigits = 1;  // in older sets, which count from 1
inline constexpr int MaxFreshNames = 1000;
inline constexpr mode_t FolderPermissions = 0777;

using LayerMap = LayerTranslation;

Error Because(Msg message) { return Error{.text = GetMsg(message)}; }

// "Plan.$wp", else "Plan(1).$wp" and so on: the first that could be made, so that no one else's is taken.
Result<FilePath> MakeFreshFolder(const FilePath& beside) {
    const std::string base = beside.filename().native();
    const std::string extension = GetMsg(msg::WorkingFileExtension);
    for (int n = 0; n < MaxFreshNames; ++n) {
        const FilePath name =
            beside.parent_path() / (n == 0 ? base + extension : fmt::format("{}({}){}", base, n, extension));
        if (SystemCalls::active->MakeFolder(name.c_str(), FolderPermissions) == 0) return name;
        if (errno != EEXIST) return FileError("create", name, errno);
    }
    return FileError("create", beside, EEXIST);
}

// A folder with files and no folders in it.
Result<> RemoveFlatFolder(const FilePath& folder) {
    for (const FileInfo& each : ListFolder(folder)) {
        if (each.isFolder) continue;
        if (auto removed = RemoveFile(each.name); !removed) return removed;
    }
    return RemoveFolder(folder);
}

// The set file: a drawing whose layers are empty, named and ordered as those of the set, with the views that show
// them and the drawing's own attributes.
Result<std::vector<std::byte>> SetFileImage(Drawing& drawing, const std::vector<TLayerRec>& chosen,
                                            LayerSetOptions options) {
    ReducedCopyOptions set = EverythingOf(drawing);
    set.layers.clear();
    for (const TLayerRec& layer : chosen) set.layers.push_back(layer.addr);
    if (!options.includeViews) set.views.clear();
    if (!options.includeSheets) set.sheets.clear();
    auto frame = BuildLayerSetFrame(drawing, set);
    if (!frame) return frame.error();
    return (*frame)->Store().Image();
}

Result<> WriteImage(const FilePath& name, std::span<const std::byte> image) {
    SafeWriter writer(name);
    writer.Write(image);
    return writer.Commit();
}

// Where the old set's folder lies while a new set takes its place: one name, so that a later look can find it.
FilePath ReplacedFolderOf(const FilePath& setFile) {
    return LayerSetFolder(setFile).native() + GetMsg(msg::ReplacedLayerSetExtension);
}

Result<> Rename(const FilePath& from, const FilePath& to) {
    if (SystemCalls::active->Rename(from.c_str(), to.c_str()) != 0) return FileError("rename", from, errno);
    return {};
}

// Puts the staged folder, which holds the new set file, in the place of the old set, in three renames: the old folder
// aside, the staged folder into its place, and the set file out of it over the old one, which makes the new set the
// set. A replacement that stops at any point is finished or undone by `SettleReplacement`; one whose call fails is
// undone here.
Result<> ReplaceSet(const FilePath& setFile, const FilePath& staged) {
    const FilePath folder = LayerSetFolder(setFile);
    const FilePath aside = ReplacedFolderOf(setFile);
    const bool hadFolder = FolderExists(folder);
    if (hadFolder) {
        if (auto moved = Rename(folder, aside); !moved) return moved;
    }
    const auto putBack = [&] {
        if (hadFolder) (void)Rename(aside, folder);
    };
    if (auto moved = Rename(staged, folder); !moved) {
        putBack();
        return moved;
    }
    if (auto moved = Rename(folder / setFile.filename(), setFile); !moved) {
        (void)Rename(folder, staged);
        putBack();
        return moved;
    }
    if (hadFolder) (void)RemoveFlatFolder(aside);  // a leftover of the old set harms no one
    return {};
}

// Finishes a replacement that stopped after the new set's folder took the old one's place, or undoes one that stopped
// before, and clears the old folder away once the new set is the set.
Result<> SettleReplacement(const FilePath& setFile) {
    const FilePath folder = LayerSetFolder(setFile);
    const FilePath aside = ReplacedFolderOf(setFile);
    const FilePath newSetFile = folder / setFile.filename();
    if (FileExists(newSetFile)) {
        if (auto finished = Rename(newSetFile, setFile); !finished) return finished;
    }
    if (!FolderExists(aside)) return {};
    if (!FolderExists(folder)) return Rename(aside, folder);
    return RemoveFlatFolder(aside);
}

Result<std::unique_ptr<Drawing>> OpenSetFile(const FilePath& setFile) { return OpenDrawingCopy(setFile); }

// The layer files of a set, in the order of its layers, from 0 or (in older sets) from 1.
Result<std::vector<FilePath>> FindMembers(const FilePath& setFile, int count) {
    for (const auto& [from, digits] : {std::pair{0, MemberDigits}, std::pair{1, OlderMemberDigits}}) {
        std::vector<FilePath> members;
        for (int n = 0; n < count; ++n) members.push_back(LayerSetMember(setFile, from + n, digits));
        if (std::ranges::all_of(members, [](const FilePath& each) { return FileExists(each); })) return members;
    }
    for (int n = 0; n < count; ++n) {
        const FilePath member = LayerSetMember(setFile, n, MemberDigits);
        if (!FileExists(member)) return Error{.text = GetMsg(msg::LayerSetMemberMissing) + member.native()};
    }
    return Because(msg::LayerSetUnreadable);
}

}  // namespace

FilePath LayerSetFolder(const FilePath& setFile) { return setFile.parent_path() / setFile.stem(); }

FilePath LayerSetMember(const FilePath& setFile, int number, int digits) {
    const std::string name = fmt::format("{}{:0{}d}", setFile.stem().native(), number, digits);
    return LayerSetFolder(setFile) / (name + GetMsg(msg::LayerFileExtension));
}

Result<> SaveLayerSet(Drawing& drawing, const FilePath& setFile, LayerSetOptions options) {
    std::vector<TLayerRec> chosen;
    for (const TLayerRec& layer : Layers(drawing)) {
        if (options.allLayers || layer.on) chosen.push_back(layer);
    }
    if (chosen.empty()) return Because(msg::LayerSetNoLayers);
    if (auto settled = SettleReplacement(setFile); !settled) return settled;

    auto staged = MakeFreshFolder(LayerSetFolder(setFile));
    if (!staged) return staged.error();
    bool done = false;
    const Finally cleanUp([&] {
        if (!done) (void)RemoveFlatFolder(*staged);
    });

    const FilePath stagedSet = *staged / setFile.filename();
    for (std::size_t n = 0; n < chosen.size(); ++n) {
        const FilePath member = *staged / LayerSetMember(setFile, static_cast<int>(n), MemberDigits).filename();
        if (WriteLayerFile(drawing, chosen[n].addr, member) != WriteOutcome::Written) {
            return Error{.text = GetMsg(msg::LayerSetMemberMissing) + member.native()};
        }
    }
    auto image = SetFileImage(drawing, chosen, options);
    if (!image) return image.error();
    if (auto written = WriteImage(stagedSet, *image); !written) return written;
    if (auto replaced = ReplaceSet(setFile, *staged); !replaced) return replaced;
    done = true;
    return {};
}

std::optional<SetKind> LayerSetKind(const FilePath& setFile) {
    if (!CanReadFile(setFile)) return std::nullopt;
    return OpenSetFile(setFile) ? SetKind::Drawing : SetKind::Older;
}

Result<int> LoadLayerSet(Drawing& drawing, const FilePath& setFile) {
    if (auto settled = SettleReplacement(setFile); !settled) return settled.error();
    auto opened = OpenSetFile(setFile);
    if (!opened) return LoadOlderLayerSet(drawing, setFile);
    Drawing& set = **opened;
    std::vector<TLayerRec> setLayers;
    for (const TLayerRec& layer : Layers(set)) setLayers.push_back(layer);
    // Every set is written with a layer at least; a set file without one is damaged, and has no current layer to give.
    if (setLayers.empty()) return Because(msg::LayerSetUnreadable);
    if (numlayer(drawing) + static_cast<int>(setLayers.size()) > MaxLayers) return Because(msg::LayerSetTooManyLayers);
    auto members = FindMembers(setFile, static_cast<int>(setLayers.size()));
    if (!members) return members.error();

    ReducedCopyOptions options = EverythingOf(set);
    options.kind = FileKind::LayerSet;
    options.takeSettings = true;
    options.layerFiles = *std::move(members);
    return ImportIntoDrawing(set, drawing, options);
}

Result<> DeleteLayerSet(const FilePath& setFile) {
    if (auto settled = SettleReplacement(setFile); !settled) return settled;
    if (FileExists(setFile)) {
        if (auto removed = RemoveFile(setFile); !removed) return removed;
    }
    const FilePath folder = LayerSetFolder(setFile);
    if (!FolderExists(folder)) return {};
    for (const FileInfo& each : ListFolder(folder, "*" + GetMsg(msg::LayerFileExtension))) {
        if (each.isFolder) continue;
        if (auto removed = RemoveFile(each.name); !removed) return removed;
    }
    (void)RemoveFolder(folder);  // other files may be left in it, and are the user's
    return {};
}

}  // namespace zk
