#pragma once

#include "sandbox/Server.h"

#include <gmock/gmock.h>

namespace quarn::sandbox {

/// A server without HTTP, on a clock that the test turns.
struct Table {
    explicit Table(Options options = {})
        : server(withClock(std::move(options)))
    {}

    Options withClock(Options options)
    {
        options.clock = [this] { return now; };
        options.seed = 7;
        return options;
    }

    Time now = 1'900'000'000'000;
    Server server;
};

/// One logged-in client with a commander of the account's name.
class Player {
public:
    Player(Table& table, std::string commander);

    /// The result, or the record of a fault.
    Value call(std::string_view method, Value::Items args);
    /// The same with the commander's name put first.
    Value ask(std::string_view method, Value::Items args = {});
    Value snapshot(std::string place = "") { return call("loginService.DoLogin", {0, name, place}); }
    double cores() { return snapshot()["user"]["moneyPoint"].number(); }
    double ships(int id) { return snapshot()["fleetArray"][id][0].number(); }
    double parts(int id);

    const std::string name;
    Place home;

private:
    Server& m_server;
    std::string m_token;
};

MATCHER(IsDone, "is true")
{
    return arg == Value(true);
}

MATCHER_P(Says, words, "")
{
    return (arg.isText() ? arg : arg["description"]).text().find(words) != std::string::npos;
}

} // namespace quarn::sandbox
