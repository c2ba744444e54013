// Texts of each kind for the editing commands to work on: a paragraph placed as a user places one, and texts and
// attribute texts put straight into the drawing.
#pragma once

#include <QTextEdit>

#include <string>

#include "display/draw_entity.h"
#include "driver/driver.h"
#include "driver/open_dialog.h"
#include "kernel/model/entities/entities.h"
#include "kernel/vars/drawing_vars.h"
#include "text/objects/text_object_template.h"

namespace zk::test {

// From the text menu, with the paragraph's own settings as a new program has them; back at the root after.
inline void PlaceParagraph(Driver& app, std::string text, Inches from, Inches to) {
    TextObjectTemplate() = {};
    app.Press("Text").Press("Paragraph Text");
    app.InDialog([text](OpenDialog& dialog) {
        dynamic_cast<QTextEdit&>(dialog.Control("Editor")).insertPlainText(QString::fromStdString(text));
    });
    app.Pick(from).Pick(to).Key("Shift+F10").Key("Shift+F10");
}

// "Hall", a tenth of an inch high, drawn so that a click finds it.
inline TEntityRec PutText(EntityKind kind, Inches at) {
    Drawing& drawing = CurrentDrawing();
    TEntityRec text = InitEntity(kind);
    text.text.position = at.InUnits();
    text.text.size = 10;
    text.text.content.string = "Hall";
    EXPECT_TRUE(AddEntityToLayer(text, drawing.Vars().style, drawing.Vars().layers.current));
    ent_draw_dl(text, DrawMode::Draw);
    return text;
}

}  // namespace zk::test
