/*
 * Forwards calls to the login proxy and the planet proxy that `Model` hands out, so that callers
 * need to know neither. The two command getters pair a reload with the name of its completion in a
 * one-step chain, which the caller extends and then runs.
 */
#include "game/model/ProxyUtils.h"

#include "game/model/LoginProxy.h"
#include "game/model/Model.h"
#include "game/model/StarProxy.h"

namespace quarn {

namespace {

// The chain is returned before it runs, so that the caller can append steps, which then find the
// reloaded model.
Ref<MultiCommand> chainOf(void (*reload)(), std::string_view completion)
{
    Ref<MultiCommand> chain = make<MultiCommand>();
    chain->addCommand(reload, completion);
    return chain;
}

} // namespace

void ProxyUtils::doLogin()
{
    Model::loginProxy()->doLogin();
}

void ProxyUtils::getRefresh()
{
    Model::loginProxy()->getRefresh();
}

Player* ProxyUtils::getPlayer()
{
    return Model::starProxy()->getPlayer();
}

std::string ProxyUtils::getGameID()
{
    return getPlayer()->getName();
}

std::optional<Location> ProxyUtils::getCurrentLocation()
{
    return Model::starProxy()->getLocation();
}

std::string ProxyUtils::getCurrentStarName()
{
    return nameOf(Model::starProxy()->getStar());
}

const std::vector<Ref<BasicObject>>& ProxyUtils::getServerList()
{
    return Model::loginProxy()->getServerList();
}

BasicObject* ProxyUtils::getCurrentServer()
{
    return Model::loginProxy()->getCurrentServer();
}

Ref<MultiCommand> ProxyUtils::getDoLoginCommand()
{
    return chainOf(&doLogin, LoginProxy::DOLOGINCOMPLETED);
}

Ref<MultiCommand> ProxyUtils::getRefreshCommand()
{
    return chainOf(&getRefresh, LoginProxy::GETREFRESHCOMPLETED);
}

} // namespace quarn
