#include "framework/utils/Debug.h"

#include "runtime/core/MemoryUsage.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Shape.h"
#include "runtime/events/PointerEvent.h"

#include <algorithm>

namespace quarn {

namespace {

constexpr int WIDTH = 200;
constexpr int STATUS_HEIGHT = 110;
constexpr int CHART_HEIGHT = 100;
constexpr std::uint32_t BACKGROUND = 0x333333;
constexpr std::uint32_t OPAQUE = 0xFF000000;

struct Legend {
    const char* style;
    std::uint32_t color;
    const char* label;
};

constexpr Legend LEGENDS[] = {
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
    , m_status(make<TextField>(WIDTH, STATUS_HEIGHT))
    , m_chart(make<BitmapData>(WIDTH, CHART_HEIGHT, false, BACKGROUND))
    , m_trace(make<TextField>(WIDTH, 180))
{
    StyleSheet sheet;
    for (std::size_t i = 0; i < m_figures.size(); ++i) {
        sheet[concat(".", LEGENDS[i].style)] = {.color = LEGENDS[i].color};
        m_figures[i] = LEGENDS[i].label;
    }
    m_status->setName("status");
    m_status->setMultiline(true);
    m_status->setMouseEnabled(false);
    m_status->setDefaultTextFormat({.size = 10, .leading = -4});
    m_status->setStyleSheet(std::move(sheet));
    showStatus();

    const auto chart = make<Bitmap>(m_chart);
    chart->setY(STATUS_HEIGHT);

    m_trace->setName("trace");
    m_trace->setMultiline(true);
    m_trace->setDefaultTextFormat({.size = 13, .color = 0xFFFFFF});
    m_trace->setY(STATUS_HEIGHT + CHART_HEIGHT);

    Sprite::addChild(make<Shape>(WIDTH, 400, Color{BACKGROUND}));
    Sprite::addChild(m_status);
    Sprite::addChild(chart);
    Sprite::addChild(m_trace);
}

void Debug::stageChanged()
{
    if (isOnStage()) {
        m_fps = 0;
        m_lastTime = m_lastMS = Loop::now();
        Loop::addFrameListener({this, &Debug::_onFrame});
        addEventListener(PointerEvent::types().press, {this, &Debug::_onPress});
        addEventListener(PointerEvent::types().release, {this, &Debug::_onRelease});
    } else {
        Loop::removeFrameListener({this, &Debug::_onFrame});
        _onRelease();
    }
}

void Debug::appendLine(std::string_view line)
{
    m_lines.push_back(encodeUtf8(decodeUtf8(line).substr(0, MAX_LINE_LENGTH)));
    if (m_lines.size() > MAX_TRACE_LINES)
        m_lines.pop_front();
    m_trace->setText(join({m_lines.begin(), m_lines.end()}, "\n") + "\n");
}

void Debug::showStatus()
{
    Markup status;
    for (std::size_t i = 0; i < m_figures.size(); ++i)
        status += Markup::span(LEGENDS[i].style, Markup(m_figures[i])) + "\n";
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

    m_chart->copyPixels(*m_chart, {1, 0, WIDTH - 1, CHART_HEIGHT}, {0, 0});
    plot(Fps, static_cast<double>(m_fps) / Loop::FrameRate);
    plot(Mem, memory.inUse / m_expectMaxMem, 1); // lifted, or the highest figure would hide it
    plot(MaxMem, m_maxMem / m_expectMaxMem);
    plot(FreeMem, memory.free / m_expectMaxMem);
    plot(PrivateMem, memory.process / m_expectMaxMem);
}

void Debug::plot(Measure measure, double share, int lift)
{
    const double height = std::min(CHART_HEIGHT, toInt(roundHalfUp(share * CHART_HEIGHT))) + lift;
    m_chart->fillRect({WIDTH - 2, CHART_HEIGHT - height, 1, 1}, OPAQUE | LEGENDS[measure].color);
}

void Debug::_onFrame()
{
    const Millis now = Loop::now();
    ++m_fps;
    m_figures[Ms] = concat("Ms: ", now - std::exchange(m_lastMS, now));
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
