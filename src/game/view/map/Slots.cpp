/*
 * Holds what several screens share for a planet slot: the owner's name in colour, the moon offer,
 * and a list row. A row is blanked by reset() and filled by show(), and both set the three marks
 * through showMarks().
 */
#include "game/view/map/Slots.h"

#include "framework/easymvc/Sender.h"
#include "game/lang/LocaleManager.h"
#include "game/model/core/Constants.h"
#include "game/plaf/MessageBox.h"
#include "game/view/common/Planets.h"
#include "runtime/text/TextField.h"

namespace quarn {

namespace {

constexpr std::pair<int, std::uint32_t> BandColors[] = {
    {Player::LEVEL1, 0xFF0000}, {Player::LEVEL2, 0xFFFF00}, {Player::LEVEL3, 0x00FF00}};

} // namespace

void showOwner(TextField* field, const Player& owner)
{
    field->setText(owner.getName());
    // A level that matches none of the bands leaves the field's colour as it is.
    for (const auto& [band, color] : BandColors) {
        if (band == owner.getPlayerLevel())
            field->setTextColor(color);
    }
}

void offerMoon(Star* star)
{
    if (star->isHasMoon())
        MessageBox::open(LocaleManager::getString("Map.HASMOON"));
    else
        Sender::getInstance().sendNotification(Constants::DO_BUYMOON, star);
}

void SlotCell::reset()
{
    showPlanet(clip().clip("stars"), nullptr);
    clip().text("nameTxt")->setText("");
    clip().text("playerTxt")->setText("");
    showMarks(false, false, false);
}

void SlotCell::show(const Star& star)
{
    clip().setAlpha(star.isEmpty() ? 0.55 : 1);
    // An empty slot only dims the row. Its blank texts and marks have to come from reset(), since
    // nothing below runs.
    if (star.isEmpty())
        return;
    showPlanet(clip().clip("stars"), &star);
    clip().text("nameTxt")->setText(star.getName());
    showMarks(star.isFriend(), star.isHasMoon(), star.isHasRelic());
    if (const Player* owner = star.getPlayer())
        showOwner(clip().text("playerTxt"), *owner);
}

void SlotCell::showMarks(bool isFriend, bool hasMoon, bool hasRelic)
{
    // In each of the three clips frame 1 is the mark switched off and frame 2 the mark switched
    // on.
    clip().clip("relation")->gotoAndStop(isFriend ? 2 : 1);
    clip().clip("moon")->gotoAndStop(hasMoon ? 2 : 1);
    clip().clip("relic")->gotoAndStop(hasRelic ? 2 : 1);
}

} // namespace quarn
