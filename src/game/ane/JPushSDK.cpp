/*
 * Keeps the alias and the tags in a local store and passes them to the native extension on
 * request. Each change is written and flushed at once, but goes no further until
 * uploadAliasAndTags reads both entries back and sends them in one call. The constructor fills in
 * missing entries first, so that later reads find a text and a record.
 */
#include "game/ane/JPushSDK.h"

#include "runtime/core/Strings.h"

namespace quarn {
namespace {

constexpr std::string_view ExtensionID = "com.vorn.ane.jpush";
constexpr std::string_view Alias = "alias";
constexpr std::string_view Tags = "tags";

} // namespace

JPushSDK& JPushSDK::getInstance()
{
    static Immortal<JPushSDK> instance;
    return *instance;
}

JPushSDK::JPushSDK()
    : NativeSDK(ExtensionID)
    , m_store(LocalStore::open(ExtensionID))
{
    // Both entries are looked up before either default is written, since setAlias and clearAllTag
    // would make them present. When nothing was stored, the defaults are saved and no upload is
    // made.
    const bool hasAlias = !m_store->get(Alias).isNothing();
    const bool hasTags = !m_store->get(Tags).isNothing();
    if (!hasAlias)
        setAlias("");
    if (!hasTags)
        clearAllTag();
    if (hasAlias || hasTags)
        uploadAliasAndTags();
}

void JPushSDK::setAlias(std::string_view alias)
{
    save(Alias, alias);
}

std::string JPushSDK::getAlias() const
{
    return m_store->get(Alias).text();
}

bool JPushSDK::hasTag(std::string_view tag) const
{
    return getTagsMap().has(tag);
}

void JPushSDK::addTags(const std::vector<std::string>& tags)
{
    Value map = getTagsMap();
    for (const std::string& tag : tags)
        map.set(tag, tag);
    save(Tags, map);
}

void JPushSDK::removeTags(const std::vector<std::string>& tags)
{
    Value map = getTagsMap();
    for (const std::string& tag : tags)
        map.remove(tag);
    save(Tags, map);
}

void JPushSDK::clearAllTag()
{
    save(Tags, Value::record());
}

std::vector<std::string> JPushSDK::getTagsArr() const
{
    const Value map = getTagsMap();
    std::vector<std::string> tags;
    for (const auto& member : map.members())
        tags.push_back(member.first);
    return tags;
}

Value JPushSDK::getTagsMap() const
{
    return m_store->get(Tags);
}

void JPushSDK::uploadAliasAndTags()
{
    // The alias takes the first place and each tag follows as an argument of its own: alias "a"
    // with the tags x and y goes out as a, x, y.
    Value::Items args{getAlias()};
    for (const std::string& tag : getTagsArr())
        args.emplace_back(tag);
    call("JPushSetAliasAndTagsFunction", args);
}

void JPushSDK::setNotificationTime(const std::vector<int>& days, int startHour, int endHour)
{
    std::string daysText;
    // Sunday turns from 7 into 0 and the other days stay as they are, so the days 1 and 7 become
    // the text "10".
    for (int day : days)
        daysText += toText(day == 7 ? 0 : day);
    call("JPushSetTimeFunction", {daysText, startHour, endHour});
}

void JPushSDK::save(std::string_view key, Value value)
{
    m_store->set(key, std::move(value));
    m_store->flush();
}

} // namespace quarn
