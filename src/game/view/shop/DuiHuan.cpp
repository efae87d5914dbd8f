/*
 * Sends the typed code to the server and reports what comes back. An answer and a fault differ
 * only in where their text is found; both end in conclude(), which leaves the dialog ready for
 * another code.
 */
#include "game/view/shop/DuiHuan.h"

#include "framework/amf/FailureText.h"
#include "framework/easyui/TextInput.h"
#include "game/model/ProxyUtils.h"
#include "game/model/Service.h"

namespace quarn {

DuiHuan::DuiHuan()
    : Screen("DuiHuan_MC")
    , m_code(TextInput::createTextInputOnStage(clip().child("txt")))
{
    button("doBtn", {this, &DuiHuan::_onRedeem});
    button("cancelBtn", {this, &DuiHuan::close});
    buttonTo("chargeBtn", Constants::DO_RECHARGE);
}

DuiHuan::~DuiHuan() = default;

void DuiHuan::onOpen(const Notification&)
{
    m_code->reset();
}

void DuiHuan::onClose(const Notification&)
{
    m_code->reset();
}

void DuiHuan::_onRedeem()
{
    // Only an empty input is stopped here, and judging any other code is left to the server.
    if (m_code->getText().empty())
        return MessageBox::open("请填入正确的兑换码");
    Progress::open();
    Service({this, &DuiHuan::_onAnswer}, {this, &DuiHuan::_onFault})
        .doLoad("nebrath.loginService.duihuan", ProxyUtils::getGameID(), m_code->getText());
}

void DuiHuan::_onAnswer(const Value& answer)
{
    conclude(answer.text());
}

void DuiHuan::_onFault(const Value& fault)
{
    conclude(failureText(fault));
}

void DuiHuan::conclude(const std::string& message)
{
    Progress::close();
    m_code->reset();
    // The refresh follows a refusal too, because nothing here tells one from a reward.
    ProxyUtils::getRefresh();
    MessageBox::open(message);
}

} // namespace quarn
