/*
 * Builds one page of controls over an ExchangeSettings object, with the import method and its
 * defaults in the left column and the remaining switches in the right one. Each control is tied to
 * a field of that object, by reference or through a getter and a setter, so the page itself keeps
 * no second copy of the values. Picking another settings file loads it into the same object, after
 * which the controls must be told to read their values again.
 */
#include "fileio/ui/dxf_settings_page.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "base/text/code_page.h"
#include "fileio/export/messages.h"
#include "fileio/import/messages.h"
#include "kernel/model/linetypes/line_type_files.h"
#include "text/fonts/font_lists.h"
#include "widgets/controls/bound.h"
#include "widgets/form.h"

namespace zk {

// The page is made without a parent, so the caller has to put it under one or delete it. Its
// layouts and their contents go with it.
QWidget* MakeDxfSettingsPage(ExchangeSettings& settings) {
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    Form method(*left, msg::ImportMethodBox);
    // The radio numbers run against the flag: item 0 stands for interactive = true and item 1 for
    // false. Both lambdas must keep the same mapping, or a reload would show the opposite of what
    // was chosen.
    method.Radio({},
                 Binding<int>([&settings] { return settings.interactive ? 0 : 1; },
                              [&settings](const int& item) { settings.interactive = item == 0; }),
                 {{0, msg::ImportInteractive}, {1, msg::ImportAutomatic}});
    method.Note({}, msg::ImportAutomaticNote);

    Form defaults(*left, msg::ImportSettingsBox);
    const std::span<const std::string> shx = FontList(FontKind::Shx);
    std::vector<std::string> fonts;
    for (const std::string& name : shx) fonts.push_back(UpperCase(name));
    defaults.Name(msg::ImportFontCaption, settings.defaults.font, fonts).setObjectName("CDxfFont");
    std::vector<std::string> lineTypes;
    // The preferences are open before any drawing is: then the line types that each drawing has are offered.
    const std::vector<std::string> known = FindCurrentDrawing() ? LineTypeNames() : BuiltInLineTypeNames();
    for (const std::string& name : known) lineTypes.push_back(UpperCase(name));
    defaults.Name(msg::ImportLineTypeCaption, settings.defaults.lineType, lineTypes).setObjectName("CDxfLine");
    defaults
        .Choice(msg::ImportUnitCaption, settings.defaults.baseUnit,
                {{0, msg::ImportUnitOfFile},
                 {1, msg::ImportInches},
                 {2, msg::ImportFeet},
                 {3, msg::ImportMillimetres},
                 {4, msg::ImportCentimetres},
                 {5, msg::ImportMetres}})
        .setObjectName("CDxfBase");
    // The file in use is offered even before it has defaults. Another file shows its own defaults at once.
    std::vector<std::string> files = ExchangeSettingsFiles();
    // The search keeps the name from being listed twice; only a missing one is put in front.
    if (std::find(files.begin(), files.end(), settings.settingsFile) == files.end())
        files.insert(files.begin(), settings.settingsFile);
    defaults
        .Name(msg::ImportSettingsFileCaption,
              Binding<std::string>([&settings] { return settings.settingsFile; },
                                   [&settings, page](const std::string& file) {
                                       // An empty name or the file already in use is ignored.
                                       // Loading that file again would overwrite edits made on the
                                       // page since.
                                       if (file.empty() || file == settings.settingsFile) return;
                                       LoadTranslatorSettings(settings, file);
                                       // The load changed the object behind the controls, so they
                                       // still show the old file's values until this call.
                                       ReloadControls(*page);
                                   }),
              files)
        .setObjectName("CDxfIni");
    // The lower bound keeps zero and negative factors out.
    defaults.Real(msg::EnlargementCaption, settings.defaults.enlargement, {.min = 1e-9}).setObjectName("EDxfMult");
    defaults.Check(msg::MoveToOriginCaption, settings.toOrigin).setObjectName("ChkImportOrigin");
    left->addStretch();

    // This Form is a temporary for a group of one control; the groups with several controls keep a
    // named Form.
    Form(*right, msg::LineTypesBox).Check(msg::ContinuousLinesOnly, settings.defaultLineTypesOnly);
    Form(*right, msg::ColoursBox).Check(msg::UseColourTable, settings.colourTable);
    Form(*right, msg::ThreeDBox).Check(msg::ExplodeSolids, settings.explode3d);
    // There are no plot stamps to expand yet, and references cannot be bound into the drawing.
    Form(*right, msg::StampsBox).Check(msg::ExpandStamps, settings.expandStamps);
    Form(*right, msg::SymbolLayersBox).Check(msg::MergeLayersOfSymbols, settings.mergeSymbolLayers);
    Form(*right)
        .Radio(msg::ExportReferencesBox,
               Binding<int>([&settings] { return static_cast<int>(settings.references); },
                            [&settings](const int& item) { settings.references = ExportReferences(item); }),
               {{ExportReferences::NotExported, msg::ExportReferencesNot},
                {ExportReferences::ExportedAsFiles, msg::ExportReferencesAuto},
                {ExportReferences::BoundToSymbols, msg::ExportReferencesBind}})
        .ButtonFor(ExportReferences::BoundToSymbols)
        .setEnabled(false);
    // Both smart groups use the same two captions, so only the box title and the bound field tell
    // entities from symbols.
    Form entities(*right, msg::SmartEntitiesBox);
    entities.Check(msg::Extract2D, settings.extract2d);
    entities.Check(msg::Extract3D, settings.extract3d);
    Form symbols(*right, msg::SmartSymbolsBox);
    symbols.Check(msg::Extract2D, settings.extract2dSymbols);
    symbols.Check(msg::Extract3D, settings.extract3dSymbols);
    right->addStretch();
    return page;
}

}  // namespace zk
