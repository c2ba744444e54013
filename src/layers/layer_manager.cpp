#include "layers/layer_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "base/scoped.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "display/draw_layer.h"
#include "display/regenerate.h"
#include "kernel/journal/journal.h"
#include "kernel/model/header/messages.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/layers/removal.h"
#include "kernel/model/storage/entity_chain.h"
#include "kernel/records/hooks.h"
#include "kernel/vars/drawing_vars.h"
#include "layers/layer_edits.h"
#include "layers/messages.h"

namespace zk {
namespace {

LayerViews ViewsOf(bool show2d, bool show3d) { return {.only2d = show2d && !show3d, .only3d = show3d && !show2d}; }

// The texts by which a column sorts; compared as texts, so keys of different lengths sort by their first digits.
std::string SortKey(const ManagerRow& row, ManagerColumn column, int position, bool ascending) {
    switch (column) {
    case ManagerColumn::Number: return std::to_string(1999 - position);
    case ManagerColumn::On: return row.on == ascending ? "0" : "1";
    case ManagerColumn::Lock: return row.locked == ascending ? "0" : "1";
    case ManagerColumn::Colour: return std::to_string(ascending ? 1000 + row.colour : 1000 - row.colour);
    case ManagerColumn::Count:
        if (row.eraseMark) return "1000000";
        return std::to_string(ascending ? 1000000 + 1 + row.entCount : 1000000 - 1 - row.entCount);
    case ManagerColumn::Name: return row.name;
    }
    return {};
}

}  // namespace

bool ManagerRow::SameEdits(const ManagerRow& other) const {
    return layer == other.layer && id == other.id && name == other.name && locked == other.locked && on == other.on &&
           eraseMark == other.eraseMark && colour == other.colour && material == other.material && z == other.z &&
           show2d == other.show2d && show3d == other.show3d && scales == other.scales;
}

void SaveLayerOrder(Drawing& drawing, const std::vector<lgl_addr>& order) {
    drawing.Journal().RecordLayerArrange(order);
    TDrawingStore& store = drawing.Store();
    ChainEnds& chain = store.heads.layers = {};
    for (const lgl_addr layer : order) LinkEntityAfter(store, chain, chain.last, layer);
    lyr_renumber(drawing);
}

LayerManagerModel::LayerManagerModel(Drawing& drawing) : drawing_(drawing) { Load(); }

ManagerRow LayerManagerModel::LoadRow(const TLayerRec& layer, int index) const {
    const ElevationVars& z = drawing_.Vars().z;
    const LayerViews views = GetLayerShow2D3DOnly(layer);
    ManagerRow row{
        .layer = layer.addr,
        .on = layer.on,
        .colour = layer.colour,
        .entCount = layer.entCount,
        .name = GetFullLayerName(layer),
        .loadIndex = index,
        .locked = layer.lock != LayerLock::Unlocked,
        .material = layer.material,
        .z = GetLayerZ(layer).value_or(LayerZ{z.base, z.height}),
        .show2d = !views.only3d,
        .show3d = !views.only2d,
        .scales = GetLayerScaleRange(layer),
        .settings = layer,
    };
    row.loadedZ = row.z;
    row.loaded2d = row.show2d;
    row.loaded3d = row.show3d;
    row.loadedScales = row.scales;
    return row;
}

void LayerManagerModel::Load() {
    rows_.clear();
    deleted_.clear();
    eraseMarks_ = 0;
    moved_ = inserted_ = saveOrderClicked_ = saveOrder_ = false;
    lastSorted_.reset();
    descending_ = false;
    const lgl_addr current = drawing_.Vars().layers.current;
    activeId_ = 0;
    for (const TLayerRec& layer : Layers(drawing_)) {
        ManagerRow row = LoadRow(layer, Count());
        row.id = nextId_++;
        if (layer.addr == current) activeId_ = row.id;
        rows_.push_back(std::move(row));
    }
    if (!activeId_ && !rows_.empty()) activeId_ = rows_.front().id;
    loaded_ = rows_;
    loadedActiveId_ = activeId_;
    zByLayer = loadedZByLayer_ = drawing_.Vars().z.byLayer;
}

void LayerManagerModel::Refresh() {
    if (!Differs()) Load();
}

int LayerManagerModel::IndexOf(int id) const {
    const auto found = std::ranges::find(rows_, id, &ManagerRow::id);
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

int LayerManagerModel::IdOf(lgl_addr layer) const {
    const auto found = std::ranges::find(rows_, layer, &ManagerRow::layer);
    return !layer || found == rows_.end() ? 0 : found->id;
}

int LayerManagerModel::ActiveRow() const { return IndexOf(activeId_); }

lgl_addr LayerManagerModel::ActiveLayer() const {
    const int row = ActiveRow();
    return row < 0 ? lgl_addr{} : rows_[static_cast<std::size_t>(row)].layer;
}

int LayerManagerModel::RoomForRows() const { return MaxLayers - Count(); }

// Selection

void LayerManagerModel::Select(int row, bool selected) { Row(row).selected = selected; }

void LayerManagerModel::SelectOnly(int row) {
    UnselectAll();
    Select(row);
}

void LayerManagerModel::SelectAll() {
    for (ManagerRow& row : rows_) row.selected = true;
}

void LayerManagerModel::UnselectAll() {
    for (ManagerRow& row : rows_) row.selected = false;
}

void LayerManagerModel::InvertSelection() {
    for (ManagerRow& row : rows_) row.selected = !row.selected;
}

std::vector<int> LayerManagerModel::SelectedRows() const {
    std::vector<int> selected;
    for (int i = 0; i < Count(); ++i) {
        if (rows_[static_cast<std::size_t>(i)].selected) selected.push_back(i);
    }
    return selected;
}

int LayerManagerModel::EmptyRows() const {
    return static_cast<int>(std::ranges::count(rows_, 0, &ManagerRow::entCount));
}

// Changing rows

void LayerManagerModel::ApplyToRows(RowScope scope, RowAction action, int value) {
    const std::vector<int> selected = SelectedRows();
    const int firstSelected = selected.empty() ? -1 : selected.front();
    const int active = ActiveRow();
    const auto showing = [](const ManagerRow& row) { return row.on && !row.deleted; };
    auto othersOn = static_cast<int>(std::ranges::count_if(rows_, showing));
    if (active >= 0 && showing(Row(active))) --othersOn;
    bool chooseActive = false;
    for (int i = 0; i < Count(); ++i) {
        ManagerRow& row = Row(i);
        const bool inScope = scope == RowScope::All || (scope == RowScope::Selected && row.selected) ||
                             (scope == RowScope::Empty && row.entCount == 0);
        if (!inScope) continue;
        const bool wasShowing = showing(row);
        switch (action) {
        case RowAction::Lock: row.locked = value != 0; break;
        case RowAction::Switch:
            if (Count() > 1) row.on = value != 0;
            break;
        case RowAction::Delete:
            if (!row.locked || !row.layer) {
                row.deleted = true;
                row.on = false;
            }
            break;
        case RowAction::Colour: row.colour = value; break;
        case RowAction::EraseMark:
            if (!row.eraseMark && row.entCount > 0 && !row.locked) {
                row.eraseMark = true;
                ++eraseMarks_;
            }
            break;
        }
        if (i != active) othersOn += int(showing(row)) - int(wasShowing);
        if (active < 0) continue;

        // The active layer stays on while it is the only one left that could be.
        ManagerRow& activeRow = Row(active);
        if (showing(activeRow)) continue;
        if (othersOn == 0 && !activeMayBeOff_) {
            activeRow.on = true;
            activeRow.deleted = false;
        } else {
            chooseActive = true;
        }
    }

    if (chooseActive && active >= 0 && !showing(Row(active))) {
        ChooseActive(action == RowAction::Delete ? std::max(firstSelected - 1, 0) : active);
    }
    if (action != RowAction::Delete) return;

    int remaining = Count();
    for (int i = Count() - 1; i >= 0; --i) {
        ManagerRow& row = Row(i);
        if (!row.deleted) continue;
        if (remaining < 2) {
            row.deleted = false;
            row.on = true;
            continue;
        }
        --remaining;
        if (row.eraseMark) --eraseMarks_;
        if (row.layer) deleted_.push_back(row);
    }
    std::erase_if(rows_, &ManagerRow::deleted);
    if (ActiveRow() < 0 || Row(ActiveRow()).deleted) ChooseActive(0);
    UnselectAll();
    if (!rows_.empty()) Select(firstSelected >= 0 && firstSelected < Count() ? firstSelected : Count() - 1);
}

void LayerManagerModel::ChooseActive(int from) {
    if (rows_.empty()) return;
    from = std::clamp(from, 0, Count() - 1);
    for (int step = 0; step < Count(); ++step) {
        const ManagerRow& row = Row((from + step) % Count());
        if (row.on && !row.deleted) {
            activeId_ = row.id;
            return;
        }
    }
    activeId_ = Row(from).id;
}

void LayerManagerModel::ActiveOnly() {
    const Override mayBeOff(activeMayBeOff_, true);
    ApplyToRows(RowScope::All, RowAction::Switch, 0);
    SetAsActive();
}

void LayerManagerModel::SetAsActive() {
    const std::vector<int> selected = SelectedRows();
    if (selected.size() == 1) activeId_ = Row(selected.front()).id;
    if (selected.size() > 1) return;
    const int active = ActiveRow();
    if (active >= 0) Row(active).on = true;
}

void LayerManagerModel::ToggleOn(int row) {
    if (!Row(row).selected) SelectOnly(row);
    ApplyToRows(RowScope::Selected, RowAction::Switch, Row(row).on ? 0 : 1);
}

void LayerManagerModel::ToggleLock(int row) {
    if (!Row(row).selected) SelectOnly(row);
    ApplyToRows(RowScope::Selected, RowAction::Lock, Row(row).locked ? 0 : 1);
}

std::string LayerManagerModel::FreeNewName(std::set<std::string, LessNoCase>& taken) const {
    int number = Count() + 1;
    std::string name;
    do {
        name = fmt::format("{}{:03}", GetMsg(msg::LayerWord), number++);
    } while (taken.contains(name));
    taken.insert(name);
    return name;
}

int LayerManagerModel::InsertRows(int at, int count, int templateRow, bool withMaterial) {
    count = std::min(count, RoomForRows());
    if (count <= 0) return -1;
    at = std::clamp(at, 0, Count());
    const std::optional<ManagerRow> model =
        templateRow >= 0 && templateRow < Count() ? std::optional(Row(templateRow)) : std::nullopt;
    const ElevationVars& z = drawing_.Vars().z;
    std::set<std::string, LessNoCase> taken;
    for (const ManagerRow& row : rows_) taken.emplace(Trim(row.name));
    for (const ManagerRow& row : deleted_) taken.emplace(Trim(row.name));
    UnselectAll();
    for (int made = 0; made < count; ++made) {
        ManagerRow row{.id = nextId_++, .name = FreeNewName(taken), .loadIndex = Count(), .z = {z.base, z.height}};
        row.loadedZ = row.z;
        if (model) {
            row.colour = model->colour;
            row.settings = model->settings;
            if (withMaterial) row.material = model->material;
        }
        rows_.insert(rows_.begin() + at + made, std::move(row));
    }
    inserted_ = true;
    Select(at);
    return at;
}

std::optional<Msg> LayerManagerModel::Rename(int row, std::string_view name) {
    name = name.substr(0, MaxLayerNameLength);
    ManagerRow& renamed = Row(row);
    if (name == renamed.name) return std::nullopt;
    for (const ManagerRow& other : rows_) {
        if (other.id != renamed.id && EqualNoCase(Trim(other.name), Trim(name))) return msg::LayerNameTaken;
    }
    switch (CheckLayerName(name).verdict) {
    case LayerNameCheck::Verdict::Invalid: return msg::LayerNameInvalid;
    case LayerNameCheck::Verdict::Empty: return msg::LayerNameEmpty;
    case LayerNameCheck::Verdict::Free:
    case LayerNameCheck::Verdict::Taken: break;  // by a layer of the drawing, which only the rows above can judge
    }
    renamed.name = std::string(name);
    return std::nullopt;
}

// Order

void LayerManagerModel::MoveRows(int target) {
    std::vector<ManagerRow> moving;
    std::vector<ManagerRow> staying;
    std::optional<int> anchor;
    for (int i = 0; i < Count(); ++i) {
        ManagerRow& row = Row(i);
        if (!anchor && i >= target && !row.selected) anchor = row.id;
        (row.selected ? moving : staying).push_back(std::move(row));
    }
    if (moving.empty()) {
        rows_ = std::move(staying);
        return;
    }
    auto at = anchor ? std::ranges::find(staying, *anchor, &ManagerRow::id) : staying.end();
    staying.insert(at, std::make_move_iterator(moving.begin()), std::make_move_iterator(moving.end()));
    rows_ = std::move(staying);
    moved_ = true;
}

std::optional<int> LayerManagerModel::UpTarget() const {
    if (rows_.empty() || rows_.front().selected) return std::nullopt;
    for (int i = 0; i + 1 < Count(); ++i) {
        if (!rows_[std::size_t(i)].selected && rows_[std::size_t(i) + 1].selected) return i;
    }
    return std::nullopt;
}

std::optional<int> LayerManagerModel::DownTarget() const {
    if (rows_.empty() || rows_.back().selected) return std::nullopt;
    for (int i = Count() - 1; i > 0; --i) {
        if (!rows_[std::size_t(i)].selected && rows_[std::size_t(i) - 1].selected) return i + 1;
    }
    return std::nullopt;
}

void LayerManagerModel::MoveUp() {
    if (const auto target = UpTarget()) MoveRows(*target);
}

void LayerManagerModel::MoveDown() {
    if (const auto target = DownTarget()) MoveRows(*target);
}

void LayerManagerModel::SortRows(ManagerColumn column) {
    const bool otherColumn = lastSorted_ != column;
    descending_ = otherColumn ? false : !descending_;
    lastSorted_ = column;
    const bool ascending = !descending_;
    const bool tieUp = ascending && otherColumn;

    std::vector<std::pair<std::string, ManagerRow>> keyed;
    for (int p = 0; p < Count(); ++p) {
        const int n = p + 1;
        std::string key = SortKey(Row(p), column, p, ascending || column == ManagerColumn::Name);
        key += std::to_string(tieUp ? 2000 + n : 2000 - n);
        keyed.emplace_back(std::move(key), std::move(Row(p)));
    }
    std::ranges::stable_sort(keyed, [](const auto& a, const auto& b) { return LessNoCase{}(a.first, b.first); });
    if (column == ManagerColumn::Name && descending_) std::ranges::reverse(keyed);
    rows_.clear();
    for (auto& [key, row] : keyed) rows_.push_back(std::move(row));
    moved_ = true;
}

// Values of the selected rows

void LayerManagerModel::SetViews(bool show2d, bool show3d, bool by3dButton) {
    for (ManagerRow& row : rows_) {
        if (!row.selected) continue;
        row.show2d = show2d;
        row.show3d = show3d;
        if (!by3dButton && !row.show2d) row.show3d = true;
        if (by3dButton && !row.show3d) row.show2d = true;
    }
}

void LayerManagerModel::SetScales(std::optional<int> minimum, std::optional<int> maximum) {
    if (!minimum) return;
    for (ManagerRow& row : rows_) {
        if (!row.selected) continue;
        row.scales.minimum = *minimum;
        if (maximum) row.scales.maximum = *maximum;
    }
}

void LayerManagerModel::SetMaterial(std::uint16_t material) {
    for (ManagerRow& row : rows_) {
        if (row.selected) row.material = material;
    }
}

void LayerManagerModel::SetZBase(double base) {
    for (ManagerRow& row : rows_) {
        if (row.selected) row.z.base = base;
    }
}

void LayerManagerModel::SetZHeight(double height) {
    for (ManagerRow& row : rows_) {
        if (row.selected) row.z.height = height;
    }
}

void LayerManagerModel::ShowSavedView(lgl_addr active, const std::vector<lgl_addr>& layers) {
    int first = -1;
    for (int i = 0; i < Count(); ++i) {
        ManagerRow& row = Row(i);
        row.on = row.layer && (row.layer == active || std::ranges::find(layers, row.layer) != layers.end());
        if (row.on && first < 0) first = i;
    }
    if (const int activeRow = IndexOf(IdOf(active)); activeRow >= 0 && Row(activeRow).on) first = activeRow;
    UnselectAll();
    if (first < 0) return;
    Select(first);
    SetAsActive();
}

std::optional<std::vector<lgl_addr>> LayerManagerModel::LayersThatAreOn() const {
    std::vector<lgl_addr> layers;
    for (const ManagerRow& row : rows_) {
        if (!row.on) continue;
        if (!row.layer) return std::nullopt;
        layers.push_back(row.layer);
    }
    return layers;
}

// The state of the list

void LayerManagerModel::ClickSaveOrder(bool checked) {
    saveOrder_ = checked;
    saveOrderClicked_ = true;
}

bool LayerManagerModel::OrderChanged() const {
    for (int i = 0; i < Count(); ++i) {
        const ManagerRow& row = rows_[std::size_t(i)];
        if (!row.layer) return true;
        if (i > 0 && row.loadIndex <= rows_[std::size_t(i) - 1].loadIndex) return true;
    }
    return false;
}

bool LayerManagerModel::Differs() const {
    if (rows_.size() != loaded_.size() || activeId_ != loadedActiveId_ || zByLayer != loadedZByLayer_) return true;
    return !std::ranges::equal(rows_, loaded_, [](const auto& a, const auto& b) { return a.SameEdits(b); });
}

ManagerControls LayerManagerModel::Controls() const {
    const auto selected = static_cast<int>(SelectedRows().size());
    ManagerControls controls;
    controls.ok = std::ranges::any_of(rows_, &ManagerRow::on);
    controls.revert = Differs();
    controls.apply = controls.ok && controls.revert;
    controls.newLayer = Count() < MaxLayers;
    controls.deleteEmpty = controls.allOn = controls.activeOnly = Count() > 1;
    controls.deleteOrErase = selected > 0;
    controls.setAsActive = selected == 1 && Count() > 1;
    controls.up = UpTarget().has_value();
    controls.down = DownTarget().has_value();
    controls.saveOrder = OrderChanged();
    return controls;
}

// Writing

bool LayerManagerModel::Apply(bool fast, std::string_view caption) {
    const BusyCursor busy;
    TZKUndoBuf& journal = drawing_.Journal();
    fast = fast && (eraseMarks_ > 0 || !deleted_.empty());
    if (fast && !journal.ConfirmClear(msg::ClearJournalForFastApply, TZKUndoBuf::Asking::Always)) return false;
    // What the fast way writes is not recorded: the journal is cleared at the end.
    if (fast) journal.SetRecording(false);
    const Finally recordAgain([&] { journal.SetRecording(true); });

    // The quick views keep a layer by its place in the chain, which must follow the layer.
    TDrawingVars& vars = drawing_.Vars();
    std::array<lgl_addr, QuickViewCount> quickLayers{};
    for (std::size_t v = 0; v < QuickViewCount; ++v) {
        const int position = vars.views.quick[v].layerPosition;
        if (position >= 0 && position < static_cast<int>(loaded_.size())) {
            quickLayers[v] = loaded_[std::size_t(position)].layer;
        }
    }

    journal.SetStopLabel(caption);

    for (ManagerRow& row : rows_) {
        if (row.layer) continue;
        auto made = CreateLayer(drawing_);
        if (!made) {
            wrterr(GetMsg(msg::AtMost) + std::to_string(MaxLayers) + GetMsg(msg::LayersAtMost));
            break;
        }
        CopyLayerSettings(row.settings.value_or(CurrentLayerRec(drawing_)), *made);
        DbPutLayer(*made);
        // Named with the other rows below, once no row holds a name that it is to take.
        StoreLayerName(*made, fmt::format("~{}.{}", made->addr.page, made->addr.offset));
        row.layer = made->addr;
    }
    if (const lgl_addr active = ActiveLayer()) SetCurrentLayer(drawing_, active);

    const bool redraw = vars.layers.redrawOnSwitch;
    for (const ManagerRow& row : deleted_) {
        if (numlayer(drawing_) <= 1) break;
        if (!LayerInStore(drawing_, row.layer) || !DbLayerUnlocked(drawing_, row.layer)) continue;
        if (!fast && redraw && DbLayerIsOn(drawing_, row.layer)) DrawLayerEntities(row.layer, DrawMode::Erase);
        lyr_unlink(drawing_, row.layer, LayerStorage::Delete);
    }
    deleted_.clear();

    for (ManagerRow& row : rows_) {
        if (!row.eraseMark || !row.layer) continue;
        DbUnlockLayer(drawing_, row.layer, LockChange::Undoable);
        if (!fast && redraw && DbLayerIsOn(drawing_, row.layer)) DrawLayerEntities(row.layer, DrawMode::Erase);
        TLayerRec layer = GetLayerChecked(drawing_, row.layer);
        lyr_clear(layer);
        row.eraseMark = false;
        row.entCount = layer.entCount;
    }
    eraseMarks_ = 0;

    const auto rowsOn = std::ranges::count(rows_, true, &ManagerRow::on);
    for (ManagerRow& row : rows_) {
        if (!row.layer) continue;
        TLayerRec layer = GetLayerChecked(drawing_, row.layer);
        const bool switched = layer.on != row.on;
        layer.on = row.on;
        // A new colour of the current layer is the one that what is drawn next takes.
        if (layer.addr == vars.layers.current && layer.colour != row.colour) vars.style.colour = row.colour;
        layer.colour = row.colour;
        layer.material = row.material;
        layer.lock = row.locked ? LayerLock::Locked : LayerLock::Unlocked;
        DbPutLayer(layer);
        {
            journal.BeginGroup();
            const Finally endGroup([&] { journal.EndGroup(); });
            if (row.z != row.loadedZ) SetLayerZ(layer, row.z);
            if (row.show2d != row.loaded2d || row.show3d != row.loaded3d) {
                SetLayerShow2D3DOnly(layer, ViewsOf(row.show2d, row.show3d));
            }
            if (row.scales != row.loadedScales) SetLayerScaleRange(layer, row.scales);
        }
        row.loadedZ = row.z;
        row.loaded2d = row.show2d;
        row.loaded3d = row.show3d;
        row.loadedScales = row.scales;
        if (Trim(GetFullLayerName(GetLayerChecked(drawing_, row.layer))) != row.name) {
            StoreLayerNameAt(drawing_, row.layer, row.name);
        }
        if (rowsOn > 1 && switched && !fast) DrawLayerEntities(row.layer, row.on ? DrawMode::Draw : DrawMode::Erase);
    }
    vars.z.byLayer = zByLayer;

    if (SavesOrder() && OrderChanged()) {
        std::vector<lgl_addr> order;
        for (const ManagerRow& row : rows_) order.push_back(row.layer);
        SaveLayerOrder(drawing_, order);
    }

    for (std::size_t v = 0; v < QuickViewCount; ++v) {
        QuickView& view = vars.views.quick[v];
        if (view.layerPosition < 0) continue;
        const auto layer = DbGetLayer(drawing_, quickLayers[v]);
        view.layerPosition = layer ? layer->number : 0;
    }

    if (const lgl_addr active = ActiveLayer()) SetCurrentLayer(drawing_, active, {.report = true});
    if (rowsOn <= 1 || fast) {
        UpdateDisplay(drawing_, UpdateView);
    } else {
        UpdateDisplay(drawing_, UpdateList);
    }
    if (fast) journal.Clear();
    journal.ForceStopPoint();
    return true;
}

}  // namespace zk
