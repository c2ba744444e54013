/*
 * Edits a copy of the drawing's shading settings and hands it to ApplyShadingSettings() when the
 * user accepts. The list's current row is the only record of the selection: Chosen() turns it into
 * a lamp, and the lamp fields read and write through that. A change of row runs ShowChosen(),
 * which enables the fields and loads them again. Row i of the list stands for lamp i of settings_,
 * so Add() and Remove() have to change both together.
 */
#include "view3d/ui/shading_settings_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "base/settings/paths.h"
#include "base/text/lines.h"
#include "platform/desktop.h"
#include "view3d/shade/shading_settings.h"
#include "view3d/ui/dialog_parts.h"
#include "view3d/ui/messages.h"
#include "widgets/controls/combos.h"
#include "widgets/dialog.h"
#include "widgets/form.h"

namespace zk {
namespace {

constexpr int Percent = 100;

// The lamps in a list, the chosen lamp's fields beside it, and what holds for all lamps below.
class ShadingSettingsDialog final : public Dialog {
public:
    ShadingSettingsDialog(Drawing& drawing, std::size_t chosenLamp)
        : Dialog("GLSettings", msg::ShadingSettingsTitle), drawing_(drawing), settings_(ReadShadingSettings(drawing)) {
        auto* row = new QHBoxLayout;
        auto* left = new QVBoxLayout;
        list_->setObjectName("Lamps");
        list_->setToolTip(Caption(msg::LampList).hint);
        list_->setMinimumWidth(140);
        auto* caption = new QLabel(Caption(msg::LampList).text);
        caption->setBuddy(list_);
        left->addWidget(caption);
        left->addWidget(list_, 1);
        auto* buttons = new QHBoxLayout;
        add_ = NewButton(msg::AddLamp, [this] { Add(); });
        remove_ = NewButton(msg::RemoveLamp, [this] { Remove(); });
        buttons->addWidget(add_);
        buttons->addWidget(remove_);
        left->addLayout(buttons);
        row->addLayout(left);
        auto* fields = new QVBoxLayout;
        row->addLayout(fields, 1);
        Body().addLayout(row);

        Form lamp(*fields);
        // With no lamp chosen, the lamp fields read a neutral value and drop what is written, so a
        // reload of an empty list is harmless.
        on_ = &lamp.Check(msg::LampOn, {[this] { return Chosen() && Chosen()->on; },
                                        [this](const bool& on) {
                                            if (Chosen()) Chosen()->on = on;
                                        }});
        kind_ = &lamp.Choice(msg::LampKind,
                             {[this] { return Chosen() ? static_cast<int>(Chosen()->kind) : 0; },
                              [this](const int& kind) {
                                  if (Chosen()) Chosen()->kind = static_cast<LightKind>(kind);
                              }},
                             {{LightKind::Distant, msg::LampDistant}, {LightKind::Point, msg::LampPoint}});
        double Point::*const axes[] = {&Point::x, &Point::y, &Point::z};
        const Msg captions[] = {msg::LampX, msg::LampY, msg::LampZ};
        // One loop builds the three coordinate fields. Each lambda copies its member pointer,
        // because the local axes array is gone when the field is used.
        for (int axis = 0; axis < 3; ++axis) {
            position_[axis] = &lamp.Distance(
                captions[axis], {[this, field = axes[axis]] { return Chosen() ? Chosen()->position.*field : 0.0; },
                                 [this, field = axes[axis]](const double& value) {
                                     if (Chosen()) Chosen()->position.*field = value;
                                 }});
        }
        colour_ = &lamp.Row(msg::LampColour, NewButton(msg::ChooseButton, [this] { PickLampColour(); }));
        // Shown in whole percent but stored as a fraction. Rounding matters: 0.29 * 100 comes out
        // just under 29 in floating point, and cutting it off would show 28.
        intensity_ = &lamp.Integer(msg::LampIntensity,
                                   {[this] { return Chosen() ? int(std::lround(Chosen()->intensity * Percent)) : 0; },
                                    [this](const int& percent) {
                                        if (Chosen()) Chosen()->intensity = double(percent) / Percent;
                                    }},
                                   {.min = 0, .max = Percent});

        Form all(Body());
        all.Integer(msg::AmbientLight,
                    {[this] { return int(std::lround(settings_.lights.ambient * Percent)); },
                     [this](const int& percent) { settings_.lights.ambient = double(percent) / Percent; }},
                    {.min = 0, .max = Percent});
        background_ =
            &all.Row(msg::BackgroundColour,
                     NewButton(msg::ChooseButton, [this] { ChooseSwatchColour(*background_, settings_.background); }));
        SetSwatch(*background_, settings_.background);
        all.Text(msg::BackdropFile, settings_.backdropFile);
        all.Action(msg::BrowseButton, [this] { ChooseBackdrop(); });
        all.Check(msg::BackdropOn, settings_.options.backdrop);
        all.Check(msg::FaceEdges, settings_.options.edges);
        all.Check(msg::LampMarkers, settings_.markers);

        // The rows are added before the signal is connected, and both come after the fields are
        // built, since ShowChosen() dereferences the controls.
        for (std::size_t i = 0; i < settings_.lights.lights.size(); ++i) list_->addItem(LampName(i));
        connect(list_, &QListWidget::currentRowChanged, this, [this] { ShowChosen(); });
        // A place past the end falls back to the last lamp: 5 with three lamps chooses row 2. With
        // no lamps the row is -1.
        list_->setCurrentRow(list_->count() > 0 ? std::min(int(chosenLamp), list_->count() - 1) : -1);
        // Called directly as well, because an empty list already stands at row -1 and sends no
        // signal; the lamp fields would otherwise stay enabled.
        ShowChosen();
        // The lambda returns what ApplyShadingSettings() answers, so a failure there can hold back
        // acceptance.
        mayAccept = [this] { return ApplyShadingSettings(drawing_, settings_); };
    }

private:
    // Names count from 1, so index 0 gets the number 1.
    static QString LampName(std::size_t index) { return ToQString(GetMsg(msg::LampName) + std::to_string(index + 1)); }

    // Null when no row is current or the row lies past the lamps. The pointer goes into a vector
    // that Add() and Remove() change, so look it up each time and do not keep it.
    DrawingLight* Chosen() {
        const int row = list_->currentRow();
        return row >= 0 && row < std::ssize(settings_.lights.lights) ? &settings_.lights.lights[row] : nullptr;
    }

    void ShowChosen() {
        const bool any = Chosen() != nullptr;
        for (QWidget* control : std::initializer_list<QWidget*>{on_, kind_, position_[0], position_[1], position_[2],
                                                                colour_, intensity_, remove_}) {
            SetRowEnabled(*control, any);
        }
        // Adding stops at the limit, whether or not a lamp is chosen.
        add_->setEnabled(settings_.lights.lights.size() < MaxDrawingLights);
        SetSwatch(*colour_, any ? Chosen()->colour : Rgb{});
        Reload();
    }

    void Add() {
        // Checks the limit itself, so it holds however Add() is called.
        if (settings_.lights.lights.size() >= MaxDrawingLights) return;
        settings_.lights.lights.push_back(NewLamp());
        list_->addItem(LampName(settings_.lights.lights.size() - 1));
        // Choosing the new row sends the signal that runs ShowChosen(), so no direct call is
        // needed here.
        list_->setCurrentRow(list_->count() - 1);
    }

    void Remove() {
        const int row = list_->currentRow();
        if (row < 0) return;
        // The lamp goes before its row: taking the row can move the selection and run
        // ShowChosen(), which then already sees the shortened vector.
        settings_.lights.lights.erase(settings_.lights.lights.begin() + row);
        // takeItem() hands the item over to the caller, so it has to be deleted here.
        delete list_->takeItem(row);
        // Names follow position: after the second of three lamps is removed, the old third is
        // renamed from 3 to 2.
        for (int i = 0; i < list_->count(); ++i) list_->item(i)->setText(LampName(std::size_t(i)));
        // Signals during the removal may have come while rows and lamps did not match, so the
        // fields are loaded once more for the row that is left.
        ShowChosen();
    }

    void PickLampColour() {
        if (Chosen()) ChooseSwatchColour(*colour_, Chosen()->colour);
    }

    void ChooseBackdrop() {
        const auto file =
            ChooseOne(FilePurpose::Open, msg::BackdropTitle, msg::BackdropFilter, "", GetPathDir(PathEntry::Bitmaps));
        // Cancelling leaves the present backdrop file as it was.
        if (!file) return;
        // Stored relative to the bitmaps folder through MakePathRelative(); Reload() then brings
        // the new name into the text field.
        settings_.backdropFile = MakePathRelative(PathEntry::Bitmaps, *file).string();
        Reload();
    }

    Drawing& drawing_;
    ShadingSettings settings_;
    QListWidget* list_ = new QListWidget;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QWidget* on_ = nullptr;
    QWidget* kind_ = nullptr;
    QWidget* position_[3]{};
    QPushButton* colour_ = nullptr;
    QWidget* intensity_ = nullptr;
    QPushButton* background_ = nullptr;
};

}  // namespace

// The lamps are edited in the dialog's own copy, so leaving it without accepting discards the
// changes.
bool RunShadingSettings(Drawing& drawing, std::size_t chosenLamp) {
    ShadingSettingsDialog dialog(drawing, chosenLamp);
    return dialog.Run();
}

}  // namespace zk
