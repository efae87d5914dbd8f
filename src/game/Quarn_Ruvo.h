#pragma once

#include "game/Quarn.h"
#include "game/Ruvo.h"

namespace quarn {

/// The edition for the Ruvo distribution platform.
class Quarn_Ruvo : public Quarn {
public:
    Quarn_Ruvo(Addresses addresses, std::string applicationKey)
        : Quarn(std::move(addresses))
        , m_applicationKey(std::move(applicationKey))
    {}

protected:
    Ref<ISDK> getSDK() override { return make<Ruvo>(m_applicationKey); }

private:
    std::string m_applicationKey;
};

} // namespace quarn
