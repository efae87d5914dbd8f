#pragma once

#include "runtime/net/Amf.h"
#include "runtime/net/HttpRequest.h"

#include <functional>

namespace quarn::test {

/// Stands between every `NetConnection` and its gateway while it lives. Calls and answers pass through the real codec.
///
/// A method is named in full or by its last words: "DoLogin", "buildService.getList". A script holds until another
/// replaces it, and its answer comes on the loop's next turn (`Loop::advance(0)`). A call without a script goes on to
/// the real gateway, or gets no answer.
class FakeGateway {
public:
    enum class Unscripted { PassThrough, Silence };

    struct Call {
        std::string method;
        Value::Items args;
        std::string url;
    };

    explicit FakeGateway(Unscripted unscripted = Unscripted::PassThrough);
    FakeGateway(const FakeGateway&) = delete;
    FakeGateway& operator=(const FakeGateway&) = delete;
    ~FakeGateway();

    void answer(std::string_view method, Value result);
    void answerWith(std::string_view method, std::function<Value(const Value::Items& args)> compute);
    void fault(std::string_view method, Value fault);
    /// The whole body of the HTTP answer.
    void raw(std::string_view method, std::string bytes);
    /// A failure of the transfer, with this text.
    void disconnect(std::string_view method, std::string error);
    void silence(std::string_view method);
    /// Asks the real gateway and changes its result.
    void alter(std::string_view method, std::function<Value(Value result)> change);
    /// Drops the script that was given under this very name.
    void forget(std::string_view method);
    void forgetAll() { m_scripts.clear(); }

    /// Answers, at once, the oldest unanswered call that its caller has not abandoned. False when there is none.
    bool answerLate(Value result);

    /// The calls since the last `takeCalls` or `takeMethods`.
    std::vector<Call> takeCalls();
    /// The same, as the last words of their names.
    std::vector<std::string> takeMethods();

private:
    class Exchange;
    using Script = std::function<void(Exchange&)>;

    void setScript(std::string_view method, Script script);
    Ref<Object> receive(HttpRequest::Options request, Callback<const HttpResponse&> onDone);

    Unscripted m_unscripted;
    std::vector<std::pair<std::string, Script>> m_scripts;
    std::vector<Call> m_calls;
    std::vector<WeakRef<Exchange>> m_unanswered;
};

} // namespace quarn::test
