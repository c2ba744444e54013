// What the reference manager edits: the xrefs of a drawing with their layers, views, highlighting and nesting, and
// the lists of those to refresh, reload, bind or delete. Nothing reaches the drawing before Apply, which is one step
// of Edit > Undo; renaming, redefining, repathing and choosing a view act at once.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/records/drawing.h"

namespace zk {

// Highlighting as edited, beside what the drawing holds. A line type or spacing is kept as the text shown.
struct HiliteValues {
    bool on = false;
    int colour = 0;        // 0: none
    std::string lineType;  // the name of no line type, NoLineTypeName(), for none
    std::string spacing = "1.0";

    bool operator==(const HiliteValues&) const = default;
};

// The text that the lists show for "no line type".
std::string NoLineTypeName();

struct EditedHilite {
    HiliteValues edited;
    HiliteValues stored;

    bool Changed() const { return edited != stored; }
    void Commit() { stored = edited; }
    void Clear() { edited = {.on = false, .colour = 0, .lineType = NoLineTypeName(), .spacing = "1.0"}; }
};

struct ManagedLayer {
    std::string name;      // trimmed
    std::string fullName;  // as the list shows it
    bool on = false;       // listed by the xref
    bool storedOn = false;
    EditedHilite hilite;
};

struct ManagedView {
    std::string name;
    lgl_addr address;
};

struct ManagedXRef {
    std::string name;      // unique in the list
    std::string hintFile;  // the file, when the name is a display name
    lgl_addr address;
    int nesting = 0;  // 0 on, 1 off
    std::string entityLayerName;
    std::optional<lgl_addr> lastView;
    bool viewChosen = false;  // the layers came from a view since the last change by hand
    EditedHilite hilite;
    std::vector<ManagedLayer> layers;
    std::vector<ManagedView> views;
};

enum class XRefList : int { XRefs, Refresh, Reload, Bind, Delete };
inline constexpr int XRefListCount = 5;

enum class BindMode : int { AllLayers, ListedLayers, AsSymbol };

class XRefManagerModel {
public:
    // The xref at `select` is chosen at the start.
    explicit XRefManagerModel(Drawing& drawing, std::optional<lgl_addr> select = std::nullopt);

    // Built afresh from the drawing; the marked lists are emptied.
    void FillLists();

    std::vector<ManagedXRef>& XRefs() { return xrefs_; }
    const std::vector<ManagedXRef>& XRefs() const { return xrefs_; }
    // Indexes into XRefs().
    const std::vector<int>& List(XRefList list) const { return lists_[static_cast<int>(list)]; }
    // The one chosen at the start, as a row of the xref list.
    std::optional<int> Preselected() const { return preselected_; }

    // Rows of `from` move to the end of `to`, in their order.
    void Move(XRefList from, const std::vector<int>& rows, XRefList to);

    // The layers of the view, and nothing else, are shown; the xref remembers it at once.
    void ChooseView(int xref, int view);
    // Any change by hand to its layers forgets the view.
    void LayersChangedByHand(int xref) { xrefs_.at(xref).viewChosen = false; }

    // An empty name drops the display name.
    void Rename(int xref, std::string_view name);
    void Redefine(const std::vector<int>& xrefs, const FilePath& file);
    void Repath(const std::vector<int>& xrefs, const FilePath& folder);

    BindMode bindMode = BindMode::ListedLayers;
    bool inheritHighlight = false;
    bool mergeParentClip = false;

    // Writes every change and carries out the marked lists, as one step of Edit > Undo.
    void Apply();

private:
    // Each to the file that the function gives for its present one.
    void RedefineEach(const std::vector<int>& rows, bool repath,
                      const std::function<FilePath(const FilePath&)>& fileFor);
    void ApplySettings(ManagedXRef& item);
    void ApplyNestedSwitches();
    void ShowBindProgress(const std::string& name);

    Drawing& drawing_;
    std::optional<lgl_addr> select_;
    std::optional<int> preselected_;
    std::vector<ManagedXRef> xrefs_;
    std::array<std::vector<int>, XRefListCount> lists_;
    bool shownInherit_ = false;
    bool shownMerge_ = false;

public:
    // Shows the name of each xref that is bound, for a window to put in its title. Optional.
    std::function<void(const std::string&)> onBind;
};

}  // namespace zk
