#pragma once

#include "game/model/core/BasicObject.h"

#include <vector>

namespace quarn {

/// A kind of legion medal. The shared constants carry only points and price; amounts belong on copies.
class Medal : public BasicObject {
public:
    static Medal* XIANFENG() { return getMedalByID(1101); }
    static Medal* YINGYONG() { return getMedalByID(1102); }
    static Medal* BAIJIN() { return getMedalByID(1103); }
    static Medal* WANGZHE() { return getMedalByID(1104); }
    /// The shared constant of that id, or null.
    static Medal* getMedalByID(int id);
    /// The four constants, in the order in which medals are always listed.
    static const std::vector<Ref<Medal>>& getMedalList();

    Medal(int id, std::string name, double jifen, double price);

    /// The points that one medal is worth.
    double getJiFen() const { return m_jifen; }
    /// In star cores.
    double getPrice() const { return m_price; }
    void setAmount(double amount) { m_amount = amount; }
    double getAmount() const { return m_amount; }
    /// How many the legion's next level needs.
    void setNextNeedAmount(double nextNeedAmount) { m_nextNeedAmount = nextNeedAmount; }
    double getNextNeedAmount() const { return m_nextNeedAmount; }

    Ref<Medal> clone() const;

private:
    double m_jifen = 0;
    double m_price = 0;
    double m_amount = 0;
    double m_nextNeedAmount = 0;
};

} // namespace quarn
