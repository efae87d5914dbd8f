#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quarn::test {

/// One row of the contract with the server. Arguments and answers are JSON, in which a record with the member "[]"
/// stands for a list with named members.
struct Operation {
    std::function<void()> start;
    /// Without "nebrath.".
    std::string method;
    std::string args;
    /// A list of answers that are the operation's failure.
    std::string refusals;
    /// An answer that is its success.
    std::string answer;
    /// The success's name after "com.vorn.quarn.model.", or "^" and the whole name. The failure's follows from it.
    std::string success;
    /// The calls after the answer, with "!" where the success is sent.
    std::string sequel = "!";
    /// The success's body as `describe` gives it, then " / " and what `state` gives. It may end in "...".
    std::string result = "-";
    std::function<std::string()> state = {};
};

/// Every operation that makes a remote call, for the commander of `ProxyFixture`.
std::vector<Operation> operations();

} // namespace quarn::test
