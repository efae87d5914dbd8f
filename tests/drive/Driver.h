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

    /// Fails where something else would get the tap.
    void tap(std::string_view path);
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
