// Places spreadsheets: a corner, the file, then a point in the direction of the sheet's top edge.
#include <memory>

#include "display/draw_entity.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/object_drags.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/objects/class_registry.h"
#include "kernel/model/objects/messages.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/current_vars.h"
#include "text/messages.h"
#include "text/spreadsheet/messages.h"
#include "text/spreadsheet/register.h"
#include "text/spreadsheet/spreadsheet_object.h"

namespace zk {
namespace {

// The number of points on the pending object decides the stage: with none, Prompt asks for the
// corner; with one, it asks for the direction. The object and its record live on across prompts
// until a placement is finished, when Renew replaces both.
class SpreadsheetState final : public Command {
public:
    SpreadsheetState() { Renew(); }

private:
    Next Prompt() override {
        TZKXLS& object = *object_;
        Menu keys(lbl::Spreadsheet);
        keys.Act(
            Key::F1, lbl::OwnTextSettings, [this] { object_->SetOwnTextSettings(!object_->GetOwnTextSettings()); },
            SwitchLook(object.GetOwnTextSettings()));
        if (object.GetOwnTextSettings()) keys.Act(Key::F2, lbl::Font, [this] { object_->EditTextSettings(); });
        keys.Exit();
        // This branch also runs after a file was refused, so the name and lettering left by the
        // earlier attempt are cleared before a new corner is asked for.
        if (object.Points().Count() == 0) {
            object.SetFileName({});
            object.ResetTextSettings();
            ClearRubberBand();
            return AskPoint(keys, msg::ClickSpreadsheetCorner, [this](Point p) { TakePoint(p); });
        }
        SetDrag<ObjectDrag>(ent_);
        return AskPoint(keys, msg::ClickSpreadsheetDirection, [this](Point p) { TakePoint(p); });
    }

    void TakePoint(Point picked) {
        TZKXLS& object = *object_;
        object.AddPoint(PlacementPoint(picked, true));
        if (object.Points().Count() == 1) {
            // Dropping the corner brings the count back to zero, so the next prompt starts over
            // instead of asking for the direction of a sheet without a file.
            if (!object.ChooseSpreadsheetFile()) object.Points().Clear();
            return;
        }
        const lgl_addr layer = CurrentVars().layers.current;
        StopGroupOnLayer(layer);
        // A copy is added and drawn, and drawn only if the layer took it. Renew below runs in both
        // cases, so a failed add also ends this spreadsheet.
        TEntityRec placed = ent_;
        if (AddEntityToLayer(placed, CurrentVars().style, layer)) ent_draw_dl(placed, DrawMode::Draw);
        ClearRubberBand();
        Renew();
    }

    // A fresh object for the next spreadsheet, and its record.
    void Renew() {
        // The record is initialised from the object, so the object must be made first and the two
        // are always replaced together.
        object_ = std::make_unique<TZKXLS>(ObjectOrigin{CurrentDrawing(), EntityKind::Spreadsheet});
        ent_ = InitEntity(EntityKind::Spreadsheet, *object_);
    }

    std::unique_ptr<TZKXLS> object_;
    TEntityRec ent_;
};

}  // namespace

void RegisterSpreadsheets() {
    RegisterEntClass({EntityKind::Spreadsheet, MakeObject<TZKXLS>, msg::ClassSpreadsheet, StateId::Spreadsheet});
    RegisterState<SpreadsheetState>(StateId::Spreadsheet);
}

}  // namespace zk
