#pragma once

#include "framework/easyui/UIManager.h"
#include "framework/easyui/event/SelectionEvent.h"
#include "runtime/core/Error.h"
#include "runtime/core/Strings.h"
#include "runtime/display/Input.h"
#include "runtime/library/Library.h"
#include "runtime/text/TextField.h"
#include "runtime/time/Loop.h"

#include <gmock/gmock.h>

namespace quarn::test {

using testing::ElementsAre;
using testing::IsEmpty;

/// Builds kit layouts on the stage and plays the pointer over them, in touch mode unless a test says otherwise.
class WidgetFixture : public testing::Test {
protected:
    explicit WidgetFixture(std::string_view mode = UIManager::INPUTMODE_TOUCH) { UIManager::setInputMode(mode); }
    ~WidgetFixture() override
    {
        if (screen)
            screen->removeFromParent();
    }

    static Ref<MovieClip> build(std::string_view body, std::string_view attributes = "")
    {
        return Library::create(Library::define(concat("<symbol name='Test_MC' ", attributes, ">", body, "</symbol>")));
    }

    /// Puts a layout on the stage as `screen`, and returns its first part.
    DisplayObject* place(std::string_view body)
    {
        screen = build(body);
        Stage::instance().addChild(screen);
        return screen->getChildAt(0);
    }

    /// The descendant that has this name in its layout, adopted or not.
    static DisplayObject* find(std::string_view name, DisplayObject* root = &Stage::instance())
    {
        if (root->layoutName() == name)
            return root;
        if (const auto* container = as<Sprite>(root)) {
            for (DisplayObject* child : container->children()) {
                if (DisplayObject* found = find(name, child))
                    return found;
            }
        }
        return nullptr;
    }

    /// Like `find`, but throws when nothing has the name.
    static DisplayObject& get(std::string_view name)
    {
        DisplayObject* found = find(name);
        if (!found)
            throw Error(concat("nothing on the stage is named ", name));
        return *found;
    }
    static std::string textOf(std::string_view name) { return as<TextField>(&get(name))->text(); }
    static Point centerOf(std::string_view name) { return get(name).getBounds(nullptr).center(); }

    static void paint() { Loop::advance(20); }
    static void settle() { Loop::advance(2000); }

    static void tap(Point point)
    {
        Input::pointerDown(point);
        Input::pointerUp(point);
    }
    static void tap(std::string_view name) { tap(centerOf(name)); }

    /// Presses at the first point and moves through the others.
    static void pull(std::initializer_list<Point> path)
    {
        Input::pointerDown(*path.begin());
        for (const Point point : path)
            Input::pointerMove(point);
    }
    static void release() { Input::pointerUp(Input::pointer()); }
    static void drag(std::initializer_list<Point> path)
    {
        pull(path);
        release();
    }

    Listener note(std::string entry)
    {
        return [this, entry] { m_log.push_back(entry); };
    }
    /// Notes "last>current", with "!" for a change that is not programmatic.
    Listener noteSelection()
    {
        return [this](const SelectionEvent& event) {
            m_log.push_back(
                concat(event.getLastIndex(), ">", event.getCurrentIndex(), event.isProgrammatic() ? "" : "!"));
        };
    }
    std::vector<std::string> takeLog() { return std::exchange(m_log, {}); }

    Ref<MovieClip> screen;

private:
    std::vector<std::string> m_log;
};

class MouseFixture : public WidgetFixture {
protected:
    MouseFixture()
        : WidgetFixture(UIManager::INPUTMODE_NONE)
    {}
};

class BothModesFixture : public WidgetFixture, public testing::WithParamInterface<std::string_view> {
protected:
    BothModesFixture()
        : WidgetFixture(GetParam())
    {}
};

#define QUARN_IN_BOTH_MODES(suite)                                                                                     \
    INSTANTIATE_TEST_SUITE_P(, suite, testing::Values(UIManager::INPUTMODE_NONE, UIManager::INPUTMODE_TOUCH),          \
                             [](const auto& mode) { return std::string(mode.param); })

} // namespace quarn::test
