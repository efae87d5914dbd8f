/*
 * Holds the requests, readings and drawing that the insurance screens have in common.
 */
#include "game/view/trade/Policies.h"

#include "framework/easymvc/Sender.h"
#include "game/model/Model.h"
#include "game/model/ProxyUtils.h"
#include "game/model/StarProxy.h"
#include "game/model/core/Constants.h"
#include "runtime/display/MovieClip.h"

namespace quarn {

void openInsurancePage()
{
    Sender::getInstance().sendNotification(Constants::DO_TRADE, {}, InsurancePage);
}

void fetchPolicies()
{
    Model::starProxy()->getInsurance();
}

std::vector<Ref<Insurance>> policiesIn(const Notification& answer)
{
    // An answer without a body counts as no policies.
    return answer.getBody().valueOr(std::vector<Ref<Insurance>>());
}

double coverOf(const Insurance& plan)
{
    // Depends on the player as well as the plan.
    return plan.getMaximumInsurance(ProxyUtils::getPlayer());
}

void showPlanPicture(MovieClip* picture, const Insurance* plan)
{
    picture->setVisible(plan != nullptr);
    // Type ids start at 0 but frames at 1, so type 0 stops on frame 1.
    if (plan)
        picture->gotoAndStop(plan->getTypeID() + 1);
}

} // namespace quarn
