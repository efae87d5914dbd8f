/*
 * Each request is a call by name into the native extension and gives no result to the caller. The
 * extension's statuses come back through NativeSDK, which wraps each one in a RuvoEvent and
 * dispatches it from this object. A caller that needs the outcome therefore has to listen here.
 */
#pragma once

#include "game/ane/NativeSDK.h"

namespace quarn {

/// What the distribution platform reports.
class RuvoEvent : public NativeEvent {
public:
    // NativeEvent takes the status code as the event type, so these texts must match the native
    // side's codes letter for letter; a listener for a differing text would not be reached.
    static constexpr std::string_view ON_LOGINSUCCESS = "onLoginSuccess";
    static constexpr std::string_view ON_LOGINFAILED = "onLoginFailed";
    static constexpr std::string_view ON_MCBACK = "onMCBack";
    static constexpr std::string_view ON_MCERROR = "onMCError";
    static constexpr std::string_view ON_GETINFO = "onGetInfo";
    static constexpr std::string_view ON_GETINFOFAILED = "onGetInfoFailed";
    static constexpr std::string_view ON_BUYSUCCESS = "onBuySuccess";
    static constexpr std::string_view ON_BUYFAILED = "onBuyFailed";
    static constexpr std::string_view ON_LOGOUTSUCCESS = "onLogoutSuccess";
    static constexpr std::string_view ON_LOGOUTFAILED = "onLogoutFailed";

    using NativeEvent::NativeEvent;
};

/// The native SDK of the distribution platform. Every answer comes later, as a `RuvoEvent`.
class RuvoSDK : public NativeSDK<RuvoEvent> {
public:
    static RuvoSDK& getInstance();

    void init(std::string_view appID, std::string_view appKey, std::string_view merchantID,
              std::string_view serverSeqNum);
    void login() { call("RuvoLoginFunction"); }
    void logout() { call("RuvoLogoutFunction"); }
    void openMemberCenter() { call("RuvoMemberCenterFunction"); }
    void getUserInfo() { call("RuvoUserInfoFunction"); }
    void buy(std::string_view orderNumber, int amount, std::string_view itemName);

private:
    friend class Immortal<RuvoSDK>;
    RuvoSDK();
};

} // namespace quarn
