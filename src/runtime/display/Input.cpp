/*
 * Keeps the one pointer's state and turns raw reports into events on the stage. Each pointer
 * report goes through `arriveAt`, which records the point, finds the target and lets `hover` send
 * the enter and leave events; the press, move, release or tap follows by `send`. Since `send`
 * reads the shared state, that must be up to date before each event. Keys and text go to the
 * editor of the focused field. Listeners may change the stage at any event, so targets are held by
 * references and looked up again where it matters.
 */
#include "runtime/display/Input.h"

#include "runtime/core/Error.h"
#include "runtime/display/Stage.h"
#include "runtime/events/TextEvent.h"
#include "runtime/text/TextEditor.h"
#include "runtime/text/TextField.h"

#include <algorithm>
#include <cmath>

namespace quarn {

namespace {

using Chain = std::vector<WeakRef<DisplayObject>>;

struct State {
    Point pointer;
    bool pressed = false;
    Point pressPoint;
    // The farthest the pointer has been from the press point, not its present distance.
    double travel = 0;
    WeakRef<DisplayObject> pressTarget;
    /// What the pointer is over, and its ancestors.
    Chain hovered;
    WeakRef<Sprite> dragged;
    // The pointer's position less the sprite's, both in the coordinates of the sprite's parent.
    Point dragOffset;
    bool active = true;
    Modifiers keys;
};

State& state()
{
    static Immortal<State> instance;
    return *instance;
}

bool isTouch()
{
    return Stage::instance().inputMode() == InputMode::Touch;
}

void deliver(DisplayObject& target, Event&& event)
{
    guarded([&] { target.deliver(event); });
}

void send(DisplayObject* target, std::string_view type, bool bubbles = true, int delta = 0,
          DisplayObject* related = nullptr)
{
    // Callers pass null freely, for instance when a release makes no tap.
    if (!target)
        return;
    PointerEvent event(type, bubbles);
    event.stagePosition = state().pointer;
    event.localPosition = target->mousePosition();
    event.relatedObject = related;
    event.keys = state().keys;
    event.buttonDown = state().pressed;
    event.delta = delta;
    deliver(*target, std::move(event));
}

bool holds(const Chain& chain, const DisplayObject* object)
{
    return std::ranges::find(chain, object, &WeakRef<DisplayObject>::get) != chain.end();
}

void hover(DisplayObject* target)
{
    Chain now;
    for (DisplayObject* object = target; object; object = object->parent())
        now.emplace_back(object);
    // The new chain is stored before any event goes out, so a listener that causes another hover
    // starts from the present state.
    const Chain before = std::exchange(state().hovered, now);
    const bool sameTarget = !before.empty() && before.front().get() == target;

    const PointerTypes& types = PointerEvent::types();
    DisplayObject* left = before.empty() ? nullptr : before.front().get();
    if (left && !sameTarget)
        send(left, types.out, true, 0, target);
    // Roll events go only to objects that one chain has and the other lacks. From A to B within
    // the same parent, A rolls out and B rolls over, while the parent hears neither. Rolling out
    // runs from the innermost object outwards, rolling over from the outermost inwards.
    for (const auto& object : before) {
        if (!holds(now, object))
            send(object, types.rollOut, false);
    }
    for (auto object = now.rbegin(); object != now.rend(); ++object) {
        if (!holds(before, *object))
            send(*object, types.rollOver, false);
    }
    if (!now.empty() && !sameTarget)
        send(now.front(), types.over, true, 0, left);
}

/// Moves the pointer and returns what it is over now.
Ref<DisplayObject> arriveAt(Point point)
{
    State& input = state();
    input.pointer = point;
    // Going 60 units away and back leaves 60, which is over `TapTravel`, so no tap follows. A
    // press is not yet marked when it arrives, so the old press point is not measured against.
    if (input.pressed)
        input.travel = std::max(input.travel, std::hypot(point.x - input.pressPoint.x, point.y - input.pressPoint.y));
    const Ref<DisplayObject> target = Stage::instance().targetAt(point);
    hover(target);
    // A listener may have taken it away, and a release that never reached the stage would leave a drag running.
    return target->isOnStage() ? target.get() : Stage::instance().targetAt(point);
}

/// The nearest object that holds both the press and the release.
DisplayObject* tapTarget(DisplayObject* pressed, DisplayObject& released)
{
    if (!pressed || !pressed->isOnStage() || state().travel > Input::TapTravel)
        return nullptr;
    if (pressed == &released)
        return pressed;
    // Climbs from the press to the first container that also holds the release. Pressing a
    // button's icon and letting go over its label thus taps the button.
    Sprite* holder = as<Sprite>(pressed) ? as<Sprite>(pressed) : pressed->parent();
    while (holder && !holder->Sprite::contains(&released))
        holder = holder->parent();
    return holder;
}

template<class F>
void withEditor(F work)
{
    // Does nothing unless a field with an editor has the focus. Both are held by references while
    // the work runs, as it may move the focus.
    if (const Ref<TextField> field = Stage::instance().focus(); field && field->editor())
        guarded([&] { work(*Ref<TextEditor>(field->editor())); });
}

} // namespace

void Input::pointerDown(Point point)
{
    State& input = state();
    // One finger: a second press is ignored until the first is released.
    if (input.pressed)
        return;
    const Ref<DisplayObject> target = arriveAt(point);
    // Set after the arrival, so hover events still report the button as up, but before the press
    // event, which reports it as down.
    input.pressed = true;
    input.pressPoint = point;
    input.travel = 0;
    input.pressTarget = target;

    // Anything but a text field clears the focus. This comes before the caret is placed, because
    // `withEditor` looks for the focused field.
    guarded([&] { Stage::instance().setFocus(as<TextField>(target)); });
    withEditor([&](TextEditor& editor) { editor.placeCaret(target->mousePosition(), false); });
    send(target, PointerEvent::types().press);
}

void Input::pointerMove(Point point)
{
    State& input = state();
    if (point == input.pointer)
        return;
    // A finger that does not touch hovers over nothing, so only the position is kept.
    if (isTouch() && !input.pressed) {
        input.pointer = point;
        return;
    }
    // The sprite is moved before the hit test, which then finds it in its new place. With an
    // offset of 5, a pointer at 120 in the parent puts it at 115.
    if (Sprite* sprite = input.dragged; sprite && sprite->parent()) {
        const Point inParent = sprite->parent()->globalToLocal(point);
        sprite->setPosition(inParent.x - input.dragOffset.x, inParent.y - input.dragOffset.y);
    }
    const Ref<DisplayObject> target = arriveAt(point);
    // Only a drag that began in the focused field moves its caret, even once the pointer has left
    // that field. If both are null, `withEditor` does nothing.
    if (input.pressed && input.pressTarget.get() == Stage::instance().focus())
        withEditor([&](TextEditor& editor) { editor.placeCaret(input.pressTarget->mousePosition(), true); });
    send(target, PointerEvent::types().move);
}

void Input::pointerUp(Point point)
{
    State& input = state();
    if (!input.pressed)
        return;
    // Arrives while still pressed, so the last stretch counts towards the travel that `tapTarget`
    // checks. The tapped object is settled before the release event, whose listeners may rearrange
    // the stage.
    const Ref<DisplayObject> target = arriveAt(point);
    const Ref<DisplayObject> tapped = tapTarget(input.pressTarget, *target);
    input.pressed = false;
    send(target, PointerEvent::types().release);

    // A link under the pointer is announced before the tap.
    if (const auto* field = as<TextField>(tapped)) {
        if (auto link = field->linkAt(field->mousePosition()))
            deliver(*tapped, TextEvent(TextEvent::LINK, std::move(*link), true));
    }
    send(tapped, PointerEvent::types().tap);
    // A lifted finger is over nothing, so what it hovered is left. For a mouse the target is
    // looked up again, since listeners may have changed the stage.
    hover(isTouch() ? nullptr : Stage::instance().targetAt(point));
}

void Input::wheel(int delta)
{
    send(Stage::instance().targetAt(state().pointer), PointerEvent::WHEEL, true, delta);
}

void Input::setKeys(Modifiers keys)
{
    state().keys = keys;
}

Point Input::pointer()
{
    return state().pointer;
}

bool Input::isPressed()
{
    return state().pressed;
}

bool Input::wantsHandCursor()
{
    DisplayObject* target = Stage::instance().targetAt(state().pointer);
    if (const auto* field = as<TextField>(target))
        return field->hasLinkAt(field->mousePosition());
    // Relies on a target that is not a text field being a sprite.
    return as<Sprite>(target)->isButtonMode();
}

void Input::keyDown(Key key, Modifiers modifiers)
{
    const Ref<TextField> field = Stage::instance().focus();
    if (field && field->editor() && field->editor()->isComposing())
        return; // the key belongs to the input method
    KeyboardEvent event(key);
    // Stays false if a listener throws, and then the field does not edit.
    bool allowed = false;
    guarded([&] { allowed = field ? field->deliver(event) : Stage::instance().deliver(event); });
    // The key is dropped if a listener moved the focus, rather than applied to another field.
    if (allowed && Stage::instance().focus() == field)
        withEditor([&](TextEditor& editor) { editor.handleKey(key, modifiers); });
}

void Input::textInput(std::string_view text)
{
    withEditor([&](TextEditor& editor) { editor.type(text); });
}

void Input::composition(std::string_view text, int caret)
{
    withEditor([&](TextEditor& editor) { editor.setComposition(text, caret); });
}

void Input::setActive(bool active)
{
    // Repeated reports of the same state send nothing. The state starts as active, so a first
    // report of true is silent.
    if (std::exchange(state().active, active) != active)
        deliver(Stage::instance(), Event(active ? Event::ACTIVATE : Event::DEACTIVATE));
}

Sprite* Input::dragged()
{
    return state().dragged;
}

void Input::setDragged(Sprite* sprite)
{
    state().dragged = sprite;
    if (sprite && sprite->parent()) {
        // Remembers where the sprite was gripped, so that it does not jump to the pointer at the
        // first move.
        const Point inParent = sprite->parent()->mousePosition();
        state().dragOffset = {inParent.x - sprite->x(), inParent.y - sprite->y()};
    }
}

} // namespace quarn
