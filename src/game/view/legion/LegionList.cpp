/*
 * Pages through legions and sends applications to join one. Opening clears the old rows and asks
 * for page 1; requestLegions passes that to the proxy, whose answer goes straight to the paged
 * list. A cell fills itself from one legion and starts the application, but the outcome is
 * reported by the screen.
 */
#include "game/view/legion/LegionList.h"

#include "framework/easyui/ListCell.h"
#include "framework/easyui/utils/LoadIcon.h"
#include "game/model/LegionProxy.h"
#include "game/model/Model.h"
#include "game/view/legion/KeptLegion.h"

namespace quarn {

namespace {

class LegionCell : public ListCell<Legion> {
public:
    LegionCell()
        : ListCell("Legion_ListCellMC")
        , m_emblem(LoadIcon::createLoadIconOnStage(clip().child("icon")))
        , m_applyBtn(Button::createButtonOnStage(clip().child("applyBtn")))
    {
        m_applyBtn->addActionListener({this, &LegionCell::_onApply});
    }

    void reset() override { m_emblem->clear(); }

private:
    void show(const Legion& legion) override
    {
        if (!isAdjusting())
            m_emblem->load(legion.getPic());
        clip().text("nameTxt")->setText(legion.getName());
        clip().text("lvTxt")->setText(concat(legion.getLevel(), " / ", legion.getAdd().text(), "%"));
        clip().text("memberNumTxt")->setText(headCount(legion));
        clip().text("rankTxt")->setNumber(legion.getRankScore());
        // A legion held by the proxy, joined or only applied to, blocks further applications, so
        // the button is off in every row shown meanwhile.
        m_applyBtn->setEnabled(!Model::legionProxy()->getLegion());
    }

    void _onApply()
    {
        // A cell without a legion sends nothing and, as important, opens no progress display that
        // no answer would close.
        if (Legion* legion = getItem()) {
            Progress::open();
            Model::legionProxy()->applyLegion(legion);
        }
    }

    Ref<LoadIcon> m_emblem;
    Ref<Button> m_applyBtn;
};

void requestLegions(int page, const std::string& name)
{
    Model::legionProxy()->getLegionList(page, name);
}

} // namespace

LegionList::LegionList()
    : Screen("Legion_ListMC", {{LegionProxy::APPLYSUCCESS, [] { showOutcome("Legion.APPLYSUCCESS"); }},
                               {LegionProxy::APPLYFAILED, &LegionList::showFailure}})
    , m_legions(make<PagedList>(clip(), cellClass<LegionCell>(), requestLegions))
{
    listen({{LegionProxy::GETLISTCOMPLETED, {m_legions, &PagedList::show<Legion>}},
            {LegionProxy::GETLISTFAILED, {m_legions, &PagedList::fail}}});
}

void LegionList::onOpen(const Notification&)
{
    m_legions->clear();
    m_legions->load(1);
}

} // namespace quarn
