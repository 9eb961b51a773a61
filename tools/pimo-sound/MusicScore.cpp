/*
 * Turns score text into finished stereo samples in stages that must run in order. Parse checks the
 * text and builds the chords and parts, and Arrange expands them into one sorted list of note-ons
 * and note-offs, timed in beats. RenderScore feeds that list to a FluidSynth synthesizer block by
 * block, wraps or fades the ending and sets the loudness. Beats become seconds only in
 * RenderScore, so the event list does not depend on the tempo.
 */
#include "MusicScore.hpp"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "EffectSynth.hpp"

namespace pimo::sound {

namespace {

// An empty style means the part plays its own notes; otherwise the chords drive it and the notes
// are ignored. The channel counts from 0, so 9 is the General MIDI drum channel, number 10.
struct Part {
    std::string name;
    int program = 0;
    int vol = 100;
    int pan = 64;
    int octave = 4;
    int velocity = 90;
    int reverb = 40;
    std::string style;
    int channel = 0;
    std::vector<std::string> notes;
};

// ReadChord fills the intervals in semitones above the root, starting with 0; the bass styles rely
// on that when they take the first tone as the root. They may pass an octave, as add9 does with
// 14.
struct Chord {
    int root = 0;  // pitch class
    std::vector<int> intervals;
};

struct Score {
    ScoreInfo info;
    double swing = 0.0;
    std::vector<Chord> chords;
    std::vector<Part> parts;
};

struct Event {
    double beat;
    int order;  // offs before ons at the same beat
    int channel, key, velocity;
};

[[noreturn]] void Fail(int line, const std::string& what) {
    throw std::runtime_error("line " + std::to_string(line) + ": " + what);
}

Chord ReadChord(const std::string& symbol, int line) {
    // Semitones above C, indexed from the letter A: A is 9, B is 11, then C starts again at 0.
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};
    if (symbol.empty() || symbol[0] < 'A' || symbol[0] > 'G') Fail(line, "not a chord: \"" + symbol + "\"");
    Chord chord;
    chord.root = kSteps[symbol[0] - 'A'];
    std::size_t at = 1;
    if (at < symbol.size() && (symbol[at] == '#' || symbol[at] == 'b')) {
        chord.root += symbol[at] == '#' ? 1 : -1;
        ++at;
    }
    // Cb gives 0 - 1 = -1 and B# gives 11 + 1 = 12. Adding 12 first brings them to 11 and 0, since
    // % keeps a negative sign in C++.
    chord.root = (chord.root + 12) % 12;
    const std::string quality = symbol.substr(at);
    if (quality.empty()) chord.intervals = {0, 4, 7};
    else if (quality == "m") chord.intervals = {0, 3, 7};
    else if (quality == "7") chord.intervals = {0, 4, 7, 10};
    else if (quality == "maj7") chord.intervals = {0, 4, 7, 11};
    else if (quality == "m7") chord.intervals = {0, 3, 7, 10};
    else if (quality == "dim") chord.intervals = {0, 3, 6};
    else if (quality == "aug") chord.intervals = {0, 4, 8};
    else if (quality == "sus4") chord.intervals = {0, 5, 7};
    else if (quality == "sus2") chord.intervals = {0, 2, 7};
    else if (quality == "6") chord.intervals = {0, 4, 7, 9};
    else if (quality == "add9") chord.intervals = {0, 4, 7, 14};
    else Fail(line, "unknown chord quality in \"" + symbol + "\"");
    return chord;
}

// A single pass, so a part line must come before the notes that name it. Chords and notes append
// across lines, while a repeated tempo, bars or swing replaces the earlier value. Style names are
// stored unchecked; PlayStyle rejects the unknown ones later.
Score Parse(const std::string& text) {
    Score score;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    int nextChannel = 0;
    while (std::getline(lines, raw)) {
        ++number;
        // "#" after a space starts a comment; inside a note it is a sharp.
        for (std::size_t at = raw.find('#'); at != std::string::npos; at = raw.find('#', at + 1))
            if (at == 0 || raw[at - 1] == ' ' || raw[at - 1] == '\t') {
                // In "f#4:1 # high" the first # follows an f and stays; the second follows a space
                // and cuts the rest.
                raw.erase(at);
                break;
            }
        std::istringstream words(raw);
        std::string head;
        if (!(words >> head)) continue;
        if (head == "tempo") {
            if (!(words >> score.info.tempo) || score.info.tempo < 20 || score.info.tempo > 300)
                Fail(number, "tempo is 20..300 beats a minute");
        } else if (head == "bars") {
            if (!(words >> score.info.bars) || score.info.bars < 1) Fail(number, "bars is a whole number above 0");
        } else if (head == "swing") {
            if (!(words >> score.swing) || score.swing < 0 || score.swing > 0.6) Fail(number, "swing is 0..0.6");
        } else if (head == "chords") {
            for (std::string symbol; words >> symbol;) score.chords.push_back(ReadChord(symbol, number));
        } else if (head == "part") {
            Part part;
            if (!(words >> part.name)) Fail(number, "a part needs a name");
            for (std::string key; words >> key;) {
                std::string value;
                if (!(words >> value)) Fail(number, "\"" + key + "\" needs a value");
                try {
                    if (key == "style") part.style = value;
                    else if (key == "program") part.program = std::clamp(std::stoi(value), 0, 127);
                    else if (key == "vol") part.vol = std::clamp(std::stoi(value), 0, 127);
                    else if (key == "pan") part.pan = std::clamp(std::stoi(value), 0, 127);
                    else if (key == "octave") part.octave = std::clamp(std::stoi(value), 0, 8);
                    else if (key == "velocity") part.velocity = std::clamp(std::stoi(value), 1, 127);
                    else if (key == "reverb") part.reverb = std::clamp(std::stoi(value), 0, 127);
                    else Fail(number, "unknown part setting \"" + key + "\"");
                } catch (const std::invalid_argument&) {
                    // Reached when std::stoi finds no digits. The runtime_error that Fail throws
                    // inside the try is another type and passes through with its own message.
                    Fail(number, "\"" + key + "\" needs a number");
                }
            }
            // Drum parts all share channel 9, so the volume, pan and reverb of the last one hold
            // for the others too.
            if (part.style.starts_with("drums")) {
                part.channel = 9;
            } else {
                // Melodic parts take channels 0 to 8, then 10 to 15, which makes fifteen; the skip
                // keeps them off the drum kit.
                if (nextChannel == 9) ++nextChannel;
                if (nextChannel > 15) Fail(number, "at most 15 melodic parts");
                part.channel = nextChannel++;
            }
            if (part.style.empty() && !part.name.empty()) part.octave = 4;
            score.parts.push_back(std::move(part));
        } else if (head.back() == ':') {
            const std::string name = head.substr(0, head.size() - 1);
            auto part = std::find_if(score.parts.begin(), score.parts.end(), [&](const Part& p) { return p.name == name; });
            if (part == score.parts.end()) Fail(number, "notes for an unknown part \"" + name + "\"");
            for (std::string token; words >> token;) part->notes.push_back(token);
        } else {
            Fail(number, "unknown line \"" + head + "\"");
        }
    }
    if (score.info.bars == 0) Fail(number, "the score says no \"bars\"");
    // A part with neither would make Arrange index an empty list and take a remainder by zero.
    for (const Part& part : score.parts)
        if (part.style.empty() && part.notes.empty()) Fail(number, "part \"" + part.name + "\" has neither style nor notes");
    return score;
}

class Writer {
public:
    explicit Writer(std::vector<Event>& events) : m_events(events) {}
    void Note(double beat, double beats, int channel, int key, int velocity) {
        // Keys out of range are dropped without an error. A B chord at octave 8 has its root at
        // 119, so the arpeggio note at 119 + 12 = 131 is left out.
        if (key < 0 || key > 127 || beats <= 0.0) return;
        // In MIDI a note-on with velocity 0 means note-off, so the floor is 1. A part at velocity
        // 30 reaches it where a style plays v - 50.
        m_events.push_back({beat, 1, channel, key, std::clamp(velocity, 1, 127)});
        m_events.push_back({beat + beats, 0, channel, key, 0});
    }

private:
    std::vector<Event>& m_events;
};

int Key(int octave, int pitchClass) { return 12 * (octave + 1) + pitchClass; }

// Writes one bar for one chord. start is the bar's first beat counted from the beginning of the
// score. Pitched notes are a little shorter than the distance to the next one, which leaves room
// to release a repeated key.
void PlayStyle(const Part& part, const Chord& chord, int bar, double start, Writer& out) {
    const int ch = part.channel;
    const int v = part.velocity;
    const std::string& s = part.style;
    std::vector<int> tones;
    // The tones stack upwards without folding back into the octave: G at octave 4 gives 67, 71 and
    // 74.
    for (int i : chord.intervals) tones.push_back(Key(part.octave, chord.root) + i);
    if (s == "pad") {
        for (int key : tones) out.Note(start, 3.96, ch, key, v);
    } else if (s == "strum") {
        for (int beat = 0; beat < 4; ++beat)
            for (int key : tones) out.Note(start + beat + 0.5, 0.4, ch, key, v);
    } else if (s == "bass-root") {
        out.Note(start, 1.9, ch, tones[0], v + 6);
        out.Note(start + 2, 1.9, ch, tones[0], v);
    } else if (s == "bass-walk") {
        const int steps[] = {tones[0], tones[0] + 7, tones[0] + 12, tones[0] + 7};
        for (int beat = 0; beat < 4; ++beat) out.Note(start + beat, 0.9, ch, steps[beat], beat == 0 ? v + 8 : v);
    } else if (s == "bass-pulse") {
        for (int e = 0; e < 8; ++e) out.Note(start + e * 0.5, 0.42, ch, tones[0] + (e == 7 ? 7 : 0), e % 2 ? v - 10 : v);
    } else if (s == "arp-up") {
        for (int e = 0; e < 8; ++e) {
            // One slot more than the chord has tones, the extra one for the root an octave up. A
            // triad has 4 slots and fills the bar twice; a four-note chord has 5, so the bar
            // breaks off at its third tone.
            const std::size_t i = static_cast<std::size_t>(e) % (tones.size() + 1);
            out.Note(start + e * 0.5, 0.45, ch, i < tones.size() ? tones[i] : tones[0] + 12, v);
        }
    } else if (s == "arp-updown") {
        std::vector<int> run = tones;
        for (int key : tones) run.push_back(key + 12);
        // Appends the way down without the top and bottom notes, which would otherwise sound twice
        // in a row. A triad gives 6 notes up, then i takes 4, 3, 2, 1, for a cycle of 10; the last
        // of the 16 steps lands on index 5, the top.
        for (std::size_t i = run.size() - 1; i-- > 1;) run.push_back(run[i]);
        for (int e = 0; e < 16; ++e) out.Note(start + e * 0.25, 0.24, ch, run[static_cast<std::size_t>(e) % run.size()], v);
    } else if (s.starts_with("drums")) {
        // Bars count from 0: the crash on key 49 opens bars 0, 8, 16, and the pop and bells styles
        // add a fill in bars 7, 15, 23.
        const bool phrase = bar % 8 == 0;
        const bool fill = bar % 8 == 7;
        auto hit = [&](double beat, int key, int velocity) { out.Note(start + beat, 0.25, 9, key, velocity); };
        if (phrase) hit(0, 49, v);
        if (s == "drums-pop" || s == "drums-bells") {
            hit(0, 36, v);
            hit(2, 36, v - 8);
            if (bar % 2) hit(2.5, 36, v - 20);
            hit(1, 38, v - 4);
            hit(3, 38, v - 4);
            for (int e = 0; e < 8; ++e) hit(e * 0.5, 42, e % 2 ? v - 40 : v - 25);
            if (s == "drums-bells") {
                for (int e = 0; e < 8; ++e) hit(e * 0.5, 54, e % 2 ? v - 30 : v - 12);
                hit(0, 81, v - 20);
            }
            if (fill)
                for (int e = 0; e < 4; ++e) hit(3 + e * 0.25, e < 2 ? 38 : 47, v - 15 + e * 4);
        } else if (s == "drums-march") {
            hit(0, 36, v);
            hit(2, 36, v - 6);
            const double snares[] = {0, 1, 1.5, 1.75, 3, 3.5};
            for (double b : snares) hit(b, 38, b == 0 || b == 3 ? v - 6 : v - 26);
            hit(1, 42, v - 30);
            hit(3, 42, v - 30);
        } else if (s == "drums-shuffle") {
            hit(0, 36, v);
            hit(2.5, 36, v - 15);
            hit(1, 38, v - 10);
            hit(3, 38, v - 10);
            for (int e = 0; e < 8; ++e) hit(e * 0.5, 51, e % 2 ? v - 35 : v - 20);
        } else if (s == "drums-boss") {
            for (int beat = 0; beat < 4; ++beat) hit(beat, 36, v);
            hit(3.5, 36, v - 10);
            hit(1, 38, v);
            hit(3, 38, v);
            for (int e = 0; e < 4; ++e) hit(e + 0.5, 46, v - 30);
            for (int e = 0; e < 8; ++e) hit(e * 0.5, 42, v - 40);
            if (bar % 4 == 0) hit(0, 49, v - 5);
            if (bar % 4 == 3)
                for (int e = 0; e < 4; ++e) hit(3 + e * 0.25, 50 - e * 3, v - 10);
        } else if (s == "drums-soft") {
            hit(0, 36, v - 15);
            hit(2.5, 36, v - 30);
            hit(2, 37, v - 25);
            for (int e = 0; e < 8; ++e) hit(e * 0.5, 70, e % 2 ? v - 50 : v - 35);
        } else {
            throw std::runtime_error("unknown drum style \"" + s + "\"");
        }
    } else {
        throw std::runtime_error("unknown style \"" + s + "\" of part " + part.name);
    }
}

// One token of a notes line: "e5:1", "c5+e5+g5:2" or "r:.5"; returns the beats.
double PlayToken(const Part& part, const std::string& token, double beat, int bar, Writer& out) {
    const auto colon = token.rfind(':');
    if (colon == std::string::npos) throw std::runtime_error("part " + part.name + ": \"" + token + "\" needs :BEATS");
    double beats = 0.0;
    try {
        beats = std::stod(token.substr(colon + 1));
    } catch (const std::exception&) {
        throw std::runtime_error("part " + part.name + ": \"" + token + "\" has no beats");
    }
    // The negated test makes a NaN fail too. A length of zero would keep the loop in Arrange from
    // moving on.
    if (!(beats > 0.0)) throw std::runtime_error("part " + part.name + ": \"" + token + "\" lasts no time");
    const std::string pitches = token.substr(0, colon);
    if (pitches == "r") return beats;
    // True at the start of a bar: beat 8 leaves 8 - 8 = 0, while beat 6 rounds to 8 and leaves 2.
    // The tolerance absorbs rounding in the summed lengths.
    const bool accent = std::abs(beat - std::round(beat / 4.0) * 4.0) < 1e-6;
    (void)bar;
    // Equality is allowed so that an empty piece, such as the one after the plus in "c5+:1", still
    // reaches NoteKey instead of being passed over.
    std::size_t from = 0;
    while (from <= pitches.size()) {
        const auto plus = pitches.find('+', from);
        const std::string note = pitches.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
        out.Note(beat, beats * 0.92, part.channel, NoteKey(note), part.velocity + (accent ? 8 : 0));
        if (plus == std::string::npos) break;
        from = plus + 1;
    }
    return beats;
}

// Style parts get one call a bar; with 4 chords, bar 5 plays the one at index 1. The steps after
// the parts depend on their order: the cut at the end and the swing both change beats, so the sort
// must come last.
std::vector<Event> Arrange(const Score& score) {
    std::vector<Event> events;
    Writer out(events);
    const double total = score.info.bars * 4.0;
    for (const Part& part : score.parts) {
        if (!part.style.empty()) {
            if (score.chords.empty()) throw std::runtime_error("part " + part.name + " has a style but the score no chords");
            for (int bar = 0; bar < score.info.bars; ++bar)
                PlayStyle(part, score.chords[static_cast<std::size_t>(bar) % score.chords.size()], bar, bar * 4.0, out);
            continue;
        }
        double beat = 0.0;
        // Cycles through the tokens without regard to bar lines, so a 3-beat pattern shifts
        // against them. The small margin keeps a rounding error in the sum from starting one more
        // note at the very end.
        for (std::size_t i = 0; beat < total - 1e-9; i = (i + 1) % part.notes.size())
            beat += PlayToken(part, part.notes[i], beat, static_cast<int>(beat / 4.0), out);
    }
    // A note must not sound past the loop point: the tail is laid over the start instead.
    for (Event& e : events)
        if (e.order == 0) e.beat = std::min(e.beat, total);
    if (score.swing > 0.0)
        for (Event& e : events) {
            // Moves events halfway between beats, on and off alike: with swing 0.2, beat 2.5
            // becomes 2.5 + 0.2 * 0.5 = 2.6. Those at .25 and .75 stay.
            const double frac = e.beat - std::floor(e.beat);
            if (std::abs(frac - 0.5) < 1e-6) e.beat += score.swing * 0.5;
        }
    // A key that ends and starts on the same beat must be released first, or the off would cut the
    // new note at once. Stability keeps other ties in the order of the parts.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.beat != b.beat ? a.beat < b.beat : a.order < b.order;
    });
    return events;
}

}  // namespace

// Parses the whole text, so a bad part line throws here too. What only Arrange detects, such as an
// unknown style or a note without beats, does not.
ScoreInfo ReadScoreInfo(const std::string& text) { return Parse(text).info; }

// The path from the environment is returned without a look at the disk; a wrong one shows up when
// RenderScore loads it.
std::string FindSoundfont() {
    if (const char* env = std::getenv("PIMO_SOUNDFONT"); env && *env) return env;
    for (const char* path : {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                             "/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf3/default-GM.sf3"}) {
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) return path;
    }
    return {};
}

Stereo RenderScore(const std::string& text, const std::string& soundfont, double lengthSeconds, bool loop) {
    const Score score = Parse(text);
    // 48 bars at tempo 120 last 48 * 4 * 60 / 120 = 96 s, and a looping record must agree within
    // 10 ms. A piece that does not loop may differ, as its length alone sets the number of frames.
    if (loop && std::abs(score.info.seconds() - lengthSeconds) > 0.01)
        throw std::runtime_error("the score lasts " + std::to_string(score.info.seconds()) + " s but the loop " +
                                 std::to_string(lengthSeconds) + " s");
    const std::vector<Event> events = Arrange(score);

    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                 &delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kRate);
    fluid_settings_setnum(settings.get(), "synth.gain", 0.5);
    fluid_settings_setint(settings.get(), "synth.polyphony", 256);
    // Declared after the settings so that it is destroyed before them; the synthesizer needs them
    // for as long as it lives.
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()),
                                                                        &delete_fluid_synth);
    if (!synth || fluid_synth_sfload(synth.get(), soundfont.c_str(), 1) == FLUID_FAILED)
        throw std::runtime_error("cannot load the soundfont " + soundfont);
    for (const Part& part : score.parts) {
        // Channel 9 keeps its drum kit. The controllers that follow are volume (7), pan (10),
        // reverb send (91) and chorus send (93), the last turned off.
        if (part.channel != 9) fluid_synth_program_change(synth.get(), part.channel, part.program);
        fluid_synth_cc(synth.get(), part.channel, 7, part.vol);
        fluid_synth_cc(synth.get(), part.channel, 10, part.pan);
        fluid_synth_cc(synth.get(), part.channel, 91, part.reverb);
        fluid_synth_cc(synth.get(), part.channel, 93, 0);
    }

    const double secondsPerBeat = 60.0 / score.info.tempo;
    const auto frames = static_cast<std::size_t>(std::llround(lengthSeconds * kRate));
    const std::size_t tail = 3 * kRate;
    Stereo out;
    out.left.assign(frames + tail, 0.0f);
    out.right.assign(frames + tail, 0.0f);
    constexpr std::size_t kBlock = 64;
    std::size_t next = 0;
    // An event takes effect at the start of the block that contains it, so it can come up to 64
    // frames early, about 1.5 ms.
    for (std::size_t at = 0; at < frames + tail; at += kBlock) {
        const double until = static_cast<double>(at + kBlock) / kRate;
        while (next < events.size() && events[next].beat * secondsPerBeat < until &&
               events[next].beat * secondsPerBeat < lengthSeconds + (loop ? 0.0 : 1.0)) {
            const Event& e = events[next++];
            if (e.order == 1)
                fluid_synth_noteon(synth.get(), e.channel, e.key, e.velocity);
            else
                fluid_synth_noteoff(synth.get(), e.channel, e.key);
        }
        // Offs that Arrange cut to the last beat fall on the loop's end, where the strict time
        // test above can leave them unsent. Without this step those notes would be held through
        // the tail and so over the start of the loop. Note-ons still waiting here are dropped.
        if (until > lengthSeconds && next < events.size() && loop) {
            // Past the loop point only note-offs remain; send them.
            for (; next < events.size(); ++next)
                if (events[next].order == 0) fluid_synth_noteoff(synth.get(), events[next].channel, events[next].key);
        }
        const int count = static_cast<int>(std::min(kBlock, frames + tail - at));
        fluid_synth_write_float(synth.get(), count, out.left.data() + at, 0, 1, out.right.data() + at, 0, 1);
    }

    if (loop) {
        // The remainder lets a loop shorter than the tail go round more than once: with 44100
        // frames, i = 100000 lands on 100000 - 88200 = 11800. Writes stay below frames and reads
        // start there, so no sum is read back.
        for (std::size_t i = 0; i < tail; ++i) {
            out.left[i % frames] += out.left[frames + i];
            out.right[i % frames] += out.right[frames + i];
        }
    }
    out.left.resize(frames);
    out.right.resize(frames);
    if (!loop) {
        // About 13230 frames, or the whole piece if it is shorter. i counts back from the end, so
        // the last sample is multiplied by 0.
        const std::size_t fade = std::min<std::size_t>(frames, static_cast<std::size_t>(0.3 * kRate));
        for (std::size_t i = 0; i < fade; ++i) {
            const float g = static_cast<float>(i) / static_cast<float>(fade);
            out.left[frames - 1 - i] *= g;
            out.right[frames - 1 - i] *= g;
        }
    }
    // Every track at one loudness, its peaks kept below full scale.
    double energy = 0.0;
    float peak = 0.0f;
    for (std::size_t i = 0; i < frames; ++i) {
        energy += out.left[i] * out.left[i] + out.right[i] * out.right[i];
        peak = std::max({peak, std::abs(out.left[i]), std::abs(out.right[i])});
    }
    const double rms = std::sqrt(energy / (2.0 * std::max<std::size_t>(1, frames)));
    if (rms > 0.0) {
        // The smaller gain wins. With rms 0.05 and peak 0.3 it is min(2, 2.67) = 2 and the target
        // level is met; with peak 0.6 it is 1.33, so the track stays quieter and its peak ends at
        // 0.8. Silence is skipped, as it would divide by zero.
        const double gain = std::min(0.1 / rms, 0.8 / peak);
        for (std::size_t i = 0; i < frames; ++i) {
            out.left[i] = static_cast<float>(out.left[i] * gain);
            out.right[i] = static_cast<float>(out.right[i] * gain);
        }
    }
    return out;
}

}  // namespace pimo::sound
