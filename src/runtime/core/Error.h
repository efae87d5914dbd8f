#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace quarn {

/// Base of the errors that the client throws. Its text is the message alone.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Writes a debug line to standard error when the environment variable QUARN_TRACE is set.
void trace(std::string_view line);

/// Writes a programming fault to standard error and counts it. Any fault fails a test and `quarn-drive`.
void reportFault(std::string_view description);

/// The number of faults reported since the last call.
int takeFaultCount();

/// Runs one event's work. An exception ends that work and is reported as a fault; the caller goes on.
template<class F>
void guarded(F&& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        reportFault(error.what());
    }
}

} // namespace quarn
