#include "platform/art/reference_check.h"

#include <algorithm>
#include <set>
#include <vector>

#include "platform/one_line.h"

namespace pf::art {
namespace {

// Symbols inside symbols deeper than this are no art of ours; the bound keeps building a
// clip, which goes down the chain, within the stack.
constexpr size_t kMaxSymbolNesting = 64;

struct Walk {
    const std::map<std::string, Symbol>& symbols;
    Problems& problems;
    // Symbols walked to the end, with the depth of the deepest chain from each.
    std::map<std::string, size_t> depth;
    std::vector<std::string> path;
    std::set<std::string> reported;
    bool tooDeepReported = false;

    size_t visit(const Symbol& s) {
        if (auto known = depth.find(s.name); known != depth.end()) return known->second;
        path.push_back(s.name);
        size_t below = 0;
        for (const auto& layer : s.layers) {
            if (layer.kind != Layer::Kind::instance) continue;
            auto it = symbols.find(layer.symbol);
            if (it == symbols.end()) continue;
            auto onPath = std::find(path.begin(), path.end(), layer.symbol);
            if (onPath != path.end()) {
                reportCycle(onPath, layer);
                continue;
            }
            if (path.size() >= kMaxSymbolNesting) {
                reportTooDeep(layer.where, path.front());
                continue;
            }
            below = std::max(below, visit(it->second));
        }
        path.pop_back();
        const size_t deepest = below + 1;
        // A chain may also grow too deep through symbols walked before, from elsewhere.
        if (deepest > kMaxSymbolNesting && path.empty())
            reportTooDeep(s.layers.front().where, s.name);
        depth.emplace(s.name, deepest);
        return deepest;
    }

    // Once: a chain of thousands would otherwise give a line for every cut.
    void reportTooDeep(const std::string& where, const std::string& from) {
        if (tooDeepReported) return;
        tooDeepReported = true;
        problems.add(where + ": symbols nested more than " + std::to_string(kMaxSymbolNesting) +
                     " deep, from symbol '" + from + "'");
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
                problems.add(layer.where + ": unknown symbol '" + excerpt(layer.symbol) + "'");
            }
        }
    }
    Walk walk{symbols, problems, {}, {}, {}};
    for (const auto& [name, s] : symbols) walk.visit(s);
}

}  // namespace pf::art
