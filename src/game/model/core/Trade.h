#pragma once

#include "game/model/core/BasicObject.h"

namespace quarn {

/// An offer on the market. Its name is that of the goods.
class Trade : public BasicObject {
public:
    explicit Trade(Value id = {})
        : BasicObject(std::move(id))
    {}

    void setAmount(double amount) { m_amount = amount; }
    double getAmount() const { return m_amount; }
    /// As the server writes it, which may join several amounts with "+".
    void setTotalPrice(std::string totalPrice) { m_totalPrice = std::move(totalPrice); }
    const std::string& getTotalPrice() const { return m_totalPrice; }
    void setSinglePrice(std::string singlePrice) { m_singlePrice = std::move(singlePrice); }
    const std::string& getSinglePrice() const { return m_singlePrice; }

private:
    double m_amount = 0;
    std::string m_totalPrice;
    std::string m_singlePrice;
};

} // namespace quarn
