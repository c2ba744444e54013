/*
 * Reads one attribute into fill settings: a brush fill is parsed from its text, and the rest is
 * taken as the name of an image file.
 */
#include "text/fills/fill_settings.h"

#include "base/text/code_page.h"

namespace zk {

TFillRec FillRecFromAttribute(const TAttribRec& attribute, TFillRec fill) {
    if (EqualNoCase(attribute.name.view(), FillAttrib)) {
        const TZKFillData data = TZKFillData::CreateFromText(attribute.text.view());
        // A negative number stands for the entity's colour: -1 sets the switch, while 5 clears it
        // and is stored.
        fill.fillColourFromEntity = data.fillColour < 0;
        if (!fill.fillColourFromEntity) fill.fillColour = data.fillColour;
        fill.pattern = static_cast<FillPattern>(data.pattern);
        fill.patternColourFromEntity = data.patternColour < 0;
        if (!fill.patternColourFromEntity) fill.patternColour = data.patternColour;
        fill.isImage = false;
        return fill;
    }
    fill.isImage = true;
    fill.keepAspect = EqualNoCase(attribute.name.view(), ProportionalImageAttrib);
    fill.imageFile = attribute.text.view();
    return fill;
}

}  // namespace zk
