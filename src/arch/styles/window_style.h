// A window style: the window type, its heights and width, its units, and how each of its parts is built and drawn.
#pragma once

#include "arch/openings/styles/window_style_rec.h"
#include "arch/styles/arch_style.h"

namespace zk {

class TWindowStyleObj final : public ArchStyle {
public:
    explicit TWindowStyleObj(Drawing& drawing);

    void SetDefaults() override;
    StyleFields Fields() override;
    // Drawings before this one kept the four plan switches the other way round.
    void Upgrade(int varsVersion) override;

    TWindowStyleRec record;

private:
    void ReadFile(TZKIniFile& ini, const FilePath& file, TExternalLoadedFiles* loaded) override;
};

// The fields of a window style record, in the order of its file.
StyleFields WindowStyleFields(TWindowStyleRec& window);

// The version of the drawing variables from which the plan switches of window styles say what they do.
inline constexpr int PlanSwitchesTurnedVersion = 120400;

}  // namespace zk
