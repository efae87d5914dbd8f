#pragma once

#include "framework/Hearing.h"
#include "game/model/BattleProxy.h"
#include "game/model/BuildRowProxy.h"
#include "game/model/BuildingProxy.h"
#include "game/model/ChatProxy.h"
#include "game/model/FleetProxy.h"
#include "game/model/FriendProxy.h"
#include "game/model/GuardProxy.h"
#include "game/model/LegionProxy.h"
#include "game/model/LoginProxy.h"
#include "game/model/MailProxy.h"
#include "game/model/Model.h"
#include "game/model/ProxyUtils.h"
#include "game/model/StarProxy.h"
#include "game/model/TaskProxy.h"
#include "game/model/TechProxy.h"
#include "support/FakeGateway.h"
#include "support/Json.h"

#include <gmock/gmock.h>

#include <list>

namespace quarn {
class ISDK;
}

namespace quarn::test {

/// The proxies in front of a scripted gateway. The commander Ann has the main planet 1:2:3 and is on her second planet,
/// 4:5:6. The snapshot, the refresh and the chat poll have answers; every other call stays unanswered.
class ProxyFixture : public testing::Test {
protected:
    ProxyFixture();
    /// Takes the fixture's observer off the connection and gives back the edition and retry count that it found.
    ~ProxyFixture() override;

    static Value snapshot();
    static Value refresh();

    /// Logs in and forgets the calls that this took.
    void enter();
    void logOut();
    /// Lets every scripted answer arrive and every chain end.
    static void settle() { Loop::advance(10); }

    /// From now on this notification is kept in `heard`, and the last word of its name goes into the log.
    void listen(std::string_view name);
    /// The last words of the methods called and the notifications heard, in order, since the last time.
    std::string takeLog();

    FakeGateway gateway{FakeGateway::Unscripted::Silence};
    std::vector<Notification> heard;

private:
    Ref<Object> m_edition;
    ISDK* m_formerSDK;
    int m_formerRetries;
    std::vector<std::string> m_log;
    NotificationHandler m_listener;
    std::list<Hearing> m_hearings;
};

} // namespace quarn::test
