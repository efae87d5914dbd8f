/*
 * Shows two legions' fight for a nebula and keeps it current. Opening asks the BattleProxy for the
 * battle, and the answer fills both fighter panels and the list of rounds. The refresh timer ties
 * the rest together: an undecided battle restarts it, a decided one or closing the screen stops
 * it, and a tick asks again for the nebula of the last answer. The gunfire runs while the timer
 * does, so the timer has to be set before showWinner is called. Choosing a round sends it on to
 * the report detail.
 */
#include "game/view/nebula/NebulaBattleInfoList.h"

#include "framework/easyui/DataList.h"
#include "framework/easyui/ListCell.h"
#include "framework/easyui/PagePanel.h"
#include "game/model/BattleProxy.h"
#include "game/model/Model.h"
#include "game/view/common/Marks.h"
#include "game/view/nebula/NebulaLooks.h"

#include <algorithm>

namespace quarn {

namespace {

constexpr double RefreshInterval = 60'000;
constexpr double OutOpacity = 0.4;

/// A fighter whose state is unknown looks neither fighting nor out.
class PlayerCell : public ListCell<NebulaFighter> {
public:
    PlayerCell()
        : ListCell("Nebula_ReportPlayerCellMC")
    {}

    void reset() override
    {
        clip().text("typeTxt")->setText("");
        showParts(false);
        showState(0);
    }

    void setSelected(bool selected) override
    {
        ListCell::setSelected(selected);
        highlight(selected);
    }
    void onRollover() override { highlight(true); }
    void onRollout() override { highlight(false); }
    void onTouchBegin() override { highlight(true); }
    void onTouchEnd() override { highlight(false); }

private:
    void show(const NebulaFighter& fighter) override
    {
        // The shown position is the ID plus one, so ID 4 reads 5; a fighter without a position
        // reads --.
        const std::string position = fighter.pos ? toText(fighter.pos->getID() + 1) : "--";
        const Rank* rank = fighter.player->getRank();
        clip().text("typeTxt")->setText(concat(nameOrDashes(fighter.type), "(", position, ")"));
        clip().text("nameTxt")->setText(fighter.player->getName());
        clip().text("rankTxt")->setText(nameOf(rank));
        showRank(clip().clip("rankIcon"), rank);
        clip().text("winTxt")->setNumber(fighter.winNum);
        showParts(true);
        showState(fighter.stateID);
    }

    void showParts(bool visible)
    {
        for (const char* name : {"nameTxt", "rankTxt", "rankIcon", "sTxt", "winTxt"})
            clip().child(name)->setVisible(visible);
    }

    // Sets every property for every state, so that nothing of the fighter shown before remains:
    // without the 1, a row once faded would stay faded.
    void showState(int state)
    {
        clip().child("bg1")->setVisible(state != NebulaFighter::STATE_FIGHTING);
        clip().child("bg2")->setVisible(state == NebulaFighter::STATE_FIGHTING);
        clip().child("outTxt")->setVisible(state == NebulaFighter::STATE_OUT);
        clip().setAlpha(state == NebulaFighter::STATE_OUT ? OutOpacity : 1);
    }

    // Turns both backgrounds, including the hidden one, so that the highlight holds when showState
    // swaps them.
    void highlight(bool lit)
    {
        for (const char* name : {"bg1", "bg2"})
            clip().clip(name)->gotoAndStop(lit ? 2 : 1);
    }
};

class InfoCell : public ListCell<Report> {
public:
    InfoCell()
        : ListCell("Nebula_ReportInfoCellMC")
    {}

    void reset() override { clip().text("txt")->setText(""); }

private:
    void show(const Report& round) override { clip().text("txt")->setHtmlText(Markup::trusted(round.getName())); }
};

/// Turns to the first who is still fighting.
void showFighters(PagePanel& panel, const std::vector<NebulaFighter>& fighters)
{
    const Silence quiet(&panel);
    panel.setListData(fighters);
    panel.paintImmediately();
    // Three fighters of whom only the last is fighting give place 2. When nobody is fighting, the
    // panel is not scrolled.
    const auto first = std::ranges::find(fighters, NebulaFighter::STATE_FIGHTING, &NebulaFighter::stateID);
    if (first != fighters.end())
        panel.scrollToIndex(static_cast<int>(first - fighters.begin()), true);
}

// Gives 0 or 1 for the side whose name the winner bears. No result means undecided, and a name
// that matches neither legion counts as that too, so the screen goes on refreshing. The empty test
// comes first, as an empty winner would otherwise match an empty legion name.
std::optional<int> winningSide(const NebulaBattleInfo& battle)
{
    if (battle.getWinner().empty())
        return std::nullopt;
    if (battle.getWinner() == battle.getLegionAName())
        return 0;
    return battle.getWinner() == battle.getLegionBName() ? std::optional(1) : std::nullopt;
}

} // namespace

NebulaBattleInfoList::NebulaBattleInfoList()
    : Screen("Nebula_ReportMC", {{BattleProxy::GETNEBULAREPORTCOMPLETED, &NebulaBattleInfoList::_onBattle},
                                 {BattleProxy::GETNEBULAREPORTFAILED, &NebulaBattleInfoList::showFailure}})
    , m_sides{PagePanel::createPagePanelOnStage(clip().child("l0"), false, 1, 2),
              PagePanel::createPagePanelOnStage(clip().child("l1"), false, 1, 2)}
    , m_rounds(DataList::createDataListOnStage(clip().child("infoList"), cellClass<InfoCell>()))
    , m_refresh(RefreshInterval, {this, &NebulaBattleInfoList::_onRefresh})
{
    for (PagePanel* side : m_sides)
        side->setCellRender(cellClass<PlayerCell>());
    m_rounds->setVerticalGap(6);
    m_rounds->addSelectionChangedListener({this, &NebulaBattleInfoList::_onRound});
    showWinner({});
}

NebulaBattleInfoList::~NebulaBattleInfoList() = default;

void NebulaBattleInfoList::onOpen(const Notification& notification)
{
    BasicObject* subject = notification.body<BasicObject>();
    if (!as<Nebula>(subject) && !as<Report>(subject))
        return close();
    // A timer still running from an earlier battle would ask for that one while this answer is
    // awaited.
    m_refresh.reset();
    Progress::open();
    Model::battleProxy()->getNebulaBattleInfo(subject);
}

void NebulaBattleInfoList::onClose(const Notification&)
{
    // Stopped first, so that showWinner also hides the gunfire.
    m_refresh.reset();
    showWinner({});
}

// Without a winner both marks are hidden and both fleets stay. With winner 1, mark 0 turns to
// frame 2 and fleet 0 vanishes, while mark 1 turns to frame 1 and fleet 1 stays.
void NebulaBattleInfoList::showWinner(std::optional<int> winner)
{
    for (const int side : {0, 1}) {
        MovieClip* mark = clip().clip(concat("winIcon", side));
        mark->setVisible(winner.has_value());
        mark->gotoAndStop(winner == side ? 1 : 2);
        clip().child(concat("fleet", side))->setVisible(!winner || winner == side);
    }
    MovieClip* gunfire = clip().clip("gunfire");
    gunfire->setVisible(m_refresh.isRunning());
    m_refresh.isRunning() ? gunfire->play() : gunfire->stop();
}

void NebulaBattleInfoList::_onBattle(const Notification& answer)
{
    Progress::close();
    const auto* battle = answer.body<NebulaBattleInfo>();
    if (!battle)
        return;
    // Kept from the answer, as the screen may have been opened by a Report, and the next refresh
    // needs the nebula.
    m_nebula = battle->getNebula();
    showNebulaPicture(clip().clip("ani"), m_nebula);
    showNation(clip().clip("nationIcon"), m_nebula->getNation());
    field("nationTxt")->setText(nameOrDashes(m_nebula->getNation()));
    field("nameTxt")->setText(m_nebula->getName());

    field("n0Txt")->setText(battle->getLegionAName());
    field("n1Txt")->setText(battle->getLegionBName());
    showFighters(*m_sides[0], battle->getLegionA());
    showFighters(*m_sides[1], battle->getLegionB());

    field("roundTxt")->setNumber(battle->getRound());
    clip().child("emptyTxt")->setVisible(battle->getReport().empty());
    // Filling the list could otherwise change the selection and open a round's detail.
    const Silence quiet(m_rounds);
    m_rounds->setListData(battle->getReport());

    const std::optional<int> winner = winningSide(*battle);
    // The minute starts anew with each undecided answer, not with the request.
    winner ? m_refresh.reset() : m_refresh.restart();
    showWinner(winner);
}

void NebulaBattleInfoList::_onRound()
{
    if (Report* round = m_rounds->getSelectedItem().as<Report>())
        sendNotification(Constants::DO_REPORTDETAIL, round);
}

void NebulaBattleInfoList::_onRefresh()
{
    // Closing all screens calls no `onClose`, but it clears this flag, which a merely covered screen keeps.
    if (!isAlwaysHandleNotification())
        return onClose({});
    Progress::open();
    Model::battleProxy()->getNebulaBattleInfo(m_nebula);
}

} // namespace quarn
