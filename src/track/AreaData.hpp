#pragma once
// One world of the run as its area text describes it: name, resource folder,
// fog, bending, camera particles, the pools it needs and its chunk
// definitions with their placements and next-chunk rules.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Vector3Holder.hpp"
#include "platform/json/JsonRecord.hpp"
#include "track/Compass.hpp"

namespace pimo {

struct PimoFog {
    float r = 0.0f;  // colour, 0 to 255
    float g = 0.0f;
    float b = 0.0f;
    float d = 0.0f;      // seconds before the fog changes after an alternate route
    std::vector<int> c;  // camera particle ids; not read (the area's `e` is)

    float FogChangeDelay() const { return d; }
    void SetFogChangeDelay(float delay) { d = delay; }
    const std::vector<int>& CameraParticles() const { return c; }

    PIMO_JSON_FIELDS(PimoFog, r, g, b, d, c)
};

// One template to pool and how many copies the area needs.
struct PoolData {
    std::string n;  // template name
    int t = 0;      // copies

    PoolData() = default;
    PoolData(std::string name, int total) : n(std::move(name)), t(total) {}
    const std::string& Name() const { return n; }
    int Total() const { return t; }

    PIMO_JSON_FIELDS(PoolData, n, t)
};

// One next-chunk rule: candidates by difficulty tag and by definition name,
// and the stage a stage-change rule loads.
struct NextChunkData {
    std::vector<int> t;          // ChunkTag values
    std::vector<std::string> n;  // definition names
    std::string c;               // stage name

    // Present for modes 2 to 4: it names at least one tag or definition.
    bool HasCandidates() const { return !t.empty() || !n.empty(); }

    PIMO_JSON_FIELDS(NextChunkData, t, n, c)
};

struct ObstacleData {
    Vector3Holder l;  // offset from the chunk origin, chunk frame
    Vector3Holder s;  // scale; zero means one
    std::string name;

    void Reprecision();
    PIMO_JSON_FIELDS(ObstacleData, l, s, name)
};

struct PropsData {
    Vector3Holder l;                        // offset from the chunk origin
    Vector3Holder r;                        // Euler degrees, before the chunk's turn
    Vector3Holder s = Vector3Holder::One(); // applied unchanged
    std::string name;

    void Reprecision();
    PIMO_JSON_FIELDS(PropsData, l, r, s, name)
};

struct ItemData {
    Vector3Holder l;   // offset from the chunk origin
    std::string name;  // the pickup's pool key (its template name)

    void Reprecision();
    PIMO_JSON_FIELDS(ItemData, l, name)
};

// One chunk definition.
struct GridCourseScriptable {
    std::string name;
    std::vector<std::string> next;  // authoring only
    std::optional<NextChunkData> m1;  // normal rule
    std::optional<NextChunkData> m2;  // coin- and time-gated rule
    std::optional<NextChunkData> m3;  // stage-change rule
    std::optional<NextChunkData> m4;  // boss rule
    std::string prev;                 // authoring only
    int d = 0;                        // difficulty, a ChunkTag value
    int gridLength = 0;               // authoring only
    std::string chunkName;            // chunk template name
    std::vector<ObstacleData> obstacles;
    std::vector<ItemData> pickup;
    std::vector<PropsData> props;

    bool HasM2() const { return m2 && m2->HasCandidates(); }
    bool HasM3() const { return m3 && m3->HasCandidates(); }
    bool HasM4() const { return m4 && m4->HasCandidates(); }
    ChunkTag Difficulty() const { return static_cast<ChunkTag>(d); }
    void SetDifficulty(ChunkTag tag) { d = static_cast<int>(tag); }

    PIMO_JSON_FIELDS(GridCourseScriptable, name, next, m1, m2, m3, m4, prev, d, gridLength, chunkName, obstacles,
                     pickup, props)
};

struct AreaData {
    std::string name;  // "AmbrelTown", "Brackel Cave", "Sewer", "QuillonHouse"
    std::string res;   // resource folder word and pool-key prefix
    PimoFog fog;
    float bending = 4.0f;
    std::vector<int> e;  // camera particle ids switched on in this area
    int v = 0;           // authoring format version
    std::vector<GridCourseScriptable> chunk;
    std::vector<PoolData> p;  // props to pool
    std::vector<PoolData> o;  // obstacles to pool
    std::vector<PoolData> c;  // chunk templates to pool

    // Parses and checks an area text: nullopt, with a log line, for text that
    // is not an area object or an area with fewer than two chunk definitions
    // (the first starts every run, the second is the rules' fallback).
    static std::optional<AreaData> Parse(std::string_view text);

    // First definition of that name, or nullptr.
    const GridCourseScriptable* GetChunk(std::string_view chunkName) const;
    // Definitions whose difficulty is among `tags`, in list order, each once.
    std::vector<const GridCourseScriptable*> GetChunks(const std::vector<int>& tags) const;
    // Definitions whose name is among `names`, in list order, each once.
    std::vector<const GridCourseScriptable*> GetChunks(const std::vector<std::string>& names) const;
    // The same, appended to `out` (lets a caller reuse its buffer).
    void AppendChunks(const std::vector<int>& tags, std::vector<const GridCourseScriptable*>& out) const;
    void AppendChunks(const std::vector<std::string>& names, std::vector<const GridCourseScriptable*>& out) const;

    int Version() const { return v; }
    const std::vector<int>& CameraParticleEffects() const { return e; }
    const std::vector<PoolData>& ObstacleList() const { return o; }
    const std::vector<PoolData>& ChunkList() const { return c; }
    const std::vector<PoolData>& PropList() const { return p; }

    PIMO_JSON_FIELDS(AreaData, name, res, fog, bending, e, v, chunk, p, o, c)
};

}  // namespace pimo
