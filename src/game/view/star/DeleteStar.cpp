/*
 * Sends the request to give up the current colony, and on success has the open screens closed.
 */
#include "game/view/star/DeleteStar.h"

#include "game/model/Model.h"
#include "game/model/StarProxy.h"

namespace quarn {

DeleteStar::DeleteStar()
    : ActionDialog("DeleteStar_MC", {StarProxy::DELETESUCCESS, StarProxy::DELETEFAILED, "Money.DELETESTARSUCCESS"})
{}

void DeleteStar::_onAction()
{
    Progress::open();
    Model::starProxy()->deleteStar();
}

} // namespace quarn
