/*
 * Turns the text of a boss's pattern file into a checked BossModel, then answers which attack a
 * given turn uses. Parse reads the JSON, lets Validate refuse what the lookups could not work
 * with, and only then has DropRepeats thin out the pools. PhaseAt and AttackOfTurn index the lists
 * directly on the strength of those checks, so a model filled by other means must meet the same
 * rules. Progress through a phase lives in the caller's BossTurnState, which points into b, so the
 * model must stay in place while that state is in use.
 */
#include "run/BossModel.hpp"

#include <algorithm>
#include <cstdlib>

#include "core/PimoDebugger.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/Random.hpp"

namespace pimo {

namespace {

bool Refuse(std::string_view source, const std::string& why) {
    platform::Log::Error("Boss pattern file " + std::string(source) + " refused: " + why);
    return false;
}

// Every id of the rule lies in 1..count.
bool IdsInRange(const BossTurnPattern& rule, std::size_t count) {
    // An empty id list passes; AttackOfTurn then falls back to the first attack. Testing for 1
    // first keeps a negative id from turning into a huge number in the cast.
    return std::all_of(rule.a.begin(), rule.a.end(),
                       [count](int id) { return id >= 1 && static_cast<std::size_t>(id) <= count; });
}

bool Validate(const BossModel& model, std::string_view source) {
    if (model.p.empty()) return Refuse(source, "it lists no attack");
    for (std::size_t k = 0; k < model.p.size(); ++k)
        if (model.p[k].l.empty()) return Refuse(source, "attack " + std::to_string(k + 1) + " has no object");
    if (model.b.empty()) return Refuse(source, "it lists no fight phase");
    for (std::size_t k = 1; k < model.b.size(); ++k)
        if (model.b[k].d < model.b[k - 1].d) return Refuse(source, "its phases are not in ascending order of d");
    // The phases are in ascending order by now, so the last one holds the largest d.
    if (model.b.back().d < 1) return Refuse(source, "its last phase gives a life below one hit");
    for (std::size_t k = 0; k < model.b.size(); ++k) {
        const BossFightPattern& phase = model.b[k];
        const std::string where = "phase " + std::to_string(k + 1);
        bool everyTurn = false;
        for (const BossTurnPattern& rule : phase.a) {
            if (rule.m == 0) return Refuse(source, where + " has a turn rule of modulo 0");
            // A modulo of -1 counts too, since every turn divides by it without remainder.
            if (std::abs(rule.m) == 1) everyTurn = true;
            if (!IdsInRange(rule, model.p.size())) return Refuse(source, where + " names an attack id outside 1.." + std::to_string(model.p.size()));
        }
        if (!everyTurn) return Refuse(source, where + " has no turn rule for every turn (a rule with m = 1)");
        // Only the ids are checked here: AttackOfTurn takes opening entries by position and does
        // not read their m.
        for (const BossTurnPattern& rule : phase.i)
            if (!IdsInRange(rule, model.p.size()))
                return Refuse(source, where + "'s opening sequence names an attack id outside 1.." + std::to_string(model.p.size()));
    }
    for (const BossObstaclePool& kind : model.o)
        if (kind.l.empty()) return Refuse(source, "obstacle kind " + kind.c + " lists no template");
    return true;
}

// Keeps the first of repeated kinds and of repeated templates within a kind.
void DropRepeats(BossModel& model, std::string_view source) {
    std::vector<std::string> seen;
    // The seen list is captured by reference, so it stays one list even if the algorithm copies
    // the predicate.
    std::erase_if(model.o, [&](const BossObstaclePool& kind) {
        if (std::find(seen.begin(), seen.end(), kind.c) == seen.end()) {
            seen.push_back(kind.c);
            return false;
        }
        platform::Log::Warning("Boss pattern file " + std::string(source) + ": obstacle kind " + kind.c +
                               " repeated; the first entry is kept");
        return true;
    });
    for (BossObstaclePool& kind : model.o) {
        std::vector<std::string> names;
        std::erase_if(kind.l, [&](const std::string& t) {
            if (std::find(names.begin(), names.end(), t) == names.end()) {
                names.push_back(t);
                return false;
            }
            platform::Log::Warning("Boss pattern file " + std::string(source) + ": template " + t + " repeated in kind " +
                                   kind.c + "; it counts once");
            return true;
        });
    }
    // Kinds named by an attack but missing from the pools are skipped when thrown.
    for (const AttackPattern& attack : model.p)
        for (const AttackData& object : attack.l)
            if (std::none_of(model.o.begin(), model.o.end(), [&](const BossObstaclePool& k) { return k.c == object.n; }))
                platform::Log::Warning("Boss pattern file " + std::string(source) + ": obstacle kind " + object.n +
                                       " is not among its pools; its objects will be skipped");
}

}  // namespace

std::optional<BossModel> BossModel::Parse(std::string_view text, std::string_view source) {
    std::optional<BossModel> model = platform::json::FromJson<BossModel>(text);
    if (!model) {
        Refuse(source, "it is not a JSON object");
        return std::nullopt;
    }
    // Validation comes first, so a repeated kind with no templates refuses the whole file although
    // DropRepeats would have removed it.
    if (!Validate(*model, source)) return std::nullopt;
    DropRepeats(*model, source);
    return model;
}

// With phases of d = 3 and d = 6, hits 0 to 3 give the first, 4 to 6 the second, and 7 or more
// still the second.
const BossFightPattern& BossModel::PhaseAt(int damageTaken) const {
    for (const BossFightPattern& phase : b)
        if (phase.d >= damageTaken) return phase;
    return b.back();
}

const AttackPattern& BossModel::AttackOfTurn(int damageTaken, int turn, BossTurnState& state) const {
    const BossFightPattern& current = PhaseAt(damageTaken);
    // Phases are told apart by address; a fresh state holds null, so the first call also starts an
    // opening sequence.
    if (&current != state.prevPattern) {
        state.prevPattern = &current;
        state.currentPatternSequence = 0;
    }
    const BossTurnPattern* rule = nullptr;
    if (!current.i.empty() && state.currentPatternSequence < static_cast<int>(current.i.size())) {
        rule = &current.i[static_cast<std::size_t>(state.currentPatternSequence)];
        ++state.currentPatternSequence;
    } else {
        // The first matching rule wins, so order matters: with m = 3 listed before m = 1, turns 3
        // and 6 take the former and turns 1, 2, 4 and 5 the latter. The turn number is the
        // battle's, not counted from the start of the phase.
        for (const BossTurnPattern& candidate : current.a)
            if (candidate.m != 0 && turn % candidate.m == 0) {
                rule = &candidate;
                break;
            }
    }
    if (!rule || rule->a.empty()) {
        PimoDebugger::PrintWarning("ERROR");
        return p.front();
    }
    // The index is valid only because Range leaves out its upper end; id 1 then maps to p[0].
    const int id = rule->a[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(rule->a.size())))];
    return p[static_cast<std::size_t>(id - 1)];
}

// Only the first object decides, so a rocket further down the list does not make this a rocket
// attack.
bool BossModel::IsRocketAttack(const pimo::AttackPattern& attack) {
    return !attack.l.empty() && attack.l.front().n == kRocketKind;
}

}  // namespace pimo
