/*
 * Owns the one instance of each proxy and hands out pointers to them. The accessors all go through
 * `proxies()`, which builds the whole set on its first call and returns the same objects
 * afterwards. Callers may therefore keep a pointer but must not delete it.
 */
#include "game/model/Model.h"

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
#include "game/model/StarProxy.h"
#include "game/model/TaskProxy.h"
#include "game/model/TechProxy.h"

namespace quarn {

namespace {

// A constructor of these members must not ask `Model` for a proxy: the static in `proxies()` would
// still be initialising, and entering it again is undefined behaviour.
struct Proxies {
    LoginProxy login;
    StarProxy star;
    BuildingProxy building;
    TechProxy tech;
    FleetProxy fleet;
    GuardProxy guard;
    BuildRowProxy buildRow;
    BattleProxy battle;
    MailProxy mail;
    LegionProxy legion;
    FriendProxy friends;
    TaskProxy task;
    ChatProxy chat;
};

Proxies& proxies()
{
    static Immortal<Proxies> instance;
    return *instance;
}

} // namespace

LoginProxy* Model::loginProxy()
{
    return &proxies().login;
}

StarProxy* Model::starProxy()
{
    return &proxies().star;
}

BuildingProxy* Model::buildingProxy()
{
    return &proxies().building;
}

TechProxy* Model::techProxy()
{
    return &proxies().tech;
}

FleetProxy* Model::fleetProxy()
{
    return &proxies().fleet;
}

GuardProxy* Model::guardProxy()
{
    return &proxies().guard;
}

BuildRowProxy* Model::buildRowProxy()
{
    return &proxies().buildRow;
}

BattleProxy* Model::battleProxy()
{
    return &proxies().battle;
}

MailProxy* Model::mailProxy()
{
    return &proxies().mail;
}

LegionProxy* Model::legionProxy()
{
    return &proxies().legion;
}

FriendProxy* Model::friendProxy()
{
    return &proxies().friends;
}

TaskProxy* Model::taskProxy()
{
    return &proxies().task;
}

ChatProxy* Model::chatProxy()
{
    return &proxies().chat;
}

// The army must not be null. Any type other than that of `Fleet` falls to the guard proxy, so a
// third kind of army would need its own case here.
ArmyProxy* Model::armyProxy(const Army* army)
{
    if (army->getTypeID() == Fleet::TYPEID)
        return fleetProxy();
    return guardProxy();
}

} // namespace quarn
