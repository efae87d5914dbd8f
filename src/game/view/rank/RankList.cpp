/*
 * Lists one ranking page by page. A change of tab restarts the PagedList, which calls request()
 * for a page, and the answer reaches _onPage or _onFailed. m_listedType remembers which ranking
 * the visible rows belong to, so that a failed switch can put the tab back. Picking a row opens
 * its detail card.
 */
#include "game/view/rank/RankList.h"

#include "framework/easyui/ListCell.h"
#include "framework/easyui/utils/Icon.h"
#include "game/model/LoginProxy.h"
#include "game/model/Model.h"
#include "game/view/rank/TitledName.h"
#include "runtime/core/Numbers.h"

namespace quarn {

namespace {

constexpr int LegionRanking = 3;
/// The first places have a medal each.
constexpr int Medals = 3;

struct RankRow {
    Ref<RankScore> score;
    // Chooses which set of the cell's fields is filled, as legions and players share one cell
    // symbol.
    bool isLegion;
};

class RankCell : public ListCell<RankRow> {
public:
    RankCell()
        : ListCell("Rank_CellMC")
        , m_portrait(Icon::createIconOnStage(clip().child("icon")))
        , m_emblem(Icon::createIconOnStage(clip().child("legionIcon")))
    {}

    // Blanks the fields of both kinds, since show() fills only those of the row's own kind.
    void reset() override
    {
        for (const char* name :
             {"rankTxt", "nameTxt", "positionTxt", "legionTxt", "scoreTxt", "legionNameTxt", "legionScoreTxt"})
            clip().text(name)->setText("");
        m_portrait->clear();
        m_emblem->clear();
    }

private:
    void show(const RankRow& row) override
    {
        const double place = row.score->getRankScore();
        const bool hasMedal = place >= 1 && place <= Medals;
        // Frames 1 to 3 are the medals and frame 4 has none: place 2 stops at frame 2 with its
        // number hidden, place 7 at frame 4 with its number visible.
        clip().clip("medal")->gotoAndStop(hasMedal ? toInt(place) : Medals + 1);
        clip().text("rankTxt")->setNumber(place);
        clip().text("rankTxt")->setVisible(!hasMedal);
        if (row.isLegion)
            showLegion(*row.score);
        else
            showPlayer(*row.score);
    }

    void showLegion(const RankScore& legion)
    {
        clip().text("legionNameTxt")->setText(legion.getPlayerName());
        clip().text("legionScoreTxt")->setNumber(legion.getScore());
        // The texts are set in any case, but the image is loaded only when the cell is not
        // adjusting.
        if (!isAdjusting())
            m_emblem->load(legion.getPlayerIco());
    }

    void showPlayer(const RankScore& player)
    {
        const TitledName named(player.getPlayerName());
        clip().text("nameTxt")->setText(named.name);
        clip().text("positionTxt")->setText(named.title.value_or(""));
        clip().text("legionTxt")->setText(player.getLegionName());
        clip().text("scoreTxt")->setNumber(player.getScore());
        if (!isAdjusting())
            m_portrait->loadIcon(player.getPlayerIco());
    }

    Ref<Icon> m_portrait;
    Ref<Icon> m_emblem;
};

} // namespace

RankList::RankList()
    : Screen("Rank_MC",
             {{LoginProxy::GETRANKCOMPLETED, &RankList::_onPage}, {LoginProxy::GETRANKFAILED, &RankList::_onFailed}})
    , m_tab(Tab::createTabOnStage(clip().child("tab")))
    , m_rows(make<PagedList>(clip(), cellClass<RankCell>(), PagedList::Request(this, &RankList::request)))
{
    m_tab->addSelectionChangedListener({m_rows, &PagedList::restart});
    m_rows->list()->addSelectionChangedListener({this, &RankList::_onPick});
}

void RankList::onClose(const Notification&)
{
    // Index -1 makes the 0 that onOpen sets a change of selection again, and that change is what
    // starts the loading.
    selectTab(-1);
    m_rows->clear();
    m_listedType.reset();
}

void RankList::request(int page, const std::string& name)
{
    Model::loginProxy()->getRank(m_tab->getSelectedIndex(), page, name);
}

void RankList::selectTab(int type)
{
    // Silences the tab until the end of this method, so that setting the index does not restart
    // the list as a user's choice does.
    const Silence quiet(m_tab);
    m_tab->setSelectedIndex(type);
}

void RankList::_onPage(const Notification& answer)
{
    const auto* page = answer.body<PagedResult<RankScore>>();
    m_listedType = m_tab->getSelectedIndex();
    AnyList rows;
    for (RankScore* score : page->data)
        rows.push_back(RankRow{score, m_listedType == LegionRanking});
    // Types count from 0 and frames from 1, so the legion ranking, type 3, has its title on frame
    // 4.
    clip().clip("tableTitle")->gotoAndStop(*m_listedType + 1);
    m_rows->showRows(std::move(rows), page->totalPage);
}

void RankList::_onFailed(const Notification& failure)
{
    // Without a listed ranking, as when the first request after opening fails, there is nothing to
    // return to and the tab stays as it is.
    if (m_listedType)
        selectTab(*m_listedType);
    m_rows->fail(failure);
}

void RankList::_onPick()
{
    const auto* row = m_rows->list()->getSelectedItem().as<RankRow>();
    // A row without achievements does not react to a pick.
    if (row && !row->score->getAchievement().empty())
        sendNotification(Constants::DO_RANKDETAIL, row->score);
}

} // namespace quarn
