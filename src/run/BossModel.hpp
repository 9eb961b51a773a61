#pragma once
// A boss's pattern file: its life, the wait before each attack turn, the
// attacks it knows, the fight phases with their turn rules, and the obstacle
// kinds it throws or fires. The keys are the file's own one- and two-letter
// names.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonRecord.hpp"
#include "run/AttackGrid.hpp"

namespace pimo {

// One object of an attack: its landing cell and its obstacle kind.
struct AttackData {
    int p = 0;      // an AttackGrid value
    std::string n;  // the kind, the `c` of one obstacle pool; "E3" is the rocket

    AttackGrid Position() const { return static_cast<AttackGrid>(p); }
    const std::string& Name() const { return n; }

    PIMO_JSON_FIELDS(AttackData, p, n)
};

// The objects of one attack, all thrown (or all fired) in one turn.
struct AttackPattern {
    std::vector<AttackData> l;

    const std::vector<AttackData>& List() const { return l; }

    PIMO_JSON_FIELDS(AttackPattern, l)
};

// A turn rule: on turns that are multiples of `m`, one of the attack ids
// (1-based positions in the boss's attack list) drawn at random.
struct BossTurnPattern {
    int m = 0;
    std::vector<int> a;

    int TurnModulo() const { return m; }
    const std::vector<int>& AttackPatternId() const { return a; }

    PIMO_JSON_FIELDS(BossTurnPattern, m, a)
};

// A fight phase: in force while the hits taken are at most `d`; its opening
// sequence `i` is used one entry a turn from the turn it becomes current,
// then the rules `a`.
struct BossFightPattern {
    int d = 0;
    std::vector<BossTurnPattern> a;
    std::vector<BossTurnPattern> i;

    int DamageTaken() const { return d; }
    const std::vector<BossTurnPattern>& AttackPattern() const { return a; }
    const std::vector<BossTurnPattern>& SequenceAttack() const { return i; }

    PIMO_JSON_FIELDS(BossFightPattern, d, a, i)
};

// An obstacle kind and its template variants.
struct BossObstaclePool {
    std::string c;
    std::vector<std::string> l;

    const std::string& Name() const { return c; }
    const std::vector<std::string>& Resources() const { return l; }

    PIMO_JSON_FIELDS(BossObstaclePool, c, l)
};

// Where a boss stands in its phases between turns.
struct BossTurnState {
    const BossFightPattern* prevPattern = nullptr;
    int currentPatternSequence = 0;
};

struct BossModel {
    static constexpr std::string_view kRocketKind = "E3";

    std::string name;
    int l = 0;      // life in hits; replaced by the last phase's `d` at load
    float ad = 0;   // seconds before each attack turn
    std::vector<pimo::AttackPattern> p;
    std::vector<BossFightPattern> b;
    std::vector<pimo::BossObstaclePool> o;

    int Life() const { return l; }
    void SetLife(int life) { l = life; }
    float AttackDelay() const { return ad; }
    const std::vector<pimo::AttackPattern>& AttackPatterns() const { return p; }
    const std::vector<BossFightPattern>& BossPatterns() const { return b; }
    const std::vector<pimo::BossObstaclePool>& BossObstaclePool() const { return o; }

    // Reads a pattern file. A file the fight could not run on (not JSON, no
    // phase, phases out of order, a last phase below one hit, a turn rule of
    // modulo 0, a phase without a rule for every turn, an attack without
    // objects, an attack id outside the attack list, a kind without
    // templates) is refused with a log line naming `source`. Repeated kind
    // or template names are logged and only their first entry is kept.
    static std::optional<BossModel> Parse(std::string_view text, std::string_view source);

    // The phase in force at `damageTaken` hits: the first whose `d` is at
    // least that; the last phase past it.
    const BossFightPattern& PhaseAt(int damageTaken) const;
    // The attack of turn `turn` (numbered from 1) at `damageTaken` hits,
    // moving `state` through the phase's opening sequence. The id is drawn
    // over the whole id list of the rule.
    const pimo::AttackPattern& AttackOfTurn(int damageTaken, int turn, BossTurnState& state) const;
    // The attack is fired as rockets: its first object is of kind "E3".
    static bool IsRocketAttack(const pimo::AttackPattern& attack);

    PIMO_JSON_FIELDS(BossModel, name, l, ad, p, b, o)
};

}  // namespace pimo
