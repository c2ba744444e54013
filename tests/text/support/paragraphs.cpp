/*
 * Builds a text object, adds it to the current drawing, and gives the text tests their registered
 * classes, font lists and letter height.
 */
#include "text/support/paragraphs.h"

#include "kernel/model/objects/class_registry.h"
#include "kernel/support/figures.h"
#include "text/fonts/font_lists.h"
#include "text/register.h"

namespace zk::test {

TEntityRec AddParagraph(EntityKind kind, std::string content, Point at, FunctionRef<void(TZKRTFText&)> edit) {
    const auto object = NewObject(CurrentDrawing(), kind);
    auto& text = dynamic_cast<TZKRTFText&>(*object);
    text.TakeCurrentSettings();
    text.SetContent(std::move(content));
    text.AddPoint(at);
    text.Parameters().flags.vertical = VerticalAlign::Top;
    // Runs after the settings above, so that it can override them.
    edit(text);
    return Added(InitEntity(kind, *object));
}

TextTest::TextTest() {
    RegisterText();
    LoadFontLists();
    Vars().text.size = CellHeight;
}

}  // namespace zk::test
