// The page of the settings dialog that edits how the program's own interface looks.
#pragma once

#include <QFont>
#include <QWidget>
#include <memory>

#include "drawwindow/ui/interface_settings.h"

namespace zk {

QFont ToQFont(const FontChoice& font);
// Keeps the name, size, bold and italic; drops anything else, such as an underline.
FontChoice FromQFont(const QFont& font);

// The page edits the settings as the user goes; the dialog writes them on OK.
class InterfacePage : public QWidget {
public:
    explicit InterfacePage(InterfaceSettings& settings);
    ~InterfacePage() override;

    // Shows the settings again, without the icon size's notice.
    void Fill();
    // Back to the defaults, and those are written and applied at once.
    void ResetAndApply();
    // On OK: the calibration first, then the rest.
    void Write();
    // The toolbar folder has changed: the lists follow it, and keep their choices.
    void RefillToolbarFiles(const FilePath& folder);

private:
    class Controls;
    std::unique_ptr<Controls> controls_;
};

}  // namespace zk
