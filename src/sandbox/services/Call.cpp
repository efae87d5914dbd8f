#include "sandbox/services/Call.h"

#include "runtime/core/Numbers.h"
#include "sandbox/rules/Economy.h"

namespace quarn::sandbox {

namespace {

constexpr const char* BadArgument = "请求的内容有误！";
constexpr std::size_t MaxNameLength = 12;

} // namespace

Count wholeNumber(const Value& value)
{
    const double number = value.number(NaN);
    require(std::abs(number) <= Call::MaxAmount && number == std::floor(number), BadArgument);
    return toInt64(number);
}

Call::Call(World& world, const Value& args, int account, const Options& options, const std::string& address)
    : world(world)
    , options(options)
    , address(address)
    , m_args(args)
    , m_account(account)
{}

void Call::authorise(int caller)
{
    if (caller == Method::Anybody)
        return;
    require(m_account != 0, "登录已失效，请重新登录！");
    if (caller == Method::AnyAccount)
        return;
    require(caller == Method::AnyCommander || m_args[caller].text() == me().name, "不能以其他指挥官的名义行事！");
    me().seenAt = world.now;
}

void Call::logIn(int account)
{
    m_account = account;
    m_hasLoggedIn = true;
}

Commander& Call::me() const
{
    return required(m_account ? findBy(world.commanders, &Commander::account, m_account) : nullptr, "请先创建指挥官！");
}

Count Call::number(int index, Count least, Count most) const
{
    const Count value = wholeNumber(m_args[index]);
    require(value >= least && value <= most, BadArgument);
    return value;
}

Count Call::amount(int index) const
{
    const Count value = wholeNumber(m_args[index]);
    require(value >= 1, "请输入正确的数量！");
    return value;
}

int Call::integer(int index) const
{
    return static_cast<int>(number(index, -MaxInt, MaxInt));
}

std::string Call::text(int index, std::size_t maxCharacters) const
{
    std::string value = m_args[index].text();
    require(decodeUtf8(value).size() <= maxCharacters, concat("内容太长了，最多 ", maxCharacters, " 个字！"));
    return value;
}

std::string Call::name(int index) const
{
    const std::string value = m_args[index].text();
    const std::u32string characters = decodeUtf8(value);
    const auto isBlank = [](char32_t c) { return c <= U' ' || c == U'\x7F' || c == U'\u3000'; };
    require(!characters.empty() && characters.size() <= MaxNameLength && std::ranges::none_of(characters, isBlank),
            concat("名称须为 1 到 ", MaxNameLength, " 个字，且不能含有空格！"));
    return value;
}

gamedata::ArmyKind Call::armyKind(int index) const
{
    const std::string word = m_args[index].text();
    require(word == "fleet" || word == "guard", BadArgument);
    return word == "fleet" ? gamedata::ArmyKind::Fleet : gamedata::ArmyKind::Guard;
}

int Call::picture(int index, std::string_view prefix, std::string_view suffix, int count) const
{
    for (int number = 0; number < count; ++number) {
        if (m_args[index].text() == concat(prefix, number, suffix))
            return number;
    }
    throw Refusal("没有这张图片！");
}

std::vector<Count> Call::numbers(int index, std::string_view separator) const
{
    std::vector<Count> values;
    for (const std::string& piece : split(m_args[index].text(), separator))
        values.push_back(wholeNumber(piece));
    return values;
}

Place Call::place(int index) const
{
    if (m_args[index].isText())
        return Place::parse(m_args[index].text());
    return {integer(index), integer(index + 1), integer(index + 2)};
}

Planet& Call::planet(int index) const
{
    Planet* found = world.findPlanet(place(index));
    require(found && found->owner == me().name, "这不是您的星球！");
    return produce(world, *found);
}

Commander& Call::other(int index) const
{
    Commander& commander = world.commander(m_args[index].text());
    require(&commander != &me(), "不能对自己这样做！");
    return commander;
}

Commander& Call::friendOrSuitor(int index) const
{
    return me().suitors.contains(other(index).name) ? other(index) : ownFriend(index);
}

Commander& Call::ownFriend(int index) const
{
    require(me().friends.contains(other(index).name), "对方不是您的好友！");
    return other(index);
}

} // namespace quarn::sandbox
