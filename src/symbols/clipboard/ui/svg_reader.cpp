/*
 * Reads SVG markup into a Picture of lines, polylines, curves, circles, ellipses and texts. The
 * reader walks the XML once, depth first: Element merges an element's attributes into the style
 * handed down by its parent, adds its shape, and lets Children do the same for what lies inside.
 * Transforms are multiplied into that style on the way down, so points are mapped to the root's
 * coordinates as shapes are stored. The real size stays apart, as one factor worked out from the
 * root element.
 */
#include "symbols/clipboard/svg_reader.h"

#include <QColor>
#include <QRegularExpression>
#include <QTransform>
#include <QXmlStreamReader>

#include <cmath>
#include <numbers>

#include "platform/desktop.h"

namespace zk {

namespace {

constexpr double UnitsPerInch = 32;
constexpr double PixelsPerInch = 96;
constexpr double MmPerInch = 25.4;
constexpr int MostNesting = 256;
constexpr std::size_t MostTextChars = 255;

struct Style {
    // An empty optional means "none", that is, not painted. Both paints start out present, so an
    // open figure that names no stroke is still drawn.
    std::optional<PictureColour> stroke = PictureColour{};
    std::optional<PictureColour> fill = PictureColour{};
    double fontSize = 16;
    bool bold = false;
    bool italic = false;
    QTransform transform;
};

// Tells three results apart: "none" gives an empty optional, a colour Qt can read gives that
// colour, and a missing, "inherit" or unreadable value keeps the parent's paint.
std::optional<PictureColour> Paint(const QString& value, std::optional<PictureColour> inherited) {
    const QString v = value.trimmed();
    if (v.isEmpty() || v == "inherit") return inherited;
    if (v == "none") return std::nullopt;
    const QColor colour = QColor::fromString(v);
    if (!colour.isValid()) return inherited;
    return PictureColour{static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
                         static_cast<std::uint8_t>(colour.blue())};
}

std::vector<double> Numbers(const QString& text) {
    // Separators and units fall between the matches. A sign or a second point starts a new number,
    // as compact path data needs: "10-5" gives 10 and -5, "1.5.5" gives 1.5 and 0.5.
    static const QRegularExpression number(R"([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)");
    std::vector<double> values;
    for (auto it = number.globalMatch(text); it.hasNext();) values.push_back(it.next().captured().toDouble());
    return values;
}

// Takes the first number and ignores its unit, so "12pt" gives 12; a caller that cares about the
// unit has to look at the text itself.
double Length(const QString& text, double otherwise = 0) {
    const std::vector<double> values = Numbers(text);
    return values.empty() ? otherwise : values.front();
}

QTransform TransformOf(const QString& text) {
    static const QRegularExpression step(R"((matrix|translate|scale|rotate|skewX|skewY)\s*\(([^)]*)\))");
    QTransform result;
    for (auto it = step.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const std::vector<double> a = Numbers(m.captured(2));
        const QString kind = m.captured(1);
        // A step with an unfit number of arguments leaves this as the identity and so changes
        // nothing.
        QTransform t;
        if (kind == "matrix" && a.size() == 6) t = QTransform(a[0], a[1], a[2], a[3], a[4], a[5]);
        if (kind == "translate" && !a.empty()) t.translate(a[0], a.size() > 1 ? a[1] : 0);
        if (kind == "scale" && !a.empty()) t.scale(a[0], a.size() > 1 ? a[1] : a[0]);
        if (kind == "rotate" && !a.empty()) {
            // QTransform puts each new call in front of the earlier ones, so these act from the
            // last to the first: the centre goes to the origin, the turn is made, and the centre
            // goes back. With rotate(90 10 0) the point (10, 0) stays where it is.
            if (a.size() == 3) t.translate(a[1], a[2]);
            t.rotate(a[0]);
            if (a.size() == 3) t.translate(-a[1], -a[2]);
        }
        // shear takes a factor and not an angle, hence the tangent: skewX(45) moves (0, 10) to
        // (10, 10).
        if (kind == "skewX" && !a.empty()) t.shear(std::tan(a[0] * std::numbers::pi / 180), 0);
        if (kind == "skewY" && !a.empty()) t.shear(0, std::tan(a[0] * std::numbers::pi / 180));
        // For "translate(10,0) scale(2)" the point (1, 0) is first scaled to (2, 0) and then moved
        // to (12, 0).
        result = t * result;  // the later steps act first
    }
    return result;
}

Style StyleOf(const QXmlStreamAttributes& attributes, const Style& parent) {
    Style style = parent;
    QString stroke = attributes.value("stroke").toString(), fill = attributes.value("fill").toString();
    QString size = attributes.value("font-size").toString(), weight = attributes.value("font-weight").toString();
    QString slant = attributes.value("font-style").toString();
    // Declarations in the style attribute are read after the plain attributes and overwrite them.
    // A string still empty after this loop means the property was not given, and the parent's
    // value stands.
    for (const QString& item : attributes.value("style").toString().split(';')) {
        const QString key = item.section(':', 0, 0).trimmed(), value = item.section(':', 1).trimmed();
        if (key == "stroke") stroke = value;
        if (key == "fill") fill = value;
        if (key == "font-size") size = value;
        if (key == "font-weight") weight = value;
        if (key == "font-style") slant = value;
    }
    style.stroke = Paint(stroke, parent.stroke);
    style.fill = Paint(fill, parent.fill);
    if (!size.isEmpty()) style.fontSize = Length(size, parent.fontSize);
    // A given weight replaces the inherited one either way: "600" is bold, while "normal" holds no
    // number, counts as 0 and switches bold off.
    if (!weight.isEmpty()) style.bold = weight == "bold" || Length(weight) >= 600;
    if (!slant.isEmpty()) style.italic = slant == "italic" || slant == "oblique";
    if (attributes.hasAttribute("transform")) {
        // The element's own transform acts first and the parent's after it; swapping the factors
        // would misplace nested groups.
        style.transform = TransformOf(attributes.value("transform").toString()) * parent.transform;
    }
    return style;
}

class SvgBuilder {
public:
    explicit SvgBuilder(Picture& picture) : picture_(picture) {}

    void Element(QXmlStreamReader& xml, const Style& parentStyle) {
        const QXmlStreamAttributes a = xml.attributes();
        const Style style = StyleOf(a, parentStyle);
        // A missing attribute counts as 0.
        const auto number = [&](const char* name) { return Length(a.value(name).toString()); };
        // This is a view into the reader's own data, so it is compared before the reader moves on
        // to text or child elements.
        const QStringView name = xml.name();
        if (name == u"line") {
            Figure({{number("x1"), number("y1")}, {number("x2"), number("y2")}}, false, style);
        } else if (name == u"rect") {
            const double x = number("x"), y = number("y"), w = number("width"), h = number("height");
            if (w > 0 && h > 0) Figure({{x, y + h}, {x + w, y + h}, {x + w, y}, {x, y}}, true, style);
        } else if (name == u"polyline" || name == u"polygon") {
            const std::vector<double> v = Numbers(a.value("points").toString());
            std::vector<QPointF> points;
            // A last coordinate without a partner is dropped: five numbers make two points.
            for (std::size_t i = 0; i + 1 < v.size(); i += 2) points.push_back({v[i], v[i + 1]});
            Figure(std::move(points), name == u"polygon", style);
        } else if (name == u"circle" || name == u"ellipse") {
            const double rx = name == u"circle" ? number("r") : number("rx");
            const double ry = name == u"circle" ? rx : number("ry");
            if (rx > 0 && ry > 0) Round({number("cx"), number("cy")}, rx, ry, style);
        } else if (name == u"path") {
            Path(a.value("d").toString(), style);
        } else if (name == u"text") {
            const QPointF at(number("x"), number("y"));
            Text(at, xml.readElementText(QXmlStreamReader::IncludeChildElements), style);
            // readElementText has already consumed the end tag. Going on to Children would take
            // the siblings that follow for children and give them this element's style.
            return;
        }
        Children(xml, style);
    }

    // Expects the reader on a start element and leaves it on the matching end, which is what keeps
    // the loops of the outer calls in step.
    void Children(QXmlStreamReader& xml, const Style& style) {
        if (++depth_ > MostNesting) {
            // Nesting beyond the limit is skipped whole, which bounds the recursion between
            // Element and Children while the reader still ends up on the right end tag.
            xml.skipCurrentElement();
            --depth_;
            return;
        }
        while (xml.readNextStartElement()) Element(xml, style);
        --depth_;
    }

private:
    Point Map(QPointF p, const Style& style) const {
        const QPointF q = style.transform.map(p);
        return {q.x(), q.y(), 0};
    }

    PictureShape NewShape(PictureShapeKind kind, const Style& style) const {
        PictureShape shape;
        shape.kind = kind;
        // The pen falls back to the fill, so a figure that is filled but not stroked is outlined
        // in its own colour.
        shape.pen = style.stroke.value_or(style.fill.value_or(PictureColour{}));
        return shape;
    }

    void Figure(std::vector<QPointF> points, bool closed, const Style& style) {
        // An open figure needs a stroke to be seen; a closed one may do with a fill alone.
        if (points.size() < 2 || (!style.stroke && !(closed && style.fill))) return;
        PictureShape shape =
            NewShape(points.size() == 2 && !closed ? PictureShapeKind::Lines : PictureShapeKind::Polyline, style);
        for (const QPointF& p : points) shape.points.push_back(Map(p, style));
        // Closing is told by the flag, so a last point equal to the first would be a duplicate:
        // (0,0) (10,0) (10,10) (0,0) is stored as three points. A figure left with two points by
        // this is stored as open.
        if (closed && shape.points.size() > 2 && shape.points.back() == shape.points.front()) shape.points.pop_back();
        shape.closed = closed && shape.points.size() > 2;
        if (shape.closed) shape.fill = style.fill;
        picture_.shapes.push_back(std::move(shape));
    }

    void Round(QPointF centre, double rx, double ry, const Style& style) {
        // The lengths of the transformed unit axes are the scales along x and y: radius 5 under
        // scale(2,3) becomes 10 and 15, so a circle turns into an ellipse.
        const double sx = std::hypot(style.transform.m11(), style.transform.m12());
        const double sy = std::hypot(style.transform.m21(), style.transform.m22());
        // The tolerance grows with the radius but not below that for radius 1, so rounding in a
        // rotation does not make a circle an ellipse.
        const bool circle = std::abs(rx * sx - ry * sy) < 1e-9 * std::max(rx * sx, 1.0);
        PictureShape shape = NewShape(circle ? PictureShapeKind::Circle : PictureShapeKind::Ellipse, style);
        shape.centre = Map(centre, style);
        shape.radii = {rx * sx, ry * sy, 0};
        picture_.shapes.push_back(std::move(shape));
    }

    // Moves, lines and cubic curves, absolute and relative; each subpath is a figure of its own.
    void Path(const QString& d, const Style& style) {
        static const QRegularExpression token(R"([MmLlHhVvCcZz]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)");
        std::vector<QString> tokens;
        for (auto it = token.globalMatch(d); it.hasNext();) tokens.push_back(it.next().captured());
        std::vector<QPointF> figure;
        bool curve = false;
        QPointF current, start;
        QChar command = 'M';
        // Emits the points gathered so far and starts afresh. A figure is either all straight or
        // all curves, so this also runs where a subpath changes from one to the other. A curve
        // needs its start and at least one group of three points.
        const auto flush = [&](bool closed) {
            if (curve && figure.size() >= 4) {
                PictureShape shape = NewShape(PictureShapeKind::Curve, style);
                for (const QPointF& p : figure) shape.points.push_back(Map(p, style));
                picture_.shapes.push_back(std::move(shape));
            } else if (!curve) {
                Figure(figure, closed, style);
            }
            figure.clear();
            curve = false;
        };
        std::size_t i = 0;
        // Stops at a command letter without consuming it, so the main loop still finds it.
        const auto next = [&](double& value) {
            if (i >= tokens.size() || tokens[i][0].isLetter()) return false;
            value = tokens[i++].toDouble();
            return true;
        };
        while (i < tokens.size()) {
            // Without a new letter the last command is repeated on the next numbers.
            if (tokens[i][0].isLetter()) command = tokens[i++][0];
            const bool relative = command.isLower();
            const QPointF base = relative ? current : QPointF();
            double x = 0, y = 0;
            switch (command.toUpper().unicode()) {
            case 'M':
                if (!next(x) || !next(y)) return;
                flush(false);
                current = start = base + QPointF(x, y);
                figure.push_back(current);
                // Further pairs after a move are lines, so "M0 0 10 0" draws one.
                command = relative ? 'l' : 'L';
                break;
            case 'L':
            case 'H':
            case 'V': {
                if (command.toUpper() == 'L' && (!next(x) || !next(y))) return;
                if (command.toUpper() == 'H' && !next(x)) return;
                if (command.toUpper() == 'V' && !next(y)) return;
                if (curve) flush(false);
                // After a close the figure is empty while current is back at the start: in "M0 0
                // H10 V10 Z l5 0" the last line runs from (0,0) to (5,0).
                if (figure.empty()) figure.push_back(current);
                const QChar upper = command.toUpper();
                // A horizontal or vertical line keeps the other coordinate: from (3,4), "H10"
                // leads to (10,4) and "h10" to (13,4).
                current = QPointF(upper == 'V' ? current.x() : base.x() + x, upper == 'H' ? current.y() : base.y() + y);
                figure.push_back(current);
                break;
            }
            case 'C': {
                double c[6];
                for (double& value : c) {
                    if (!next(value)) return;
                }
                if (!curve) {
                    // Lines before the curve become a figure of their own, and the curve starts at
                    // their end. A lone starting point is dropped by Figure.
                    flush(false);
                    figure.push_back(current);
                    curve = true;
                }
                // All three points are relative to the point before the curve, so current moves
                // after the loop.
                for (int k = 0; k < 3; ++k) figure.push_back(base + QPointF(c[2 * k], c[2 * k + 1]));
                current = figure.back();
                break;
            }
            case 'Z':
                flush(true);
                current = start;
                // A number after a close is an error of the path, which is drawn up to it.
                if (i < tokens.size() && !tokens[i][0].isLetter()) return;
                break;
            default: ++i; break;  // an arc or a quadratic segment: its numbers are skipped
            }
        }
        flush(false);
    }

    void Text(QPointF at, const QString& content, const Style& style) {
        // simplified() has already trimmed the ends; the spaces removed below are those that
        // cutting at the limit can leave.
        std::string text = FromQString(content.simplified().left(static_cast<int>(MostTextChars)));
        while (!text.empty() && text.back() == ' ') text.pop_back();
        if (text.empty()) return;
        PictureShape shape = NewShape(PictureShapeKind::Text, style);
        // Letters are painted with the fill first, the reverse of the order in NewShape.
        shape.pen = style.fill.value_or(style.stroke.value_or(PictureColour{}));
        shape.text = std::move(text);
        shape.at = Map(at, style);
        const double scale = std::hypot(style.transform.m21(), style.transform.m22());
        // Follows the y scale: size 16 gives 11.2 untransformed and 22.4 under scale(1,2).
        shape.height = style.fontSize * 0.7 * scale;
        // In SVG y runs down and a positive turn is clockwise, hence the sign: rotate(30) gives
        // -30 degrees, in radians.
        shape.angle = -std::atan2(style.transform.m12(), style.transform.m11());
        shape.bold = style.bold;
        shape.italic = style.italic;
        picture_.shapes.push_back(std::move(shape));
    }

    Picture& picture_;
    int depth_ = 0;
};

// Drawing units for one unit of the picture, from the document's width and its view box.
double UnitsPerUserUnit(const QXmlStreamAttributes& a) {
    const QString width = a.value("width").toString().trimmed();
    // A width without one of the units below counts as pixels.
    double inches = Length(width) / PixelsPerInch;
    if (width.endsWith("mm")) inches = Length(width) / MmPerInch;
    if (width.endsWith("cm")) inches = Length(width) * 10 / MmPerInch;
    if (width.endsWith("in")) inches = Length(width);
    if (width.endsWith("pt")) inches = Length(width) / 72;
    const std::vector<double> box = Numbers(a.value("viewBox").toString());
    // A width of 50.8mm is 2 inches or 64 units, so a view box 64 wide gives 1. Without a usable
    // width or box, a user unit is one pixel, a third of a drawing unit.
    if (inches > 0 && box.size() == 4 && box[2] > 0) return inches * UnitsPerInch / box[2];
    return UnitsPerInch / PixelsPerInch;
}

}  // namespace

std::optional<Picture> ReadSvg(std::string_view bytes) {
    QXmlStreamReader xml(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // Another root element, or no XML at all, gives nothing. An error further in merely ends the
    // reading, and the shapes found before it are kept.
    if (!xml.readNextStartElement() || xml.name() != u"svg") return std::nullopt;
    Picture picture;
    picture.unitsPerPictureUnit = UnitsPerUserUnit(xml.attributes());
    SvgBuilder builder(picture);
    // The root's own paints and transform are the starting style for everything inside.
    builder.Children(xml, StyleOf(xml.attributes(), Style{}));
    picture.anyRecord = !picture.shapes.empty();
    return picture;
}

}  // namespace zk
