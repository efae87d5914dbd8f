/*
 * Draws a draggable panel with live figures, a scrolling chart and, below them, a trace of text
 * lines. Entering the stage hooks the panel into the frame loop, and leaving unhooks it. Each
 * frame is counted and timed and rewrites the status text. About once a second the frame handler
 * also takes a sample, which renews the other figures and adds one column to the chart.
 */
#include "framework/utils/Debug.h"

#include "runtime/core/MemoryUsage.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Shape.h"
#include "runtime/events/PointerEvent.h"

#include <algorithm>

namespace quarn {

namespace {

constexpr int Width = 200;
constexpr int StatusHeight = 110;
constexpr int ChartHeight = 100;
constexpr std::uint32_t Background = 0x333333;
constexpr std::uint32_t Opaque = 0xFF000000;

struct Legend {
    const char* style;
    std::uint32_t color;
    const char* label;
};

// Indexed by Measure, so the entries must keep that enum's order. The style is also the class name
// in the style sheet.
constexpr Legend Legends[] = {
    {"fps", 0xFFFFFF, "帧率"},        {"ms", 0xFFFF00, "每帧耗时"},   {"mem", 0x66FF00, "使用内存"},
    {"maxmem", 0xFF0000, "最高内存"}, {"fmem", 0xFF9900, "空闲内存"}, {"pmem", 0x99FFFF, "进程内存"},
};

} // namespace

Debug& Debug::getInstance(int expectMaxMem)
{
    static Immortal<Debug> instance(expectMaxMem);
    return *instance;
}

Debug::Debug(int expectMaxMem)
    : m_expectMaxMem(expectMaxMem)
    , m_status(make<TextField>(Width, StatusHeight))
    , m_chart(make<BitmapData>(Width, ChartHeight, false, Background))
    , m_trace(make<TextField>(Width, 180))
{
    StyleSheet sheet;
    for (std::size_t i = 0; i < m_figures.size(); ++i) {
        sheet[concat(".", Legends[i].style)] = {.color = Legends[i].color};
        // The labels stand in until there is something to show: Ms is replaced on the first frame,
        // the others at the first sample.
        m_figures[i] = Legends[i].label;
    }
    m_status->setName("status");
    m_status->setMultiline(true);
    m_status->setMouseEnabled(false);
    m_status->setDefaultTextFormat({.size = 10, .leading = -4});
    m_status->setStyleSheet(std::move(sheet));
    showStatus();

    const auto chart = make<Bitmap>(m_chart);
    chart->setY(StatusHeight);

    m_trace->setName("trace");
    m_trace->setMultiline(true);
    m_trace->setDefaultTextFormat({.size = 13, .color = 0xFFFFFF});
    m_trace->setY(StatusHeight + ChartHeight);

    Sprite::addChild(make<Shape>(Width, 400, Color{Background}));
    Sprite::addChild(m_status);
    Sprite::addChild(chart);
    Sprite::addChild(m_trace);
}

void Debug::stageChanged()
{
    if (isOnStage()) {
        m_fps = 0;
        // Both clocks restart, so that time spent off the stage counts neither as a long frame nor
        // towards the first sample.
        m_lastTime = m_lastMS = Loop::now();
        Loop::addFrameListener({this, &Debug::_onFrame});
        addEventListener(PointerEvent::types().press, {this, &Debug::_onPress});
        addEventListener(PointerEvent::types().release, {this, &Debug::_onRelease});
    } else {
        Loop::removeFrameListener({this, &Debug::_onFrame});
        // Ends a drag still going on and restores the alpha, which would otherwise last until the
        // next release.
        _onRelease();
    }
}

void Debug::appendLine(std::string_view line)
{
    // The line is decoded before the cut, so the limit counts characters and does not split a
    // UTF-8 sequence.
    m_lines.push_back(encodeUtf8(decodeUtf8(line).substr(0, MAX_LINE_LENGTH)));
    if (m_lines.size() > MAX_TRACE_LINES)
        m_lines.pop_front();
    m_trace->setText(join({m_lines.begin(), m_lines.end()}, "\n") + "\n");
}

void Debug::showStatus()
{
    Markup status;
    for (std::size_t i = 0; i < m_figures.size(); ++i)
        status += Markup::span(Legends[i].style, Markup(m_figures[i])) + "\n";
    m_status->setHtmlText(status);
}

void Debug::sample()
{
    const MemoryUsage memory = MemoryUsage::measure();
    m_maxMem = std::max(m_maxMem, memory.inUse);
    m_figures[Fps] = concat("Fps: ", m_fps, "/", Loop::FrameRate);
    m_figures[Mem] = "Mem: " + toFixed(memory.inUse, 3);
    m_figures[MaxMem] = "Max: " + toFixed(m_maxMem, 3);
    m_figures[FreeMem] = "Free: " + toFixed(memory.free, 3);
    m_figures[PrivateMem] = "All: " + toFixed(memory.process, 3);

    // Shifts the chart one pixel to the left. Nothing is plotted in column 199, so it copies plain
    // background into column 198, where the new points go.
    m_chart->copyPixels(*m_chart, {1, 0, Width - 1, ChartHeight}, {0, 0});
    plot(Fps, static_cast<double>(m_fps) / Loop::FrameRate);
    plot(Mem, memory.inUse / m_expectMaxMem, 1); // lifted, or the highest figure would hide it
    plot(MaxMem, m_maxMem / m_expectMaxMem);
    plot(FreeMem, memory.free / m_expectMaxMem);
    plot(PrivateMem, memory.process / m_expectMaxMem);
}

void Debug::plot(Measure measure, double share, int lift)
{
    // Shares above 1 are held at the top of the chart. With 200 MB expected, 100 MB is a share of
    // 0.5: 50 pixels high without lift, so the point lands at y 50.
    const double height = std::min(ChartHeight, toInt(roundHalfUp(share * ChartHeight))) + lift;
    m_chart->fillRect({Width - 2, ChartHeight - height, 1, 1}, Opaque | Legends[measure].color);
}

void Debug::_onFrame()
{
    const Millis now = Loop::now();
    ++m_fps;
    m_figures[Ms] = concat("Ms: ", now - std::exchange(m_lastMS, now));
    // The interval ends on the first frame at or after 1000 ms, so the frame count is taken as it
    // is and not scaled to an exact second.
    if (now - m_lastTime >= 1000) {
        sample();
        m_fps = 0;
        m_lastTime = now;
    }
    showStatus();
}

void Debug::_onPress()
{
    setAlpha(0.5);
    startDrag();
}

void Debug::_onRelease()
{
    stopDrag();
    setAlpha(1);
}

} // namespace quarn
