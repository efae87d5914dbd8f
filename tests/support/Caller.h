#pragma once

#include "runtime/net/NetConnection.h"

#include <optional>

namespace quarn::test {

/// Calls a gateway directly, without the game.
class Caller : public Object {
public:
    explicit Caller(const std::string& gateway);

    /// The method is named without "nebrath.". The answer is the result, the fault, or the text of an error.
    Value call(std::string_view method, const Value::Items& args = {});

    /// The two halves of `call`.
    void send(std::string_view method, const Value::Items& args);
    Value await();

protected:
    void keep(const Value& answer) { m_answer = answer; }

private:
    Ref<NetConnection> m_connection = make<NetConnection>();
    std::optional<Value> m_answer;
};

} // namespace quarn::test
