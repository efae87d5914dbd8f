/*
 * Plays a logged-in client without HTTP. The constructor logs in, registers a commander if the
 * account has none, and reads the home place; every request goes through call.
 */
#include "sandbox/Player.h"

#include "sandbox/Platform.h"

namespace quarn::sandbox {

Player::Player(Table& table, std::string commander)
    : name(std::move(commander))
    , m_server(table.server)
{
    const Value account = call("loginService.userLogin_ios_new", {name, ticketOf(name), 2})["userid"];
    if (call("loginService.user", {account}) == Value("new")) {
        EXPECT_THAT(call("loginService.register", {name, "assets/player/p_2.jpg", account, "32"}), IsDone());
    }
    home = Place::parse(snapshot()["star"]["StarXYZ"].text());
}

Value Player::call(std::string_view method, Value::Items args)
{
    // The token is passed by reference: the login fills it in, and later calls depend on it.
    return m_server.answer({concat("nebrath.", method), "/1", Value::list(std::move(args))}, m_token).body;
}

Value Player::ask(std::string_view method, Value::Items args)
{
    args.insert(args.begin(), name);
    return call(method, std::move(args));
}

double Player::parts(int id)
{
    const Value bag = ask("propService.getUserItem");
    for (const Value& cell : bag.items()) {
        if (cell["item_id"].integer() == id)
            return cell["item_num"].number();
    }
    // A part missing from the bag counts as zero.
    return 0;
}

} // namespace quarn::sandbox
