/*
 * Lets the player pick one of eight portraits and saves the choice. The portraits are loaded once,
 * when the screen is built, and turning the page only changes which four are visible.
 */
#include "game/view/player/ChangePhoto.h"

#include "framework/easyui/utils/LoadIcon.h"
#include "game/model/Model.h"
#include "game/model/StarProxy.h"

namespace quarn {

namespace {

constexpr int Portraits = 8;
constexpr int PerPage = 4;

} // namespace

ChangePhoto::ChangePhoto()
    : Screen("PlayerDetailInfo_IconMC", {{StarProxy::CHANGEPICSUCCESS, [] { showOutcome("Money.CHANGEPICSUCCESS"); }},
                                         {StarProxy::CHANGEPICFAILED, &ChangePhoto::showFailure}})
    , m_pages(clip(), "chnBtn", 1)
    , m_choices(clip(), "b")
{
    for (int index = 0; index < Portraits; ++index) {
        const auto picture = LoadIcon::createLoadIconOnStage(clip().child(concat("l", index)));
        // The picture must not catch the taps meant for the option it belongs to.
        picture->setMouseEnabled(false);
        picture->setMouseChildren(false);
        picture->load(Constants::getPlayerIconPath(index));
        m_pictures.push_back(picture);
    }
    m_pages.addChangeListener({this, &ChangePhoto::showPage});
    button("saveBtn", {this, &ChangePhoto::_onSave});
    showPage();
}

ChangePhoto::~ChangePhoto() = default;

void ChangePhoto::showPage()
{
    for (int index = 0; LoadIcon * picture : m_pictures) {
        // Integer division gives the page: portraits 0 to 3 lie on page 0, 4 to 7 on page 1.
        const bool isOnPage = index / PerPage == m_pages.getSelectedIndex();
        picture->setVisible(isOnPage);
        m_choices.at(index++)->setVisible(isOnPage);
    }
}

void ChangePhoto::_onSave()
{
    Progress::open();
    // The index counts over both pages, so portrait 5 is saved by the path it was loaded from.
    Model::starProxy()->changePic(Constants::getPlayerIconPath(m_choices.getSelectedIndex()));
}

} // namespace quarn
