#include "drive/Audit.h"

#include "drive/Finder.h"
#include "framework/easyui/AbstractListComponent.h"
#include "runtime/core/Strings.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

#include <algorithm>
#include <set>

namespace quarn::test {

namespace {

/// The screen or popup that an object belongs to.
const DisplayObject* outermostSymbol(const DisplayObject* object)
{
    const DisplayObject* symbol = nullptr;
    for (; object; object = object->parent())
        symbol = object->symbolName().empty() ? symbol : object;
    return symbol;
}

bool isScrolled(const DisplayObject* object)
{
    while (object && !object->mask())
        object = object->parent();
    return object != nullptr;
}

void auditText(const TextField& field, std::vector<std::string>& findings)
{
    const std::string text = field.text();
    for (const std::string_view flaw : {"[Empty String]", "NaN", "Infinity", "undefined", "[object", "%arg%", "%v%"}) {
        if (text.find(flaw) != std::string::npos)
            findings.push_back(concat(describe(field), " shows ", flaw));
    }
    if (field.isTruncated())
        findings.push_back(concat(describe(field), " cuts off \"", text, '"'));
}

void auditButton(Sprite& button, std::vector<std::string>& findings)
{
    if (isScrolled(&button) || !button.isMouseEnabled())
        return;
    const Rect bounds = button.getBounds(nullptr);
    if (!visibleBounds(Stage::instance()).inflated(1).contains(bounds))
        findings.push_back(describe(button) + " is partly off the stage");
    const DisplayObject* cover = Stage::instance().targetAt(bounds.center());
    const bool isUnderSheet = visibleBounds(*cover).contains(visibleBounds(Stage::instance()));
    if (!reachablePoint(button) && !isUnderSheet && outermostSymbol(cover) == outermostSymbol(&button))
        findings.push_back(concat(describe(button), " is covered by ", describe(*cover)));
}

double shownAlpha(const DisplayObject& object)
{
    double alpha = 1;
    for (const DisplayObject* level = &object; level; level = level->parent())
        alpha *= level->alpha();
    return alpha;
}

bool isWithin(const DisplayObject& object, const DisplayObject& ancestor)
{
    for (const DisplayObject* level = &object; level; level = level->parent()) {
        if (level == &ancestor)
            return true;
    }
    return false;
}

/// The tutorial's pointer is `spot` in a guide's clip; its `frame` marks the target, and its `ripple` spreads from it.
/// Everything else in it (the hint, the arrow, the hand) must leave the rest of the screen readable.
bool isGuidePointer(const DisplayObject& object)
{
    return object.layoutName() == "spot" && object.parent() && object.parent()->symbolName().starts_with("Guide_");
}

/// The main screen's planet is scenery that the player drags about, and is all buildings and ships that can be tapped.
/// A pointer may lie over their pictures, which stay plain to see, but not over their labels.
bool isScenery(const DisplayObject& object)
{
    for (const DisplayObject* level = &object; level && level->parent(); level = level->parent()) {
        if (level->layoutName() == "background" && level->parent()->symbolName() == "Main_MC")
            return true;
    }
    return false;
}

/// What a pointer may lie over without hiding it: its target, and whatever lies inside it.
bool isTargetOf(const Rect& target, const Rect& bounds)
{
    return target.contains(bounds.center()) || bounds.contains(target.center());
}

/// What a tap acts on: the buttons but the scenery's, and the cells of lists.
std::set<const DisplayObject*> controlsIn(const std::vector<DisplayObject*>& stage)
{
    std::set<const DisplayObject*> controls;
    for (const DisplayObject* object : stage) {
        if (isButton(*object) && !isScenery(*object))
            controls.insert(object);
        if (const auto* list = as<const AbstractListComponent>(object)) {
            for (const Ref<IListCellRender>& cell : list->cells())
                controls.insert(cell->getDisplayObject());
        }
    }
    return controls;
}

void auditGuidePointer(DisplayObject& spot, const std::vector<DisplayObject*>& stage,
                       const std::set<const DisplayObject*>& controls, std::vector<std::string>& findings)
{
    const auto* label = as<const MovieClip>(spot.parent());
    const std::string pointer =
        concat(spot.parent()->symbolName(), " \"", label ? label->currentFrameLabel() : "", '"');
    // The arrow and the hand move, so every picture of the loop counts, not only the one in sight.
    auto* loop = as<MovieClip>(&spot);
    const int shown = loop ? loop->currentFrame() : 1;
    const bool isPlaying = loop && loop->isPlaying();
    std::vector<Rect> parts;
    Rect target;
    for (int picture = 1; picture <= (loop ? loop->totalFrames() : 1); ++picture) {
        if (loop)
            loop->gotoAndStop(picture);
        std::vector<const DisplayObject*> marks;
        for (const DisplayObject* object : visibleTree(spot)) {
            const std::string& name = object->layoutName();
            if (name == "frame" || name == "ripple")
                marks.push_back(object);
            if (name == "frame")
                target = visibleBounds(*object);
            const bool isMark =
                std::ranges::any_of(marks, [&](const DisplayObject* mark) { return isWithin(*object, *mark); });
            if (!isMark && !as<const Sprite>(object) && shownAlpha(*object) > 0.05)
                parts.push_back(visibleBounds(*object));
        }
    }
    if (loop)
        isPlaying ? loop->gotoAndPlay(shown) : loop->gotoAndStop(shown);
    if (target.isEmpty()) {
        findings.push_back(pointer + " marks no frame");
        return;
    }

    for (const DisplayObject* object : stage) {
        const auto* field = as<const TextField>(object);
        const Rect covered = field ? textBounds(*field) : controls.contains(object) ? visibleBounds(*object) : Rect{};
        if (covered.isEmpty() || isWithin(*object, *spot.parent()) || isTargetOf(target, covered)
            || shownAlpha(*object) <= 0.05)
            continue;
        constexpr double Slack = 2;
        const bool isCovered = std::ranges::any_of(parts, [&](const Rect& part) {
            const Rect common = part.intersected(covered);
            return common.width > Slack && common.height > Slack;
        });
        if (isCovered)
            findings.push_back(concat(pointer, " covers ", describe(*object)));
    }
}

} // namespace

std::vector<std::string> auditStage()
{
    std::vector<std::string> findings;
    const std::vector<DisplayObject*> stage = visibleTree(Stage::instance());
    const std::set<const DisplayObject*> controls = controlsIn(stage);
    for (DisplayObject* object : stage) {
        if (const auto* field = as<TextField>(object))
            auditText(*field, findings);
        else if (auto* container = as<Sprite>(object); container && container->isButtonMode())
            auditButton(*container, findings);
        if (isGuidePointer(*object))
            auditGuidePointer(*object, stage, controls, findings);
    }
    return findings;
}

} // namespace quarn::test
