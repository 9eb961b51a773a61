/*
 * Turns a JSON recipe into mono float samples by adding synthesised layers together. RenderEffect
 * reads each entry of "synth" with ReadLayer, which fills defaults and refuses bad values, then
 * has RenderLayer mix every repeat into one shared buffer. Within a layer each sample passes from
 * oscillator through formants, filter and drive to the envelope, in that order. One noise state
 * runs through all layers, so their order affects the result. Looping, levelling and end fades are
 * applied to the finished mix. Errors in a recipe surface as exceptions.
 */
#include "EffectSynth.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace pimo::sound {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Topology-preserving state-variable filter: stable for any cutoff below Nyquist.
struct Svf {
    // The filter's memory between samples: each signal path needs its own Svf, stepped exactly
    // once per sample.
    double ic1 = 0.0, ic2 = 0.0;
    // Returns low, band and high pass of x at cutoff `hz` and resonance `q`.
    void Step(double x, double hz, double q, double& low, double& band, double& high) {
        // The upper clamp keeps the tangent's argument at or below 0.45 pi, short of pi/2 where it
        // would blow up.
        const double g = std::tan(std::numbers::pi * std::clamp(hz, 10.0, 0.45 * kRate) / kRate);
        const double k = 1.0 / std::max(q, 0.1);
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = x - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        low = v2;
        band = v1;
        high = x - k * v1 - v2;
    }
};

// Band-limiting step correction for the saw and square edges.
double PolyBlep(double t, double dt) {
    // `t` is the phase in 0..1 and `dt` its advance per sample; only the sample on either side of
    // the wrap is changed. With dt = 0.01, t = 0.005 gives -0.25 and t = 0.995 gives +0.25. A dt
    // of 0 matches neither branch, so it never divides.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// The fallback covers only an absent key; a key present with another type, null included, throws.
double Number(const nlohmann::json& layer, const char* key, double fallback) {
    const auto it = layer.find(key);
    if (it == layer.end()) return fallback;
    if (!it->is_number()) throw std::runtime_error(std::string("\"") + key + "\" must be a number");
    return it->get<double>();
}

double Frequency(const nlohmann::json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return NoteFrequency(value.get<std::string>());
    throw std::runtime_error("a pitch must be Hz or a note name");
}

// Times are in seconds, with `at` counted from the start of the effect. ReadLayer overwrites most
// of these defaults, some with values that depend on other fields.
struct Layer {
    enum class Wave { Sine, Triangle, Square, Saw, Noise } wave = Wave::Sine;
    double at = 0.0, dur = 0.0;
    double freq = 440.0, to = 0.0, glide = 0.0;
    std::vector<double> notes;
    double step = 0.1;
    double amp = 0.5, attack = 0.002, release = 0.01, decay = 0.0, duty = 0.5;
    double vibratoRate = 0.0, vibratoDepth = 0.0, tremoloRate = 0.0, tremoloDepth = 0.0;
    int filterType = 0;  // 0 none, 1 low, 2 high, 3 band
    double filterFrom = 1000.0, filterTo = 1000.0, filterQ = 0.707;
    struct Formant {
        double hz, q, gain;
    };
    std::vector<Formant> formants;
    double drive = 0.0;
    int repeat = 1;
    double every = 0.0;
};

// `length` is the whole rendered time, including the extra overlap of a looping sound. Defaults
// build on one another, so `at` must be read before `dur`, and `dur` before `glide`, `step` and
// `every`.
Layer ReadLayer(const nlohmann::json& j, double length) {
    if (!j.is_object()) throw std::runtime_error("a layer must be an object");
    Layer l;
    // A missing wave becomes an empty name and ends in the throw below; there is no silent default
    // to sine.
    const std::string wave = j.value("wave", std::string());
    if (wave == "sine") l.wave = Layer::Wave::Sine;
    else if (wave == "triangle") l.wave = Layer::Wave::Triangle;
    else if (wave == "square") l.wave = Layer::Wave::Square;
    else if (wave == "saw") l.wave = Layer::Wave::Saw;
    else if (wave == "noise") l.wave = Layer::Wave::Noise;
    else throw std::runtime_error("\"wave\" must be sine, triangle, square, saw or noise, not \"" + wave + "\"");
    l.at = Number(j, "at", 0.0);
    l.dur = Number(j, "dur", length - l.at);
    if (j.contains("freq")) l.freq = Frequency(j["freq"]);
    l.to = j.contains("to") ? Frequency(j["to"]) : l.freq;
    l.glide = Number(j, "glide", l.dur);
    if (const auto n = j.find("notes"); n != j.end()) {
        if (!n->is_array() || n->empty()) throw std::runtime_error("\"notes\" must be a list of pitches");
        for (const auto& v : *n) l.notes.push_back(Frequency(v));
    }
    // Without a step the notes share the duration evenly: 3 notes in 0.6 s last 0.2 s each.
    l.step = Number(j, "step", l.notes.empty() ? l.dur : l.dur / static_cast<double>(l.notes.size()));
    l.amp = Number(j, "amp", 0.5);
    // The floors on attack and release soften the edges and keep RenderLayer's envelope from
    // dividing by zero.
    l.attack = std::max(0.002, Number(j, "attack", 0.002));
    l.release = std::max(0.005, Number(j, "release", 0.01));
    l.decay = Number(j, "decay", 0.0);
    l.duty = std::clamp(Number(j, "duty", 0.5), 0.05, 0.95);
    if (const auto v = j.find("vibrato"); v != j.end()) {
        if (!v->is_array() || v->size() != 2) throw std::runtime_error("\"vibrato\" is [Hz, semitones]");
        l.vibratoRate = (*v)[0].get<double>();
        l.vibratoDepth = (*v)[1].get<double>();
    }
    if (const auto v = j.find("tremolo"); v != j.end()) {
        if (!v->is_array() || v->size() != 2) throw std::runtime_error("\"tremolo\" is [Hz, depth]");
        l.tremoloRate = (*v)[0].get<double>();
        l.tremoloDepth = std::clamp((*v)[1].get<double>(), 0.0, 1.0);
    }
    if (const auto f = j.find("filter"); f != j.end()) {
        const std::string type = f->value("type", std::string("lowpass"));
        l.filterType = type == "lowpass" ? 1 : type == "highpass" ? 2 : type == "bandpass" ? 3 : 0;
        if (l.filterType == 0) throw std::runtime_error("filter \"type\" must be lowpass, highpass or bandpass");
        l.filterFrom = Number(*f, "freq", 1000.0);
        l.filterTo = Number(*f, "to", l.filterFrom);
        l.filterQ = Number(*f, "q", 0.707);
    }
    if (const auto f = j.find("formants"); f != j.end()) {
        for (const auto& v : *f) {
            if (!v.is_array() || v.size() != 3) throw std::runtime_error("a formant is [Hz, q, gain]");
            l.formants.push_back({v[0].get<double>(), v[1].get<double>(), v[2].get<double>()});
        }
    }
    l.drive = Number(j, "drive", 0.0);
    // Fractions are cut off (2.9 plays twice) and anything below 1 plays once. By default repeats
    // follow back to back, as `every` falls back to `dur`.
    l.repeat = std::max(1, static_cast<int>(Number(j, "repeat", 1)));
    l.every = Number(j, "every", l.dur);
    // This also catches a defaulted duration: at = 1.2 in a 1.0 s sound leaves dur = -0.2. The
    // negated comparison refuses NaN as well.
    if (!(l.dur > 0.0) || l.at < 0.0) throw std::runtime_error("a layer needs \"at\" >= 0 and \"dur\" > 0");
    return l;
}

// Adds one repeat of the layer to `out`, cutting off whatever falls outside the buffer. Phase and
// filters start afresh on each call, while `rng` carries on from the previous one.
void RenderLayer(const Layer& l, double start, std::vector<float>& out, std::uint32_t& rng) {
    const auto first = static_cast<std::int64_t>(std::llround(start * kRate));
    const auto count = static_cast<std::int64_t>(std::llround(l.dur * kRate));
    double phase = 0.0;
    Svf filter;
    std::vector<Svf> formants(l.formants.size());
    const double releaseStart = std::max(0.0, l.dur - l.release);
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int64_t at = first + i;
        if (at < 0) continue;
        if (at >= static_cast<std::int64_t>(out.size())) break;
        const double t = static_cast<double>(i) / kRate;

        double hz = l.freq;
        // A note list takes precedence over a glide. With step 0.1, t = 0.25 plays index 2, and
        // the last note holds once the list runs out. The phase is not reset between notes, so the
        // wave stays continuous.
        if (!l.notes.empty()) {
            const auto index = std::min(l.notes.size() - 1, static_cast<std::size_t>(t / l.step));
            hz = l.notes[index];
        } else if (l.to != l.freq && l.glide > 0.0) {
            // The glide is even in pitch, not in Hz: from 440 to 880 over 0.5 s it passes about
            // 622 Hz at 0.25 s, then stays on the target.
            hz = l.freq * std::pow(l.to / l.freq, std::min(1.0, t / l.glide));
        }
        if (l.vibratoDepth != 0.0) hz *= std::pow(2.0, l.vibratoDepth / 12.0 * std::sin(kTwoPi * l.vibratoRate * t));
        // Keeping the advance below half a cycle also means the single subtraction after the
        // oscillator is enough to hold the phase below 1.
        const double dt = std::clamp(hz / kRate, 0.0, 0.49);

        double x = 0.0;
        switch (l.wave) {
            case Layer::Wave::Sine: x = std::sin(kTwoPi * phase); break;
            case Layer::Wave::Triangle: x = 4.0 * std::abs(phase - 0.5) - 1.0; break;
            case Layer::Wave::Saw: x = 2.0 * phase - 1.0 - PolyBlep(phase, dt); break;
            case Layer::Wave::Square: {
                // The rising edge sits at phase 0 and the falling one at `duty`, so the second
                // correction shifts the phase to bring that edge to 0: with duty 0.25, phase 0.26
                // becomes 0.01.
                x = phase < l.duty ? 1.0 : -1.0;
                x += PolyBlep(phase, dt);
                x -= PolyBlep(std::fmod(phase + 1.0 - l.duty, 1.0), dt);
                break;
            }
            case Layer::Wave::Noise: {
                // A 32-bit xorshift step; the result is then scaled from the full unsigned range
                // to -1..1.
                rng ^= rng << 13;
                rng ^= rng >> 17;
                rng ^= rng << 5;
                x = static_cast<double>(rng) / 2147483648.0 - 1.0;
                break;
            }
        }
        phase += dt;
        if (phase >= 1.0) phase -= 1.0;

        // The formants are parallel band passes fed the same input, and their weighted sum
        // replaces the raw wave.
        if (!l.formants.empty()) {
            double sum = 0.0;
            for (std::size_t f = 0; f < formants.size(); ++f) {
                double low, band, high;
                formants[f].Step(x, l.formants[f].hz, l.formants[f].q, low, band, high);
                sum += band * l.formants[f].gain;
            }
            x = sum;
        }
        if (l.filterType != 0) {
            // The cutoff sweeps by equal ratios over the whole duration: 400 to 1600 Hz passes 800
            // Hz halfway.
            const double cutoff = l.filterFrom * std::pow(l.filterTo / l.filterFrom, t / l.dur);
            double low, band, high;
            filter.Step(x, cutoff, l.filterQ, low, band, high);
            x = l.filterType == 1 ? low : l.filterType == 2 ? high : band;
        }
        // Dividing by tanh(drive) keeps an input of 1 at 1 while lifting quieter parts: with drive
        // 2, 0.5 becomes about 0.79.
        if (l.drive > 0.0) x = std::tanh(l.drive * x) / std::tanh(l.drive);

        // The factors multiply, so attack and release may overlap in a short layer without a jump.
        // `decay` is the time to fall to about 37 %, and tremolo only lowers the level, down to 1
        // - depth.
        double env = 1.0;
        if (t < l.attack) env = t / l.attack;
        if (t > releaseStart) env *= std::max(0.0, (l.dur - t) / l.release);
        if (l.decay > 0.0) env *= std::exp(-t / l.decay);
        if (l.tremoloDepth > 0.0) env *= 1.0 - l.tremoloDepth * (0.5 + 0.5 * std::sin(kTwoPi * l.tremoloRate * t));
        out[static_cast<std::size_t>(at)] += static_cast<float>(x * env * l.amp);
    }
}

}  // namespace

// Gives the MIDI key number, with c4 = 60: "a4" is 12 * 5 + 9 = 69. An accidental may cross the
// octave, so "cb4" is 59, the same key as "b3".
int NoteKey(const std::string& name) {
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (name.size() < 2) throw std::runtime_error("not a note: \"" + name + "\"");
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    if (letter < 'a' || letter > 'g') throw std::runtime_error("not a note: \"" + name + "\"");
    int key = kSteps[letter - 'a'];
    std::size_t at = 1;
    // The length check above guarantees a second character. A 'b' there counts as a flat only if
    // something follows it: "bb3" is 11 - 1 + 48 = 58.
    if (name[at] == '#') key += 1, ++at;
    else if (name[at] == 'b' && at + 1 < name.size()) key -= 1, ++at;
    if (at >= name.size()) throw std::runtime_error("a note needs its octave: \"" + name + "\"");
    int octave = 0;
    try {
        std::size_t used = 0;
        octave = std::stoi(name.substr(at), &used);
        // stoi stops at the first character it can't use, so "a4x" would pass as "a4". The throw
        // lands in the handler below, which reports it like any other bad octave.
        if (used != name.size() - at) throw std::invalid_argument("rest");
    } catch (const std::exception&) {
        throw std::runtime_error("a note needs its octave: \"" + name + "\"");
    }
    return 12 * (octave + 1) + key;
}

// Equal temperament from a4 = 440 Hz: 12 keys up doubles the frequency, so "a5" gives 880.
double NoteFrequency(const std::string& name) { return 440.0 * std::pow(2.0, (NoteKey(name) - 69) / 12.0); }

std::vector<float> RenderEffect(const nlohmann::json& recipe, double lengthSeconds, unsigned seed) {
    const auto frames = static_cast<std::size_t>(std::llround(lengthSeconds * kRate));
    // A sound the game loops runs on past its end, and that overlap fades
    // into its start: the wrap is a cross-fade, not a seam.
    const bool loop = recipe.value("loop", false);
    constexpr double kOverlap = 0.05;
    const auto overlap = loop ? static_cast<std::size_t>(kOverlap * kRate) : 0;
    std::vector<float> out(frames + overlap, 0.0f);
    const auto layers = recipe.find("synth");
    if (layers == recipe.end() || !layers->is_array() || layers->empty())
        throw std::runtime_error("no \"synth\" list of layers");
    // The same seed repeats the same noise. Adding 1 gives seed 0 a nonzero state, as xorshift
    // never leaves zero.
    std::uint32_t rng = seed * 2654435761u + 1u;
    for (const auto& j : *layers) {
        Layer layer = ReadLayer(j, lengthSeconds + (loop ? kOverlap : 0.0));
        // A layer that fills the loop fades in and out over at least the overlap. With the default
        // ramps its tail falls as its start rises, and the two linear gains add up to 1. A layer
        // with its own "dur" keeps its envelope.
        if (loop && !j.contains("dur")) {
            layer.attack = std::max(layer.attack, kOverlap);
            layer.release = std::max(layer.release, kOverlap);
        }
        for (int r = 0; r < layer.repeat; ++r) RenderLayer(layer, layer.at + r * layer.every, out, rng);
    }
    // Must run before the resize, which discards the tail. The second bound covers sounds shorter
    // than the overlap.
    for (std::size_t i = 0; i < overlap && i < frames; ++i) out[i] += out[frames + i];
    out.resize(frames);
    // Normalised to the clip's level; the very ends fade so a cut never clicks.
    float peak = 0.0f;
    for (float v : out) peak = std::max(peak, std::abs(v));
    const double level = recipe.value("level", 0.55);
    // A silent mix is left alone, since there is no peak to divide by. Because of this scaling,
    // layer amplitudes matter only relative to one another.
    if (peak > 0.0f)
        for (float& v : out) v = static_cast<float>(v * level / peak);
    // About 1 ms in and 3 ms out, bringing the first and last samples to exactly 0. A loop gets
    // neither, as a dip there would be heard at every wrap.
    const std::size_t fadeIn = loop ? 0 : std::min<std::size_t>(frames, kRate / 1000);
    const std::size_t fadeOut = loop ? 0 : std::min<std::size_t>(frames, 3 * kRate / 1000);
    for (std::size_t i = 0; i < fadeIn; ++i) out[i] *= static_cast<float>(i) / fadeIn;
    for (std::size_t i = 0; i < fadeOut; ++i) out[frames - 1 - i] *= static_cast<float>(i) / fadeOut;
    return out;
}

}  // namespace pimo::sound
