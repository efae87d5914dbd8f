/*
 * Fills the legion page from the legion that keptLegion() returns, without asking the server.
 * onOpen writes the figures and the log and leaves the nebula to showNebula. A legion must be kept
 * before the page opens, as its fields are read straight away.
 */
#include "game/view/legion/DetailInfo.h"

#include "framework/easyui/TextArea.h"
#include "framework/easyui/utils/LoadIcon.h"
#include "game/view/common/Marks.h"
#include "game/view/legion/KeptLegion.h"

namespace quarn {

DetailInfo::DetailInfo(DisplayObject* view)
    : ClipMediator(view)
    , m_emblem(LoadIcon::createLoadIconOnStage(clip().child("icon")))
    , m_log(TextArea::createTextAreaOnStage(clip().child("textArea")))
{
    m_log->setDefaultTextFormat({.leading = 8});
}

DetailInfo::~DetailInfo() = default;

void DetailInfo::onOpen(const Notification&)
{
    const Ref<Legion> legion = keptLegion();
    // Cleared first, so that the emblem from the last opening does not linger while the new one
    // loads.
    m_emblem->clear();
    m_emblem->load(legion->getPic());
    field("leaderTxt")->setText(legion->getChairManName());
    field("levelTxt")->setNumber(legion->getLevel());
    field("memberNumTxt")->setText(headCount(*legion));
    field("addTxt")->setText(legion->getAdd().text());
    field("rankTxt")->setNumber(legion->getRankScore());
    showNebula(legion->getNebula());

    Markup log;
    for (const std::string& line : legion->getLogs())
        log += Markup::trusted(line + "<br/>");
    m_log->setHtmlText(log);
}

void DetailInfo::showNebula(const Nebula* nebula)
{
    // A legion may hold no nebula. All six fields then get dashes, which also overwrites the
    // values of one shown earlier.
    if (!nebula) {
        for (const char* name : {"nebulaNameTxt", "stateTxt", "maxTxt", "typeTxt", "nationTxt", "swTxt"})
            field(name)->setText("--");
        return;
    }
    const std::string resource = nameOf(nebula->getAssets());
    field("nebulaNameTxt")->setText(nebula->getName());
    field("stateTxt")->setText(nameOf(nebula->getState()));
    // The bonus and the resource name are joined without a space: "5" and "Ore" would read "5Ore".
    field("maxTxt")->setText(nebula->getMineAdd() + resource);
    field("typeTxt")->setText(resource);
    field("nationTxt")->setText(nameOrDashes(nebula->getNation()));
    field("swTxt")->setText(nebula->getSwAdd());
}

} // namespace quarn
