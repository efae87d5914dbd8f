/*
 * Sells one of two disguises, where the selected option decides the price, the picture shown and
 * the value sent.
 */
#include "game/view/star/CoverStar.h"

#include "game/model/Model.h"
#include "game/model/StarProxy.h"

namespace quarn {

CoverStar::CoverStar()
    : PaidDialog("CoverStar_MC", {StarProxy::COVERSUCCESS, StarProxy::COVERFAILED, "Money.COVERSTARSUCCESS"})
    , m_effects(clip(), "rdo")
{
    // The option also decides price(), so a change redraws the whole dialog.
    m_effects.addChangeListener({this, &CoverStar::show});
}

void CoverStar::show()
{
    clip().child("e1")->setVisible(isMaster());
    clip().child("e2")->setVisible(!isMaster());
    PaidDialog::show();
}

void CoverStar::buy()
{
    const Star* star = Model::starProxy()->getStar();
    if (star && (star->getCoverStrongTime() > 0 || star->getCoverWeakTime() > 0))
        MessageBox::open(LocaleManager::getString("Money.COVERSTARALERT"), MessageBox::BOTH, {this, &CoverStar::cover});
    else
        cover();
}

// Reads the option when the request leaves, after any confirmation.
void CoverStar::cover()
{
    Progress::open();
    Model::starProxy()->cover(isMaster() ? 1 : 0);
}

} // namespace quarn
