#pragma once

#include "game/ane/NativeSDK.h"
#include "runtime/device/LocalStore.h"

namespace quarn {

/// What the push service reports.
class JPushEvent : public NativeEvent {
public:
    using NativeEvent::NativeEvent;
};

/// The native SDK of the push service. The alias and the tags are kept on the device, and reach the service only with
/// `uploadAliasAndTags` and at the next start.
class JPushSDK : public NativeSDK<JPushEvent> {
public:
    static JPushSDK& getInstance();

    void init(bool debug = false) { call("JPushInitFunction", {debug}); }

    void setAlias(std::string_view alias);
    std::string getAlias() const;

    void addTag(const std::string& tag) { addTags({tag}); }
    void removeTag(const std::string& tag) { removeTags({tag}); }
    bool hasTag(std::string_view tag) const;
    void addTags(const std::vector<std::string>& tags);
    void removeTags(const std::vector<std::string>& tags);
    void clearAllTag();
    /// In the order in which they were added.
    std::vector<std::string> getTagsArr() const;
    /// A record that maps each tag to itself.
    Value getTagsMap() const;

    void uploadAliasAndTags();

    void stopPush() { call("JPushSetRunStateFunction", {0}); }
    void startPush() { call("JPushSetRunStateFunction", {1}); }
    void setNotificationNum(int count) { call("JPushSetNotificationNumFunction", {count}); }
    /// Days count from 1, Monday, to 7.
    void setNotificationTime(const std::vector<int>& days, int startHour, int endHour);

private:
    friend class Immortal<JPushSDK>;
    JPushSDK();

    void save(std::string_view key, Value value);

    Ref<LocalStore> m_store;
};

} // namespace quarn
