#pragma once

namespace quarn {

class Component;

/// Collects the widgets that asked for a repaint and paints them together a moment later. It keeps none alive.
class RepaintManager {
public:
    RepaintManager() = delete;

    /// A request made during a batch goes into the next one.
    static void addRepaintComponent(Component* component);
    static void removeRepaintComponent(Component* component);

    static void setDelayTime(double delayTime);
    static double getDelayTime();

private:
    static void runBatch();
};

} // namespace quarn
