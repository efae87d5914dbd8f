#pragma once

#include "framework/easymvc/Mediator.h"

namespace quarn {

/// An edition: everything that depends on the channel through which the game is distributed.
/// An operation that fails tells the player itself and never calls `onSuccess`.
class ISDK : public Object {
public:
    /// A recharge package, as far as a payment needs to know it.
    struct Item {
        int price = 0;
    };

    /// "PC", "Ios" or "Android".
    virtual std::string getOSID() const = 0;
    /// Also names the login's local store.
    virtual std::string getAppID() const = 0;
    /// One of the operator codes of `Constants`.
    virtual int getOperatorID() const = 0;

    virtual void init() = 0;
    virtual MediatorClass getLoginClass() const = 0;
    virtual void getMacAddress(Callback<const std::string&> onSuccess, Callback<> onFailed) = 0;

    /// Logs in at the platform; `onSuccess` is called once a user id is known.
    virtual void login(Callback<> onSuccess) = 0;
    /// The platform's user id of the last login.
    virtual std::string getUID() const = 0;

    /// Registers the commander for push messages: on entering the game, and on coming back from the background.
    virtual void bind() = 0;
    virtual void wakeup() = 0;

    virtual void logout(Callback<> onSuccess) = 0;
    virtual void buy(Item item, Callback<> onSuccess) = 0;

    /// What the platform gave with the last login, by which the game server verifies it. A secret: never show or store
    /// it.
    virtual std::string getLoginCredential() const = 0;
};

} // namespace quarn
