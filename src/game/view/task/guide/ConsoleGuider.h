#pragma once

#include "game/view/common/ConsoleOrder.h"
#include "game/view/task/guide/Guider.h"

namespace quarn {

/// The first steps of a guide to one facility: its tab in the console, its page and its cell. Any change of tab or page
/// leads back to them.
class ConsoleGuider : public Guider {
public:
    void start(Task* task) override;

protected:
    /// Where a facility stands in the console.
    struct Position {
        int tab;
        int page;
        int cell;
    };

    ConsoleGuider(std::string_view symbol, Facility* target);

    Facility* target() const { return m_target; }
    const Position& position() const { return m_position; }

    void showConsole();

    virtual std::string tabLabel() const = 0;
    virtual std::string cellLabel() const = 0;
    /// The step after the target's detail screen has opened.
    virtual void showDetail() = 0;

private:
    void _onDetail(const Notification& opening);

    Ref<Facility> m_target;
    Position m_position{};
};

} // namespace quarn
