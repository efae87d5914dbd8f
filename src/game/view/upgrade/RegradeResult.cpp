/*
 * Holds back the answer to a request until a progress bar has filled. start begins a run, and two
 * events end it in either order: the answer arriving and the tween completing. Both call
 * showState, which shows the text and the close button only when neither is still awaited.
 */
#include "game/view/upgrade/RegradeResult.h"

#include "framework/easymvc/Sender.h"
#include "framework/utils/MathUtils.h"
#include "runtime/library/Library.h"
#include "runtime/text/TextField.h"

namespace quarn {

namespace {

// The bar's width when full, where the tween ends.
constexpr double FullBar = 392;

} // namespace

RegradeResult::RegradeResult(std::string_view symbol, const std::vector<std::string_view>& answers)
    : m_clip(Library::create(symbol))
    , m_closeBtn(Button::createButtonOnStage(m_clip->child("closeBtn")))
{
    addChild(m_clip);
    m_closeBtn->addActionListener({this, &RegradeResult::close});
    for (const std::string_view name : answers)
        Sender::getInstance().addNotification(name, {this, &RegradeResult::setResult});
}

void RegradeResult::start()
{
    DisplayObject* bar = m_clip->child("progress/bar");
    bar->setWidth(0);
    m_hasAnswer = false;
    // The run lasts 1000 times a random number from 1 to 4, whatever the server's speed. An answer
    // that comes sooner waits for the bar.
    m_filling = Tween::start({.to = FullBar,
                              .duration = 1000 * MathUtils::getRandom(1, 4),
                              .onUpdate = {bar, &DisplayObject::setWidth},
                              .onComplete = {this, [this] {
                                                 // Has to be cleared before showState, which takes a
                                                 // tween still held here for a bar still filling.
                                                 m_filling = nullptr;
                                                 showState();
                                             }}});
    showState();
    open();
}

void RegradeResult::setResult(const Notification& answer)
{
    m_hasAnswer = true;
    // The text may be set while still hidden; if the bar is already full, the next line reveals
    // it.
    m_clip->text("descTxt")->setText(answer.bodyText());
    showState();
}

void RegradeResult::showState()
{
    const bool isOver = m_hasAnswer && !m_filling;
    m_clip->child("progress")->setVisible(!isOver);
    m_clip->child("descTxt")->setVisible(isOver);
    m_closeBtn->setVisible(isOver);
}

} // namespace quarn
