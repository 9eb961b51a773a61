// pimo-sound: renders the game's sounds from their sources.
//
// Every clip is a record under the assets' "Sound/" folder ("Sound/SFX/x.json"
// holding its "length"). An effect or voice carries its recipe in the record
// ("synth", see EffectSynth.hpp); a music track has a note score beside it
// ("Sound/BGM/x.score", see MusicScore.hpp), played through FluidSynth.
//
//   pimo-sound list
//       Every clip: resource path, kind, length, source.
//   pimo-sound render NAME --out FILE.wav|FILE.ogg
//       One clip, by resource path ("Sound/SFX/action_crash") or name ("action_crash").
//   pimo-sound render-all --out DIR [--effects | --music] [--ogg]
//       Every clip (or every effect, or every track) to DIR/<path>.wav; --ogg
//       writes music as Ogg Vorbis (the build's form).
// Options: --assets DIR (default: the source tree's assets), --soundfont FILE
// (default: $PIMO_SOUNDFONT or the Debian soundfont packages' files).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "EffectSynth.hpp"
#include "MusicScore.hpp"
#include "SoundWriter.hpp"

namespace {

namespace fs = std::filesystem;
using namespace pimo::sound;

// Exit codes: kFailed stands for missing clips and errors during the work, kUsage for a command
// line that makes no sense.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

int Usage() {
    std::cerr << "usage: pimo-sound list [--assets DIR]\n"
                 "       pimo-sound render NAME --out FILE.wav|FILE.ogg [--assets DIR] [--soundfont FILE]\n"
                 "       pimo-sound render-all --out DIR [--effects | --music] [--ogg] [--assets DIR] [--soundfont FILE]\n";
    return kUsage;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The presence of a score file beside the record is what makes a clip music; nothing in the record
// itself decides it.
struct Clip {
    std::string path;  // resource path, "Sound/SFX/action_crash"
    fs::path record;
    fs::path score;  // music only
    bool music() const { return !score.empty(); }
};

std::vector<Clip> FindClips(const fs::path& assets) {
    std::vector<Clip> clips;
    std::error_code error;
    // With the error code a missing folder gives an empty list instead of an exception, and main
    // reports that. An error on the way ends the walk with the clips found so far.
    for (fs::recursive_directory_iterator it(assets / "Sound", error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() != ".json") continue;
        Clip clip;
        clip.record = it->path();
        // A record at Sound/SFX/x.json under the assets becomes "Sound/SFX/x", with forward
        // slashes on any platform.
        clip.path = fs::relative(it->path(), assets).replace_extension().generic_string();
        fs::path score = it->path();
        score.replace_extension(".score");
        // A missing score may set error, but it.increment(error) sets it anew before the loop
        // tests it, so the walk goes on.
        if (fs::is_regular_file(score, error)) clip.score = score;
        clips.push_back(std::move(clip));
    }
    // Directory order is unspecified. Sorting makes the listing repeatable and settles which clip
    // a short name finds first.
    std::sort(clips.begin(), clips.end(), [](const Clip& a, const Clip& b) { return a.path < b.path; });
    return clips;
}

// The FNV-1a hash, written out because std::hash may differ between libraries. The multiplication
// is meant to wrap, which is well defined for unsigned. The seed hangs on the resource path, so
// moving or renaming a clip changes it.
unsigned Seed(const std::string& text) {
    unsigned hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

// Guarantees a positive numeric length, so callers read it without further tests. Text that is not
// JSON throws from the parser.
nlohmann::json ReadRecord(const Clip& clip) {
    const auto text = ReadFile(clip.record);
    if (!text) throw std::runtime_error("cannot read " + clip.record.string());
    nlohmann::json record = nlohmann::json::parse(*text);
    if (!record.is_object() || !record.contains("length") || !record["length"].is_number() ||
        !(record["length"].get<double>() > 0.0))
        throw std::runtime_error(clip.record.string() + " has no \"length\" in seconds");
    return record;
}

// Renders the clip into interleaved samples; sets `channels`.
std::vector<float> Render(const Clip& clip, const std::string& soundfont, int& channels) {
    const nlohmann::json record = ReadRecord(clip);
    const double length = record["length"].get<double>();
    if (clip.music()) {
        if (soundfont.empty())
            throw std::runtime_error("no General MIDI soundfont (install fluid-soundfont-gm or set PIMO_SOUNDFONT)");
        const auto text = ReadFile(clip.score);
        if (!text) throw std::runtime_error("cannot read " + clip.score.string());
        Stereo music;
        try {
            music = RenderScore(*text, soundfont, length, record.value("loop", true));
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(clip.score.string() + ": " + e.what());
        }
        channels = 2;
        // The writers expect frames side by side: frame 5 goes to indices 10 (left) and 11
        // (right).
        std::vector<float> out(music.left.size() * 2);
        for (std::size_t i = 0; i < music.left.size(); ++i) {
            out[2 * i] = music.left[i];
            out[2 * i + 1] = music.right[i];
        }
        return out;
    }
    channels = 1;
    // Catches std::exception rather than runtime_error, since the JSON library's own errors, such
    // as a field of the wrong type, do not derive from the latter.
    try {
        return RenderEffect(record, length, Seed(clip.path));
    } catch (const std::exception& e) {
        throw std::runtime_error(clip.record.string() + ": " + e.what());
    }
}

// The extension alone picks the format, and anything other than ".ogg" gets WAV.
void Write(const fs::path& file, const std::vector<float>& samples, int channels) {
    if (file.extension() == ".ogg")
        WriteOgg(file, samples, channels, 0.4f);
    else
        WriteWav(file, samples, channels);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    const std::string command = args[0];
    // Later sources win: the path built into the program, then PIMO_ASSETS, then --assets. The
    // soundfont works the same way, as --soundfont replaces what FindSoundfont returned.
    fs::path assets = PIMO_SOURCE_ASSETS;
    if (const char* env = std::getenv("PIMO_ASSETS"); env && *env) assets = env;
    std::string soundfont = FindSoundfont();
    std::optional<fs::path> out;
    std::string name;
    bool effectsOnly = false, musicOnly = false, ogg = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option that needs a value but stands last matches none of its branches. It cannot
        // become the clip name either, because of the leading dashes, so it ends in the usage
        // text.
        const bool hasValue = i + 1 < args.size();
        if (a == "--out" && hasValue) out = args[++i];
        else if (a == "--assets" && hasValue) assets = args[++i];
        else if (a == "--soundfont" && hasValue) soundfont = args[++i];
        else if (a == "--effects") effectsOnly = true;
        else if (a == "--music") musicOnly = true;
        else if (a == "--ogg") ogg = true;
        else if (command == "render" && name.empty() && !a.starts_with("--")) name = a;
        else return Usage();
    }

    const std::vector<Clip> clips = FindClips(assets);
    if (clips.empty()) {
        std::cerr << "pimo-sound: no clip records under " << (assets / "Sound").string() << "\n";
        return kFailed;
    }
    try {
        if (command == "list") {
            for (const Clip& clip : clips) {
                // Reads the record for its length, so one bad record ends the listing with an
                // error after the clips before it.
                const nlohmann::json record = ReadRecord(clip);
                std::printf("%-48s %-6s %7.2f s  %s\n", clip.path.c_str(), clip.music() ? "music" : "effect",
                            record["length"].get<double>(),
                            (clip.music() ? clip.score : clip.record).lexically_relative(assets).c_str());
            }
            return kOk;
        }
        if (command == "render") {
            if (name.empty() || !out) return Usage();
            for (const Clip& clip : clips) {
                // Either the full path or the bare file name matches. When two folders hold the
                // same name, the first in path order is taken, and the full path reaches the
                // other.
                if (clip.path != name && clip.record.stem() != name) continue;
                int channels = 1;
                const std::vector<float> samples = Render(clip, soundfont, channels);
                Write(*out, samples, channels);
                std::printf("%s -> %s\n", clip.path.c_str(), out->c_str());
                return kOk;
            }
            std::cerr << "pimo-sound: no clip \"" << name << "\" under " << assets.string() << "\n";
            return kFailed;
        }
        if (command == "render-all") {
            if (!out || (effectsOnly && musicOnly)) return Usage();
            const auto start = std::chrono::steady_clock::now();
            std::uintmax_t bytes = 0;
            int count = 0;
            // The first clip that fails ends the run through the catch below; files written before
            // it stay in place.
            for (const Clip& clip : clips) {
                if ((effectsOnly && clip.music()) || (musicOnly && !clip.music())) continue;
                int channels = 1;
                const std::vector<float> samples = Render(clip, soundfont, channels);
                // The ending is appended, not swapped in, so a dot inside a clip's name survives.
                // The clip's folders are repeated under the output folder, and Open creates them.
                const fs::path file = *out / (clip.path + (ogg && clip.music() ? ".ogg" : ".wav"));
                Write(file, samples, channels);
                // Write has closed the file by the time it returns, so the size on disk is
                // complete.
                bytes += fs::file_size(file);
                ++count;
            }
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("pimo-sound: %d clips, %.1f MB, %.1f s\n", count, bytes / 1048576.0, seconds);
            return kOk;
        }
    } catch (const std::exception& e) {
        std::cerr << "pimo-sound: " << e.what() << "\n";
        return kFailed;
    }
    // An unknown command matches none of the branches and lands here.
    return Usage();
}
