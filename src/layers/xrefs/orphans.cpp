/*
 * Finds the references of a drawing whose files are missing and repaths, replaces or removes the
 * chosen ones. Fill builds two lists of names, and callers choose by index into them. For xrefs
 * each action gathers the orphans anew and relies on getting them in the order Fill listed them;
 * for images the index is turned back into a name, and ForImages looks up the entities that carry
 * it. Each action ends in Fill, so indexes taken before it no longer hold afterwards.
 */
#include "layers/xrefs/orphans.h"

#include <fmt/format.h>
#include <algorithm>

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/text/code_page.h"
#include "display/draw_entity.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/xrefs/loading.h"
#include "kernel/model/xrefs/xref.h"
#include "layers/xrefs/redefinition.h"

namespace zk {
namespace {

// An entity counts as showing an image when its fill attribute has a name other than FillAttrib
// and holds text, which is then the file name.
std::optional<TAttribRec> ImageAttributeOf(const AttribChain& attributes) {
    const auto fill = FindFillAttribute(attributes);
    if (!fill || EqualNoCase(fill->name, FillAttrib) || !IsTextKind(fill->kind)) return std::nullopt;
    return fill;
}

bool Chosen(const std::vector<int>& items, int item) { return std::ranges::find(items, item) != items.end(); }

void ShowIfOn(const TEntityRec& ent) {
    if (const auto stored = ent_get(ent.addr); stored && LayerIsOn(stored->layer)) ent_draw_dl(*stored, DrawMode::Draw);
}

}  // namespace

std::optional<FilePath> MissingImageOf(const TEntityRec& ent) { return MissingImageOf(AttribChain(ent)); }

// Looks first where the attribute points, relative names being completed from the bitmap paths,
// and then for the bare file name beside the drawing. With tex/brick.png and a drawing
// /jobs/a/plan.qaf the second place is /jobs/a/brick.png. The result is the name as the attribute
// gives it, which is what the list shows and ForImages compares.
std::optional<FilePath> MissingImageOf(const AttribChain& attributes) {
    const auto image = ImageAttributeOf(attributes);
    if (!image) return std::nullopt;
    const FilePath file = WithSlashes(std::string_view(image->text));
    if (FileExists(MakePathAbsolute(PathEntry::Bitmaps, file))) return std::nullopt;
    // A drawing without a path has no folder to look in; the bare name would otherwise be sought
    // in the working directory.
    const FilePath& drawing = attributes.drawing.Path();
    if (!drawing.empty() && FileExists(drawing.parent_path() / file.filename())) return std::nullopt;
    return file;
}

std::vector<TEntityRec> OrphanModel::XRefOrphans() const {
    std::vector<TEntityRec> orphans;
    for (const TEntityRec& xref : XRefsOf(drawing_)) {
        // The test for a file name also lets Fill use the name without checking it. The filter and
        // the order decide what an index means, so a change here affects all three xref actions.
        if (xref.xref.space >= 0 && !IsEntityDrawingLoaded(xref) && GetXRefFileName(xref)) orphans.push_back(xref);
    }
    return orphans;
}

void OrphanModel::Fill() {
    const ScopedDrawing current(drawing_);
    xrefItems_.clear();
    imageItems_.clear();
    for (const TEntityRec& xref : XRefOrphans()) {
        const std::string name = GetXRefFileName(xref)->native();
        std::string item = name;
        // Equal names are kept apart, not merged, because each entry has to match one xref by
        // position. A third plan.qaf becomes plan.qaf(2).
        for (int n = 1; std::ranges::find(xrefItems_, item) != xrefItems_.end(); ++n)
            item = fmt::format("{}({})", name, n);
        xrefItems_.push_back(item);
    }
    for (const TLayerRec& layer : Layers(drawing_)) {
        for (const TEntityRec& ent : EntityChain(drawing_, layer.entities.first)) {
            const auto missing = MissingImageOf(ent);
            if (missing && std::ranges::find(imageItems_, missing->native()) == imageItems_.end())
                imageItems_.push_back(missing->native());
        }
    }
}

void OrphanModel::RepathXRefs(const std::vector<int>& items, const FilePath& folder) {
    const ScopedDrawing current(drawing_);
    // The orphans are gathered once before the loop. Loading turns some of them into found
    // references, and a list taken in between would shift the indexes.
    const std::vector<TEntityRec> orphans = XRefOrphans();
    for (int item = 0; item < std::ssize(orphans); ++item) {
        if (!Chosen(items, item)) continue;
        TEntityRec xref = orphans[item];
        // Erased before loading, while the record still describes what is on the screen. A load
        // that fails needs no handling here, as Fill lists the xref again.
        ent_draw_dl(xref, DrawMode::Erase);
        (void)LoadXRef(xref, {.folder = folder});
        ShowIfOn(xref);
    }
    Fill();
}

void OrphanModel::DeleteXRefs(const std::vector<int>& items) {
    const ScopedDrawing current(drawing_);
    const std::vector<TEntityRec> orphans = XRefOrphans();
    for (int item = 0; item < std::ssize(orphans); ++item) {
        if (!Chosen(items, item)) continue;
        TEntityRec xref = orphans[item];
        ent_del(xref);
    }
    Fill();
}

void OrphanModel::RedefineXRefs(const std::vector<int>& items, const FilePath& file) {
    const ScopedDrawing current(drawing_);
    const std::vector<TEntityRec> orphans = XRefOrphans();
    RedefineRun run(static_cast<int>(items.size()));
    // The loop runs upwards whatever the order of the items, so the last one handled is the
    // greatest index: for items 4 and 1 it is 4.
    const int last = items.empty() ? -1 : *std::ranges::max_element(items);
    for (int item = 0; item < std::ssize(orphans); ++item) {
        if (!Chosen(items, item)) continue;
        (void)RedefineXRef(orphans[item], file, xrefItems_.at(item), run, {.last = item == last});
    }
    Fill();
}

template <class Change>
void OrphanModel::ForImages(const std::vector<int>& items, Change change) {
    const ScopedDrawing current(drawing_);
    std::vector<std::string> chosen;
    for (const int item : items) chosen.push_back(imageItems_.at(item));
    // Addresses are collected first and the entities changed afterwards, so no chain is altered
    // while it is walked. Entities on locked layers are passed over, and their images stay in the
    // list.
    std::vector<lgl_addr> targets;
    for (const TLayerRec& layer : Layers(drawing_)) {
        if (!DbLayerUnlocked(drawing_, layer.addr)) continue;
        for (const TEntityRec& ent : EntityChain(drawing_, layer.entities.first)) {
            const auto missing = MissingImageOf(ent);
            if (missing && std::ranges::find(chosen, missing->native()) != chosen.end()) targets.push_back(ent.addr);
        }
    }
    for (const lgl_addr address : targets) {
        TEntityRec ent = GetEntityOrFail(address);
        // There is an attribute to take, since the entity was collected for its missing image and
        // occurs once among the targets.
        TAttribRec image = *ImageAttributeOf(ent);
        change(ent, image);
    }
    Fill();
}

void OrphanModel::RepathImages(const std::vector<int>& items, const FilePath& folder) {
    ForImages(items, [&](TEntityRec& ent, TAttribRec& image) {
        const FilePath moved = folder / WithSlashes(std::string_view(image.text)).filename();
        // An image that is not in the new folder keeps its old name and stays listed.
        if (!FileExists(moved)) return;
        image.text = moved.native();
        atr_update(image);
        ShowIfOn(ent);
    });
}

void OrphanModel::DeleteImages(const std::vector<int>& items) {
    ForImages(items, [](TEntityRec& ent, TAttribRec& image) {
        if (!MayWriteBack(ent)) return;
        DelAtrFromChain(ent, image);
        ent_update(ent);
    });
}

void OrphanModel::RedefineImages(const std::vector<int>& items, const FilePath& file) {
    ForImages(items, [&](TEntityRec& ent, TAttribRec& image) {
        image.text = file.native();
        atr_update(image);
        ShowIfOn(ent);
    });
}

}  // namespace zk
