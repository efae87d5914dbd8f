#include "game/view/common/ChatLines.h"

#include "game/model/ProxyUtils.h"
#include "runtime/core/Strings.h"

namespace quarn {

namespace {

/// Every new line has the whole list shaped again, which for thirty endless lines would take seconds. So each line may
/// have `OwnLength` characters, and beyond that all draw on one allowance, the newest first.
constexpr std::size_t OwnLength = 200;
constexpr std::size_t SharedLength = 10'000;
/// A commander's name has at most 12 characters, so a name longer than this is the server's mistake, and shows cut.
constexpr std::size_t NameLength = 13;

/// The text cut to `limit` characters with an ellipsis, or whole; `kept` tells how many characters it shows. Only what
/// is kept is decoded, since a text may be endless.
std::string cut(const std::string& text, std::size_t limit, std::size_t& kept)
{
    // No character takes more than four bytes, so the bytes of one more than the limit lie in this window.
    const std::size_t window = 4 * (limit + 1);
    const std::u32string characters = decodeUtf8(std::string_view(text).substr(0, window));
    kept = std::min(characters.size(), limit);
    if (text.size() <= window && characters.size() <= limit)
        return text;
    return encodeUtf8(std::u32string_view(characters).substr(0, kept)) + "…";
}

std::string shortened(const std::string& text, std::size_t& allowance)
{
    std::size_t kept = 0;
    std::string shown = cut(text, OwnLength + allowance, kept);
    allowance -= kept - std::min(kept, OwnLength);
    return shown;
}

/// A name as shown.
Markup shownName(const std::string& name)
{
    std::size_t kept = 0;
    return Markup(cut(name, NameLength, kept));
}

std::string_view styleOf(const BasicObject* channel)
{
    const std::pair<const BasicObject*, std::string_view> styles[]{
        {Chat::ZONGHE(), "zonghe"}, {Chat::LEGION(), "legion"}, {Chat::PLAYER(), "player"}, {Chat::LABA(), "laba"}};
    for (const auto& [candidate, style] : styles) {
        if (candidate == channel)
            return style;
    }
    return "system";
}

/// A tap on it gives the whole name, however much of it shows. The link's target is the line's own text, which it
/// keeps, since the whole list is written anew for each new line and a name may be endless.
Markup linkTo(const Ref<Chat>& line, const std::string& name)
{
    return Markup::link(std::shared_ptr<const std::string>(&name, [line](const std::string*) {}), shownName(name));
}

Markup speakerOf(const Ref<Chat>& line)
{
    const std::string& from = line->getFromPlayer();
    const std::string& to = line->getToPlayer();
    const std::string me = ProxyUtils::getGameID();
    const bool isPrivate = line->getType() == Chat::PLAYER();

    if (from == me && isPrivate)
        return shownName(from) + "对" + linkTo(line, to) + "说：";
    if (from == me || line->getType() == Chat::SYSTEM())
        return shownName(from) + "：";
    if (isPrivate && to != me)
        return linkTo(line, from) + " 对" + shownName(to) + " 说: ";
    return linkTo(line, from) + " : ";
}

} // namespace

Markup chatMarkup(std::span<const Ref<Chat>> lines)
{
    Markup markup;
    std::size_t allowance = SharedLength;
    for (std::size_t index = lines.size(); index-- > 0;) {
        const Chat& line = *lines[index];
        const Markup text =
            "[" + nameOf(line.getType()) + "]" + speakerOf(lines[index]) + shortened(line.getContent(), allowance);
        markup = Markup::span(styleOf(line.getType()), text) + "\n" + markup;
    }
    return Markup::trusted("<body>") + markup + Markup::trusted("</body>");
}

StyleSheet chatStyleSheet(const TextFormat& body, std::uint32_t loudspeakerColor)
{
    return {{"body", body},
            {".zonghe", {.color = 0xFF9900}},
            {".legion", {.color = 0x33CC66}},
            {".player", {.color = 0x936EFB}},
            {".laba", {.size = 24, .color = loudspeakerColor}},
            {"a", {.underline = true}}};
}

} // namespace quarn
