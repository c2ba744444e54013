/*
 * Picks the field of an attribute record that matches its kind and renders it as display text,
 * with lengths and angles written in the unit formats that the caller passes in.
 */
#include "kernel/model/attributes/attribute_text.h"

#include <fmt/format.h>

#include "base/text/code_page.h"
#include "base/text/numbers.h"
#include "base/units/angle_text.h"
#include "base/units/distance_text.h"

namespace zk {

std::string atr_2str(const TAttribRec& attribute, const UnitFormats& formats) {
    switch (attribute.kind) {
    case AttribKind::Integer: return cvintst(attribute.integer);
    case AttribKind::Real: return cvrllst(attribute.real);
    case AttribKind::Text:
    case AttribKind::LongText: return attribute.text.str();
    case AttribKind::Distance: return cvdisst(attribute.real, formats.distance);
    case AttribKind::Angle: return cvangst(attribute.real, formats);
    case AttribKind::Point:
        return PointToText(attribute.point.x, attribute.point.y, +attribute.point.z, formats.distance);
    // Page 12 with offset 5 reads "12:5".
    case AttribKind::Address: return cvintst(attribute.address.page) + ':' + cvintst(attribute.address.offset);
    case AttribKind::Article: {
        const Article& article = attribute.article;
        // Number "A1", variant "2" and description "Door" read "A1.2:Door".
        return fmt::format("{}.{}:{}", article.number.view(), article.variant.view(), article.description.view());
    }
    }
    // A kind that the switch has no case for gives an empty text.
    return {};
}

}  // namespace zk
