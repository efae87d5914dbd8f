#pragma once

#include "runtime/core/Value.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/host/Headless.h"

namespace quarn::test {

struct RemoteCall {
    std::string method;
    Value::Items args;

    bool operator==(const RemoteCall&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const RemoteCall& call);

/// Plays the client as a player would, without a window and on a clock turned by hand. Paths are those of `findAll`.
/// Every input is followed by 100 ms, and whatever cannot be done is an `Error`.
class Driver {
public:
    explicit Driver(int screenWidth = 640, int screenHeight = 960);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    void wait(Millis duration) { m_host.wait(duration); }
    /// Jumps ahead like a machine that has slept: what fell due meanwhile happens once.
    void skip(Millis duration);

    /// Where to tap an object. Fails where something else would get the tap.
    Point aim(std::string_view path) const;
    void tap(std::string_view path) { tap(aim(path)); }
    bool tapIfPossible(std::string_view path);
    void tap(Point point);
    /// Taps the first place where `words` stand in a text field, such as a link.
    void tapWords(std::string_view path, std::string_view words);
    void drag(Point from, Point to);
    /// Drags from the middle of an object and waits until whatever coasts has come to rest.
    void swipe(std::string_view path, double dx, double dy);
    void type(std::string_view text);
    /// Taps an input and replaces its text.
    void fill(std::string_view path, std::string_view text);
    void key(Key key);
    void pause();
    void resume();

    /// Pages "menuPanel" or "console" to the entry with that caption, and returns the entry's path.
    std::string pageTo(const std::string& panel, std::string_view caption);
    /// Pages the main menu to an entry, such as "星系图", and taps it.
    void openMenu(std::string_view caption);
    /// Picks a console tab (0 to 3), pages to the facility of that name and taps it.
    void openFacility(int tab, std::string_view name);
    /// The screen that was opened last; none on the main screen.
    DisplayObject* topScreen() const;
    bool isOnMainScreen() const;
    /// Gets out of wherever the game is as a player would: by popups' buttons, waiting, Back and logging in.
    bool findWayToMainScreen();

    /// The first match.
    DisplayObject& find(std::string_view path) const;
    int count(std::string_view path) const;
    bool has(std::string_view path) const { return count(path) > 0; }
    bool isEnabled(std::string_view path) const { return find(path).isMouseEnabled(); }
    /// The shown text of every field in the object, joined by line breaks.
    std::string text(std::string_view path) const;
    /// The colour of the first field in the object.
    std::uint32_t color(std::string_view path) const;
    Value tree(std::string_view path) const;

    /// The remote calls since the last time.
    std::vector<RemoteCall> calls() { return std::exchange(m_calls, {}); }
    /// What looks unfinished on the stage now, and the pictures that failed to load since the last time.
    std::vector<std::string> audit();
    void shot(const std::string& file);

    Headless& host() { return m_host; }

private:
    Headless m_host;
    std::vector<RemoteCall> m_calls;
    std::vector<std::string> m_missingPictures;
};

} // namespace quarn::test
