#pragma once
// The effect synthesizer: a clip's recipe is a list of layers ("synth" in its
// record), each an oscillator or noise with a pitch path, an envelope and
// optional filters, summed into one mono clip of exactly the record's length.
//
// A layer (every field optional but "wave"):
//   "wave": "sine" | "triangle" | "square" | "saw" | "noise"
//   "at", "dur": start and length in seconds (default: from 0 to the clip's end)
//   "freq": Hz or a note name ("c6", "f#4"); "to": the pitch at the end (an
//           exponential glide over "glide" seconds, default the whole layer)
//   "notes" + "step": a pitch per step instead (arpeggios, syllables)
//   "amp": peak level 0..1; "attack", "release": seconds; "decay": seconds of
//           exponential fall; "duty": square pulse width
//   "vibrato": [Hz, semitones]; "tremolo": [Hz, depth 0..1]
//   "filter": {"type": "lowpass" | "highpass" | "bandpass", "freq", "to", "q"}
//   "formants": [[Hz, q, gain], ...] a bank of band-passes (vowels)
//   "drive": soft clipping 0..; "repeat": times, "every": seconds apart
// The clip as a whole: "level" (peak after normalising, default 0.55), and
// "loop": true for a sound the game loops, whose end cross-fades into its start.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace pimo::sound {

constexpr int kRate = 44100;

// Renders the recipe into round(length x rate) mono samples; throws
// std::runtime_error naming the field on a bad recipe.
std::vector<float> RenderEffect(const nlohmann::json& recipe, double lengthSeconds, unsigned seed);

// "c6" -> 1046.5 Hz; "a4" is 440. Throws on anything else.
double NoteFrequency(const std::string& name);
// "c6" -> MIDI key 84; "r" is not a note.
int NoteKey(const std::string& name);

}  // namespace pimo::sound
