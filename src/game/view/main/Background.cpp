/*
 * Swaps the picture on the main screen when a tab notification arrives. The constructor takes the
 * tech, fleet and guard scenes off the stage, collects their animations and pairs figures with
 * facilities from the catalogues; the base map is built apart, from a library symbol.
 * handleNotification then puts back the scene that matches, or the map. A completed login repaints
 * the figures, whichever scene is showing.
 */
#include "game/view/main/Background.h"

#include "game/model/BuildingProxy.h"
#include "game/model/FleetProxy.h"
#include "game/model/GuardProxy.h"
#include "game/model/LoginProxy.h"
#include "game/model/Model.h"
#include "runtime/library/Library.h"

namespace quarn {

namespace {

constexpr int ShipyardID = 7;

} // namespace

Background::Background(MovieClip* mc)
    : ClipMediator(mc, {{LoginProxy::DOLOGINCOMPLETED, &Background::paintFigures},
                        Constants::DO_BUILDING,
                        Constants::DO_TECH,
                        Constants::DO_FLEET,
                        Constants::DO_GUARD})
{
    // The catalogues' entries last for the run, so each figure is paired with its facility once.
    const auto layer = Library::create("Main_BuildingMC");
    for (Building* building : Model::buildingProxy()->getBuildingList())
        addFigure(*layer, 'b', building);

    takeScene("tech", Constants::DO_TECH);
    const MovieClip& shipyard = takeScene("fleet", Constants::DO_FLEET);
    for (Fleet* ship : Model::fleetProxy()->getFleetList())
        addFigure(shipyard, 'f', ship);
    // The fleet scene may picture the shipyard itself, so that building can have a second figure
    // besides the one on the map.
    addFigure(shipyard, 'b', Model::buildingProxy()->getBuildingByID(ShipyardID));
    const MovieClip& defences = takeScene("guard", Constants::DO_GUARD);
    for (Guard* defence : Model::guardProxy()->getGuardList())
        addFigure(defences, 'g', defence);

    m_map = make<base::Map>(layer);
    m_map->setY(200);
    mc->addChild(m_map);
}

void Background::handleNotification(const Notification& notification)
{
    clip().removeChildren();
    for (const Scene& scene : m_scenes) {
        // Animations leave their scene even when it stays hidden; only the matching scene gets its
        // own back and plays them.
        for (BmpMovieClip* animation : scene.animations)
            animation->removeFromParent();
        if (scene.notification != notification.getName())
            continue;
        clip().addChild(scene.clip);
        for (BmpMovieClip* animation : scene.animations) {
            scene.clip->clip("ani")->addChild(animation);
            animation->play();
        }
    }
    // The map is not among m_scenes, so the loop above finds no match for this notification.
    if (notification.getName() == Constants::DO_BUILDING) {
        clip().addChild(m_map);
        m_map->reset();
    }
}

MovieClip& Background::takeScene(std::string_view name, std::string_view notification)
{
    Scene& scene = m_scenes.emplace_back(Scene{notification, clip().clip(name)});
    scene.clip->removeFromParent();
    // Looping over a copy is needed because the body takes animations out of the child list being
    // read.
    for (DisplayObject* child : std::vector(scene.clip->clip("ani")->children())) {
        if (auto* animation = as<MovieClip>(child)) {
            scene.animations.push_back(BmpMovieClip::createMCOnStage(animation));
            scene.animations.back()->removeFromParent();
        }
    }
    // The reference is to the clip and not to the vector's element, so it outlives later growth of
    // m_scenes.
    return *scene.clip;
}

void Background::addFigure(const Sprite& scene, char prefix, Facility* facility)
{
    // Building 7 is looked up as "b7". A facility without such a child in the scene gets no
    // figure.
    if (auto* figure = as<MovieClip>(scene.getChildByName(concat(prefix, facility->getID()))))
        m_figures.emplace_back(make<base::Cell>(figure), facility);
}

void Background::paintFigures()
{
    for (const auto& [cell, facility] : m_figures)
        cell->setData(facility);
    m_map->reset();
}

} // namespace quarn
