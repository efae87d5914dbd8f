#pragma once

#include "game/model/ProxyUtils.h"
#include "game/model/core/Player.h"
#include "play/GameTest.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"
#include "support/Json.h"

namespace quarn::test {

/// A game in which star cores are spent.
class SpendingTest : public GameTest {
protected:
    static constexpr const char* Home = "1:100:4";
    static constexpr const char* RechargeOffer = "没有足够的星核\n点击 【确定】 充值\n点击 【取消】 返回";
    static constexpr std::uint32_t Red = 0xFF0000;
    static constexpr std::uint32_t Normal = 0x84F6FF;

    static Player& player() { return *ProxyUtils::getPlayer(); }
    static double cores() { return player().getMoneyPoint(); }

    double number(std::string_view path) const { return parseNumber(text(path)); }

    /// Gives a figure of this refresh and all later ones, such as "moneyPoint", another value.
    void refreshWith(std::string_view name, double value)
    {
        m_figures.set(name, value);
        gateway.alter("getRefresh", [this](Value answer) {
            for (const auto& [member, figure] : m_figures.members())
                answer.set(member, figure);
            return answer;
        });
        ProxyUtils::getRefresh();
        wait(100);
    }

    /// Opens a combo box and picks a choice.
    void choose(std::string_view combo, std::string_view popup, int index)
    {
        tap(combo);
        tap(concat(popup, '/', index));
    }

    /// Taps, and expects that this only shows a message, which it confirms.
    void expectRefused(std::string_view path, std::string_view reason)
    {
        commands();
        tap(path);
        EXPECT_THAT(commands(), testing::IsEmpty()) << reason;
        EXPECT_EQ(confirm(), reason);
    }

private:
    Value m_figures;
};

} // namespace quarn::test
