/*
 * Runs the stage on a clock that moves only when wait() is called. wait() steps from one due time
 * to the next and lets running transfers finish in between, so their results land at a repeatable
 * point of the clock.
 */
#include "runtime/host/Headless.h"

#include "runtime/device/Sound.h"
#include "runtime/display/ImageCodec.h"
#include "runtime/display/Stage.h"

#include <chrono>

namespace quarn {

Headless::Headless(int screenWidth, int screenHeight)
    : m_frame(screenWidth, screenHeight, true)
{
    Sound::setEnabled(false);
    Stage::instance().setScreenSize(screenWidth, screenHeight);
}

void Headless::wait(Millis duration)
{
    const Millis end = Loop::now() + duration;
    finishTransfers();
    for (auto due = Loop::nextDue(); due && *due <= end; due = Loop::nextDue()) {
        Loop::runAt(*due);
        finishTransfers();
    }
    Loop::runAt(end);
}

std::vector<Rect> Headless::render()
{
    return m_renderer.render(m_frame);
}

bool Headless::savePng(const std::string& path)
{
    render();
    return writePng(m_frame, path);
}

void Headless::finishTransfers()
{
    using Clock = std::chrono::steady_clock;
    constexpr auto Patience = std::chrono::seconds(10);

    std::uint64_t jobs = 0;
    Clock::time_point deadline;
    while (Loop::isIoBusy()) {
        if (Loop::ioJobsStarted() == m_jobsGivenUpOn)
            return Loop::pollIo(0);
        // Each newly started job renews the ten seconds. Once they run out, the count of jobs is
        // kept, and later calls poll just once until another job starts.
        if (std::exchange(jobs, Loop::ioJobsStarted()) != Loop::ioJobsStarted())
            deadline = Clock::now() + Patience;
        if (Clock::now() < deadline)
            Loop::pollIo(20);
        else
            m_jobsGivenUpOn = jobs;
    }
}

} // namespace quarn
