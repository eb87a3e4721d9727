// What a headless run records of the endless run every frame: the two numbers as the save
// record holds them and what the spawner has done.
#include <nlohmann/json.hpp>

#include "endless/endless_1.h"
#include "endless/run_record.h"
#include "platform/app.h"

namespace commando {

void Endless1::addRunTracer() {
    pf::App::get().addTracer(traceKey_, [this](nlohmann::json& out) {
        nlohmann::json spawner = {{"draws", draws_},
                                  {"spawns", spawns_},
                                  {"lastKind", nullptr},
                                  {"lastX", nullptr},
                                  // Below two children the refill test can never hold again.
                                  {"exhausted", insContainer->numChildren() < 2}};
        if (draws_ > 0) {
            spawner["lastKind"] = lastDraw_.kind;
            spawner["lastX"] = lastDraw_.x;
        }
        out["endless"] = {{"score", runScore(*sharedData)},
                          {"best", bestScore(*sharedData)},
                          {"spawner", std::move(spawner)}};
    });
}

}  // namespace commando
