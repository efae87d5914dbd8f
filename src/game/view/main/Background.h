#pragma once

#include "game/view/ClipMediator.h"
#include "game/view/main/Cell.h"
#include "game/view/main/Map.h"

namespace quarn {

/// The picture of the current planet on the main screen, with one scene for each tab of the console: the base map,
/// research, the shipyard and the defences.
class Background : public ClipMediator {
public:
    explicit Background(MovieClip* mc);

    void handleNotification(const Notification& notification) override;

private:
    struct Scene {
        std::string_view notification;
        Ref<MovieClip> clip;
        std::vector<Ref<BmpMovieClip>> animations;
    };

    MovieClip& takeScene(std::string_view name, std::string_view notification);
    void addFigure(const Sprite& scene, char prefix, Facility* facility);
    void paintFigures();

    std::vector<Scene> m_scenes;
    std::vector<std::pair<Ref<base::Cell>, Ref<Facility>>> m_figures;
    Ref<base::Map> m_map;
};

} // namespace quarn
