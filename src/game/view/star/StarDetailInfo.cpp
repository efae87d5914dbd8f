/*
 * Fills the hub with the current planet's figures and lets the player switch planets or open a
 * planet action. setMediorValue() is the one redraw, used at opening, on return to the stage, and
 * after a switch succeeds or fails. A pick runs from _onPick() through the server to _onSwitched()
 * or _onReloadFailed(). m_isSwitching marks that a switch was started here and is still waiting
 * for its answer.
 */
#include "game/view/star/StarDetailInfo.h"

#include "game/model/LoginProxy.h"
#include "game/model/Model.h"
#include "game/model/StarProxy.h"
#include "game/tools/DisplayObjectMap.h"
#include "game/view/common/Chooser.h"
#include "game/view/common/Planets.h"
#include "game/view/common/Stocks.h"

#include <algorithm>

namespace quarn {

namespace {

constexpr std::pair<std::string_view, std::string_view> Actions[] = {
    {"shellBtn", Constants::DO_STARSHELL},    {"coverBtn", Constants::DO_COVERSTAR},
    {"giveupBtn", Constants::DO_DELETESTAR},  {"changeNameBtn", Constants::DO_CHANGESTARNAME},
    {"moveBtn", Constants::DO_MOVESTAR},      {"changeTypeBtn", Constants::DO_CHANGESTARTYPE},
    {"claimeBtn", Constants::DO_CLAIMASSETS}, {"sizeBtn", Constants::DO_CHANGESTARSIZE},
    {"buyBtn", Constants::DO_BUYASSETS},      {"changeBtn", Constants::DO_CHANGEASSETS},
};

} // namespace

StarDetailInfo::StarDetailInfo()
    : Screen("StarDetailInfo_MC", {{StarProxy::CHANGESTARSUCCESS, &StarDetailInfo::_onSwitched},
                                   {LoginProxy::DOLOGINFAILED, &StarDetailInfo::_onReloadFailed}})
    , m_switcher(createChooser(clip().child("endLocCbo"), "StarDetail_ColonizeCboMC", {}, planetCaption))
{
    for (const auto& [part, notification] : Actions)
        buttonTo(part, notification);
    m_switcher->addSelectionChangedListener({this, &StarDetailInfo::_onPick});
    // A dialog that covered the hub may have changed the planet.
    clip().addEventListener(Event::ADDED_TO_STAGE, {this, &StarDetailInfo::setMediorValue});
    DisplayObjectMap::addDisplayObject("StarDetailInfo.mc", &clip());
}

StarDetailInfo::~StarDetailInfo() = default;

void StarDetailInfo::setMediorValue()
{
    // Cleared before the null check, so a redraw ends the waiting state even when there is no
    // planet.
    m_isSwitching = false;
    const Star* star = Model::starProxy()->getStar();
    if (!star)
        return;
    setStarData();
    showPlanet(clip().clip("starIcon"), star);
    field("starNameTxt")->setText(star->getName());
    // The main planet cannot be given up.
    as<Button>(clip().child("giveupBtn"))->setEnabled(!star->isMain());
    field("sizeTxt")->setText(concat(star->getUsedSize(), '/', star->getSize()));

    const StarType* type = star->getType();
    field("typeTxt")->setText(nameOf(type));
    // The type may be null, and then its bonus fields are blanked so that nothing stays from the
    // previous planet.
    field("metalAddTxt")->setText(type ? type->getMetalAdd() : "");
    field("crystalAddTxt")->setText(type ? type->getCrystalAdd() : "");
    field("hhAddTxt")->setText(type ? type->getHHAdd() : "");

    // StockParts must follow the order of the resource ids, as the counter pairs them.
    for (int id = 0; const std::string_view part : StockParts) {
        const Assets* resource = Assets::getAssetsByID(id++);
        field(concat(part, "Txt"))->setNumber(resource->getStoreAmount());
        field(concat(part, "ProductionTxt"))->setText(concat(resource->getProduction(), "/h"));
        field(concat(part, "CapaTxt"))->setNumber(resource->getStoreAmountLimit());
    }
    // Electricity lies outside that loop and gets no production figure.
    field("eTxt")->setNumber(Assets::ELECTRICITY()->getStoreAmount());
    field("eCapaTxt")->setNumber(Assets::ELECTRICITY()->getStoreAmountLimit());
}

void StarDetailInfo::setStarData()
{
    std::vector<Ref<Star>> stars = Model::starProxy()->getStarList();
    // Empty slots go before the search, so that the index found matches the list given to the
    // switcher.
    std::erase_if(stars, [](const Star* slot) { return slot->isEmpty(); });
    const auto current =
        std::ranges::find_if(stars, [](const Star* star) { return star->equals(Model::starProxy()->getStar()); });

    // Filling the list must not look like a pick. Otherwise the fallback to entry 0 could reach
    // _onPick() and request a switch that nobody asked for.
    const Silence quiet(m_switcher);
    m_switcher->setData(stars);
    // With three planets left and the second one current, the index is 1; if none matches, it is
    // 0.
    m_switcher->setSelectedIndex(current == stars.end() ? 0 : static_cast<int>(current - stars.begin()));
}

void StarDetailInfo::_onPick()
{
    Star* star = m_switcher->getSelectedItem().as<Star>();
    // Picking the planet that is already current sends no request.
    if (!star || star->equals(Model::starProxy()->getStar()))
        return;
    m_isSwitching = true;
    Progress::open();
    Model::starProxy()->changeStar(star);
}

void StarDetailInfo::_onSwitched()
{
    Progress::close();
    setMediorValue();
}

void StarDetailInfo::_onReloadFailed(const Notification& failure)
{
    // The same failure also arrives for logins and reloads that did not start with a pick here,
    // and those are ignored.
    if (!m_isSwitching)
        return;
    // Puts the switcher back on the planet that the model still holds, and clears the flag.
    setMediorValue();
    showFailure(failure);
}

} // namespace quarn
