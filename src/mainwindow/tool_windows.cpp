#include "mainwindow/tool_windows.h"

#include <QMouseEvent>
#include <QScreen>

#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "engine/input/feed.h"
#include "platform/desktop.h"
#include "widgets/placement.h"

namespace zk {
namespace {

constexpr std::string_view FormName = "fVastel";
constexpr std::string_view LayoutSection = "Docks", LayoutKey = "Layout";

void RestorePlacement(QMainWindow& window) {
    const FormToPlace form{
        .name = FormName, .initial = {ToWindowRect(window.screen()->availableGeometry()), true}, .isMainWindow = true};
    const auto [bounds, maximized] = RestoreFormPlacement(form, WithSize::Yes, MeasureDesktop(&window));
    window.setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    if (maximized) window.setWindowState(Qt::WindowMaximized);
}

Result<> SaveDocks(const QMainWindow& window) {
    Result<TZKIniFile> file = TZKIniFile::Load(GetToolbarsGuiFileName());
    if (!file) return file.error();
    file->WriteString(LayoutSection, LayoutKey, window.saveState().toHex().toStdString());
    return file->Save(GetToolbarsGuiFileName());
}

}  // namespace

ToolWindow::ToolWindow(const char* name, MenuText title, QWidget* content)
    : QToolBar(ToQString(MenuCaptionText(title))) {
    setObjectName(name);
    addWidget(content);
}

void ToolWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) SendMenuKey(Key::ShiftF10);
}

bool IsDockLocked(int lock, Qt::ToolBarArea dock) {
    constexpr std::pair<Qt::ToolBarArea, int> Flags[] = {
        {Qt::TopToolBarArea, 2}, {Qt::BottomToolBarArea, 4}, {Qt::LeftToolBarArea, 8}, {Qt::RightToolBarArea, 16}};
    if (lock <= 1) return lock == 1;
    return std::ranges::any_of(Flags, [&](const auto& flag) { return flag.first == dock && (lock & flag.second); });
}

void ApplyToolbarLock(QMainWindow& window) {
    const int lock = Read_Ini_Integer("Toolbars", "Locked", 0);
    for (QToolBar* bar : window.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        bar->setMovable(bar->isFloating() || !IsDockLocked(lock, window.toolBarArea(bar)));
    }
}

void RestoreLayout(QMainWindow& window) {
    RestorePlacement(window);
    if (const Result<TZKIniFile> file = TZKIniFile::Load(GetToolbarsGuiFileName())) {
        window.restoreState(QByteArray::fromHex(QByteArray::fromStdString(file->ReadString(LayoutSection, LayoutKey))));
    }
}

void SaveLayout(const QMainWindow& window) {
    const QRect bounds = window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    SaveFormPlacement(FormName, {ToWindowRect(bounds), window.isMaximized()}, WithSize::Yes);
    if (const Result<> saved = SaveDocks(window); !saved) wrterr(saved.error().text);
}

}  // namespace zk
