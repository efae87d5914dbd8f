#pragma once

#include "runtime/display/Sprite.h"

namespace quarn {

/// Base of the modal popups. One shows centred above everything, over a veil that takes every touch.
class AbstractPopup : public Sprite {
public:
    static constexpr std::string_view OPEN = "AbstractPopup.open";
    static constexpr std::string_view CLOSE = "AbstractPopup.close";

    explicit AbstractPopup(double opacity = 0.3);

    /// One that is already showing comes to the top.
    virtual void open();
    virtual void close();
    virtual void destroy();

    void addOpenListener(const Listener& listener) { addEventListener(OPEN, listener); }
    void removeOpenListener(const Listener& listener) { removeEventListener(OPEN, listener); }
    void addCloseListener(const Listener& listener) { addEventListener(CLOSE, listener); }
    void removeCloseListener(const Listener& listener) { removeEventListener(CLOSE, listener); }

protected:
    /// Lays the content out, just before the popup is measured and centred.
    virtual void paintContent() {}
    virtual void clearContent() {}

private:
    void placeVeil();

    Ref<Sprite> m_veil = make<Sprite>();
};

} // namespace quarn
