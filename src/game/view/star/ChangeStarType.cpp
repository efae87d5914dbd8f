/*
 * Sends the request for a new planet type; the new type is not chosen here, so the call carries
 * none.
 */
#include "game/view/star/ChangeStarType.h"

#include "game/model/Model.h"
#include "game/model/StarProxy.h"

namespace quarn {

ChangeStarType::ChangeStarType()
    : PaidDialog("ChangeStarType_MC",
                 {StarProxy::CHANGETYPESUCCESS, StarProxy::CHANGETYPEFAILED, "Money.CHANGESTARTYPESUCCESS"})
{}

void ChangeStarType::buy()
{
    Progress::open();
    Model::starProxy()->changeType();
}

} // namespace quarn
