#pragma once
// Music from a note score (a ".score" text beside the clip's record),
// played by FluidSynth through a General MIDI soundfont.
//
//   tempo 120                 beats a minute; a bar is four beats
//   bars 48                   the piece's length (a loop must fill its record's length)
//   swing 0.2                 off-beat eighths late by this part of an eighth
//   chords C G Am F7          one chord a bar, cycled over the bars (lines append)
//   part NAME program P [vol V] [pan N] [octave O] [style S] [velocity N] [reverb N]
//   NAME: e5:1 g5:.5 r:.5     notes of a part without a style: NOTE:BEATS, "r" rests,
//                             "c5+e5:2" plays a chord; the part's notes repeat over the bars
//   # a comment (after a space; "#" inside a note is a sharp)
// Styles play the chords by themselves: pad (held), strum (on the off-beats),
// bass-root, bass-walk, bass-pulse, arp-up, arp-updown, and for drums
// (channel 10, program ignored) drums-pop, drums-march, drums-shuffle,
// drums-boss, drums-soft, drums-bells.
#include <string>
#include <vector>

namespace pimo::sound {

struct Stereo {
    std::vector<float> left, right;
};

struct ScoreInfo {
    double tempo = 120.0;
    int bars = 0;
    double seconds() const { return bars * 4.0 * 60.0 / tempo; }
};

// Reads the score's header (throws std::runtime_error with the line on a bad score).
ScoreInfo ReadScoreInfo(const std::string& text);

// Renders the score to exactly round(length x 44100) frames. A loop gets
// the sound ringing past its end laid over its start, so it wraps without a
// seam; a piece that does not loop fades out over its last 0.3 s.
Stereo RenderScore(const std::string& text, const std::string& soundfont, double lengthSeconds, bool loop);

// The General MIDI soundfont: $PIMO_SOUNDFONT, else Debian's packages' paths; "" when none.
std::string FindSoundfont();

}  // namespace pimo::sound
