// Loading the drawings of xrefs, and keeping them current. Nothing here shows a box or looks at a lock: what went
// wrong comes back for the caller to tell.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/files/file_path.h"
#include "kernel/records/entity.h"

namespace zk {

struct XRefTrouble {
    bool missing = false;         // a file, at any depth, could not be loaded
    std::set<FilePath> circular;  // the files of those xrefs within which a reference would close a circle

    bool operator==(const XRefTrouble&) const = default;
};

// The warnings about one circular file, and about all that were met.
std::string CircularXRefText(const FilePath& file);
std::string XRefListText(const std::set<FilePath>& files);

struct XRefSource {
    std::optional<FilePath> folder;  // the file is taken from here, and its new place is stored
    bool self = false;               // whatever it names, the xref shows the drawing that it is in
};

// Binds an unbound xref to its drawing, and loads the xrefs within that.
XRefTrouble LoadXRef(TEntityRec& xref, const XRefSource& source = {});

// After a drawing has been opened. A skipped xref stays unloaded until it is reloaded.
enum class XRefLoading : bool { Load, Skip };
XRefTrouble LoadAllXRefs(Drawing& drawing, XRefLoading loading = XRefLoading::Load);

enum class LayerList : bool {
    Reset,    // to the layers that are on in the xref's drawing
    Refresh,  // only names that no longer exist are dropped
};

struct ReloadOptions {
    LayerList layers = LayerList::Refresh;
    std::optional<bool> nestingOff;  // a new value for that switch
    bool evenSkipped = false;
    bool fromFile = false;  // an xref to its own drawing shows the saved file from now on
};

// Takes a loaded xref's file afresh. One whose file has gone is left unbound.
XRefTrouble ReloadXRef(TEntityRec& xref, const ReloadOptions& options = {});

struct RefreshOptions {
    LayerList layers = LayerList::Refresh;  // a reset passes over locked layers
    std::string_view stopLabel;
    bool selfOnly = false;
    bool redraw = true;
};

// Reloads the drawing's xrefs as one step. True when any was redrawn.
bool RefreshAllXRefs(Drawing& drawing, const RefreshOptions& options = {});

// Completes the stored, unbound copy of an xref. A bound copy loads its own drawing; any other shares that of its
// source, where it can.
enum class BindCopy : bool { No, Yes };
void FixUpXRefCopy(const TEntityRec& source, TEntityRec& copy, BindCopy bind);

// Marks the copy that a layer file takes of an xref that shows the drawing that holds it, so that once the layer is
// read into another drawing the xref shows that one. False when the store is full.
bool MarkSelfXRefCopy(const TEntityRec& source, TEntityRec& copy);

}  // namespace zk
