/*
 * Compares one needed part with the player's bag and paints the outcome. setParts stores whether
 * the part falls short, and UnitPage::checkNeeds later reads that through isSuccess.
 */
#include "game/view/upgrade/NeedPartsCell.h"

#include "game/model/ProxyUtils.h"
#include "game/model/core/Constants.h"
#include "game/model/core/Player.h"
#include "game/view/common/Colors.h"
#include "runtime/core/Strings.h"
#include "runtime/text/TextField.h"

namespace quarn {

NeedPartsCell::NeedPartsCell(MovieClip* mc)
    : m_clip(mc)
    , m_icon(LoadIcon::createLoadIconOnStage(mc->child("icon")))
{}

void NeedPartsCell::setParts(const ArmyParts* parts)
{
    reset();
    if (!parts)
        return;
    const ArmyParts* held = ProxyUtils::getPlayer()->getPartsByID(parts->getID());
    // With 10 needed and 7 held, the cell is short and reads "10/7" in the error colour; a part
    // missing from the bag counts as 0.
    m_isShort = !held || held->getAmount() < parts->getAmount();

    m_icon->load(Constants::getPartsIconPath(parts));
    m_clip->text("nameTxt")->setText(parts->getName());
    m_clip->text("needTxt")->setText(concat(parts->getAmount(), '/', held ? held->getAmount() : 0));
    m_clip->text("needTxt")->setTextColor(m_isShort ? ERROR_COLOR : MetColor);
    m_clip->setVisible(true);
}

void NeedPartsCell::reset()
{
    // Without this, a hidden cell could go on blocking the request with an old shortage.
    m_isShort = false;
    m_icon->clear();
    m_clip->setVisible(false);
}

} // namespace quarn
