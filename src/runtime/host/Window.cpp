/*
 * Opens an SDL window, turns the loop by real time and draws the stage into the middle of the
 * window surface. A turn of run() sleeps until something is due, advances the clock, handles the
 * queued events, follows the focus and presents the frame. Mouse moves wait in m_pendingMotion and
 * go out at a limited rate, or just ahead of a button event. fitScreen() sets m_screen and
 * m_pixelsPerUnit, by which toStage() turns mouse positions into stage points and followFocus()
 * goes the opposite way for the caret.
 */
#include "runtime/host/Window.h"

#include "runtime/core/Error.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"
#include "runtime/device/Device.h"
#include "runtime/display/Input.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextEditor.h"
#include "runtime/text/TextField.h"
#include "runtime/time/Loop.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <map>

namespace quarn {

namespace {

/// The drag physics take each move as one step, so moves are passed on no faster than a touch screen reports them.
constexpr Millis MotionPeriod = 16;
/// Neither SDL nor the transfers can wake the other's wait, so a running transfer is looked at this often.
constexpr Millis TransferPollPeriod = 3;
constexpr Millis TrimPeriod = 5000;
constexpr Millis LongestSleep = 1000;

Modifiers keysOf(Uint16 mod)
{
    return {.shift = (mod & KMOD_SHIFT) != 0, .ctrl = (mod & KMOD_CTRL) != 0, .alt = (mod & KMOD_ALT) != 0};
}

SDL_Rect toSdl(const Rect& rect)
{
    return {toInt(rect.x), toInt(rect.y), toInt(rect.width), toInt(rect.height)};
}

// Fits a 2:3 screen below a title bar and, away from the design size, leaves a margin of five
// percent. That height is cut to a multiple of 3, so that two thirds of it is a whole width: room
// of 1000 gives 950, then 948, and a width of 632.
int comfortableHeight()
{
    SDL_Rect usable{0, 0, Stage::DesignWidth, Stage::DesignHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    constexpr int TitleBar = 48;
    const int room = std::min(usable.h - TitleBar, usable.w * 3 / 2);
    // Close to the design size, the design size itself is sharpest.
    const bool nearDesignSize = room >= Stage::DesignHeight && room < Stage::DesignHeight * 3 / 2;
    return nearDesignSize ? Stage::DesignHeight : room * 95 / 100 / 3 * 3;
}

Error windowError()
{
    return Error(concat("Cannot open a window: ", SDL_GetError()));
}

} // namespace

Window::Window(const std::string& title, int width, int height)
{
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw windowError();
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL can fall back to its offscreen driver when it finds no display, and the player would see
    // nothing. That driver is accepted only when the environment names one.
    if (driver == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER"))
        throw Error("Cannot open a window: there is no graphical display.");
    // Frames are drawn by the processor; sending them through a texture only costs time and memory.
    if (driver == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    if (width <= 0 || height <= 0) {
        height = comfortableHeight();
        width = height * 2 / 3;
    }
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window || !SDL_GetWindowSurface(m_window))
        throw windowError();
    SDL_SetWindowMinimumSize(m_window, Stage::DesignWidth / 4, Stage::DesignHeight / 4);
    m_handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    // On a desktop SDL turns text input on with the video subsystem; followFocus() turns it on
    // again once a field has the focus.
    SDL_StopTextInput();
    fitScreen();
}

Window::~Window()
{
    SDL_FreeCursor(m_handCursor);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::run()
{
    // The offset lets real time carry on from the loop's present time, so the clock does not jump
    // when run() begins.
    const Millis origin = static_cast<Millis>(SDL_GetTicks64()) - Loop::now();
    const auto realTime = [origin] { return static_cast<Millis>(SDL_GetTicks64()) - origin; };
    Millis nextMotion = 0;
    Millis nextTrim = 0;

    while (!m_closed && !Device::isExitRequested()) {
        Millis wakeUp = Loop::nextDue().value_or(realTime() + LongestSleep);
        if (Loop::isIoBusy())
            wakeUp = std::min(wakeUp, realTime() + TransferPollPeriod);
        if (m_pendingMotion)
            wakeUp = std::min(wakeUp, nextMotion);
        // With a null event SDL leaves what arrived in the queue for the loop below. A due time
        // that has passed is clamped to 0, so an overdue turn does not sleep.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::clamp<Millis>(wakeUp - realTime(), 0, LongestSleep)));

        // The clock moves on before the events are handled, so that they meet the present time and
        // not the time before the sleep.
        Loop::runAt(realTime());
        Loop::pollIo(0);
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
        // The first move after a pause goes out at once. If that is at 100 ms, a move at 105 is
        // overwritten by one at 110, which goes out from 116 on.
        if (m_pendingMotion && Loop::now() >= nextMotion) {
            flushMotion();
            nextMotion = Loop::now() + MotionPeriod;
        }
        Loop::runAt(Loop::now()); // pictures that were just asked for arrive before the frame is drawn
        followFocus();
        guarded([this] { present(); });
        if (Loop::now() >= nextTrim) {
            malloc_trim(0); // the holes that dropped pictures leave in the heap
            nextTrim = Loop::now() + TrimPeriod;
        }
    }
}

void Window::handle(const SDL_Event& event)
{
    Input::setKeys(keysOf(SDL_GetModState())); // pointer events tell which keys were held
    switch (event.type) {
    case SDL_QUIT:
        m_closed = true;
        break;
    case SDL_MOUSEMOTION:
        m_pendingMotion = toStage(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The waiting move goes first, so that the press or release keeps its place in the
        // pointer's path.
        flushMotion();
        if (event.button.button == SDL_BUTTON_LEFT)
            (event.type == SDL_MOUSEBUTTONDOWN ? Input::pointerDown
                                               : Input::pointerUp)(toStage(event.button.x, event.button.y));
        break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.y != 0)
            Input::wheel(event.wheel.y);
        break;
    case SDL_KEYDOWN:
        handleKey(event);
        break;
    case SDL_TEXTINPUT:
        Input::textInput(event.text.text);
        break;
    case SDL_TEXTEDITING:
        Input::composition(event.edit.text, event.edit.start);
        break;
    case SDL_TEXTEDITING_EXT:
        Input::composition(event.editExt.text, event.editExt.start);
        SDL_free(event.editExt.text);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            Input::pointerUp({-1, -1}); // its release will go to another window
        // A window event may mean that the surface was replaced or its contents lost, so the next
        // present() draws everything, black borders included.
        m_presentAll = true;
        m_minimized = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) != 0;
        Input::setActive(!m_minimized);
        fitScreen();
        break;
    default:
        break;
    }
}

void Window::handleKey(const SDL_Event& event)
{
    static const std::map<SDL_Keycode, Key> plain{
        {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
        {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},      {SDLK_HOME, Key::Home},           {SDLK_END, Key::End}};
    static const std::map<SDL_Keycode, Key> withControl{
        {SDLK_a, Key::SelectAll}, {SDLK_c, Key::Copy}, {SDLK_x, Key::Cut}, {SDLK_v, Key::Paste}};

    const SDL_Keysym& pressed = event.key.keysym;
    // Control picks the other table, so Ctrl with an arrow key sends nothing from here. A held
    // Escape counts once, while the other keys repeat.
    const auto& keys = pressed.mod & KMOD_CTRL ? withControl : plain;
    const auto found = keys.find(pressed.sym);
    if (found != keys.end() && !(event.key.repeat && found->second == Key::Back))
        Input::keyDown(found->second, keysOf(pressed.mod));
}

void Window::flushMotion()
{
    if (!m_pendingMotion)
        return;
    Input::pointerMove(*std::exchange(m_pendingMotion, std::nullopt));
    SDL_Cursor* cursor = Input::wantsHandCursor() ? m_handCursor : SDL_GetDefaultCursor();
    if (cursor != SDL_GetCursor())
        SDL_SetCursor(cursor);
}

// SDL reports window units, but the frame lies in real pixels. With 2 pixels per unit, the frame's
// left edge at 100 and a scale of 1.5, x = 125 becomes (250 - 100) / 1.5 = 100. Points on the
// borders fall outside the stage, below 0 on the left and at the top.
Point Window::toStage(int x, int y) const
{
    const Point scale = Stage::instance().screenScale();
    return {(x * m_pixelsPerUnit - m_screen.x) / scale.x, (y * m_pixelsPerUnit - m_screen.y) / scale.y};
}

void Window::fitScreen()
{
    const SDL_Surface* surface = SDL_GetWindowSurface(m_window);
    if (!surface)
        return;
    int units = 1;
    SDL_GetWindowSize(m_window, &units, nullptr);
    m_pixelsPerUnit = static_cast<double>(surface->w) / units;

    // A surface of 1920 by 1080 gives a height of 1080, a width of 720 and a left edge at 600. The
    // minimum of 3 keeps the width at 2 or more, so the frame is never empty.
    const int height = std::max(std::min(surface->h, surface->w * 3 / 2), 3);
    const int width = height * 2 / 3;
    m_screen = Rect{(surface->w - width) / 2.0, (surface->h - height) / 2.0, 0, 0}.roundedOut();
    m_screen.width = width;
    m_screen.height = height;
    if (m_frame.width() != width || m_frame.height() != height) {
        m_frame = Surface(width, height, true);
        Stage::instance().setScreenSize(width, height);
        m_renderer.invalidate();
    }
}

void Window::present()
{
    // A minimised window returns before render(), so m_presentAll stays set until the window is
    // back.
    SDL_Surface* surface = m_minimized ? nullptr : SDL_GetWindowSurface(m_window);
    if (!surface)
        return;
    std::vector<Rect> damage = m_renderer.render(m_frame);
    if (m_presentAll) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        damage = {Rect{0, 0, m_screen.width, m_screen.height}};
    }

    // The window may have shrunk before its event arrives.
    const Rect window{0, 0, static_cast<double>(surface->w), static_cast<double>(surface->h)};
    std::vector<SDL_Rect> changed;
    for (const Rect& area : damage) {
        // Damage comes in frame coordinates. It is shifted to the frame's place in the window and
        // clipped, since the conversion below would otherwise write past the surface.
        const SDL_Rect to = toSdl(area.translated(m_screen.x, m_screen.y).intersected(window));
        auto* pixels =
            static_cast<std::byte*>(surface->pixels) + to.y * surface->pitch + to.x * surface->format->BytesPerPixel;
        SDL_ConvertPixels(to.w, to.h, SDL_PIXELFORMAT_RGB888, m_frame.row(toInt(area.y)) + toInt(area.x),
                          m_frame.width() * 4, surface->format->format, pixels, surface->pitch);
        changed.push_back(to);
    }
    if (std::exchange(m_presentAll, false))
        SDL_UpdateWindowSurface(m_window);
    else if (!changed.empty())
        SDL_UpdateWindowSurfaceRects(m_window, changed.data(), static_cast<int>(changed.size()));
}

void Window::followFocus()
{
    TextField* field = Stage::instance().focus();
    // Stopping resets the input method, whose half-typed word would otherwise move on to the next field.
    if ((!field || field != m_typedInto) && SDL_IsTextInputActive())
        SDL_StopTextInput();
    m_typedInto = field;
    if (!field)
        return;
    if (!SDL_IsTextInputActive())
        SDL_StartTextInput();

    const Rect caret = field->editor()->caretBox();
    const Point scale = Stage::instance().screenScale();
    const Point corner = field->localToGlobal({caret.x, caret.y});
    // Goes the way of toStage() backwards: with the numbers there, 100 * 1.5 + 100 = 250 pixels,
    // and 250 / 2 = 125 window units, the measure SDL takes for the text input box.
    const Rect box = Matrix::scaling(scale.x, scale.y)
                         .then(Matrix::translation(m_screen.x, m_screen.y))
                         .then(Matrix::scaling(1 / m_pixelsPerUnit, 1 / m_pixelsPerUnit))
                         .map(Rect{corner.x, corner.y, caret.width, caret.height});
    if (std::exchange(m_caretBox, box) != box) {
        const SDL_Rect candidates = toSdl(box);
        SDL_SetTextInputRect(&candidates);
    }
}

} // namespace quarn
