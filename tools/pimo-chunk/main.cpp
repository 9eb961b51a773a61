// pimo-chunk: the chunk authoring tool on area texts.
//
//   pimo-chunk check <area-file>
//       Reads the area text as the game does; prints "ok" or the line and reason.
//   pimo-chunk list <area-file>
//       Lists the chunk definitions: name, difficulty, chunk template, counts.
//   pimo-chunk show <area-file> <chunk>
//       Loads the chunk (with the one before it behind) into a scene and
//       prints every object with its place.
//   pimo-chunk regen <area-file> <chunk> [--snap] [--out FILE]
//       Loads the chunk, snaps its obstacles and pickups to the lane columns
//       with --snap, builds the definition back from the scene and writes the
//       area text to FILE (default: the area file itself).
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/storage/DataFolder.hpp"
#include "track/AreaText.hpp"
#include "track/CourseEditor.hpp"
#include "track/TrackPrefabs.hpp"

namespace {

using namespace pimo;

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

// The pickups a chunk can carry, by template path below "Prefab/Item/".
constexpr const char* kPickups[] = {"Coin", "LootBox", "GachaCoin", "DailyTask/DailyTaskItem",
                                    "FriendshipPowerUp/Potion", "FriendshipPowerUp/Magnet",
                                    "FriendshipPowerUp/Shoes", "FriendshipPowerUp/Gasing",
                                    "FriendshipPowerUp/Jetpack", "FriendshipPowerUp/CoinBlaster"};

int Usage() {
    std::cerr << "usage: pimo-chunk check <area-file>\n"
                 "       pimo-chunk list <area-file>\n"
                 "       pimo-chunk show <area-file> <chunk>\n"
                 "       pimo-chunk regen <area-file> <chunk> [--snap] [--out FILE]\n";
    return kUsage;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    return pimo::platform::DataFolder::ReadFile(path);
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    return pimo::platform::DataFolder::WriteFileAtomic(path, text);
}

std::optional<AreaData> ReadArea(const std::string& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) {
        std::cerr << file << ": cannot be read\n";
        return std::nullopt;
    }
    AreaText::Result result = AreaText::Read(*text);
    if (!result.area) {
        std::cerr << file << ":" << result.error.line << ": " << result.error.reason << "\n";
        return std::nullopt;
    }
    return std::move(result.area);
}

std::optional<WorldLevel> LevelOf(std::string_view res) {
    for (std::size_t i = 0; i < TrackPrefabs::Stages.size(); ++i)
        if (TrackPrefabs::Stages[i] == res) return static_cast<WorldLevel>(i);
    return std::nullopt;
}

void RegisterTemplates() {
    TrackPrefabs::Register();
    // The pickups only need a name and a place here.
    for (const char* item : kPickups) {
        const std::string path = std::string("Prefab/Item/") + item;
        if (!platform::Prefabs::Has(path)) platform::Prefabs::Register(path, [](platform::GameObject&) {});
    }
}

// A bench holding the editor, with the chunk `name` of `area` loaded.
struct Bench {
    platform::Engine engine;
    CourseEditor* editor = nullptr;
    const GridCourseScriptable* chunk = nullptr;

    bool Load(const AreaData& area, const std::string& name) {
        const std::optional<WorldLevel> level = LevelOf(area.res);
        chunk = area.GetChunk(name);
        if (!level) {
            std::cerr << "area \"" << area.name << "\": no templates for the world \"" << area.res << "\"\n";
            return false;
        }
        if (!chunk) {
            std::cerr << "area \"" << area.name << "\" has no chunk definition \"" << name << "\"\n";
            return false;
        }
        editor = &engine.scene().CreateObject("CourseEditor").AddComponent<CourseEditor>();
        editor->EnsureHolders();
        editor->worldLevel = *level;
        editor->chunkName = name;
        editor->prev = chunk->prev;
        editor->ShowEditor(area);
        return true;
    }
};

void PrintHolder(const char* title, const platform::GameObject* holder) {
    if (!holder) return;
    std::printf("%s:\n", title);
    for (int i = 0; i < holder->transform().childCount(); ++i) {
        const platform::Transform& child = *holder->transform().GetChild(i);
        const platform::Vector3 p = child.localPosition();
        std::printf("  %-28s (%.2f, %.2f, %.2f)\n", child.gameObject().name().c_str(), p.x, p.y, p.z);
    }
}

int Check(const std::string& file) {
    if (!ReadArea(file)) return kFailed;
    std::cout << "ok\n";
    return kOk;
}

int List(const std::string& file) {
    const std::optional<AreaData> area = ReadArea(file);
    if (!area) return kFailed;
    std::cout << area->name << " (" << area->res << "): " << area->chunk.size() << " chunk definitions\n";
    for (const GridCourseScriptable& def : area->chunk)
        std::printf("  %-16s d=%-2d %-14s obstacles=%zu pickups=%zu props=%zu%s\n", def.name.c_str(), def.d,
                    def.chunkName.c_str(), def.obstacles.size(), def.pickup.size(), def.props.size(),
                    def.HasM3() ? (" -> " + def.m3->c).c_str() : "");
    return kOk;
}

int Show(const std::string& file, const std::string& name) {
    const std::optional<AreaData> area = ReadArea(file);
    if (!area) return kFailed;
    Bench bench;
    if (!bench.Load(*area, name)) return kFailed;
    PrintHolder("chunk", bench.editor->chunkHolder);
    PrintHolder("obstacles", bench.editor->obstacleHolder);
    PrintHolder("props", bench.editor->propsHolder);
    PrintHolder("pickups", bench.editor->itemHolder);
    std::printf("preview behind: %d objects\n", bench.editor->tempHolder->transform().childCount());
    return kOk;
}

int Regen(const std::string& file, const std::string& name, bool snap, const std::string& out) {
    std::optional<AreaData> area = ReadArea(file);
    if (!area) return kFailed;
    Bench bench;
    if (!bench.Load(*area, name)) return kFailed;
    if (snap) bench.editor->SnapPosition();
    GridCourseScriptable generated = bench.editor->GenerateData();
    // A template the bench could not load would drop its objects: refuse.
    const GridCourseScriptable& before = *bench.chunk;
    if (generated.obstacles.size() != before.obstacles.size() || generated.props.size() != before.props.size() ||
        generated.pickup.size() != before.pickup.size()) {
        std::cerr << file << ": chunk \"" << name << "\" names templates that do not exist (obstacles "
                  << before.obstacles.size() << " -> " << generated.obstacles.size() << ", props "
                  << before.props.size() << " -> " << generated.props.size() << ", pickups " << before.pickup.size()
                  << " -> " << generated.pickup.size() << "); nothing written\n";
        return kFailed;
    }
    for (GridCourseScriptable& def : area->chunk)
        if (def.name == name) def = std::move(generated);
    const std::string target = out.empty() ? file : out;
    if (!WriteFile(target, AreaText::Write(*area))) {
        std::cerr << target << ": cannot be written\n";
        return kFailed;
    }
    std::cout << "wrote " << target << "\n";
    return kOk;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    RegisterTemplates();
    const std::string command = args[0];
    if (command == "check" && args.size() == 2) return Check(args[1]);
    if (command == "list" && args.size() == 2) return List(args[1]);
    if (command == "show" && args.size() == 3) return Show(args[1], args[2]);
    if (command == "regen" && args.size() >= 3) {
        bool snap = false;
        std::string out;
        for (std::size_t i = 3; i < args.size(); ++i) {
            if (args[i] == "--snap") snap = true;
            else if (args[i] == "--out" && i + 1 < args.size()) out = args[++i];
            else return Usage();
        }
        return Regen(args[1], args[2], snap, out);
    }
    return Usage();
}
