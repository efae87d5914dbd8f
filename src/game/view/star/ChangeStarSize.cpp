/*
 * Shows the current planet's size and asks the server to enlarge it at the fixed price.
 */
#include "game/view/star/ChangeStarSize.h"

#include "game/model/Model.h"
#include "game/model/StarProxy.h"

namespace quarn {

ChangeStarSize::ChangeStarSize()
    : PaidDialog("ChangeStarSize_MC",
                 {StarProxy::CHANGESIZESUCCESS, StarProxy::CHANGESIZEFAILED, "Money.CHANGESTARSIZESUCCESS"})
{}

void ChangeStarSize::buy()
{
    Progress::open();
    Model::starProxy()->changeSize();
}

void ChangeStarSize::show()
{
    const Star* star = Model::starProxy()->getStar();
    // Without a current planet the size reads 0 instead of dereferencing null.
    field("airTxt")->setNumber(star ? star->getSize() : 0);
    PaidDialog::show();
}

} // namespace quarn
