/*
 * Builds the View menu: projections, layer display, toolbars, extra windows, zooming and
 * rendering. An item acts by a command code, by a function on the drawing, or by a function on the
 * main window. Check marks and visibility are conditions that read the drawing's variables, the
 * program INI or the window itself when they are called, so they follow changes made elsewhere.
 * The displayOnly variable chooses between two groups: the 2D and 3D layer items when it is set,
 * the view dependency item when it isn't.
 */
#include "base/settings/program_ini.h"
#include "display/regenerate.h"
#include "engine/input/feed.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/attributes/link_names.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/highlight.h"
#include "kernel/vars/drawing_vars.h"
#include "mainwindow/menus/messages.h"
#include "mainwindow/menus/top_menus.h"
#include "mainwindow/tool_windows.h"
#include "mainwindow/toolbars/toolbar_dialogs.h"
#include "mainwindow/views/multi_views.h"
#include "view3d/ui/material_dialogs.h"

namespace zk {
namespace {

// Plan, the elevations and the other projections all compare this one variable, so at most one of
// them is checked, across the menu and its submenu.
MenuItem::Condition Shows(ProjectionKind kind) {
    return Setting([kind](const TDrawingVars& vars) { return vars.view.projection == kind; });
}

MenuItem::Condition DisplayOnlyIs(bool wanted) {
    return Setting([wanted](const TDrawingVars& vars) { return vars.session.displayOnly == wanted; });
}

// One flag serves both render items: true checks the one by colour, false the one by layer.
MenuItem::Condition RendersByColour(bool wanted) {
    return Setting([wanted](const TDrawingVars& vars) { return vars.viewer.objectsByMaterial == wanted; });
}

// One of the two kinds of layers is always shown.
MenuItem LayerKindItem(std::string_view name, MenuText text, bool SessionVars::*shown, bool SessionVars::*other) {
    // The two member pointers let one function serve both items: ViewMenu passes the same pair in
    // opposite order.
    const auto toggle = [=](Drawing& drawing) {
        SessionVars& session = drawing.Vars().session;
        session.*shown = !(session.*shown);
        // With 2D on and 3D off, a click on 2D clears it and so sets 3D. With both on, the same
        // click only clears 2D.
        if (!(session.*shown)) session.*other = true;
        RedrawAll(drawing);
        DeliverKey(Key::Refresh);
    };
    return DrawingItem(name, text, toggle)
        .CheckedWhen(Setting([shown](const TDrawingVars& vars) { return vars.session.*shown; }))
        .VisibleWhen(DisplayOnlyIs(true));
}

// The state is read at the click, and the command posted names the wanted state instead of
// toggling, so the mark and the action use one test.
MenuItem ViewDependencyItem() {
    const auto isOn = Setting([](const TDrawingVars& vars) { return vars.display.layerViewLimits; });
    return MenuItem{"mViewDependency", mnu::ViewDependency,
                    [isOn] { PostCommand(isOn() ? tool::ViewLimitsOff : tool::ViewLimitsOn); }}
        .CheckedWhen(isOn)
        .VisibleWhen(DisplayOnlyIs(false));
}

// Zero, also when the key is absent, means no lock, 1 is the plain lock, and other positive values
// are locks of single docks. A negative value is such a lock switched off, which is why the menu's
// mark tests for more than zero.
int ToolbarLock() { return Read_Ini_Integer("Toolbars", "Locked", 0); }

// A lock of single docks is switched off by its sign, so that it can come back.
void ToggleToolbarLock(QMainWindow& window) {
    const int lock = ToolbarLock();
    // 0 and 1 change places, and another value changes its sign: 6 becomes -6, and the next click
    // makes it 6 again.
    Write_Ini_Integer("Toolbars", "Locked", lock == 0 || lock == 1 ? 1 - lock : -lock);
    // ApplyToolbarLock is given only the window, so the new value is written before it is called.
    ApplyToolbarLock(window);
}

// The case of the name counts.
bool HasAttributeNamed(const TEntityRec& ent, std::string_view name) {
    for (const TAttribRec& attribute : Attributes(ent)) {
        if (std::string_view(attribute.name) == name) return true;
    }
    return false;
}

// The attribute's text is captured as a view, so it must live as long as the menu. An entity is
// highlighted once even if it has the attribute twice, and nothing here takes back an earlier
// highlight.
MenuItem LinkItem(std::string_view name, MenuText text, std::string_view attribute) {
    return DrawingItem(name, text, [attribute](Drawing& drawing) {
        for (TEntityRec& ent : Entities(drawing, Scan::LayersOn)) {
            if (HasAttributeNamed(ent, attribute)) hi_lite(true, ent);
        }
    });
}

MenuItem ElevationMenu() {
    std::vector<MenuItem> items{
        CodeItem("mViewFront", mnu::Front, cmd::FrontView).CheckedWhen(Shows(ProjectionKind::Front)),
        CodeItem("mViewBack", mnu::Back, cmd::BackView).CheckedWhen(Shows(ProjectionKind::Back)),
        CodeItem("mViewLeft", mnu::Left, cmd::LeftView).CheckedWhen(Shows(ProjectionKind::Left)),
        CodeItem("mViewRight", mnu::Right, cmd::RightView).CheckedWhen(Shows(ProjectionKind::Right)),
        CodeItemThenF1("mViewElevationNew", mnu::NewElevation, tool::NewElevation),
    };
    return Submenu("mViewElevation", mnu::Elevation, std::move(items));
}

// Material files can be merged or replaced only while rendering by colour is set; saving one has
// no such condition.
MenuItem RenderMenu() {
    std::vector<MenuItem> items{
        CodeItem("mRenderSettings", mnu::MaterialEditor, tool::MaterialEditor),
        CodeItem("mMaterialAssign", mnu::AssignMaterials, tool::AssignMaterial),
        CodeItem("mRenderPreferences", mnu::RenderSettings, tool::RenderOptions),
        Separator(),
        CodeItem("mRenderByColor", mnu::RenderByColour, tool::RenderByColour).CheckedWhen(RendersByColour(true)),
        CodeItem("mRenderByLayer", mnu::RenderByLayer, tool::RenderByLayer).CheckedWhen(RendersByColour(false)),
        Separator(),
        DrawingItem("mRenderLoadDMFMerge", mnu::MergeMaterials,
                    [](Drawing& drawing) { LoadMaterialAssignmentFile(drawing, AssignmentLoad::Merge); })
            .EnabledWhen(RendersByColour(true)),
        DrawingItem("mRenderLoadDMFReplace", mnu::ReplaceMaterials,
                    [](Drawing& drawing) { LoadMaterialAssignmentFile(drawing, AssignmentLoad::Replace); })
            .EnabledWhen(RendersByColour(true)),
        DrawingItem("mRenderSaveDMF", mnu::SaveMaterials, SaveMaterialAssignmentFile),
        Separator(),
        CodeItem("mO2cTextureOrigin", mnu::TextureOrigins, cmd::TextureOrigins),
    };
    return Submenu("mRender", mnu::Render, std::move(items));
}

MenuItem LinksMenu() {
    std::vector<MenuItem> items{
        LinkItem("mViewHyperLinkGotoView", mnu::ViewLinks, ViewLinkAttribute),
        LinkItem("mViewHyperLinkURL", mnu::WebLinks, WebLinkAttribute),
        LinkItem("mViewHyperLinkFile", mnu::FileLinks, FileLinkAttribute),
    };
    return Submenu("mViewHyperLinks", mnu::Links, std::move(items));
}

}  // namespace

// The lambdas hold the window by reference, so it must outlive the menu.
MenuItem ViewMenu(QMainWindow& window) {
    std::vector<MenuItem> items{
        CodeItem("mViewOrtho", mnu::Plan, cmd::PlanView).CheckedWhen(Shows(ProjectionKind::Plan)),
        ElevationMenu(),
        CodeItem("mViewIsometric", mnu::Isometric, cmd::IsometricView).CheckedWhen(Shows(ProjectionKind::Isometric)),
        CodeItem("mViewParallel", mnu::Parallel, cmd::ParallelView).CheckedWhen(Shows(ProjectionKind::Parallel)),
        CodeItem("mViewSetOblique", mnu::SetOblique, cmd::SetOblique),
        CodeItem("mViewOblique", mnu::Oblique, cmd::ObliqueView).CheckedWhen(Shows(ProjectionKind::Oblique)),
        CodeItem("mViewSetPerspective", mnu::SetPerspective, cmd::SetPerspective),
        CodeItem("mViewPerspective", mnu::Perspective, cmd::PerspectiveView)
            .CheckedWhen(Shows(ProjectionKind::Perspective)),
        Separator(),
        LayerKindItem("mShow2D", mnu::Show2d, &SessionVars::show2dLayers, &SessionVars::show3dLayers),
        LayerKindItem("mShow3D", mnu::Show3d, &SessionVars::show3dLayers, &SessionVars::show2dLayers),
        ViewDependencyItem(),
        Separator(),
        MenuItem{"mManageToolbars", mnu::Toolbars, [&window] { ManageToolbars(window); }},
        MenuItem{"mLockToolbarsToggle", mnu::LockToolbars, [&window] { ToggleToolbarLock(window); }}.CheckedWhen(
            [] { return ToolbarLock() > 0; }),
        MenuItem{"mSymbolBrowser", mnu::SymbolBrowser,
                 [&window] {
                     // The browser is looked up by name at each click, as the window may not have
                     // one; then the click does nothing.
                     if (auto* browser = window.findChild<QToolBar*>(SymbolBrowserName)) {
                         browser->setVisible(!browser->isVisible());
                     }
                 }}
            .CheckedWhen([&window] {
                const auto* browser = window.findChild<QToolBar*>(SymbolBrowserName);
                return browser && browser->isVisible();
            }),
        Separator(),
        CodeItem("mGotoView", mnu::GotoView, cmd::GotoView),
        MenuItem{"mMultiView", mnu::MultiView,
                 [] {
                     // There may be no multi-view object, so the click and the mark both test for
                     // it.
                     if (TMViewClass* views = MultiViews()) views->ToggleAllWindows();
                 }}
            .CheckedWhen([] { return MultiViews() && MultiViews()->AnyWindowVisible(); }),
        Separator(),
        CodeItem("mWindowIn", mnu::WindowIn, cmd::WindowIn),
        CodeItem("mWindowInRecalc", mnu::ZoomExtents, cmd::ZoomExtentsRemeasured),
        Separator(),
        CodeItem("mToScale", mnu::ToScale, tool::ToScale),
        Separator(),
        CodeItem("mRefresh", mnu::Refresh, cmd::Redraw),
        Separator(),
        CodeItemThenF1("mHiddenLineRemoval", mnu::HiddenLines, tool::HiddenLines),
        CodeItem("mglShade", mnu::Shade, cmd::QuickShade),
        Separator(),
        RenderMenu(),
        Separator(),
        LinksMenu(),
    };
    return Submenu("mView", mnu::View, std::move(items));
}

}  // namespace zk
