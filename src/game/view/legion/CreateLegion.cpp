/*
 * Switches between a start page and a page for naming a new legion, and sends the name to the
 * server. Both pages are found and wired by path while they still hang in the clip; showPage then
 * leaves just one of them there.
 */
#include "game/view/legion/CreateLegion.h"

#include "game/model/LegionProxy.h"
#include "game/model/Model.h"

namespace quarn {

CreateLegion::CreateLegion()
    : Screen("Legion_CreateLegionMC", {{LegionProxy::CREATELEGIONSUCCESS, &CreateLegion::_onCreated},
                                       {LegionProxy::CREATELEGIONFAILED, &CreateLegion::showFailure}})
    , m_index{clip().child("index")}
    , m_create{clip().child("create"), TextInput::createTextInputOnStage(clip().child("create/input"))}
{
    button("index/createBtn", {this, [this] { showPage(m_create.view); }});
    buttonTo("index/listBtn", Constants::DO_LEGION_LIST);
    button("create/createBtn", {this, &CreateLegion::_onCreate});
    button("create/cancelBtn", {this, [this] { showPage(m_index.view); }});
    showPage(m_index.view);
}

void CreateLegion::showPage(DisplayObject* page)
{
    // Both are taken out, whichever was showing. The Refs in m_index and m_create keep the absent
    // page alive.
    m_index.view->removeFromParent();
    m_create.view->removeFromParent();
    clip().addChild(page);
}

void CreateLegion::_onCreate()
{
    if (m_create.input->getText().empty())
        return showMessage("Legion.LEGIONNAMEERROR");
    Progress::open();
    Model::legionProxy()->createLegion(m_create.input->getText());
}

void CreateLegion::_onCreated()
{
    // Emptied only on success, so a refused name stays in the input to be corrected.
    m_create.input->reset();
    finish();
}

} // namespace quarn
