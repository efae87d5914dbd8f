#pragma once

#include "game/model/core/Constants.h"
#include "play/GameTest.h"
#include "runtime/display/MovieClip.h"
#include "support/Json.h"

namespace quarn::test {

/// A veteran on the nebula map. Its pages 1 to 4 are in bidding, mustering, battle and mining.
class NebulaTest : public GameTest {
protected:
    void SetUp() override
    {
        enterGame();
        openMenu("星云");
    }

    void turnTo(int page)
    {
        fill("xInput/content", toText(page));
        tap("=海盗据点");
    }

    /// Opens the map again on a scripted page.
    void showPage(std::string_view rows)
    {
        gateway.answer("getPosition", json(rows));
        send(Constants::DO_CLOSE);
        send(Constants::DO_NEBULA);
    }

    int frame(std::string_view path) const { return as<MovieClip>(&find(path))->currentFrame(); }
};

} // namespace quarn::test
