#pragma once

#include "runtime/core/Callback.h"

namespace quarn {

class TextField;
class Transaction;

/// Shows a transaction's remaining time in a text field for as long as it is held. When the transaction stops or
/// completes, the field keeps its last text and the completion action runs.
class TickerViewer : public Object {
public:
    [[nodiscard]] static Ref<TickerViewer> create(TextField* field, Transaction* transaction,
                                                  Callback<> onCompleted = {});
    TickerViewer(TextField* field, Transaction* transaction, Callback<> onCompleted = {});
    ~TickerViewer() override;

    /// Ends the binding now, and runs the completion action unless it has run.
    void destroy();

private:
    void showTime();

    Ref<TextField> m_field;
    Ref<Transaction> m_transaction;
    Callback<> m_onCompleted;
};

} // namespace quarn
