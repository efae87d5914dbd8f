// Draws library symbols side by side into a PNG, without running the game.

#include "runtime/core/Numbers.h"
#include "runtime/core/Strings.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Headless.h"
#include "runtime/library/Library.h"

#include <algorithm>
#include <iostream>

using namespace quarn;

namespace {

constexpr double SheetWidth = 2000;
constexpr double Gap = 16;

/// Nested clips go to the same frame, so that a sample of buttons shows one state of all.
Ref<MovieClip> createOnFrame(const std::string& symbol, int frame)
{
    // The clip moves first and its children after it. Only direct children follow, and deeper
    // clips are left alone.
    auto clip = Library::create(symbol);
    clip->gotoAndStop(frame);
    for (DisplayObject* child : clip->children()) {
        if (auto* nested = as<MovieClip>(child))
            nested->gotoAndStop(frame);
    }
    return clip;
}

std::vector<Ref<MovieClip>> createAll(const std::string& argument)
{
    const auto parts = split(argument, ":");
    std::vector<Ref<MovieClip>> clips;
    // "Button:1,3" gives two clips of the same symbol, and a plain "Button" gives one on frame 1.
    for (const std::string& frame : split(parts.size() > 1 ? parts[1] : "1", ","))
        clips.push_back(createOnFrame(parts[0], toInt(parseNumber(frame))));
    return clips;
}

// Lays the clips out in rows from left to right, then sizes the picture to fit what was placed.
int drawSheet(const std::string& path, const std::vector<std::string>& symbols)
{
    auto sheet = make<Sprite>();
    Point pen{Gap, Gap};
    for (const std::string& symbol : symbols) {
        for (MovieClip* clip : createAll(symbol)) {
            const Rect bounds = clip->localBounds().roundedOut();
            // With the pen at 1900, a clip 120 wide would reach 2020 and so starts a new row,
            // below the lowest edge so far. The first clip of a row never wraps, so one wider than
            // the sheet stays there and widens the picture.
            if (pen.x > Gap && pen.x + bounds.width > SheetWidth)
                pen = {Gap, sheet->localBounds().roundedOut().bottom() + Gap};
            // Bounds needn't start at the clip's origin. If they start at -20 and the pen is at
            // 16, the clip goes to 36 and its left edge lands on the pen.
            clip->setPosition(pen.x - bounds.x, pen.y - bounds.y);
            sheet->addChild(clip);
            pen.x += bounds.width + Gap;
        }
    }
    // Measured only after all clips are placed, as the host needs its final size when it is
    // created.
    const Rect all = sheet->localBounds().inflated(Gap);
    Headless host(toInt(all.right()), toInt(all.bottom()));
    // The background goes in before the sheet so that it lies behind the clips.
    Stage::instance().addChild(make<Shape>(all.right(), all.bottom(), Color{0x0B1630}));
    Stage::instance().addChild(sheet);
    return host.savePng(path) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: quarn-sheet OUT.png SYMBOL[:FRAME,FRAME...]...\n";
        return 2;
    }
    try {
        return drawSheet(argv[1], {argv + 2, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
