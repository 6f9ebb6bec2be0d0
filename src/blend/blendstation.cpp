#include "blendstation.h"

namespace marivo::blend {

// Placeholder until the engine lands: one step from the first source straight to the target.
Plan PlanBlend(const Request& r) {
    Plan p;
    p.costPerSource.assign(r.sources.size(), 0);
    p.banksAfter.assign(r.sources.size(), std::nullopt);
    if (!r.sources.empty())
        p.steps.push_back({0, r.targetPressure, 0, std::nullopt, r.targetO2, r.targetHe, 0});
    p.settledPressure = r.targetPressure;
    p.o2 = r.targetO2;
    p.he = r.targetHe;
    return p;
}

} // namespace marivo::blend
