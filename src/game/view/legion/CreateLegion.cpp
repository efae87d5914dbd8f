#include "game/view/legion/CreateLegion.h"

#include "game/model/LegionProxy.h"
#include "game/model/Model.h"

namespace quarn {

CreateLegion::CreateLegion()
    : Screen("Legion_CreateLegionMC", {{LegionProxy::CREATELEGIONSUCCESS, &CreateLegion::_onCreated},
                                       {LegionProxy::CREATELEGIONFAILED, &CreateLegion::showFailure}})
    , m_indexPage(clip().child("index"))
    , m_createPage(clip().child("create"))
    , m_input(TextInput::createTextInputOnStage(clip().child("create/input")))
{
    button("index/createBtn", {this, [this] { showPage(m_createPage); }});
    buttonTo("index/listBtn", Constants::DO_LEGION_LIST);
    button("create/createBtn", {this, &CreateLegion::_onCreate});
    button("create/cancelBtn", {this, [this] { showPage(m_indexPage); }});
    showPage(m_indexPage);
}

void CreateLegion::showPage(DisplayObject* page)
{
    m_indexPage->removeFromParent();
    m_createPage->removeFromParent();
    clip().addChild(page);
}

void CreateLegion::_onCreate()
{
    if (m_input->getText().empty())
        return showMessage("Legion.LEGIONNAMEERROR");
    Progress::open();
    Model::legionProxy()->createLegion(m_input->getText());
}

void CreateLegion::_onCreated()
{
    m_input->reset();
    finish();
}

} // namespace quarn
