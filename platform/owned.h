// Every platform object remembers the module whose code created it, so that unloading
// a module can stop and count everything it made.
#pragma once

namespace pf {

class Module;

class Owned {
  public:
    Owned();
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    virtual ~Owned();

    Module* owner() const { return owner_; }
    // True while the owning module is loaded (objects of the host itself are always alive).
    bool ownerAlive() const;

  private:
    Module* owner_;
};

}  // namespace pf
