#pragma once

#include "framework/utils/StringUtils.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"
#include "runtime/time/Loop.h"

#include <array>
#include <deque>

namespace quarn {

/// A movable overlay with the frame rate, memory figures, their chart and a trace area. It works only on the stage.
class Debug : public Sprite {
public:
    /// The trace keeps only so many of its newest lines, each cut to a length.
    static constexpr std::size_t MAX_TRACE_LINES = 50;
    static constexpr std::size_t MAX_LINE_LENGTH = 200;

    /// Only the first call's argument counts.
    static Debug& getInstance(int expectMaxMem = 200);
    /// `expectMaxMem` is the chart's full height in megabytes.
    explicit Debug(int expectMaxMem = 200);

    /// Appends one line: the values' texts, joined by commas.
    template<class... Values>
    void addTrace(const Values&... values)
    {
        if constexpr (sizeof...(Values) > 0)
            appendLine(join({StringUtils::getString(values)...}, ","));
    }

protected:
    void stageChanged() override;

private:
    enum Measure { Fps, Ms, Mem, MaxMem, FreeMem, PrivateMem, MeasureCount };

    void appendLine(std::string_view line);
    void showStatus();
    void sample();
    void plot(Measure measure, double share, int lift = 0);
    void _onFrame();
    void _onPress();
    void _onRelease();

    int m_expectMaxMem;
    Ref<TextField> m_status;
    Ref<BitmapData> m_chart;
    Ref<TextField> m_trace;
    std::array<std::string, MeasureCount> m_figures;
    std::deque<std::string> m_lines;
    Millis m_lastTime = 0;
    Millis m_lastMS = 0;
    int m_fps = 0;
    double m_maxMem = 0;
};

} // namespace quarn
