#pragma once

#include "framework/amf/AMFService.h"
#include "game/ane/JPushSDK.h"
#include "game/ane/RuvoSDK.h"
#include "game/sdk/ISDK.h"

namespace quarn {

/// The edition for the Ruvo distribution platform: its login, logout and payment, and push messages through JPush.
class Ruvo : public ISDK {
public:
    /// The remoting defaults must have been set. The key is a secret, which goes to the platform and nowhere else.
    explicit Ruvo(std::string applicationKey);

    std::string getOSID() const override;
    std::string getAppID() const override { return "com.vorn.lumo.ruvo"; }
    int getOperatorID() const override;
    void init() override;
    MediatorClass getLoginClass() const override;
    void getMacAddress(Callback<const std::string&>, Callback<>) override {}
    void login(Callback<> onSuccess) override;
    std::string getUID() const override;
    void bind() override;
    void wakeup() override { bind(); }
    void logout(Callback<> onSuccess) override;
    void buy(Item item, Callback<> onSuccess) override;
    std::string getLoginCredential() const override { return m_credential; }

private:
    /// A kind of request to the platform, with the two codes that answer it and the caller that waits for it.
    struct Request {
        std::string_view successCode;
        std::string_view failureCode;
        void (Ruvo::*onAnswer)(RuvoEvent&);
        Callback<> onSuccess = {};
    };

    void await(const Request& request);
    /// Stops waiting, and tells whether the answer is the success.
    bool accept(const Request& request, const RuvoEvent& answer);
    void pay(Item item, const Value& order);

    void _onLogin(RuvoEvent& answer);
    void _onLogout(RuvoEvent& answer);
    void _onBuy(RuvoEvent& answer);

    std::string m_applicationKey;
    std::string m_credential;
    RuvoSDK& m_platform = RuvoSDK::getInstance();
    /// Orders always go to the login gateway, and do not wait behind the game's calls.
    Ref<AMFService> m_orders = make<AMFService>();
    JPushSDK& m_push = JPushSDK::getInstance();
    Request m_login{RuvoEvent::ON_LOGINSUCCESS, RuvoEvent::ON_LOGINFAILED, &Ruvo::_onLogin};
    Request m_logout{RuvoEvent::ON_LOGOUTSUCCESS, RuvoEvent::ON_LOGOUTFAILED, &Ruvo::_onLogout};
    Request m_buy{RuvoEvent::ON_BUYSUCCESS, RuvoEvent::ON_BUYFAILED, &Ruvo::_onBuy};
};

} // namespace quarn
