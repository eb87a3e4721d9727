// Ownership bookkeeping: who made what, and whether that module is still loaded.
#include "platform/owned.h"

#include "platform/module.h"

namespace pf {

namespace {
Module* g_current = nullptr;
}

Module* Module::current() {
    return g_current;
}

ModuleScope::ModuleScope(Module* m) : previous_(g_current) {
    g_current = m;
}
ModuleScope::~ModuleScope() {
    g_current = previous_;
}

Owned::Owned() : owner_(g_current) {
    if (owner_) ++owner_->live_;
}

Owned::~Owned() {
    if (owner_) --owner_->live_;
}

bool Owned::ownerAlive() const {
    return owner_ == nullptr || owner_->alive();
}

}  // namespace pf
