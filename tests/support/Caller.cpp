/*
 * Turns an asynchronous call into a return value: `send` registers the same handler for each
 * outcome, and `await` drives the loop until that handler has stored something.
 */
#include "support/Caller.h"

#include "runtime/core/Strings.h"
#include "runtime/time/Loop.h"

#include <gtest/gtest.h>

namespace quarn::test {

Caller::Caller(const std::string& gateway)
{
    m_connection->connect(gateway);
}

Value Caller::call(std::string_view method, const Value::Items& args)
{
    send(method, args);
    return await();
}

void Caller::send(std::string_view method, const Value::Items& args)
{
    m_connection->call(concat("nebrath.", method), args,
                       {{this, &Caller::keep}, {this, &Caller::keep}, {this, &Caller::keep}});
    EXPECT_FALSE(m_answer) << "answered synchronously";
}

Value Caller::await()
{
    while (!m_answer) {
        Loop::pollIo(1);
        Loop::advance(0);
    }
    // Leaves `m_answer` empty, which the next `send` checks.
    return *std::exchange(m_answer, std::nullopt);
}

} // namespace quarn::test
