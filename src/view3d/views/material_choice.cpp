// Choosing one of the drawing's materials from the function keys.
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/paged_list.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_material.h"
#include "kernel/model/materials/materials.h"
#include "view3d/messages.h"
#include "view3d/views/view_states.h"

namespace zk {
namespace {

class MaterialChoiceState final : public Command {
public:
    explicit MaterialChoiceState(MaterialArgs& args) : args_(args) {}

private:
    Next Prompt() override {
        const auto names = GetLoadedMaterials(CurrentDrawing(), {.sorted = true, .withNone = true});
        Menu menu(lbl::Materials);
        // The action holds its own copy of the names, as it runs after Prompt has returned, and a
        // place must still mean the name that was listed.
        AddPagedList(menu, names, page_, [this, names](int place) {
            // The first place is the entry for no material. A name that is no longer found also
            // gives NoMaterial.
            const auto material = place == 0 ? std::nullopt : FindMaterialByName(CurrentDrawing(), names[place]);
            args_.material = material ? material->number : NoMaterial;
            return Next::Return();
        });
        return AskKey(menu.Exit(), args_.prompt);
    }

    // The caller's own arguments, through which the choice is handed back, so they must outlive
    // this state.
    MaterialArgs& args_;
    // Kept between prompts, so that asking again can show the same page.
    int page_ = 0;
};

}  // namespace

void RegisterMaterialChoice() { RegisterState<MaterialChoiceState, MaterialArgs>(StateId::MaterialAssign); }

}  // namespace zk
