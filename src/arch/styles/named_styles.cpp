/*
 * Makes a style current, either through an editor or by a name taken from the key buffer.
 * RunStyleEditor chooses between the two; UseNamedStyle looks in the drawing's list, loads the
 * style from its file if need be, and only then sets the current name.
 */
#include "arch/styles/named_styles.h"

#include "arch/styles/messages.h"
#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "engine/input/key_buffer.h"
#include "kernel/model/styles/style_kinds.h"
#include "kernel/model/styles/style_lists.h"
#include "platform/boxes.h"

namespace zk {
namespace {

constexpr std::size_t LongestName = 255;

std::string TakeTypedName() {
    std::string name;
    while (KeyBufferHasKeys()) {
        const Key key = KeyBufferPop();
        // The closing key is taken out as well, so it does not reach the next command.
        if (key == Key::Enter || key == Key::ShiftF10) break;
        name += static_cast<char>(key);
    }
    return name;
}

}  // namespace

bool GetLoadedStylesOnTop() { return Read_Ini_Bool("External Types", "LoadedStylesOnTop", true); }

void UseNamedStyle(Drawing& drawing, EntityKind kind, std::string_view name) {
    const FilePath typed = WithSlashes(name);
    // A typed "walls/Brick" is listed as "Brick", while the file is sought with the folder
    // included.
    const std::string styleName = typed.stem().string().substr(0, LongestName);
    TStyleStringList& list = Styles(drawing).List(kind);
    if (!list.Find(styleName)) {
        const FilePath file =
            MakePathAbsolute(PathEntry::TypesBase, typed).replace_extension(GetMsg(StyleKindOf(kind).extension));
        auto style = NewStyle(drawing, kind, StyleStart::BuiltIn);
        // Returning here leaves both the list and the current style unchanged.
        if (!FileExists(file) || !style->LoadFromIniFile(file, nullptr)) {
            return ShowMsgText(GetMsg(msg::StyleFileNotRead) + FromUtf8(file.native()));
        }
        list.Add(styleName, std::move(style));
    }
    CurrentStyleName(drawing.Vars(), kind) = styleName;
}

void RunStyleEditor(Drawing& drawing, EntityKind kind, FunctionRef<void()> showEditor) {
    const MacroComment comment;
    comment.IsShown() || KeyBufferAtEnd() ? showEditor() : UseNamedStyle(drawing, kind, TakeTypedName());
}

}  // namespace zk
