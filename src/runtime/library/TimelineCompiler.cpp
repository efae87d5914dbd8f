/*
 * Turns an expanded symbol into a timeline from which movie clips are made. `compileTimeline`
 * compiles each child into a placement, which holds the frames it stands on, its key tracks and a
 * factory for its object. Nested clips come back to `compileTimeline` through `compileContent`, so
 * the whole tree is checked before any object is made. A symbol named by `<use>` is only looked up
 * by then, and is created when the factory runs.
 */
#include "runtime/library/TimelineCompiler.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"
#include "runtime/library/Library.h"
#include "runtime/library/Primitives.h"

#include <algorithm>

namespace quarn {

namespace {

using Placement = Timeline::Placement;

// Declared early because clips nest: `compileTimeline` calls `compilePlacement`, which calls
// `compileContent`, which calls `compileTimeline` again.
Ref<Timeline> compileTimeline(Attributes& attributes);

/// Reads "1-4,7".
std::vector<std::pair<int, int>> readStretches(Attributes& attributes)
{
    std::vector<std::pair<int, int>> stretches;
    if (!attributes.has("on"))
        return stretches;
    for (const std::string& stretch : split(attributes.text("on"), ",")) {
        const auto ends = split(stretch, "-");
        // A single number is both the first and the last part, so "7" gives {7, 7} and "1-4" gives
        // {1, 4}. The check below refuses "0-3" and "5-2".
        stretches.emplace_back(toInt(parseNumber(ends.front())), toInt(parseNumber(ends.back())));
        if (stretches.back().first < 1 || stretches.back().second < stretches.back().first)
            throw layoutError(attributes.element(), "on lists frames as in \"1-4,7\"");
    }
    return stretches;
}

void readKeys(const XmlElement& element, Placement& placement)
{
    // `scale` is listed twice, so that one attribute feeds the tracks of both axes.
    static const std::pair<std::string_view, void (DisplayObject::*)(double)> properties[]{
        {"x", &DisplayObject::setX},
        {"y", &DisplayObject::setY},
        {"scale", &DisplayObject::setScaleX},
        {"scale", &DisplayObject::setScaleY},
        {"scaleX", &DisplayObject::setScaleX},
        {"scaleY", &DisplayObject::setScaleY},
        {"rotation", &DisplayObject::setRotation},
        {"alpha", &DisplayObject::setAlpha}};

    int lastFrame = 0;
    for (const XmlElement& child : element.children) {
        if (child.name != "key")
            continue;
        Attributes key(child);
        const int frame = toInt(key.number("frame"));
        // `exchange` hands back the previous frame and stores this one. As it starts at 0, a first
        // key on frame 0 fails, and so does the second 5 in 1, 5, 5.
        if (frame <= std::exchange(lastFrame, frame))
            throw layoutError(child, "keys stand in the order of their frames, from 1");
        const auto ease = static_cast<Ease>(key.choice("ease", {"linear", "in", "out", "in-out"}));
        for (const auto& [name, set] : properties) {
            if (!key.has(name))
                continue;
            // Tracks are found by setter, not by attribute name, so `scale` in one key and
            // `scaleX` in a later one extend the same track.
            auto track = std::ranges::find(placement.tracks, set, &Timeline::Track::set);
            if (track == placement.tracks.end())
                track = placement.tracks.insert(track, {set, {}});
            track->keys.push_back({frame, key.number(name), ease});
        }
        // Tints are kept apart by frame, because the tracks' setters take a `double` and not a
        // colour.
        if (key.has("tint"))
            placement.tints[frame] = key.color("tint", Color::transparent());
        key.finish();
    }
}

DisplayFactory compileContent(Attributes& attributes)
{
    const XmlElement& element = attributes.element();
    if (element.name == "clip")
        return [timeline = compileTimeline(attributes)] { return make<MovieClip>(timeline); };
    // Clips have returned by now, so keys are the only children allowed here; a component the kit
    // did not resolve ends up in this error if it has others.
    if (std::ranges::any_of(element.children, [](const XmlElement& child) { return child.name != "key"; }))
        throw layoutError(element, "only a known component or a clip holds other elements");

    if (element.name == "use") {
        const std::string symbol = attributes.text("symbol");
        if (!Library::has(symbol))
            throw layoutError(element, concat("there is no symbol \"", symbol, '"'));
        // The name is looked up anew for each object, so a symbol replaced through
        // `Library::define` is used from then on.
        return [symbol] { return Library::create(symbol); };
    }
    if (DisplayFactory factory = compilePrimitive(attributes))
        return factory;
    throw layoutError(element, "neither a primitive nor a component of the kit");
}

/// Puts an object into a clip of its own, about whose origin it can be turned and scaled.
Ref<DisplayObject> wrapped(DisplayObject* object, bool centered)
{
    // Puts the centre on the wrapper's origin: bounds from (0, 0) to (40, 20) have their centre at
    // (20, 10), so the object moves to (-20, -10).
    if (const Point center = object->getBounds(nullptr).center(); centered)
        object->setPosition(-center.x, -center.y);
    auto wrapper = make<MovieClip>();
    wrapper->addChild(object);
    return wrapper;
}

Placement compilePlacement(const XmlElement& element)
{
    Attributes attributes(element);
    Placement placement;
    placement.stretches = readStretches(attributes);
    readKeys(element, placement);

    // The default for both axes: `scale` 2 with `scaleX` 3 gives a zoom of (3, 2).
    const double scale = attributes.number("scale", 1);
    const bool centered = attributes.choice("anchor", {"corner", "center"}) == 1;
    const bool keysScale = std::ranges::count(placement.tracks, &DisplayObject::setScaleX, &Timeline::Track::set)
                           || std::ranges::count(placement.tracks, &DisplayObject::setScaleY, &Timeline::Track::set);
    // A picture's own scale is its size in the layout, which keys must not replace.
    const bool wraps = centered || (keysScale && element.name == "picture");

    // The captures read the attributes now, those of the content as well as those of the
    // placement, so `finish` has to come after this statement.
    placement.create = [=, content = compileContent(attributes), name = attributes.text("name", ""),
                        position = Point{attributes.number("x", 0), attributes.number("y", 0)},
                        zoom = Point{attributes.number("scaleX", scale), attributes.number("scaleY", scale)},
                        rotation = attributes.number("rotation", 0), alpha = attributes.number("alpha", 1),
                        tint = attributes.color("tint", Color::transparent()),
                        visible = attributes.flag("visible", true), takesPointer = attributes.flag("pointer", true)] {
        const Ref<DisplayObject> object = wraps ? wrapped(content(), centered) : content();
        object->setName(name);
        object->setPosition(position.x, position.y);
        // Multiplied, not set, because the content may bring its own scale: a picture fitted at
        // 0.5 with a zoom of 2 ends at 1.
        object->setScaleX(object->scaleX() * zoom.x);
        object->setScaleY(object->scaleY() * zoom.y);
        object->setRotation(rotation);
        object->setAlpha(alpha);
        object->setTint(tint);
        object->setVisible(visible);
        object->setMouseEnabled(takesPointer);
        // Children take the pointer on their own, so a container has to be switched for them as
        // well.
        if (auto* container = as<Sprite>(object))
            container->setMouseChildren(takesPointer);
        return object;
    };
    attributes.finish();
    return placement;
}

void addFrame(Timeline& timeline, const XmlElement& frame, int number)
{
    Attributes attributes(frame);
    if (attributes.has("label"))
        timeline.labels.push_back({attributes.text("label"), number});
    attributes.finish();
    for (const XmlElement& child : frame.children) {
        timeline.placements.push_back(compilePlacement(child));
        // A child of a `<frame>` stands on that frame alone; this replaces whatever its own `on`
        // gave.
        timeline.placements.back().stretches = {{number, number}};
    }
}

Ref<Timeline> compileTimeline(Attributes& attributes)
{
    auto timeline = make<Timeline>();
    int framesWritten = 0;
    for (const XmlElement& child : attributes.element().children) {
        // Frames are numbered from 1 in the order they are written. A `key` is passed over,
        // because it belongs to the clip's own placement, where `readKeys` has read it.
        if (child.name == "frame")
            addFrame(*timeline, child, ++framesWritten);
        else if (child.name != "key")
            timeline->placements.push_back(compilePlacement(child));
    }
    // `frames` can lengthen a timeline but not cut written frames: three `<frame>` elements with
    // `frames` 10 give 10, and with `frames` 2 still 3. The least is 1.
    timeline->frameCount = std::max({1, framesWritten, toInt(attributes.number("frames", 1))});
    timeline->loop = toInt(attributes.number("loop", 0));
    timeline->plays = attributes.flag("play");
    return timeline;
}

} // namespace

Ref<Timeline> compileSymbol(const XmlElement& symbol)
{
    Attributes attributes(symbol);
    // The value is not needed here, since `Library` keeps the name; the call accounts for the
    // attribute before `finish`.
    attributes.text("name");
    auto timeline = compileTimeline(attributes);
    attributes.finish();
    return timeline;
}

} // namespace quarn
