#pragma once
// A prop that reports each placement to analytics under its own name (an
// empty or blank name reports nothing).
#include <string>

#include "track/PropsObject.hpp"
#include "track/PlacementReport.hpp"

namespace pimo {

class PropsObjectWAnalytic final : public PropsObject {
public:
    PIMO_COMPONENT(PropsObjectWAnalytic)

    static constexpr const char* ANALYTIC_PROPS = "game_props";

    std::string analyticName;  // per template

    PropsObjectWAnalytic() = default;
    // A copy (one of a pool) has its event built as it is made.
    PropsObjectWAnalytic(const PropsObjectWAnalytic& other);

    void Spawn() override;

private:
    PlacementReport m_report;
};

}  // namespace pimo
