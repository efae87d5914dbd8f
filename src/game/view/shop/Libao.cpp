/*
 * Lists the gift packs and lets the player claim them through the login proxy, whose notifications
 * drive the screen. Opening requests the packs, and _onPacks() fills the list with them. A claim
 * starts in a cell, and its success requests the packs again so that the statuses on show catch
 * up.
 */
#include "game/view/shop/Libao.h"

#include "framework/easyui/DataList.h"
#include "framework/easyui/ListCell.h"
#include "game/model/LoginProxy.h"
#include "game/model/Model.h"
#include "game/tools/DisplayObjectMap.h"

namespace quarn {

namespace {

/// The part of a cell that stands for each status.
constexpr std::pair<int, std::string_view> StatusParts[] = {
    {0, "unBtn"}, {1, "getMC"}, {2, "getBtn"}, {10, "chargeBtn"}};

// One row of the list. Its listeners are attached once, and a claim looks up the row's pack only
// when the button is pressed.
class LibaoCell : public ListCell<GiftPack> {
public:
    LibaoCell()
        : ListCell("LiBao_CellMC")
    {
        Button::createButtonOnStage(clip().child("getBtn"))->addActionListener({this, &LibaoCell::_onClaim});
        Button::createButtonOnStage(clip().child("chargeBtn"))->addActionListener([] {
            Sender::getInstance().sendNotification(Constants::DO_RECHARGE);
        });
    }

private:
    void show(const GiftPack& pack) override
    {
        // At most one of the four parts stays visible: status 2 shows "getBtn" and hides the
        // others, while a status missing from the table, such as 3, hides them all.
        for (const auto& [status, part] : StatusParts)
            clip().child(part)->setVisible(status == pack.status);
        clip().text("descTxt")->setHtmlText(Markup::trusted(pack.name));
        clip().clip("icon")->gotoAndStop(pack.icon);
    }

    void _onClaim()
    {
        // Without a pack in the cell, the press sends nothing and Progress stays closed.
        if (const GiftPack* pack = getItem()) {
            Progress::open();
            Model::loginProxy()->getLibao(pack->id);
        }
    }
};

} // namespace

Libao::Libao()
    : Screen("Libao_MC", {{LoginProxy::GETLIBAOINFOCOMPLETED, &Libao::_onPacks},
                          {LoginProxy::GETLIBAOINFOFAILED, &Libao::_onPacksFailed},
                          {LoginProxy::GETLIBAOSUCCESS, &Libao::_onClaimed},
                          {LoginProxy::GETLIBAOFAILED, &Libao::showFailure}})
    , m_list(DataList::createDataListOnStage(clip().child("list"), cellClass<LibaoCell>()))
{
    m_list->setVerticalGap(10);
    DisplayObjectMap::addDisplayObject("Libao.mc", &clip());
}

Libao::~Libao() = default;

void Libao::onOpen(const Notification&)
{
    Progress::open();
    Model::loginProxy()->getLibaoInfo();
}

void Libao::_onPacks(const Notification& notification)
{
    Progress::close();
    // A body that holds no packs counts as an empty list, which brings up "emptyTxt".
    const auto packs = notification.getBody().valueOr(std::vector<GiftPack>());
    m_list->setListData(packs);
    field("emptyTxt")->setVisible(packs.empty());
}

void Libao::_onPacksFailed(const Notification& notification)
{
    Progress::close();
    // The callback closes the whole screen once the message is answered, as there are no packs to
    // show.
    MessageBox::open(notification.bodyText(), MessageBox::ONE, {this, &Libao::close});
}

void Libao::_onClaimed(const Notification& notification)
{
    Progress::close();
    // This request opens no Progress, so the list is renewed while the message below is up.
    Model::loginProxy()->getLibaoInfo();
    MessageBox::open(notification.getBody().valueOr(Value()).text());
    // Shop screens such as AwardShop listen for DOLOGINCOMPLETED and then show their balance anew.
    Model::loginProxy()->doLogin();
}

} // namespace quarn
