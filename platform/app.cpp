// The frame loop and everything it drives.
#include "platform/app.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "platform/input_router.h"
#include "platform/module_mapping.h"
#include "platform/one_line.h"
#include "platform/playhead_pass.h"
#include "platform/timer.h"
#include "platform/tweens.h"

namespace pf {

namespace {
// Set by the constructor and cleared at the end of the destructor. It does not own the app.
App* g_app = nullptr;

// Only letters, digits and the underscore pass, so a name cannot hold a dot or a slash and stays a
// single path component when loadModule builds the file path: "bolum_20" passes, "../x" does not.
// The lambda takes unsigned char because isalnum is undefined for negative values.
bool validModuleName(const std::string& name) {
    if (name.empty() || name.size() > kLongestModuleName) return false;
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}
}  // namespace

// config_ is declared before rng_, so the seed is already in place when rng_ reads it. The sound
// backend is moved out of config_ here; from then on only sound_ holds it.
App::App(AppConfig config) : config_(std::move(config)), rng_(config_.seed) {
    g_app = this;
    sound_ = std::move(config_.sound);
    if (!sound_) throw std::invalid_argument("the app needs a sound backend");
    stage_ = std::make_shared<Container>();
    stage_->setName("stage");
    device_ = std::make_unique<Device>();
    input_ = std::make_unique<InputRouter>(*stage_);
    tweens_ = std::make_unique<Tweens>();
}

// The order matters. Modules are marked dead first, so invoke runs nothing more for them; then
// queued work, frame handlers and tweens go while the stage they may refer to still exists. The
// roots are released after the stage has let go of its children, and g_app is cleared last because
// dying objects can call back into the app, as forgetTarget expects.
App::~App() {
    for (auto& m : modules_) m->alive_ = false;
    queue_.clear();
    dropFrameEntries([](const FrameEntry&) { return true; });
    tweens_.reset();
    for (auto& c : channels_) c->voice_ = -1;
    channels_.clear();
    stage_->removeChildren();
    for (auto& m : modules_) m->root_.reset();
    stage_.reset();
    device_.reset();
    tracers_.clear();
    g_app = nullptr;
    // Module code stays mapped: objects the host still holds may point into it.
}

// Dereferences without a check, so an App must exist; ask exists() first where that is not
// certain.
App& App::get() {
    return *g_app;
}
bool App::exists() {
    return g_app != nullptr;
}

std::filesystem::path App::assetPath(const std::string& relative) const {
    return config_.assetDir / relative;
}

// The work runs in the next drainQueue, or later in the current one when it is posted by work that
// is running. There is no locking here, so call it from the thread that runs tick.
void App::post(std::function<void()> work) {
    queue_.push_back(std::move(work));
}

void App::touchDown(int id, double x, double y) {
    post([this, id, x, y] { input_->down(id, {x, y}); });
}
void App::touchMove(int id, double x, double y) {
    post([this, id, x, y] { input_->move(id, {x, y}); });
}
void App::touchUp(int id, double x, double y) {
    post([this, id, x, y] { input_->up(id, {x, y}); });
}
Point App::pointer() const {
    return input_->pointer();
}

void App::keyDown(int code) {
    post([this, code] {
        // The target is chosen when the work runs, not when the key arrived, so an earlier queued
        // load or unload is taken into account. With nothing to focus on, the key is dropped.
        DisplayObject* target = focusRoot();
        if (!target) return;
        // A key handler may unload the very module it belongs to; this reference keeps the target
        // alive until the dispatch returns.
        auto keep = target->weak_from_this().lock();
        Event e(ev::keyDown, true);
        e.keyCode = code;
        target->dispatchEvent(e);
    });
}

void App::deviceKey(int code) {
    post([this, code] {
        Event e(ev::keyDown);
        e.keyCode = code;
        device_->dispatchEvent(e);
        // The back key leaves the game only if no listener prevented the default and the device
        // allows it, so the listeners must have run before this test.
        if (code == key::back && !e.defaultPrevented && device_->backKeyLeaves()) device_->exit();
    });
}

void App::activate() {
    post([this] { device_->dispatchEvent(ev::activate); });
}
void App::deactivate() {
    post([this] { device_->dispatchEvent(ev::deactivate); });
}

// A null owner stands for code outside any module and is always run. While depth_ is above zero
// releaseDeadModules does nothing, so a module that unloads itself from its own callback is not
// taken apart under the running code. Calls may nest, which is why this is a count and not a flag.
bool App::invoke(Module* owner, const std::function<void()>& fn) {
    if (owner && !owner->alive_) return false;
    ModuleScope scope(owner);
    ++depth_;
    fn();
    --depth_;
    return true;
}

// The frame number goes up first, so all steps below see the new time from now(). Timers and
// finished sounds come before the queue, so work they post still runs in this frame. Playheads
// move before the frame handlers, and tweens follow both.
void App::tick() {
    ++frame_;
    sound_->advance(kFrameSeconds);
    fireTimers();
    pollSounds();
    drainQueue();
    advancePlayheads();
    deliverFrame();
    tweens_->update(now());
    releaseDeadModules();
}

void App::drainQueue() {
    // Runs until the queue is empty, including work posted meanwhile. Each item is taken off
    // before it runs, and modules it unloaded are released before the next one starts.
    while (!queue_.empty()) {
        auto work = std::move(queue_.front());
        queue_.pop_front();
        work();
        releaseDeadModules();
    }
}

void App::advancePlayheads() {
    runPlayheadPass(*stage_, [this](Clip& c, PlayheadStep step) {
        // An earlier step of the same pass may have taken this clip off the stage; it is then
        // skipped.
        if (!c.onStage()) return;
        invoke(c.owner(), [&] { (c.*step)(); });
    });
}

void App::onFrame(EventTarget* target, const std::string& key, std::function<void()> fn) {
    // The first registration for a target and key wins: a second one is ignored, its function too.
    if (hasFrame(target, key)) return;
    auto e = std::make_shared<FrameEntry>();
    e->target = target;
    // Null when no shared pointer owns the target. Such an object is not kept alive by its entry
    // and must be reported through forgetTarget before it dies.
    e->keep = target->weak_from_this().lock();
    e->key = key;
    e->fn = std::move(fn);
    e->owner = Module::current();
    frameEntries_.push_back(std::move(e));
}

void App::offFrame(EventTarget* target, const std::string& key) {
    auto it = std::find_if(frameEntries_.begin(), frameEntries_.end(),
                           [&](const auto& e) { return e->target == target && e->key == key; });
    if (it == frameEntries_.end()) return;
    auto dying = std::move(*it);  // dies after the erase: it may take its object with it
    frameEntries_.erase(it);
}

bool App::hasFrame(const EventTarget* target, const std::string& key) const {
    return std::any_of(frameEntries_.begin(), frameEntries_.end(),
                       [&](const auto& e) { return e->target == target && e->key == key; });
}

size_t App::frameHandlerCount() const {
    return frameEntries_.size();
}

void App::forgetTarget(EventTarget* target) {
    // The snapshot in deliverFrame shares these entries, so clearing the pointer here also makes a
    // delivery in progress skip them. Removing them from the list alone would not.
    for (auto& e : frameEntries_)
        if (e->target == target) e->target = nullptr;
    dropFrameEntries([](const FrameEntry& e) { return e.target == nullptr; });
}

void App::dropFrameEntries(const std::function<bool(const FrameEntry&)>& doomed) {
    // An entry may hold the last reference to its object, whose destructor comes back here
    // through forgetTarget: the list must be whole again before any entry dies.
    std::vector<std::shared_ptr<FrameEntry>> kept, dropped;
    for (auto& e : frameEntries_) (doomed(*e) ? dropped : kept).push_back(std::move(e));
    // The list is complete again here; the dropped entries die only when the function returns.
    frameEntries_ = std::move(kept);
}

void App::deliverFrame() {
    // Handlers added during delivery wait for the next frame; handlers removed during it
    // still run now, since they were registered when it began.
    auto snapshot = entryCopies_.take();
    snapshot.assign(frameEntries_.begin(), frameEntries_.end());
    for (const auto& e : snapshot) {
        if (!e->target) continue;
        invoke(e->owner, e->fn);
    }
    entryCopies_.giveBack(std::move(snapshot));
}

void App::addTimer(Timer* t) {
    // A timer listed twice would be visited twice in one pass, so a repeated add does nothing.
    if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) timers_.push_back(t);
}

void App::removeTimer(Timer* t) {
    std::erase(timers_, t);
}

void App::fireTimers() {
    const double nowMs = now() * 1000.0;
    auto due = timerCopies_.take();
    due.assign(timers_.begin(), timers_.end());
    for (Timer* t : due) {
        // The copy holds raw pointers, and a handler that ran earlier in this loop may have
        // removed or destroyed this timer. It is looked up in the live list before it is touched.
        if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) continue;
        // The small margin absorbs rounding: a timer due at 100 ms must fire on frame 3 even if
        // 3/30 s comes out a hair below 100 ms.
        if (!t->running_ || nowMs + 1e-6 < t->nextAt_) continue;
        auto keep = t->weak_from_this().lock();
        ++t->count_;
        // Counted from the due time and not from now, so lateness does not add up. With 50 ms and
        // due times 50, 100 and 150, it fires on frames 2, 3 and 5. A timer fires at most once per
        // pass, even if its delay is shorter than a frame.
        t->nextAt_ += t->delayMs_;
        // A repeat_ of zero or less has no last firing.
        const bool last = t->repeat_ > 0 && t->count_ >= t->repeat_;
        if (last) t->stop();
        t->dispatchEvent(ev::timer);
        if (last) t->dispatchEvent(ev::timerComplete);
    }
    timerCopies_.giveBack(std::move(due));
}

void App::addChannel(const ChannelPtr& c) {
    channels_.push_back(c);
}

void App::removeChannel(SoundChannel* c) {
    std::erase_if(channels_, [&](const auto& p) { return p.get() == c; });
}

void App::pollSounds() {
    for (int voice : sound_->takeFinished()) {
        auto it = std::find_if(channels_.begin(), channels_.end(),
                               [&](const auto& c) { return c->voice_ == voice; });
        // No channel has this voice any more, for instance after stopAllSounds, so there is nobody
        // to tell.
        if (it == channels_.end()) continue;
        // This copy keeps the channel alive once it is erased. The erase comes before the dispatch
        // because a listener may start or stop sounds and so change channels_, which would
        // invalidate the iterator.
        ChannelPtr c = *it;
        c->voice_ = -1;
        channels_.erase(it);
        c->dispatchEvent(ev::soundComplete);
    }
}

// Scales each channel's own volume without changing it: 0.5 under a global 0.4 plays at 0.2, and
// setting the global back to 1 gives 0.5 again.
void App::setGlobalVolume(double v) {
    globalVolume_ = v;
    for (const auto& c : channels_)
        sound_->setVolume(c->voice_, c->transform_.volume * v, c->transform_.pan);
}

void App::stopAllSounds() {
    auto all = std::move(channels_);
    channels_.clear();
    for (const auto& c : all) {
        sound_->stop(c->voice_);
        c->voice_ = -1;
    }
}

bool App::moduleNameAccepted(const std::string& name) const {
    return validModuleName(name) &&
           std::find(acceptedNames_.begin(), acceptedNames_.end(), name) != acceptedNames_.end();
}

// A malformed name is ignored without a report, and a later load of it fails as refused.
void App::acceptModuleName(const std::string& name) {
    if (validModuleName(name) && !moduleNameAccepted(name)) acceptedNames_.push_back(name);
}

// Every failure ends in an ioError event on the loader, not in an exception. The checks run from
// cheap to costly: name, file, mapping, entry symbol, then the module's own name. Until all have
// passed, what the loader already shows is left alone.
void App::loadModule(ModuleLoader* loader, const std::string& name) {
    // A listener of the events below may drop the last other reference to the loader.
    auto keep = loader->weak_from_this().lock();
    auto fail = [&](const std::string& why) {
        Event e(ev::ioError);
        e.text = why;
        loader->dispatchEvent(e);
    };
    if (!moduleNameAccepted(name)) return fail("module name refused: " + name);
    const auto file = config_.moduleDir / (name + ".so");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return fail(file.string() + ": no such module file");
    const ModuleMapping mapping = mapModuleFile(file);
    if (!mapping.handle) return fail(oneLine(file.string() + ": " + mapping.fault));
    auto entry = reinterpret_cast<ModuleEntry>(dlsym(mapping.handle, kModuleEntry));
    const std::string refusal =
        entry ? ownNameRefusal(mapping.handle, name) : "not a module of this game";
    if (!refusal.empty()) {
        // Nothing made by the module exists yet, so its file can be unmapped here; after entry()
        // has run, it stays mapped.
        unmapModuleFile(file, mapping.handle);
        return fail(file.string() + ": " + refusal);
    }
    if (loader->module_) loader->unload();
    modules_.push_back(std::make_unique<Module>(name));
    Module* m = modules_.back().get();
    DisplayPtr root;
    std::optional<std::string> fault;
    // The try sits inside the callback so that invoke returns normally and lowers depth_ again.
    invoke(m, [&] {
        // A map or art file the module reads may be broken: that load fails, the game goes on.
        try {
            root = DisplayPtr(entry());
        } catch (const std::exception& e) {
            fault = e.what();
        }
    });
    if (fault) {
        // The entry may have registered handlers, timers or sounds before it threw; unloading
        // removes them.
        unloadModule(m);
        return fail(oneLine(*fault));
    }
    if (!root) return fail(file.string() + ": module made no root");
    root->setIsRoot(true);
    m->root_ = root;
    loader->module_ = m;
    loader->content_ = root;
    loader->addChild(root);
    // Sent last, so listeners find the content in place and already a child of the loader.
    loader->dispatchEvent(ev::complete);
}

// Stops the module's activity at once but leaves its root and record for releaseDeadModules,
// because the caller may be the module's own code. Null or a second call does nothing.
void App::unloadModule(Module* m) {
    if (!m || !m->alive_) return;
    m->alive_ = false;
    dropFrameEntries([&](const FrameEntry& e) { return e.owner == m; });
    tweens_->killOwnedBy(m);
    std::erase_if(timers_, [&](Timer* t) { return t->owner() == m; });
    // Works on a copy, since stopping a channel may take it out of channels_ during the loop.
    auto all = channels_;
    for (const auto& c : all)
        if (c->owner() == m) c->stop();
    std::erase_if(tracers_, [&](const auto& t) { return t.owner == m; });
    pendingRelease_.push_back(m);
}

Module* App::moduleOf(const DisplayObject* root) const {
    for (const auto& m : modules_)
        if (m->root_.get() == root) return m.get();
    return nullptr;
}

DisplayObject* App::focusRoot() const {
    // New modules are appended, so walking backwards meets the newest first.
    for (auto it = modules_.rbegin(); it != modules_.rend(); ++it) {
        const Module& m = **it;
        if (m.alive_ && m.root_ && m.root_->onStage()) return m.root_.get();
    }
    if (stage_->numChildren() == 0) return nullptr;
    return stage_->getChildAt(stage_->numChildren() - 1);
}

void App::releaseDeadModules() {
    if (depth_ != 0) return;
    // Taken over whole, because destructors run below may unload further modules; those land in
    // the emptied list and wait for the next call.
    auto release = std::move(pendingRelease_);
    pendingRelease_.clear();
    for (Module* m : release) {
        m->root_.reset();
        // The device is not part of the stage tree, so the walk below would miss its listeners.
        device_->purgeDeadListeners();
        std::vector<DisplayPtr> all;
        std::function<void(const DisplayPtr&)> walk = [&](const DisplayPtr& o) {
            o->purgeDeadListeners();
            if (auto* c = dynamic_cast<Container*>(o.get()))
                for (const auto& ch : c->children()) walk(ch);
        };
        walk(stage_);
        // The module's code stays mapped: classes it registered and statics of the level
        // runtime it pulled in may still be used by the next load.
        if (m->live_ != 0)
            std::fprintf(stderr, "module %s: %ld objects outlive it\n", m->name_.c_str(), m->live_);
    }
    // An entry goes once nothing names its module any more: no object it made, no listener
    // it added (frame handlers, timers, tweens and tracers went with the unload).
    std::erase_if(modules_,
                  [](const auto& m) { return !m->alive_ && m->live_ == 0 && m->listeners_ == 0; });
}

void App::addTracer(const std::string& key, Tracer tracer) {
    // One tracer per key: a new one replaces the old and moves to the end of the order.
    removeTracer(key);
    tracers_.push_back({key, std::move(tracer), Module::current()});
}

void App::removeTracer(const std::string& key) {
    std::erase_if(tracers_, [&](const auto& t) { return t.key == key; });
}

void App::trace(nlohmann::json& out) const {
    for (const auto& t : tracers_)
        if (!t.owner || t.owner->alive_) t.fn(out);
}

}  // namespace pf
