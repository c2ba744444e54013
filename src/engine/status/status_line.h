// The read-outs of the current drawing's state. They have no window of their own: toolbars and panels show them.
#pragma once

#include <optional>
#include <string>

#include "base/signal.h"
#include "engine/status/observed.h"

namespace zk {

class Drawing;
struct TLayerRec;

struct LayerStatus {
    std::string name;
    int colour = 0;
    bool locked = false;

    bool operator==(const LayerStatus&) const = default;
};

// The rows of the types toolbar. Macros see the numbers.
enum class TypeList { All = -1, Walls = 34, Doors = 35, Windows = 36 };

struct StatusLine {
    Observed<LayerStatus> layer;
    Observed<std::string> lineType;
    Observed<std::string> scale;
    Observed<std::string> viewName;

    // Whatever shows switches or types reads them from the drawing when it hears of a change.
    Signal<> switchesChanged;
    Signal<TypeList> typesChanged;
};

StatusLine& ShownStatus();

void wrtlyr();
void wrtstat();
void wrtltype();
void wrtscl();
void ShowViewName();
void UpdateTypesToolbar(TypeList list);

// For a layer or a scale that need not be the current one. An index that is not listed stands for the present zoom.
void ShowLayerStatus(const TLayerRec& layer);
void ShowScaleField(int scaleIndex);

// Length on paper to length in the drawing as inches to the foot, "5/32"", where a fraction of at most 1/64" names it
// within a twentieth; none at full size or above.
std::optional<std::string> InchesToTheFootText(double scale);

// Every field, the elevations and the switches on the function keys.
void UpdateStatusLine();

// Makes the fields follow the current drawing.
void ConnectStatusLine();

}  // namespace zk
