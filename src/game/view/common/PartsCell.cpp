/*
 * Draws one bag cell from two independent facts, the part it holds and whether its type is 0, so a
 * locked cell can also hold a part. show() only switches things on and relies on reset() having
 * hidden them.
 */
#include "game/view/common/PartsCell.h"

#include "game/model/core/ArmyParts.h"
#include "game/model/core/Constants.h"
#include "runtime/text/TextField.h"

namespace quarn {

PartsCell::PartsCell(std::string_view symbol)
    : ListCell(symbol)
    , m_icon(LoadIcon::createLoadIconOnStage(clip().child("icon")))
{
    m_icon->setMouseEnabled(false);
    m_icon->setMouseChildren(false);
}

void PartsCell::reset()
{
    m_icon->clear();
    clip().child("amount")->setVisible(false);
    clip().child("disabledMC")->setVisible(false);
    clip().setButtonMode(false);
}

void PartsCell::show(const BagCell& cell)
{
    if (cell.parts) {
        m_icon->load(Constants::getPartsIconPath(cell.parts));
        clip().child("amount")->setVisible(true);
        clip().text("amount/txt")->setNumber(cell.parts->getAmount());
    }
    if (cell.cellTypeID == 0) {
        clip().child("disabledMC")->setVisible(true);
        // Over a part the lock is translucent, so that the part stays visible.
        clip().child("disabledMC")->setAlpha(cell.parts ? 0.7 : 1);
        clip().setButtonMode(true);
    }
}

} // namespace quarn
