#include "platform/art/reference_check.h"

#include <algorithm>
#include <set>
#include <vector>

namespace pf::art {
namespace {

struct Walk {
    const std::map<std::string, Symbol>& symbols;
    Problems& problems;
    std::set<std::string> done;
    std::vector<std::string> path;
    std::set<std::string> reported;

    void visit(const Symbol& s) {
        if (done.count(s.name)) return;
        path.push_back(s.name);
        for (const auto& layer : s.layers) {
            if (layer.kind != Layer::Kind::instance) continue;
            auto it = symbols.find(layer.symbol);
            if (it == symbols.end()) continue;
            auto onPath = std::find(path.begin(), path.end(), layer.symbol);
            if (onPath != path.end()) {
                reportCycle(onPath, layer);
                continue;
            }
            visit(it->second);
        }
        path.pop_back();
        done.insert(s.name);
    }

    void reportCycle(std::vector<std::string>::iterator from, const Layer& layer) {
        std::string chain;
        for (auto it = from; it != path.end(); ++it) chain += *it + " > ";
        chain += layer.symbol;
        if (!reported.insert(layer.where).second) return;
        problems.add(layer.where + ": symbol '" + layer.symbol + "' contains itself (" + chain +
                     ")");
    }
};

}  // namespace

void checkReferences(const std::map<std::string, Symbol>& symbols, Problems& problems) {
    for (const auto& [name, s] : symbols) {
        for (const auto& layer : s.layers) {
            if (layer.kind == Layer::Kind::instance && !symbols.count(layer.symbol)) {
                problems.add(layer.where + ": unknown symbol '" + layer.symbol + "'");
            }
        }
    }
    Walk walk{symbols, problems, {}, {}, {}};
    for (const auto& [name, s] : symbols) walk.visit(s);
}

}  // namespace pf::art
