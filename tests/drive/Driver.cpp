/*
 * Plays the client by turning a path into a display object, the object into a stage point, and the
 * point into pointer and key input, after which the headless host's clock is moved on so that the
 * effects can show. Between inputs, observers gather remote calls and failed pictures in two
 * lists, which `calls` and `audit` empty as they hand them over. The observers are set on the
 * classes rather than on an instance, so creating or destroying a Driver changes them for the
 * whole process. Higher moves such as `openMenu` are built from the same lookups and taps.
 */
#include "drive/Driver.h"

#include "drive/Audit.h"
#include "drive/Finder.h"
#include "runtime/core/Error.h"
#include "runtime/core/Strings.h"
#include "runtime/display/Input.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Loader.h"
#include "runtime/net/NetConnection.h"
#include "runtime/text/TextField.h"
#include "sandbox/Platform.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace quarn::test {

namespace {

constexpr Millis AfterInput = 100;
// Comes on top of the 100 ms that `drag` ends with, so a swipe waits 1000 ms in all.
constexpr Millis Coasting = 900;
constexpr int DragSteps = 8;

std::vector<TextField*> fieldsIn(DisplayObject& root)
{
    // The fields come in drawing order and include the root itself if it is one. The pointers are
    // borrowed from the display list, so use them before the client runs on.
    std::vector<TextField*> fields;
    for (DisplayObject* object : visibleTree(root)) {
        if (auto* field = as<TextField>(object))
            fields.push_back(field);
    }
    return fields;
}

/// Of several matches, such as the closeBtn of a screen and of the popup over it, the one that can be reached.
std::optional<Point> reachableMatch(std::string_view path)
{
    for (DisplayObject* match : findAll(path)) {
        if (const auto point = reachablePoint(*match))
            return point;
    }
    return std::nullopt;
}

// Writes the object itself without asking whether it is in sight, then recurses into its children.
Value treeOf(const DisplayObject& object)
{
    const Rect bounds = visibleBounds(object);
    Value node = Value::record({{"name", object.layoutName()},
                                {"symbol", object.symbolName()},
                                {"bounds", Value::list({bounds.x, bounds.y, bounds.width, bounds.height})},
                                {"enabled", object.isMouseEnabled()}});
    if (const auto* clip = as<const MovieClip>(&object))
        node.set("frame", clip->currentFrame());
    if (const auto* field = as<const TextField>(&object)) {
        const Rect glyphs = textBounds(*field);
        node.set("text", field->text())
            .set("color", *field->getTextFormat().color)
            .set("textBounds", Value::list({glyphs.x, glyphs.y, glyphs.width, glyphs.height}));
    }
    if (isButton(object))
        node.set("button", true);
    if (const auto* container = as<const Sprite>(&object)) {
        Value children = Value::list();
        for (const DisplayObject* child : container->children()) {
            // An empty rectangle means hidden, off the stage or masked away, and drops the child
            // with all that it holds.
            if (!visibleBounds(*child).isEmpty())
                children.push(treeOf(*child));
        }
        node.set("children", children);
    }
    return node;
}

} // namespace

std::ostream& operator<<(std::ostream& stream, const RemoteCall& call)
{
    return stream << call.method << Value::list(call.args);
}

Driver::Driver(int screenWidth, int screenHeight)
    : m_host(screenWidth, screenHeight)
{
    // The lambdas keep `this`, which is why a Driver cannot be copied and has to take them back in
    // its destructor.
    NetConnection::setObserver([this](const std::string& method, const Value::Items& args) {
        if (method != sandbox::SettleOrderMethod) // that is the platform's call, not the client's
            m_calls.push_back({method, args});
    });
    Loader::setFailureObserver([this](const std::string& path) { m_missingPictures.push_back(path); });
}

Driver::~Driver()
{
    // Members are destroyed in reverse order, so the two lists go before `m_host`. Without this, a
    // call or failure reported in between would be pushed into a list that no longer exists.
    NetConnection::setObserver(nullptr);
    Loader::setFailureObserver(nullptr);
}

void Driver::skip(Millis duration)
{
    // The loop is run once at the later time instead of through the time between. skip(5000)
    // therefore jumps 5000 ms and then waits another 100 ms in the ordinary way.
    Loop::runAt(Loop::now() + duration);
    wait(AfterInput);
}

Point Driver::aim(std::string_view path) const
{
    if (const auto point = reachableMatch(path))
        return *point;
    // Reached when no match has a reachable point. `find` throws first if nothing matches at all,
    // so the message below is about an object that is in sight but covered or disabled.
    const DisplayObject* other = Stage::instance().targetAt(visibleBounds(find(path)).center());
    throw Error(concat("a tap on ", path, " would go to ", describe(*other)));
}

bool Driver::tapIfPossible(std::string_view path)
{
    // False covers both an absent object and an unreachable one. No time passes then, so callers
    // can try several paths in a row on the same stage.
    const auto point = reachableMatch(path);
    if (point)
        tap(*point);
    return point.has_value();
}

void Driver::tap(Point point)
{
    Input::pointerDown(point);
    Input::pointerUp(point);
    wait(AfterInput);
}

void Driver::tapWords(std::string_view path, std::string_view words)
{
    for (const TextField* field : fieldsIn(find(path))) {
        // Both texts are decoded because `characterBounds` counts characters, not bytes: in "星图
        // Go" the word "Go" starts at character 3 but at byte 7. The tap goes to the middle of the
        // first character found.
        const std::size_t index = decodeUtf8(field->text()).find(decodeUtf8(words));
        if (index != std::u32string::npos)
            return tap(field->localToGlobal(field->characterBounds(static_cast<int>(index)).center()));
    }
    throw Error(concat(path, " does not show ", words));
}

void Driver::drag(Point from, Point to)
{
    Input::pointerDown(from);
    for (int step = 1; step <= DragSteps; ++step) {
        // The share runs from 1/8 to 1. A drag from x = 0 to x = 80 moves to 10, 20 and so on up
        // to 80, so the pointer is already at the end when it is released.
        const double share = static_cast<double>(step) / DragSteps;
        Input::pointerMove({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
    }
    Input::pointerUp(to);
    wait(AfterInput);
}

void Driver::swipe(std::string_view path, double dx, double dy)
{
    const Point from = visibleBounds(find(path)).center();
    drag(from, {from.x + dx, from.y + dy});
    wait(Coasting);
}

void Driver::type(std::string_view text)
{
    if (!Stage::instance().focus())
        throw Error("no text field has the focus");
    Input::textInput(text);
    wait(AfterInput);
}

void Driver::fill(std::string_view path, std::string_view text)
{
    tap(path);
    Input::keyDown(Key::SelectAll);
    // Typed text replaces the selection, but an empty text has nothing to replace it with, so
    // Backspace deletes it. `type` still follows for its focus check and its wait.
    if (text.empty())
        Input::keyDown(Key::Backspace);
    type(text);
}

void Driver::key(Key key)
{
    Input::keyDown(key);
    wait(AfterInput);
}

void Driver::pause()
{
    Input::setActive(false);
    wait(AfterInput);
}

void Driver::resume()
{
    Input::setActive(true);
    wait(AfterInput);
}

std::string Driver::pageTo(const std::string& panel, std::string_view caption)
{
    // Pages back as far as prevBtn allows, then forward with nextBtn, and stops as soon as the
    // caption is in sight. If neither direction shows it, the path is returned all the same, and
    // tapping it throws.
    std::string entry = concat(panel, "/=", caption);
    for (const std::string& arrow : {panel + "/prevBtn", panel + "/nextBtn"}) {
        while (!has(entry) && isEnabled(arrow)) {
            tap(arrow);
            // With the wait inside `tap`, each page gets 400 ms before the caption is looked for
            // again.
            wait(300);
        }
    }
    return entry;
}

void Driver::openMenu(std::string_view caption)
{
    tap(pageTo("menuPanel", caption));
}

void Driver::openFacility(int tab, std::string_view name)
{
    tap(concat("console/tab", tab));
    tap(pageTo("console", name));
}

DisplayObject* Driver::topScreen() const
{
    // The root holds the main clip and, over it, the stack of screens.
    const auto* root = as<Sprite>(Stage::instance().getChildAt(0));
    const auto& screens = as<Sprite>(root->children().back())->children();
    return screens.empty() ? nullptr : screens.back().get();
}

bool Driver::isOnMainScreen() const
{
    return has("Main_MC") && !topScreen(); // the legion screens cover the main screen without hiding it
}

bool Driver::findWayToMainScreen()
{
    const auto tapAny = [this](std::initializer_list<std::string_view> paths) {
        return std::ranges::any_of(paths, [this](std::string_view path) { return tapIfPossible(path); });
    };
    // Each round makes one move and then looks at the stage afresh, since a tap may have changed
    // everything. If each round had to skip, the clock would move by 100 times 5100 ms, or 510
    // seconds.
    constexpr int Patience = 100;
    bool hasPickedServer = false; // the remembered one may have come from a bad list
    for (int step = 0; step < Patience; ++step) {
        // Child 0 of the stage is the root, so a second child is something laid over it.
        const bool hasPopup = Stage::instance().numChildren() > 1;
        if (!hasPopup && isOnMainScreen())
            return true;
        if (!hasPickedServer && tapIfPossible("Login_MainLite/serverBtn")) {
            hasPickedServer = true;
        } else if (hasPopup || has("Login_BG")) {
            // The order is the priority: the first path that can be tapped ends the round, so
            // cancelBtn wins over doBtn where an alert has both. Time is skipped when none of them
            // can be reached.
            if (!tapAny({"Lib_Alert/cancelBtn", "Lib_Alert/doBtn", "closeBtn", "retryBtn", "bakBtn", "startBtn",
                         "Login_ServerCellMC"}))
                skip(5000);
        } else {
            key(Key::Back);
        }
    }
    return false;
}

DisplayObject& Driver::find(std::string_view path) const
{
    const auto found = findAll(path);
    if (found.empty())
        throw Error(concat("nothing in sight matches ", path));
    return *found.front();
}

int Driver::count(std::string_view path) const
{
    return static_cast<int>(findAll(path).size());
}

std::string Driver::text(std::string_view path) const
{
    std::vector<std::string> texts;
    for (const TextField* field : fieldsIn(find(path)))
        texts.push_back(field->text());
    return join(texts, "\n");
}

std::uint32_t Driver::color(std::string_view path) const
{
    const auto fields = fieldsIn(find(path));
    if (fields.empty())
        throw Error(concat(path, " holds no text field"));
    return *fields.front()->getTextFormat().color;
}

Value Driver::tree(std::string_view path) const
{
    return treeOf(find(path));
}

std::vector<std::string> Driver::audit()
{
    m_host.render();
    std::vector<std::string> findings = auditStage();
    // Taking the list empties it, so a failed load is reported by one audit, while the findings
    // about the stage are worked out anew each time.
    for (const std::string& path : std::exchange(m_missingPictures, {}))
        findings.push_back("there is no picture " + path);
    return findings;
}

void Driver::shot(const std::string& file)
{
    if (!m_host.savePng(file))
        throw Error("cannot write " + file);
}

} // namespace quarn::test
