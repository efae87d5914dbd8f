/*
 * Turns a score's XML into plain numbers that no longer depend on the source. The tempo becomes
 * seconds per beat, and each child of the root becomes a voice whose text is read as a sequence of
 * notes. Errors are thrown with the file and line of the node.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <regex>

namespace bake {
namespace {

constexpr double longestPiece = 600;

// The position in the string is the semitone above C. "C#5" has step 1, so it is 1 - 9 + 12 = 4
// semitones above A4, about 554.4 hertz.
double hertzOf(const Node& voice, const std::string& pitch)
{
    static const std::regex form("([A-G])([#b]?)([0-8])");
    std::smatch match;
    if (!std::regex_match(pitch, match, form))
        voice.fail("not a pitch: " + pitch);
    const int step = int(std::string_view("C D EF G A B").find(pitch[0])) + (match[2] == "#") - (match[2] == "b");
    const int aboveConcertA = step - 9 + 12 * (pitch.back() - '4');
    return 440 * std::exp2(aboveConcertA / 12.0);
}

// A length stays in force until another is given. With a beat of 0.5, "C4+E4:2 - G4:1" plays a
// chord from 0 to 1, rests until 2 and plays G4 for 0.5. The text is taken as written, without
// filling in variables.
std::vector<Note> readNotes(const Node& voice, double beat)
{
    std::vector<Note> notes;
    double now = 0;
    double length = beat;
    for (const std::string& word : words(voice.xml.text().get())) {
        if (word == "|")
            continue;
        const size_t colon = word.find(':');
        if (colon != word.npos)
            length = beat * voice.toNumber(word.substr(colon + 1));
        if (!(length > 0))
            voice.fail("a note must last: " + word);
        std::string chord = word.substr(0, colon);
        std::ranges::replace(chord, '+', ' ');
        if (chord != "-")
            for (const std::string& pitch : words(chord))
                notes.push_back({now, length, hertzOf(voice, pitch)});
        now += length;
    }
    return notes;
}

} // namespace

Score::Score(const Node& root)
    : seconds(root.number("seconds"))
    , reverb(root.number("reverb", 0))
{
    const double tempo = root.number("tempo");
    // Written as a negation so that NaN fails too. It also keeps the division by tempo below from
    // meeting zero.
    if (!(tempo > 0 && seconds > 0 && seconds <= longestPiece))
        root.fail("the tempo or the length is out of range");
    root.forEachChild([&](const Node& voice) {
        std::vector<double> partials;
        for (const std::string& word : words(voice.required("partials")))
            partials.push_back(voice.toNumber(word));
        voices.push_back({.partials = std::move(partials),
                          .attack = voice.number("attack", 0),
                          .decay = voice.number("decay", 0),
                          .release = voice.number("release", 0),
                          .chorus = voice.number("chorus", 0),
                          .bend = voice.number("bend", 0),
                          .noise = voice.number("noise", 0),
                          .level = voice.number("level", 1),
                          .pan = voice.number("pan", 0),
                          .notes = readNotes(voice, 60 / tempo)});
    });
}

} // namespace bake
