#include "mainwindow/appearance.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>
#include <array>
#include <memory>

#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "display/screen.h"
#include "drawwindow/ui/interface_page.h"
#include "mainwindow/toolbars/deferred_icon.h"
#include "platform/desktop.h"

namespace zk {
namespace {

constexpr std::string_view Buttons = "MenuBtn";
constexpr std::string_view ClassicPanels = "Classic Interface";
constexpr Rgb Blue{43, 72, 160};
constexpr Rgb White{255, 255, 255};

ButtonColours ButtonColoursOf(const KeyColourSet& colours) {
    return {ToQColor(colours.text), ToQColor(colours.highlight), ToQColor(colours.highlightText)};
}

void DrawCloseMark(QPainter& painter, const QStyleOption& option) {
    constexpr double Arm = 3.5, Stroke = 1.4;
    const QPointF centre = QRectF(option.rect).center();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(option.state & QStyle::State_MouseOver ? Qt::black : Qt::gray, Stroke));
    for (const QPointF arm : {QPointF(Arm, Arm), QPointF(Arm, -Arm)}) painter.drawLine(centre - arm, centre + arm);
    painter.restore();
}

class ProgramStyle final : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return Prefs().hintDelay;
        if (hint == SH_MenuBar_AltKeyNavigation) return false;  // Alt belongs to the commands
        // A main window places each of its toolbars and docks through an animation, of no time where nothing is seen
        // to move, which it makes, runs and deletes. Until the window is on the screen it places them at once.
        if (hint == SH_Widget_Animation_Duration && widget && !widget->window()->testAttribute(Qt::WA_Mapped)) return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_IndicatorTabClose) return DrawCloseMark(*painter, *option);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // Toolbars lie flat on the window, with no frame or shading of their own. A style sheet would say the same, but
    // it makes every widget of the program slower to create.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_ToolBar) return painter->fillRect(option->rect, option->palette.window());
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_ToolBarFrameWidth) return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // Every toolbar asks for its extension button's icon, and every drawing's frame for its maximize button's; the
    // style decodes their pictures afresh each time. Of the option, the style reads only the direction of the text.
    // Either button shows only where it is needed, so the pictures are decoded when it is first drawn.
    QIcon standardIcon(StandardPixmap name, const QStyleOption* option, const QWidget* widget) const override {
        const Qt::LayoutDirection direction = option ? option->direction : QGuiApplication::layoutDirection();
        const int key = int(name) * 2 + (direction == Qt::RightToLeft);
        auto found = icons_.constFind(key);
        if (found != icons_.constEnd()) return *found;
        if (!IsOwnPicture(name)) return *icons_.insert(key, QProxyStyle::standardIcon(name, option, widget));
        const auto make = [name, direction] {
            QIcon icon = OwnPictures(name, direction);
            return icon.isNull() ? FusionIcon(name, direction) : icon;
        };
        return *icons_.insert(key, DeferredIcon(make, IconPresence::Assured));
    }

private:
    static bool IsOwnPicture(StandardPixmap name) {
        return name == SP_ToolBarHorizontalExtensionButton || name == SP_ToolBarVerticalExtensionButton ||
               name == SP_TitleBarMaxButton;
    }

    // The style's own pictures of a toolbar's extension button or of a frame's maximize button, read as what they are:
    // the style leaves its reader to find that out, which loads every image plugin to ask it.
    static QIcon OwnPictures(StandardPixmap name, Qt::LayoutDirection direction) {
        QString stem;
        std::array<int, 3> sizes{};
        if (name == SP_ToolBarHorizontalExtensionButton) {
            stem = direction == Qt::RightToLeft ? "toolbar-ext-h-rtl-" : "toolbar-ext-h-";
            sizes = {8, 16, 32};
        } else if (name == SP_ToolBarVerticalExtensionButton) {
            stem = "toolbar-ext-v-";
            sizes = {5, 10, 20};
        } else if (name == SP_TitleBarMaxButton) {
            stem = "titlebar-max-";
            sizes = {16, 32, 48};
        } else {
            return {};
        }
        QIcon icon;
        for (const int size : sizes) {
            QImageReader reader(":/qt-project.org/styles/commonstyle/images/" + stem + QString::number(size) + ".png",
                                "png");
            reader.setAutoDetectImageFormat(false);
            const QImage picture = reader.read();
            if (picture.isNull()) return {};
            icon.addPixmap(QPixmap::fromImage(picture));
        }
        return icon;
    }

    // Fusion's own icon, from a style of its own: the icon may outlive this one.
    static QIcon FusionIcon(StandardPixmap name, Qt::LayoutDirection direction) {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
        QStyleOption option;
        option.direction = direction;
        return fusion->standardIcon(name, &option);
    }

    mutable QHash<int, QIcon> icons_;
};

}  // namespace

QPalette ProgramPalette() {
    const QColor face(244, 245, 247);
    QPalette palette(face, face);
    palette.setColor(QPalette::Highlight, ToQColor(Blue));
    palette.setColor(QPalette::HighlightedText, ToQColor(White));
    return palette;
}

Appearance::Appearance() : Appearance(LoadInterfaceSettings(QApplication::primaryScreen()->size().width())) {}

Appearance::Appearance(const InterfaceSettings& settings)
    : menuFont(ToQFont(settings.menuFont)),
      drawingFont(ToQFont(settings.drawingFont)),
      rowSpacing(Read_Ini_Integer(Buttons, "BTN_SPACING", 1)),
      extraButtonWidth(Read_Ini_Integer(Buttons, "BTN_WIDTH", 0)),
      flatButtons(!settings.classicStyle),
      keyNamesShown(!Read_Ini_Bool(Buttons, "SuppressLabels", false)),
      keyName(ToQColor(settings.functionKey)),
      normal(ButtonColoursOf(settings.normal)),
      switchOn(ButtonColoursOf(settings.switchOn)),
      switchOff(ButtonColoursOf(settings.switchOff)),
      activeLayer(ButtonColoursOf(settings.activeLayer)),
      hint(ToQColor(settings.hint)),
      hideUndockedToolbars(settings.hideUndockedToolbars),
      toolbarFrames{settings.dockedCloseButton, settings.stretchedToolbars},
      navigationShown(Read_Ini_Bool(ClassicPanels, "Navigation", false)),
      projectionShown(Read_Ini_Bool(ClassicPanels, "Projection", false)),
      statusShown(Read_Ini_Bool(ClassicPanels, "Status", false)) {}

ButtonColours Appearance::ColoursOf(KeyLook look) const {
    switch (look) {
    case KeyLook::Normal: break;
    case KeyLook::SwitchOn: return switchOn;
    case KeyLook::SwitchOff: return switchOff;
    case KeyLook::ActiveLayer: return activeLayer;
    case KeyLook::Highlighted: return {Qt::darkCyan, activeLayer.hot, activeLayer.hotText};
    }
    return normal;
}

void ApplyProgramStyle() {
    SetScreenBackground(PasStrToRGB(Read_Ini_String("BackGroundColor", "DrawingAreaColor"), {}));
    QApplication::setStyle(new ProgramStyle);
}

void ApplyProgramPalette(const Appearance& look) {
    QApplication::setPalette(ProgramPalette());
    QPalette hints = QToolTip::palette();
    hints.setColor(QPalette::ToolTipBase, look.hint);
    hints.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(hints);
}

}  // namespace zk
