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

namespace zk {
namespace {

constexpr ToolCode RenderByColour{1031}, RenderByLayer{1032}, ViewLimitsOn{1042}, ViewLimitsOff{1043};

MenuItem::Condition Shows(ProjectionKind kind) {
    return Setting([kind](const TDrawingVars& vars) { return vars.view.projection == kind; });
}

MenuItem::Condition DisplayOnlyIs(bool wanted) {
    return Setting([wanted](const TDrawingVars& vars) { return vars.session.displayOnly == wanted; });
}

MenuItem::Condition RendersByColour(bool wanted) {
    return Setting([wanted](const TDrawingVars& vars) { return vars.viewer.objectsByMaterial == wanted; });
}

// One of the two kinds of layers is always shown.
MenuItem LayerKindItem(std::string_view name, MenuText text, bool SessionVars::*shown, bool SessionVars::*other) {
    const auto toggle = [=](Drawing& drawing) {
        SessionVars& session = drawing.Vars().session;
        session.*shown = !(session.*shown);
        if (!(session.*shown)) session.*other = true;
        RedrawAll(drawing);
        DeliverKey(Key::Refresh);
    };
    return DrawingItem(name, text, toggle)
        .CheckedWhen(Setting([shown](const TDrawingVars& vars) { return vars.session.*shown; }))
        .VisibleWhen(DisplayOnlyIs(true));
}

MenuItem ViewDependencyItem() {
    const auto isOn = Setting([](const TDrawingVars& vars) { return vars.display.layerViewLimits; });
    return MenuItem{"mViewDependency", mnu::ViewDependency,
                    [isOn] { PostCommand(isOn() ? ViewLimitsOff : ViewLimitsOn); }}
        .CheckedWhen(isOn)
        .VisibleWhen(DisplayOnlyIs(false));
}

int ToolbarLock() { return Read_Ini_Integer("Toolbars", "Locked", 0); }

// A lock of single docks is switched off by its sign, so that it can come back.
void ToggleToolbarLock(QMainWindow& window) {
    const int lock = ToolbarLock();
    Write_Ini_Integer("Toolbars", "Locked", lock == 0 || lock == 1 ? 1 - lock : -lock);
    ApplyToolbarLock(window);
}

// The case of the name counts.
bool HasAttributeNamed(const TEntityRec& ent, std::string_view name) {
    for (const TAttribRec& attribute : Attributes(ent)) {
        if (std::string_view(attribute.name) == name) return true;
    }
    return false;
}

MenuItem LinkItem(std::string_view name, MenuText text, std::string_view attribute) {
    return DrawingItem(name, text, [attribute](Drawing& drawing) {
        for (TEntityRec& ent : Entities(drawing, Scan::LayersOn)) {
            if (HasAttributeNamed(ent, attribute)) hi_lite(true, ent);
        }
    });
}

MenuItem ElevationMenu() {
    std::vector<MenuItem> items{
        KeyItem("mViewFront", mnu::Front, 387).CheckedWhen(Shows(ProjectionKind::Front)),
        KeyItem("mViewBack", mnu::Back, 388).CheckedWhen(Shows(ProjectionKind::Back)),
        KeyItem("mViewLeft", mnu::Left, 389).CheckedWhen(Shows(ProjectionKind::Left)),
        KeyItem("mViewRight", mnu::Right, 390).CheckedWhen(Shows(ProjectionKind::Right)),
        CommandItemThenF1("mViewElevationNew", mnu::NewElevation, ToolCode{63}).Needs(StateId::Elevation),
    };
    return Submenu("mViewElevation", mnu::Elevation, std::move(items));
}

MenuItem RenderMenu() {
    std::vector<MenuItem> items{
        UnavailableItem("mRenderSettings", mnu::MaterialEditor),
        UnavailableItem("mMaterialAssign", mnu::AssignMaterials),
        UnavailableItem("mRenderPreferences", mnu::RenderSettings),
        Separator(),
        CommandItem("mRenderByColor", mnu::RenderByColour, RenderByColour).CheckedWhen(RendersByColour(true)),
        CommandItem("mRenderByLayer", mnu::RenderByLayer, RenderByLayer).CheckedWhen(RendersByColour(false)),
        Separator(),
        UnavailableItem("mRenderLoadDMFMerge", mnu::MergeMaterials),
        UnavailableItem("mRenderLoadDMFReplace", mnu::ReplaceMaterials),
        UnavailableItem("mRenderSaveDMF", mnu::SaveMaterials),
        Separator(),
        KeyItem("mO2cTextureOrigin", mnu::TextureOrigins, 6508).Needs(StateId::TextureOrigins),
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

MenuItem ViewMenu(QMainWindow& window) {
    std::vector<MenuItem> items{
        KeyItem("mViewOrtho", mnu::Plan, 385).CheckedWhen(Shows(ProjectionKind::Plan)),
        ElevationMenu(),
        KeyItem("mViewIsometric", mnu::Isometric, 392).CheckedWhen(Shows(ProjectionKind::Isometric)),
        KeyItem("mViewParallel", mnu::Parallel, 384).CheckedWhen(Shows(ProjectionKind::Parallel)),
        KeyItem("mViewSetOblique", mnu::SetOblique, 395).Needs(StateId::SetOblique),
        KeyItem("mViewOblique", mnu::Oblique, 391)
            .Needs(StateId::SetOblique)
            .CheckedWhen(Shows(ProjectionKind::Oblique)),
        KeyItem("mViewSetPerspective", mnu::SetPerspective, 394).Needs(StateId::SetPerspective),
        KeyItem("mViewPerspective", mnu::Perspective, 386)
            .Needs(StateId::SetPerspective)
            .CheckedWhen(Shows(ProjectionKind::Perspective)),
        Separator(),
        LayerKindItem("mShow2D", mnu::Show2d, &SessionVars::show2dLayers, &SessionVars::show3dLayers),
        LayerKindItem("mShow3D", mnu::Show3d, &SessionVars::show3dLayers, &SessionVars::show2dLayers),
        ViewDependencyItem(),
        Separator(),
        MenuItem{"mManageToolbars", mnu::Toolbars, [&window] { ManageToolbars(window); }},
        MenuItem{"mLockToolbarsToggle", mnu::LockToolbars, [&window] { ToggleToolbarLock(window); }}.CheckedWhen(
            [] { return ToolbarLock() > 0; }),
        UnavailableItem("mSymbolBrowser", mnu::SymbolBrowser),
        Separator(),
        KeyItem("mGotoView", mnu::GotoView, 552).Needs(StateId::GotoView3d),
        MenuItem{"mMultiView", mnu::MultiView,
                 [] {
                     if (TMViewClass* views = MultiViews()) views->ToggleAllWindows();
                 }}
            .CheckedWhen([] { return MultiViews() && MultiViews()->AnyWindowVisible(); }),
        Separator(),
        KeyItem("mWindowIn", mnu::WindowIn, 530).Needs(StateId::WindowIn),
        KeyItem("mWindowInRecalc", mnu::ZoomExtents, 6500),
        Separator(),
        CommandItem("mToScale", mnu::ToScale, ToolCode::ToScale).Needs(StateId::ToScale),
        Separator(),
        KeyItem("mRefresh", mnu::Refresh, 27),
        Separator(),
        CommandItemThenF1("mHiddenLineRemoval", mnu::HiddenLines, ToolCode{73}).Needs(StateId::Hide),
        UnavailableItem("mglShade", mnu::Shade),
        Separator(),
        RenderMenu(),
        Separator(),
        LinksMenu(),
    };
    return Submenu("mView", mnu::View, std::move(items));
}

}  // namespace zk
