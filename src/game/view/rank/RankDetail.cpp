/*
 * Fills a card from the ranking row that the opening notification carries, without asking the
 * server for more. The player made from the row's name stays in m_player, which the friend request
 * and the mail button use later. The achievement sheet is created once, handed to the scroll panel
 * and overwritten at each opening.
 */
#include "game/view/rank/RankDetail.h"

#include "framework/easyui/AbstractScrollPanelRender.h"
#include "framework/easyui/ScrollPanel.h"
#include "framework/easyui/utils/Icon.h"
#include "game/model/FriendProxy.h"
#include "game/model/Model.h"
#include "game/model/core/RankScore.h"
#include "game/view/common/Players.h"
#include "game/view/rank/TitledName.h"
#include "runtime/library/Library.h"

namespace quarn {

namespace {

constexpr std::size_t BadgesPerBlock = Task::ACHIEVEMENT_0_NUM;

/// Only holds the sheet, which the card fills.
class ContentRender : public AbstractScrollPanelRender {
public:
    using AbstractScrollPanelRender::AbstractScrollPanelRender;
};

} // namespace

RankDetail::RankDetail()
    : Screen("Rank_DetailMC", {{FriendProxy::ADDAPPLYSUCCESS, [] { showOutcome("Rank.ADDAPPLYSUCCESS"); }},
                               {FriendProxy::ADDAPPLYFAILED, &RankDetail::showFailure}})
    , m_portrait(Icon::createIconOnStage(clip().child("icon")))
    , m_sheet(Library::create("Rank_AchievementTip"))
{
    ScrollPanel::createScrollPanelOnStage(clip().child("scrollPanel"))->setRender(make<ContentRender>(m_sheet));
    button("addBtn", {this, &RankDetail::_onAdd});
    // The lambda reads m_player when the button is pressed, so the mail goes to the player of the
    // latest opening.
    button("mailBtn", {this, [this] { sendNotification(Constants::DO_WRITEMAIL, m_player); }});
}

RankDetail::~RankDetail() = default;

void RankDetail::onOpen(const Notification& notification)
{
    const RankScore* row = notification.body<RankScore>();
    if (!row)
        return close();
    // Splits off a title in parentheses, because the player is looked up by the bare name.
    const TitledName named(row->getPlayerName());
    m_player = playerNamed(named.name);

    m_portrait->clear();
    m_portrait->loadIcon(row->getPlayerIco());
    field("nameTxt")->setText(named.name);
    field("positionTxt")->setText(named.title.value_or("--"));
    field("rankTxt")->setNumber(row->getRankScore());
    field("scoreTxt")->setNumber(row->getScore());
    showAchievements(*row);
}

void RankDetail::showAchievements(const RankScore& row)
{
    const std::vector<Ref<Task>>& achievements = row.getAchievement();
    // Runs over every slot of both blocks, not over the row's achievements, so that a shorter row
    // leaves no badge or name of the player shown before.
    for (std::size_t index = 0; index < 2 * BadgesPerBlock; ++index) {
        const Task* achievement = index < achievements.size() ? achievements[index].get() : nullptr;
        const bool isEarned = achievement && achievement->getStateID() == Task::STATE_ALLDONE;
        // The quotient picks the block and the remainder the place in it: index BadgesPerBlock is
        // badge a0 with text t0 in block a1.
        const MovieClip* block = m_sheet->clip(concat("a", index / BadgesPerBlock));
        block->clip(concat("a", index % BadgesPerBlock))->gotoAndStop(isEarned ? 2 : 1);
        block->text(concat("t", index % BadgesPerBlock))->setText(nameOf(achievement));
    }
}

void RankDetail::_onAdd()
{
    Progress::open();
    Model::friendProxy()->addApply(m_player);
}

} // namespace quarn
