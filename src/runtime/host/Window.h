#pragma once

#include "runtime/core/Object.h"
#include "runtime/display/Renderer.h"

#include <string>

struct SDL_Cursor;
struct SDL_Window;
union SDL_Event;

namespace quarn {

class TextField;

/// The desktop host: a resizable window that shows the stage as the largest 2:3 screen that fits, and turns the loop by
/// real time. The mouse is the finger, Escape the Back key; minimising and restoring are pause and resume.
class Window {
public:
    /// A size of 0 picks the largest comfortable one. Throws an `Error` when no window can be opened.
    Window(const std::string& title, int width, int height);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Returns when the window is closed or the client asks to exit. With nothing to do, it sleeps.
    void run();

private:
    void handle(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void flushMotion();
    Point toStage(int x, int y) const;
    void fitScreen();
    void present();
    void followFocus();

    SDL_Window* m_window = nullptr;
    SDL_Cursor* m_handCursor = nullptr;
    Renderer m_renderer;
    Surface m_frame;
    /// Where the frame lies in the window, in real pixels, and how many of those make one window unit.
    Rect m_screen;
    double m_pixelsPerUnit = 1;
    std::optional<Point> m_pendingMotion;
    WeakRef<TextField> m_typedInto;
    Rect m_caretBox;
    bool m_presentAll = true;
    bool m_minimized = false;
    bool m_closed = false;
};

} // namespace quarn
