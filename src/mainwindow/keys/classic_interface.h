// Three optional panels below the function keys: navigation, projection, and the status of the current drawing.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "base/signal.h"
#include "kernel/records/projection.h"
#include "mainwindow/appearance.h"

namespace zk {

class Drawing;
class PanelButton;
struct TLayerRec;

class TClassicInterface : public QWidget {
public:
    static bool IsWanted(const Appearance& look) {
        return look.navigationShown || look.projectionShown || look.statusShown;
    }

    TClassicInterface(const Appearance& look, QWidget* parent);

private:
    struct StatusFields {
        PanelButton *colour, *layerSearch, *layer, *scale, *lineType, *letters, *sets;
    };

    QLayout* BuildNavigation();
    QLayout* BuildProjection();
    QWidget* BuildStatus();

    void Refresh();
    void ShowStatus(Drawing& drawing);
    void ShowLayer(const TLayerRec& layer);
    void ClearStatusTexts();

    Appearance look_;
    std::vector<std::pair<ProjectionKind, PanelButton*>> projections_;
    std::optional<StatusFields> status_;
    std::vector<Subscription> subscriptions_;
};

// A letter for each of ten switches, in upper case while it is on.
std::string StatusLettersOf(Drawing& drawing);

}  // namespace zk
