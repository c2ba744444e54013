// The layer manager's list of layers: every edit stays in its rows until Apply writes them to the drawing.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/message.h"
#include "base/text/code_page.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/visibility.h"
#include "kernel/records/drawing.h"
#include "kernel/records/layer.h"

namespace zk {

// One layer of the list, or one that Apply is to make.
struct ManagerRow {
    lgl_addr layer;  // nil for a new layer
    int id = 0;      // tells the rows apart, new ones too
    bool on = true;
    bool eraseMark = false;  // its entities are to be deleted
    std::int32_t colour = 1;
    std::int32_t entCount = 0;  // when loaded
    std::string name;
    int loadIndex = 0;  // its place when loaded; for a new row, the row count when it was made
    bool deleted = false;
    bool locked = false;
    std::uint16_t material = 0;
    LayerZ z;
    LayerZ loadedZ;
    bool show2d = true;
    bool show3d = true;
    bool loaded2d = true;
    bool loaded3d = true;
    ScaleRange scales;
    ScaleRange loadedScales;
    std::optional<TLayerRec> settings;  // what a new layer takes from its template
    bool selected = false;

    // What Apply would write, which is what tells an edited list from the one loaded.
    bool SameEdits(const ManagerRow& other) const;
};

enum class RowScope { Selected, All, Empty };
enum class RowAction { Lock, Switch, Delete, Colour, EraseMark };
enum class ManagerColumn { Number, On, Lock, Colour, Name, Count };

// Which controls the window offers at the moment.
struct ManagerControls {
    bool ok = false;
    bool apply = false;
    bool revert = false;
    bool newLayer = false;
    bool deleteEmpty = false;
    bool allOn = false;
    bool deleteOrErase = false;
    bool setAsActive = false;
    bool activeOnly = false;
    bool up = false;
    bool down = false;
    bool saveOrder = false;  // the switch that relinks the layers in the order of the list
};

// Records the order in the journal, and relinks the drawing's layers in it.
void SaveLayerOrder(Drawing& drawing, const std::vector<lgl_addr>& order);

class LayerManagerModel {
public:
    explicit LayerManagerModel(Drawing& drawing);

    // Reads the rows afresh; all edits are lost.
    void Load();
    // Follows a change made to the drawing elsewhere: reads the rows afresh unless edits are pending, which are kept.
    void Refresh();

    const std::vector<ManagerRow>& Rows() const { return rows_; }
    ManagerRow& Row(int index) { return rows_.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(rows_.size()); }
    int ActiveRow() const;  // -1 when the active layer is a new row that was deleted
    int DeletedCount() const { return static_cast<int>(deleted_.size()); }
    int EraseMarks() const { return eraseMarks_; }

    // Selection
    void Select(int row, bool selected = true);
    void SelectOnly(int row);
    void SelectAll();
    void UnselectAll();
    void InvertSelection();
    std::vector<int> SelectedRows() const;
    int EmptyRows() const;

    // The rows that the scope names get the action; switching and deleting keep one row on and choose another active
    // layer where they must.
    void ApplyToRows(RowScope scope, RowAction action, int value = 0);
    void AllOn() { ApplyToRows(RowScope::All, RowAction::Switch, 1); }
    void ActiveOnly();
    void SetAsActive();
    // On a click on a row's icons: every selected row gets the inverse of the clicked one's state.
    void ToggleOn(int row);
    void ToggleLock(int row);

    // New rows before `at`, taking the colour and settings of `templateRow` (-1: the defaults), and its material only
    // when asked. The first new row is selected, and its index returned.
    int InsertRows(int at, int count, int templateRow, bool withMaterial);
    int RoomForRows() const;

    // Nothing, or why the name was refused; the row keeps its name then.
    std::optional<Msg> Rename(int row, std::string_view name);

    // The selected rows go before the row that stands at `target` (past the end: at the end).
    void MoveRows(int target);
    std::optional<int> UpTarget() const;
    std::optional<int> DownTarget() const;
    void MoveUp();
    void MoveDown();

    // A click on a column's header: the same column again flips the direction.
    void SortRows(ManagerColumn column);

    // The 2D or 3D button: a row left without the one gets the other.
    void SetViews(bool show2d, bool show3d, bool by3dButton);
    void SetScales(std::optional<int> minimum, std::optional<int> maximum);
    void SetMaterial(std::uint16_t material);
    void SetZBase(double base);
    void SetZHeight(double height);

    // Switches on the rows of the view's layers, and makes the view's active layer (or the first of them) active. The
    // layers of rows that are on, for the view's list; nothing when a new row is on.
    void ShowSavedView(lgl_addr active, const std::vector<lgl_addr>& layers);
    std::optional<std::vector<lgl_addr>> LayersThatAreOn() const;
    lgl_addr ActiveLayer() const;

    // Checked of itself once rows were moved or made, until the user clicks it.
    bool SavesOrder() const { return saveOrderClicked_ ? saveOrder_ : moved_ || inserted_; }
    void ClickSaveOrder(bool checked);
    bool OrderChanged() const;

    bool zByLayer = false;
    bool Differs() const;
    ManagerControls Controls() const;

    // Writes the rows to the drawing as one step of the journal named `caption`. The fast way, for erase marks and
    // deleted rows only, leaves entities unreferenced and clears the journal, which is asked first; false when that
    // was declined and nothing was written.
    bool Apply(bool fast, std::string_view caption);

private:
    ManagerRow LoadRow(const TLayerRec& layer, int index) const;
    void ChooseActive(int from);
    std::string FreeNewName(std::set<std::string, LessNoCase>& taken) const;
    int IndexOf(int id) const;
    int IdOf(lgl_addr layer) const;

    Drawing& drawing_;
    std::vector<ManagerRow> rows_;
    std::vector<ManagerRow> loaded_;
    std::vector<ManagerRow> deleted_;
    int eraseMarks_ = 0;
    int activeId_ = 0;
    int loadedActiveId_ = 0;
    bool moved_ = false;
    bool inserted_ = false;
    bool saveOrderClicked_ = false;
    bool saveOrder_ = false;
    bool loadedZByLayer_ = false;
    bool activeMayBeOff_ = false;
    std::optional<ManagerColumn> lastSorted_;
    bool descending_ = false;
    int nextId_ = 1;
};

}  // namespace zk
