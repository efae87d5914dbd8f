#pragma once

#include "game/model/ServerEntry.h"
#include "game/view/login/LoginPage.h"

namespace quarn {

class DataList;

/// The page that lists the game servers.
class Server : public LoginPage {
public:
    explicit Server(Callback<const ServerEntry&> onPick);

    void show(const std::vector<ServerEntry>& servers);

private:
    void _onPick();

    Ref<DataList> m_list;
    Callback<const ServerEntry&> m_onPick;
};

} // namespace quarn
