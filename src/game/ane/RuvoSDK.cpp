/*
 * Wraps the native extension in one instance, opened by the first getInstance; start-up data and
 * orders go to it by position, so the argument order has to stay.
 */
#include "game/ane/RuvoSDK.h"

namespace quarn {

RuvoSDK& RuvoSDK::getInstance()
{
    static Immortal<RuvoSDK> instance;
    return *instance;
}

RuvoSDK::RuvoSDK()
    : NativeSDK("com.vorn.ane.ruvo")
{}

void RuvoSDK::init(std::string_view appID, std::string_view appKey, std::string_view merchantID,
                   std::string_view serverSeqNum)
{
    call("RuvoInitFunction", {appID, appKey, merchantID, serverSeqNum});
}

void RuvoSDK::buy(std::string_view orderNumber, int amount, std::string_view itemName)
{
    call("RuvoBuyFunction", {orderNumber, amount, itemName});
}

} // namespace quarn
