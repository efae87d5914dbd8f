/*
 * Shows the current planet's name beside an input for a new one and sends the typed text to the
 * server. The shown name is always read from the model, at opening, after a planet switch and
 * after a successful rename.
 */
#include "game/view/star/ChangeStarName.h"

#include "framework/easyui/TextInput.h"
#include "game/model/Model.h"
#include "game/model/StarProxy.h"

namespace quarn {

ChangeStarName::ChangeStarName()
    : ActionDialog("ChangeStarName_MC",
                   {StarProxy::CHANGENAMESUCCESS, StarProxy::CHANGENAMEFAILED, "Money.CHANGESTARNAMESUCCESS"})
    , m_input(TextInput::createTextInputOnStage(clip().child("txt")))
{
    // Keeps the shown name right if the current planet changes while the dialog exists.
    listen({{StarProxy::CHANGESTARSUCCESS, &ChangeStarName::showName}});
}

ChangeStarName::~ChangeStarName() = default;

void ChangeStarName::onClose(const Notification&)
{
    field("nameTxt")->setText("");
    m_input->reset();
}

void ChangeStarName::showName()
{
    field("nameTxt")->setText(nameOf(Model::starProxy()->getStar()));
}

void ChangeStarName::_onAction()
{
    // Only a wholly empty text is stopped here.
    if (m_input->getText().empty())
        return showMessage("Money.CHANGESTAREMPTYNAME");
    Progress::open();
    Model::starProxy()->changeStarName(m_input->getText());
}

void ChangeStarName::afterSuccess()
{
    showName();
    m_input->reset();
}

} // namespace quarn
