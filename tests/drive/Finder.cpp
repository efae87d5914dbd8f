/*
 * Finds display objects by path and works out where they can be seen and tapped. A search starts
 * at the stage, and each step of the path replaces the current set with the matching descendants,
 * sorted in reading order. `visibleBounds` underlies the rest: it decides what counts as a match
 * and gives the area in which `reachablePoint` tries its taps. Nothing is cached, and the results
 * are bare pointers into the display list, so look objects up again after the client has run.
 */
#include "drive/Finder.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"
#include "runtime/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace quarn::test {

namespace {

void addVisible(DisplayObject& object, std::vector<DisplayObject*>& objects)
{
    // An object out of sight ends the descent, so its children are not looked at either.
    if (visibleBounds(object).isEmpty())
        return;
    objects.push_back(&object);
    if (const auto* container = as<Sprite>(&object)) {
        for (DisplayObject* child : container->children())
            addVisible(*child, objects);
    }
}

bool matches(const DisplayObject& object, std::string_view name)
{
    // A name that starts with "=" is compared with the whole text and never with names: "=OK"
    // finds "OK" but not "OK!".
    if (const auto* field = as<const TextField>(&object); name.starts_with('='))
        return field && field->text() == name.substr(1);
    return object.name() == name || object.layoutName() == name || object.symbolName() == name;
}

/// Bounds are costly, so they are worked out only for the descendants that have the name.
void addMatches(DisplayObject& parent, bool parentMatches, std::string_view name, std::vector<DisplayObject*>& found)
{
    const auto* container = as<Sprite>(&parent);
    // Hidden containers are cut off here by their flag alone. One with empty bounds is still
    // searched, unlike in `addVisible`.
    if (!container || !container->isVisible())
        return;
    for (DisplayObject* child : container->children()) {
        // A widget and the clip inside it, whose names it answers to, are one match.
        const bool isMatch = matches(*child, name);
        // Roots can lie inside one another, so the same child may be reached twice; the count
        // keeps it from being listed twice.
        if (isMatch && !parentMatches && !visibleBounds(*child).isEmpty() && !std::ranges::count(found, child))
            found.push_back(child);
        addMatches(*child, isMatch, name, found);
    }
}

std::vector<DisplayObject*> findStep(const std::vector<DisplayObject*>& roots, std::string_view step)
{
    double index = NaN;
    // In "cell[2]" the bracket is at 4, so the one character between the brackets is parsed. At
    // least two characters must precede the bracket, which leaves "=[2]" a search for the text
    // "[2]". Brackets without a usable number stay part of the step.
    if (const std::size_t open = step.rfind('['); open != std::string_view::npos && open > 1 && step.ends_with(']')) {
        index = parseNumber(step.substr(open + 1, step.size() - open - 2));
        if (index >= 0)
            step = step.substr(0, open);
    }

    std::vector<DisplayObject*> found;
    for (DisplayObject* root : roots)
        addMatches(*root, false, step, found);
    // Rounding y puts objects on nearly the same line into one row: at 99.8 and 100.2 both count
    // as 100, and x decides.
    std::ranges::stable_sort(found, {}, [](const DisplayObject* object) {
        const Rect bounds = visibleBounds(*object);
        return std::pair(roundHalfUp(bounds.y), bounds.x);
    });
    // Written this way round because NaN, which stands for no index, fails every comparison;
    // `index < 0` would let it through.
    if (!(index >= 0))
        return found;
    // An index past the end matches nothing: with three matches, [3] gives an empty list.
    return toInt(index) < std::ssize(found) ? std::vector{found[toInt(index)]} : std::vector<DisplayObject*>{};
}

bool receives(DisplayObject& object, DisplayObject& target)
{
    if (const auto* container = as<Sprite>(&object);
        &object == &target || (container && container->Sprite::contains(&target)))
        return true;
    // A caption or picture is tapped through whatever holds it, unless that is a disabled button.
    for (const DisplayObject* holder = &object; holder; holder = holder->parent()) {
        // The climb starts at the object itself. For a caption in a disabled button on a panel, a
        // tap that lands on the panel meets the button first, so the caption does not count as
        // reached.
        const auto* container = as<const Sprite>(holder);
        if (holder == &target || (container && container->isButtonMode() && !container->isMouseEnabled()))
            return holder == &target;
    }
    return false;
}

} // namespace

Rect visibleBounds(const DisplayObject& object)
{
    const Stage& stage = Stage::instance();
    // Starts with the whole stage and only shrinks: on a stage 640 wide, an object from x = 600 to
    // 700 keeps 40 of its width.
    Rect bounds{0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())};
    if (&object == &stage)
        return bounds;
    for (const DisplayObject* level = &object; level; level = level->parent()) {
        if (!level->isVisible() || !level->isOnStage())
            return {};
        // Masks of all ancestors add up, each taken as its bounding rectangle whatever its shape.
        if (level->mask())
            bounds = bounds.intersected(level->mask()->getBounds(nullptr));
    }
    return bounds.intersected(object.getBounds(nullptr));
}

Rect textBounds(const TextField& field)
{
    const Rect ink = field.inkBounds();
    if (ink.isEmpty())
        return {};
    const Point from = field.localToGlobal({ink.x, ink.y});
    const Point to = field.localToGlobal({ink.right(), ink.bottom()});
    // A mirrored field swaps the corners, so they are put in order: from 50 to 10 becomes x = 10
    // with width 40.
    const Rect onStage{std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x),
                       std::abs(to.y - from.y)};
    return onStage.intersected(visibleBounds(field));
}

bool isButton(const DisplayObject& object)
{
    const auto* sprite = as<const Sprite>(&object);
    return sprite && sprite->isButtonMode();
}

std::vector<DisplayObject*> visibleTree(DisplayObject& root)
{
    std::vector<DisplayObject*> objects;
    addVisible(root, objects);
    return objects;
}

std::vector<DisplayObject*> findAll(std::string_view path)
{
    std::vector<DisplayObject*> found{&Stage::instance()};
    if (!path.empty()) {
        for (const std::string& step : split(path, "/"))
            found = findStep(found, step);
    }
    return found;
}

std::optional<Point> reachablePoint(DisplayObject& object)
{
    // The centre first; a figure that is hit by its shape may have a hole there.
    const Rect bounds = visibleBounds(object);
    // For bounds of 100 by 50 at the origin this tries (50, 25), (30, 25) and (70, 25), then the
    // rows at y = 35 and y = 15.
    for (const double down : {0.5, 0.7, 0.3}) {
        for (const double across : {0.5, 0.3, 0.7}) {
            const Point point{bounds.x + bounds.width * across, bounds.y + bounds.height * down};
            if (!bounds.isEmpty() && receives(object, *Stage::instance().targetAt(point)))
                return point;
        }
    }
    return std::nullopt;
}

std::string describe(const DisplayObject& object)
{
    std::vector<std::string> steps;
    for (const DisplayObject* level = &object; level; level = level->parent()) {
        const std::string& name = level->layoutName().empty() ? level->symbolName() : level->layoutName();
        // Names are put in front because the climb goes upwards. A level named like the one just
        // added is skipped, so a widget and its inner clip appear once.
        if (!name.empty() && (steps.empty() || steps.front() != name))
            steps.insert(steps.begin(), name);
    }
    return steps.empty() ? "something unnamed" : join(steps, "/");
}

} // namespace quarn::test
