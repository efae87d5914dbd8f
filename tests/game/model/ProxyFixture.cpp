/*
 * Puts the proxies in front of a scripted gateway and records what passes, so that a test can
 * compare calls and notifications as one ordered text. The constructor replaces the global edition
 * and retry count and hooks an observer onto the connection; the destructor undoes this. Calls
 * reach the log through the observer, notifications through one handler that listen() attaches to
 * the names a test asks for. Both write to the same log, so their relative order can be checked.
 */
#include "ProxyFixture.h"

#include "framework/amf/AMFService.h"
#include "game/model/core/Constants.h"
#include "game/sdk/ISDK.h"

namespace quarn::test {

namespace {

// Gives fixed or empty answers and does nothing else. The callbacks handed to login, logout, buy
// and getMacAddress are dropped, so code that waits for one of them does not go on. The overrides
// are private and are reached through ISDK.
class Edition : public ISDK {
    std::string getOSID() const override { return "PC"; }
    std::string getAppID() const override { return "test.app"; }
    int getOperatorID() const override { return 2; }
    void init() override {}
    MediatorClass getLoginClass() const override { return nullptr; }
    void getMacAddress(Callback<const std::string&>, Callback<>) override {}
    void login(Callback<>) override {}
    std::string getUID() const override { return {}; }
    void bind() override {}
    void wakeup() override {}
    void logout(Callback<>) override {}
    void buy(Item, Callback<>) override {}
    std::string getLoginCredential() const override { return {}; }
};

} // namespace

ProxyFixture::ProxyFixture()
    : m_edition(make<Edition>())
    , m_formerSDK(Constants::SDK)
    , m_formerRetries(AMFService::RETRYTIMES)
    , m_listener([this](const Notification& notification) {
        heard.push_back(notification);
        // Keeps the part after the last dot: "com.vorn.quarn.Model.DoLoginProxy.doLoginCompleted"
        // is logged as "doLoginCompleted".
        m_log.push_back(split(notification.getName(), ".").back());
    })
{
    // The initialiser list has already saved the former values, so they can be overwritten here.
    // The global is a plain pointer; m_edition is what keeps the object alive.
    Constants::SDK = as<ISDK>(m_edition);
    // Without retries a call that gets no answer stands in the log once, which the expected texts
    // rely on.
    AMFService::RETRYTIMES = 0;
    NetConnection::setObserver(
        [this](const std::string& method, const Value::Items&) { m_log.push_back(split(method, ".").back()); });
    gateway.answer("DoLogin", snapshot());
    gateway.answer("getRefresh", refresh());
    gateway.answer("GetMessage", nullptr);
}

ProxyFixture::~ProxyFixture()
{
    // The observer captures this and must not outlive the fixture. The edition is released after
    // this body, when the global no longer points to it.
    NetConnection::setObserver(nullptr);
    AMFService::RETRYTIMES = m_formerRetries;
    Constants::SDK = m_formerSDK;
}

Value ProxyFixture::snapshot()
{
    // Neighbouring values differ, so that a mix-up of two members shows in a test. Numbers come
    // partly as text, as with '2100' for Crystal. Metal is 1100, exactly the cost in the first row
    // of buildArray, while the second row costs 1101.
    return json(R"({
        'service': ['Sirius', 'Vega'], 'north': 31, 'free': 32, 'isNPC': 0, 'isMain': '0',
        'user': {'time': '2024-03-04 05:06:07', 'iflogin': 1, 'hero_id': '3', 'ico': 'p3', 'moneyPoint': 41,
                 'suipian': 42, 'lijin': 43, 'sptime': 44, 'addwood': 14, 'addiron': 24, 'addfood': 34,
                 'unfake_time': 701, 'fake_time': 702, 'taskid': 5, 'taskstatus': 3, 'hastask': 1, 'taskid1': 4,
                 'taskshowtype': 10},
        'honour': {'Place': 51, 'total_level': 2, 'total_score': 53, 'user_level': 54, 'level_score': 55,
                   'level_nextscore': 56, 'ForceLv': 'F', 'OfficerLv': 'O'},
        'League': {'AllianceID': 7, 'AllianceName': 'Lions', 'ClanLv': 3},
        'stars': [{'name': 'Home', 'position': '1:2:3', 'pic': 1}, '', {'name': 'old', 'position': '4:5:6', 'pic': 2}],
        'starStatus': ['', {'star': '1:2:3', 'fleetstatus': 1}, {'star': '9:9:9', 'fleetstatus': 1}],
        'star': {'Username': 'Ann', 'StarName': 'Colony', 'StarXYZ': '4:5:6', 'StarSize': 160, 'UsedSize': '20',
                 'Metal': 1100, 'MetalOut': 12, 'wood_capa': 13, 'Crystal': '2100', 'CrystalOut': 22, 'iron_capa': 23,
                 'HH': 3100, 'HHOut': 32, 'food_capa': 33, 'RemainEnergy': -5, 'TotalEnergy': 45,
                 'HasMoon': 1, 'HasRelic': 1, 'RelicMetal': 61, 'RelicCrystal': 62, 'Pic': 9, 'MetalPercent': '1%',
                 'CrystalPercent': '2%', 'HHPercent': '3%', 'Temp': -40, 'RenameTime': 'r', 'ExamineTime': 'e',
                 'Jumptime': 'j', 'ProtectTime': 703, 'People': 71, 'StarPeople': 72, 'FakeTime': 9000},
        'buildArray': [[4, 0, 1100, 20, 30, 40.7, 0, 0, 42], [1, 0, 1101, 0, 0, 9], '', [], [30], [], [], [30]],
        'techArray': [[30], [6, 0, 1, 2, 3, 4, 0, 0, 43], [30], [30], [30], [30], [30], [30], [30], [30], [30], [30]],
        'fleetArray': [[0], [25, 0, 10, 20, 30, 40, 16, 2, 7, 8]],
        'guardArray': [[9, 0, 1, 2, 3, 4, 1, 0, 5, 6]],
        'NowFleeting': [{'BuildingType': '2', 'BuildingId': 0, 'BuildingSeq': 81, 'BuildableTime': 9000, 'BuildingLevel': 5},
                        {'BuildingType': 3, 'BuildingId': 1, 'BuildingSeq': 82, 'BuildableTime': 9001, 'BuildingLevel': 7},
                        {'BuildingType': 1, 'BuildingId': 1, 'BuildingSeq': 83, 'BuildableTime': 9002, 'BuildingLevel': 25},
                        {'BuildingType': 0, 'BuildingId': 0, 'BuildingSeq': 84, 'BuildableTime': 9003, 'BuildingLevel': 2}]
    })");
}

Value ProxyFixture::refresh()
{
    // Metal is 1099, one less than the first building costs, so this answer turns a met
    // requirement into an unmet one.
    return json(R"x({
        'Metal': 1099, 'Crystal': 2101, 'HH': 3101, 'moneyPoint': 141, 'suipian': 142, 'lijin': 143, 'sptime': 144,
        'total_level': 3, 'north': 131, 'free': 132, 'upgradePoint': 171, 'People': 172, 'upgradeTime': 9100,
        'protecttime': 803, 'star': [{'star': '4:5:6', 'fleetstatus': '1'}], 'fleet': [0, 26], 'guard': [10],
        'task': {'hastask': 1, 'taskid': 6, 'taskshowtype': 1}, 'time': '2025-01-02 03:04:05',
        'hasNewEvent': 2, 'hasNewMessage': 1, 'hasNewMail': 0, 'hasNewFriend': 3, 'hasActive': '0', 'NewDeposit': 1,
        'tips': ['hi'], 'boss': '0:7:8', 'NewApply': 4, 'NewMessage': 5,
        'newAttack': {'id': 9, 'to': '4:5:6(Ann)', 'from': '7:7:7(Rex)', 'time': 't', 'type': 'g2', 'title': 'Raid'}
    })x");
}

void ProxyFixture::enter()
{
    // The name has to be set before the login, which sends it along.
    Model::starProxy()->initializeGameID("Ann");
    Model::loginProxy()->doLogin();
    Model::chatProxy()->start();
    settle();
    gateway.takeCalls();
    takeLog();
    heard.clear();
}

void ProxyFixture::logOut()
{
    Model::loginProxy()->stop();
    // Each proxy is stopped before the planet and the name are cleared.
    Model::chatProxy()->stop();
    Model::buildRowProxy()->stop();
    Model::starProxy()->setStar(nullptr);
    ProxyUtils::getPlayer()->setName("");
}

void ProxyFixture::listen(std::string_view name)
{
    // The hearing lasts until the fixture is destroyed, and the list never moves the ones already
    // in it.
    m_hearings.emplace_back(name, m_listener);
}

std::string ProxyFixture::takeLog()
{
    // The exchange empties the log while reading it, so a second call straight away returns an
    // empty text.
    return join(std::exchange(m_log, {}), " ");
}

} // namespace quarn::test
