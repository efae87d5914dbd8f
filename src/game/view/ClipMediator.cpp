/*
 * Gives mediators shared helpers that adopt named parts of their clip as buttons and report a
 * failed request.
 */
#include "game/view/ClipMediator.h"

namespace quarn {

ClipMediator::ClipMediator(Ref<DisplayObject> view, std::initializer_list<Interest> interests)
    : Mediator(std::move(view), interests)
{}

void ClipMediator::showFailure(const Notification& failure)
{
    Progress::close();
    MessageBox::open(failure.bodyText());
}

Ref<Button> ClipMediator::button(std::string_view path, const Listener& onAction) const
{
    auto adopted = Button::createButtonOnStage(clip().child(path));
    adopted->addActionListener(onAction);
    return adopted;
}

Ref<Button> ClipMediator::buttonTo(std::string_view path, std::string_view notification)
{
    // The name is copied into a string, because the characters behind the view may be gone when
    // the button is tapped.
    return button(path, {this, [this, name = std::string(notification)] { sendNotification(name); }});
}

} // namespace quarn
