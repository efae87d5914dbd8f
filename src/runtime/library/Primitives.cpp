/*
 * Turns one primitive element of a layout into a factory for display objects. Attributes are read
 * once, while compiling, and the factory captures the results, so a malformed path or a missing
 * picture fails before any object is made. `compilePrimitive` chooses by element name: boxes,
 * ellipses and paths become shapes around a shared figure, pictures become bitmaps around a shared
 * picture, and texts get a new field each time.
 */
#include "runtime/library/Primitives.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/library/Pictures.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextLayout.h"

#include <cmath>
#include <set>
#include <sstream>

namespace quarn {

namespace {

/// Reads absolute M, L, H, V, C and Z steps, as in SVG.
std::vector<Figure::PathStep> readPath(Attributes& attributes)
{
    using enum Figure::PathStep::Verb;
    // Commas become spaces, so "M10,20" reads like "M10 20".
    std::istringstream data(replaceAll(attributes.text("d"), ",", " "));
    std::vector<Figure::PathStep> path;
    // The pen keeps the last point, since H and V replace only one coordinate: "M 10 20 H 50"
    // moves to (10, 20) and draws a line to (50, 20).
    Point pen;
    // A failed read yields a placeholder point, which never leaves the function because the check
    // at the end of the loop throws.
    const auto point = [&] { return data >> pen.x >> pen.y ? pen : Point{}; };
    for (char verb = 0; data >> verb;) {
        if (verb == 'M' || verb == 'L')
            path.push_back({verb == 'M' ? Move : Line, {point()}});
        else if ((verb == 'H' && data >> pen.x) || (verb == 'V' && data >> pen.y))
            path.push_back({Line, {pen}});
        else if (verb == 'C')
            path.push_back({Curve, {point(), point(), point()}});
        else if (verb == 'Z')
            path.push_back({Close, {}});
        else
            data.setstate(std::ios::failbit);
        // One check covers missing numbers and unknown letters. "M 0 0 10 10" fails here too,
        // because the "1" is taken for a verb.
        if (data.fail())
            throw layoutError(attributes.element(),
                              "a path has only the steps M, L, H, V, C and Z, each with its letter");
    }
    return path;
}

/// Equal figures are one object, whatever layout they stand in, and so share their rasters.
const Figure* sharedFigure(const XmlElement& element, Figure::Look look)
{
    // These say where, when and under what name an element stands, not how it looks, so two boxes
    // that differ only in `x` get one key.
    static const std::set<std::string_view> placing{"name", "x", "y", "on"};
    static Immortal<std::map<std::string, Ref<Figure>>> figures;
    std::string key = element.name;
    for (const auto& [name, value] : element.attributes) {
        if (!placing.contains(name))
            key += concat(' ', name, '=', value);
    }
    // A reference into the map, so the assignment below stores the new figure. For a known key
    // `look` is ignored, so it must follow from the element's name and attributes alone.
    Ref<Figure>& figure = (*figures)[key];
    if (!figure)
        figure = make<Figure>(std::move(look));
    return figure;
}

DisplayFactory compileFigure(Attributes& attributes, Figure::Kind kind)
{
    // `choice` gives the index of the word, so the words must stand in the order of the
    // enumerators.
    const auto direction = static_cast<Paint::Direction>(attributes.choice("gradient", {"down", "across", "radial"}));
    Figure::Look look{.kind = kind,
                      .fill = {attributes.colors("fill"), direction},
                      .edge = {attributes.colors("edge"), direction},
                      .edgeWidth = attributes.number("line", 1.5),
                      .dash = attributes.number("dash", 0),
                      .cut = attributes.number("cut", 0),
                      .radius = attributes.number("radius", 0)};
    if (kind == Figure::Kind::Path) {
        look.path = readPath(attributes);
        // Each point is widened by half the edge: with the default 1.5, a point at (10, 10) covers
        // 9.25 to 10.75, rounded out to 9 to 11. Control points count as well; a curve stays
        // within their hull, so the bounds may be larger than the curve but do not cut it off.
        for (const Figure::PathStep& step : look.path) {
            for (const Point point : step.points)
                look.bounds =
                    look.bounds.united(Rect{point.x, point.y, 0, 0}.inflated(look.edgeWidth / 2).roundedOut());
        }
    } else {
        look.bounds = {0, 0, attributes.number("w"), attributes.number("h")};
    }
    return [figure = sharedFigure(attributes.element(), std::move(look))] { return make<Shape>(figure); };
}

DisplayFactory compilePicture(Attributes& attributes)
{
    const std::string source = attributes.text("src");
    BitmapData* picture = nullptr;
    // The first hit wins: "ui/icon" is tried as "ui/icon.png", "ui/icon.jpg" and then as written.
    for (const char* extension : {".png", ".jpg", ""})
        picture = picture ? picture : findPicture(source + extension);
    if (!picture)
        throw layoutError(attributes.element(), concat("there is no picture \"", source, '"'));

    // Given one side, the other keeps the picture's proportions.
    const Rect natural = picture->rect();
    // NaN marks a missing `h`. For a picture of 100 by 50, `w` 200 alone gives a scaleX of 2,
    // which the factory also uses for y. `h` 25 alone gives a scaleY of 0.5, so the width defaults
    // to 50 and scaleX is 0.5 as well. With neither, both are 1.
    const double scaleY = attributes.number("h", NaN) / natural.height;
    const double scaleX = attributes.number("w", natural.width * (std::isnan(scaleY) ? 1 : scaleY)) / natural.width;
    const bool byShape = attributes.choice("hit", {"box", "shape"}) == 1;
    // The picture is captured as a plain pointer, which stays valid because the table in
    // `findPicture` holds a reference to it.
    return [=] {
        auto bitmap = make<Bitmap>(picture);
        bitmap->setScaleX(scaleX);
        bitmap->setScaleY(std::isnan(scaleY) ? scaleX : scaleY);
        bitmap->setHitByShape(byShape);
        return bitmap;
    };
}

DisplayFactory compileText(Attributes& attributes)
{
    // Read first, because it decides the defaults of the leading and the vertical alignment.
    const bool multiline = attributes.flag("multiline");
    const TextFormat format{.size = attributes.number("size", 24),
                            .color = attributes.color("color", {0xFFFFFF}).rgb,
                            .bold = attributes.flag("bold"),
                            .underline = attributes.flag("underline"),
                            .align = static_cast<TextAlign>(attributes.choice("align", {"left", "center", "right"})),
                            .leading = attributes.number("leading", multiline ? 4 : 0),
                            .letterSpacing = attributes.number("spacing", 0)};
    const double width = attributes.number("w");
    // Without `h` the field is one line high. `size` is optional in the format but was set above,
    // so it can be dereferenced.
    const double height = attributes.number("h", TextLayout::lineHeight(*format.size));
    using enum TextField::VerticalAlign;
    auto verticalAlign = multiline ? Top : Middle;
    if (attributes.has("valign"))
        verticalAlign = static_cast<TextField::VerticalAlign>(attributes.choice("valign", {"top", "middle", "bottom"}));

    // The remaining attributes are read in the capture list, while compiling, so the factory does
    // not depend on `attributes`.
    return [=, text = attributes.text("text", ""), isMarkup = attributes.flag("markup"),
            editable = attributes.flag("editable"), allowed = attributes.text("restrict", "")] {
        auto field = make<TextField>(width, height);
        field->setDefaultTextFormat(format);
        field->setMultiline(multiline);
        field->setVerticalAlign(verticalAlign);
        field->setInput(editable);
        field->setRestriction(allowed);
        if (isMarkup)
            field->setHtmlText(Markup::trusted(text));
        else
            field->setText(text);
        return field;
    };
}

} // namespace

DisplayFactory compilePrimitive(Attributes& attributes)
{
    const std::string& name = attributes.element().name;
    if (name == "box")
        return compileFigure(attributes, Figure::Kind::Box);
    if (name == "ellipse")
        return compileFigure(attributes, Figure::Kind::Ellipse);
    if (name == "path")
        return compileFigure(attributes, Figure::Kind::Path);
    if (name == "picture")
        return compilePicture(attributes);
    if (name == "text")
        return compileText(attributes);
    // An empty factory is no error here; `compileContent` tests for it and reports the unknown
    // element.
    return nullptr;
}

} // namespace quarn
