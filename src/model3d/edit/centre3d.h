// The centre of a 3D rotation or enlargement: picked in the view, with its height typed, and the view it was picked in.
// Each time the command prompts, it shows its values on the error line, unless it has just reported something.
#pragma once

#include "engine/command.h"
#include "model3d/edit/edit_matrix.h"

namespace zk {

class Centre3d : Pinned {
public:
    struct Texts {
        Msg pick;
        Msg enterZ;
        Msg zIs;  // before the height
    };

    explicit Centre3d(Texts texts) : texts_(texts) {}

    bool IsGiven() const { return given_; }
    Point Centre() const { return centre_; }
    const PickedView& View() const { return view_; }

    Next Ask(const Menu& menu);
    // F9 asks for a new centre once there is one, and F10 for the height.
    void AddKeys(Menu& menu);
    Menu& Exit(Menu& menu);

    // Shows the values unless a report is to stay on the error line.
    void ShowValues(const std::function<void()>& show);
    void KeepReport() { showValues_ = false; }

private:
    Next AskZ();

    Texts texts_;
    bool given_ = false;
    bool showValues_ = true;
    Point centre_;
    PickedView view_;
};

}  // namespace zk
