#pragma once

#include "game/sdk/ISDK.h"

namespace quarn {

class View;

/// The application's root container and its start-up. An edition is a subclass that supplies its `ISDK`.
class Quarn : public Sprite {
public:
    struct Addresses {
        /// Such as "https://login.example"; the forum is there too.
        std::string loginHost;
        /// Appended to the base address of every server.
        std::string gatewayPath;
    };

    /// The game starts one second later; by then the root must be on the stage.
    explicit Quarn(Addresses addresses);
    ~Quarn() override;

protected:
    virtual Ref<ISDK> getSDK() { return nullptr; }

private:
    void start();

    Addresses m_addresses;
    Ref<ISDK> m_sdk;
    Ref<View> m_view;
};

} // namespace quarn
