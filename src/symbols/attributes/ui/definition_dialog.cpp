/*
 * Edits a copy of an attribute definition through bound controls and builds the definition anew on
 * OK. EditAttributeDefinition unpacks its argument into a DefinitionFields, the forms work on the
 * members of that copy, and Result packs them again, so a cancelled dialog leaves the caller's
 * definition as it was. The controls count fields from 0, while a link holds a signed column
 * counted from 1, so the unpacking and the packing have to stay inverse to each other.
 */
#include "symbols/attributes/ui/definition_dialog.h"

#include <QGroupBox>
#include <QPushButton>

#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/strings.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "symbols/attributes/messages.h"
#include "widgets/controls/combos.h"
#include "widgets/controls/edits.h"
#include "widgets/dialog.h"
#include "widgets/file_dialog.h"
#include "widgets/form.h"

namespace zk {

namespace {

enum class LinkKind { None, Key, Filled };

LinkKind KindOf(const TDBLinkInfo& link) {
    if (link.IsLookupField()) return LinkKind::Key;
    if (link.IsFillField()) return LinkKind::Filled;
    return LinkKind::None;
}

// What the dialog edits, in the shape of its controls.
struct DefinitionFields {
    // The sign of the link column only tells the kind of link, so it is dropped here and the count
    // moved to 0: column -3 becomes field 2. Column 0 would give -1 and is held at 0.
    explicit DefinitionFields(const AttributeDefinition& definition)
        : texts(definition),
          invisible((definition.flags & AttribField::Hidden) != 0),
          mode(static_cast<int>(ModeOf(definition.flags))),
          linkKind(static_cast<int>(KindOf(definition.link))),
          file(definition.link.File()),
          field(std::max(0, std::abs(definition.link.Column()) - 1)) {}

    // Starts from the whole copied definition, so members that no control edits pass through.
    AttributeDefinition Result() const {
        AttributeDefinition result = texts;
        const auto chosenMode = static_cast<AttributeMode>(mode);
        result.flags = WithMode(texts.flags, chosenMode, invisible);
        // Cleared only in the result. While the dialog is open the typed prompt stays in the
        // fields, so going to constant and back before OK loses nothing.
        if (chosenMode == AttributeMode::Constant) result.prompt.clear();
        const auto kind = static_cast<LinkKind>(linkKind);
        if (kind == LinkKind::None) {
            result.link.Clear();
        } else {
            // Field 2 gives column 3, stored as -3 for a key and as 3 for a filled field.
            const int column = field + 1;
            result.link = TDBLinkInfo(file, kind == LinkKind::Key ? -column : column);
        }
        return result;
    }

    AttributeDefinition texts;
    bool invisible;
    int mode;
    int linkKind;
    std::string file;
    int field;  // from 0
};

std::vector<CaptionedValue> FieldChoices(const std::string& file) {
    std::vector<CaptionedValue> choices;
    // The size before the insertion is the number of the new entry, so the names are numbered 0,
    // 1, 2 in file order, as DefinitionFields::field expects.
    for (const std::string& name : LookupFieldNames(file)) choices.emplace_back(static_cast<int>(choices.size()), name);
    return choices;
}

}  // namespace

bool BrowseLinkFile(std::string& file) {
    const FileChoice choice = ChooseFiles({.title = GetMsg(msg::ChooseLookupFileTitle),
                                           .filter = GetMsg(msg::LookupFileFilter),
                                           .extension = GetMsg(msg::LookupFileExtension),
                                           .folder = GetPathDir(PathEntry::Databases),
                                           .proposal = FilePath(file).filename(),
                                           .plain = true});
    // Cancelling leaves both the file and the remembered folder untouched.
    if (choice.names.empty()) return false;
    file = choice.names.front().string();
    SetPathDir(choice.names.front().parent_path(), PathEntry::Databases);
    return true;
}

DefinitionAnswer EditAttributeDefinition(DefinitionEdit edit, AttributeDefinition& definition) {
    // Declared before the dialog because the controls and the lambdas refer to its members until
    // the dialog is gone.
    DefinitionFields fields(definition);
    bool addMore = false;
    Dialog dialog(edit == DefinitionEdit::New ? "NewAttributeForm" : "EditAttributeForm",
                  edit == DefinitionEdit::New ? msg::NewAttributeTitle : msg::EditAttributeTitle);
    Form texts(dialog.Body());
    TextEdit& tag = texts.Text(msg::AttributeTagCaption, fields.texts.tag);
    tag.setObjectName("LETag");
    dialog.EnableWhen(texts.Text(msg::AttributePromptCaption, fields.texts.prompt),
                      [&] { return static_cast<AttributeMode>(fields.mode) != AttributeMode::Constant; });
    texts.Text(msg::AttributeDefaultCaption, fields.texts.value);

    Form flags(dialog.Body(), msg::AttributeModeGroup);
    flags.Check(msg::AttributeInvisible, fields.invisible);
    flags.Radio({}, fields.mode,
                {{AttributeMode::Variable, msg::AttributeVariable},
                 {AttributeMode::Preset, msg::AttributePreset},
                 {AttributeMode::Constant, msg::AttributeConstant}});

    // With the flag off the group is not built, and Result makes the link from the kind, file and
    // field that the constructor read.
    if (ReadDebugFlag("AttributeLookups", true)) {
        Form link(dialog.Body(), msg::LookupGroup);
        link.Radio({}, fields.linkKind,
                   {{LinkKind::None, msg::NoLookup},
                    {LinkKind::Key, msg::LookupKeyField},
                    {LinkKind::Filled, msg::LookupFilledField}});
        const auto linked = [&] { return static_cast<LinkKind>(fields.linkKind) != LinkKind::None; };
        TextEdit& name = link.Text(msg::LookupFileCaption, fields.file);
        name.setReadOnly(true);
        dialog.EnableWhen(name, linked);
        ChoiceCombo& names = link.Choice(msg::LookupFieldCaption, fields.field, FieldChoices(fields.file));
        dialog.EnableWhen(names, linked);
        QPushButton& browse = link.Action(msg::ChooseLookupFileTitle, [&] {
            if (!BrowseLinkFile(fields.file)) return;
            names.SetOptions(FieldChoices(fields.file));
            // The old index belongs to the previous file and may lie beyond the fields of the new
            // one. It has to be reset before Reload, which brings the controls in line with the
            // fields.
            fields.field = 0;
            dialog.Reload();
        });
        dialog.EnableWhen(browse, linked);
    }

    Form more(dialog.Body());
    dialog.EnableWhen(more.Check(msg::PromptForMoreAttributes, addMore),
                      [edit] { return edit == DefinitionEdit::New; });

    // A tag of blanks alone counts as missing. The dialog then stays open with the cursor in the
    // tag.
    dialog.mayAccept = [&] {
        if (!Trim(fields.texts.tag).empty()) return true;
        ShowMsgDlg(GetMsg(msg::AttributeTagMissing) + "\n" + GetMsg(msg::AttributeTagHint), BoxKind::Error);
        tag.setFocus();
        return false;
    };
    if (!dialog.Run()) return {};
    definition = fields.Result();
    return {.confirmed = true, .addMore = addMore && edit == DefinitionEdit::New};
}

}  // namespace zk
