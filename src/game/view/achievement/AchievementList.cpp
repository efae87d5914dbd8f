/*
 * Requests the achievements at each opening and paints the answer onto badges that the constructor
 * has set up once. An achievement's id is the index of its badge, and a tap uses the same index
 * into the loaded list, so that list has to be in id order. The tip is a part of the clip that is
 * taken out and added back when a badge is tapped.
 */
#include "game/view/achievement/AchievementList.h"

#include "game/model/Model.h"
#include "game/model/TaskProxy.h"
#include "runtime/events/PointerEvent.h"

namespace quarn {

namespace {

constexpr int GroupSizes[] = {Task::ACHIEVEMENT_0_NUM, Task::ACHIEVEMENT_1_NUM};

} // namespace

AchievementList::AchievementList()
    : Screen("Achievement_MC", {{TaskProxy::GETACHIEVEMENTCOMPLETED, &AchievementList::_onAchievements},
                                {TaskProxy::GETACHIEVEMENTFAILED, &AchievementList::showFailure}})
    , m_tab(Tab::createTabOnStage(clip().child("tab")))
    , m_tip(clip().clip("tip"))
{
    m_tab->setPanel(&clip());
    for (int group = 0; group < std::ssize(GroupSizes); ++group) {
        // Badge names start again at a0 on each page, but the ids run on: the first badge of page
        // c1 gets the id `GroupSizes[0]`.
        MovieClip* page = clip().clip(concat('c', group));
        for (int place = 0; place < GroupSizes[group]; ++place) {
            MovieClip* badge = page->clip(concat('a', place));
            badge->setButtonMode(true);
            badge->setMouseChildren(false);
            // The id is captured by value before the badge is appended, so it equals the badge's
            // index.
            badge->addEventListener(PointerEvent::types().tap, {this, [this, id = m_badges.size()] { showTip(id); }});
            m_badges.emplace_back(badge);
        }
        m_tab->addTabChild(group, page);
        page->removeFromParent();
    }
    m_tab->setSelectedIndex(0);

    // The buttons are found by their path through the clip, so the tip may be removed only after
    // this loop.
    for (const char* name : {"tip/closeBtn", "tip/cancelBtn"})
        button(name, {m_tip, &MovieClip::removeFromParent});
    m_tip->removeFromParent();
}

void AchievementList::onOpen(const Notification&)
{
    Progress::open();
    Model::taskProxy()->getAchievement();
}

void AchievementList::onClose(const Notification&)
{
    m_tip->removeFromParent();
}

void AchievementList::showTip(std::size_t index)
{
    // Covers a tap before the first answer, and one on a badge beyond the end of a shorter list.
    if (index >= m_achievements.size())
        return;
    const Task& achievement = *m_achievements[index];
    clip().addChild(m_tip);
    // Ids count from 0 and frames from 1, so id 0 shows frame 1.
    m_tip->clip("mc")->gotoAndStop(achievement.getID() + 1);
    m_tip->text("nameTxt")->setText(achievement.getName());
    m_tip->text("contentTxt")->setText(achievement.getDescription());
    m_tip->text("rewardTxt")->setText(achievement.getReward());
}

void AchievementList::_onAchievements(const Notification& loaded)
{
    Progress::close();
    const Achievements& achievements = *loaded.body<Achievements>();
    m_achievements = achievements.data;
    for (const Task* achievement : m_achievements) {
        // An id without a badge makes `at` throw instead of reading past the end.
        MovieClip* badge = m_badges.at(achievement->getID());
        badge->gotoAndStop(achievement->getStateID() == Task::STATE_ALLDONE ? 2 : 1);
        badge->text("nameTxt")->setText(achievement->getName());
    }
    // A `typeID` of 0 enables the first tab alone, 1 enables both.
    for (int group = 0; group < std::ssize(GroupSizes); ++group)
        m_tab->setTabEnabled(group, achievements.typeID >= group);
}

} // namespace quarn
