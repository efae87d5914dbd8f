/*
 * Brings the game up in two stages. The constructor only sets a scale mode and a timer; `start`
 * then sets the stage and the remoting addresses, creates the edition's SDK, adapts the stage to
 * its platform, and makes the View and the intro. Each step uses what earlier ones stored in the
 * static settings, so their order matters.
 */
#include "game/Quarn.h"

#include "framework/App.h"
#include "framework/amf/AMFService.h"
#include "framework/easyui/UIManager.h"
#include "framework/utils/GCManager.h"
#include "game/AniPlayer.h"
#include "game/View.h"
#include "game/model/core/Constants.h"

namespace quarn {

namespace {

constexpr int StartDelay = 1000;

// An unknown platform keeps the input, tip and GC settings, but still gets a scale mode. Android
// is always stretched to fit; elsewhere, one screen side larger than the design is enough.
void configureFor(std::string_view platform, Stage& stage)
{
    const bool isPC = platform == Constants::PLATFORM_PC;
    const bool isAndroid = platform == Constants::PLATFORM_ANDROID;
    if (isPC || isAndroid || platform == Constants::PLATFORM_IOS) {
        UIManager::setInputMode(isPC ? UIManager::INPUTMODE_NONE : UIManager::INPUTMODE_TOUCH);
        UIManager::setShowTipGap(isPC ? 20 : 2);
        GCManager::support = isPC;
        App::fill(&stage, Stage::DesignWidth, Stage::DesignHeight);
    }
    const bool isLarge = stage.screenWidth() > Stage::DesignWidth || stage.screenHeight() > Stage::DesignHeight;
    stage.setScaleMode(isAndroid || isLarge ? Stage::ScaleMode::ExactFit : Stage::ScaleMode::NoScale);
}

} // namespace

Quarn::Quarn(Addresses addresses)
    : m_addresses(std::move(addresses))
{
    Stage::instance().setScaleMode(Stage::ScaleMode::NoScale);
    // The delay also lets the subclass finish its construction: called from here, `getSDK` would
    // reach the base version, which returns null.
    Loop::after(StartDelay, {this, &Quarn::start});
}

// Defined here because the header only declares `View`.
Quarn::~Quarn() = default;

void Quarn::start()
{
    UIManager::setStage(&Stage::instance());
    // These must precede `getSDK`, since the constructor of `Ruvo` builds its order gateway from
    // them.
    AMFService::GATEWAY = m_addresses.loginHost + "/nebrath/en";
    AMFService::ADDRESS = m_addresses.gatewayPath;
    AMFService::RETRYTIMES = 0;

    m_sdk = getSDK();
    // Must be set before the View is made, because `screenRoutes` asks it for the login screen.
    Constants::SDK = m_sdk;
    m_sdk->init();
    Constants::PLATFORM_ID = m_sdk->getOSID();
    configureFor(Constants::PLATFORM_ID, Stage::instance());

    m_view = make<View>(this, m_addresses.loginHost);
    // Comes after the View, which has to be listening when the intro ends and sends the login
    // notification.
    make<AniPlayer>()->play();
}

} // namespace quarn
