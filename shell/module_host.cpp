// Requests for modules: the loading clip, the loader, and the answers to a loaded module's
// "closeChild" and "closeChildReplay".
#include <algorithm>
#include <cstdio>

#include "platform/app.h"
#include "platform/art/library.h"
#include "platform/language_frame.h"
#include "shell/bolum_00.h"
#include "shell/module_names.h"

namespace commando {

namespace {
// What the platform's loader appends to a module's name.
constexpr const char* kModuleFileExtension = ".so";
const std::string kCloseChild = "closeChild";
const std::string kCloseChildReplay = "closeChildReplay";
}  // namespace

void Bolum00::openModule(const std::string& name) {
    if (name == kEndlessModule) {
        request(name);
    } else if (levelOfModule(name) != 0) {
        sharedData->set("simdikiBolum", name);
        request(name);
    }
}

void Bolum00::cardDown(pf::Event& e) {
    auto* pressed = dynamic_cast<pf::DisplayObject*>(e.currentTarget);
    if (!pressed) return;
    sharedData->set("simdikiBolum", pressed->name());
    request(pressed->name());
}

void Bolum00::exit_git(pf::Event&) {
    request(kEndlessModule);
}

void Bolum00::request(const std::string& name) {
    auto r = std::make_shared<ModuleRequest>();
    r->name = name;
    r->file = name + kModuleFileExtension;
    r->loadingClip = art_.create("yukleniyor");
    showLoadingClip(*r);
    backSound->play();
    bolumURL = r->file;
    r->loader = std::make_shared<pf::ModuleLoader>();
    ModuleRequest* raw = r.get();
    r->loader->addEventListener(pf::ev::complete, "completion",
                                [this, raw](pf::Event&) { onLoadComplete(*raw); });
    r->loader->addEventListener(pf::ev::ioError, "error",
                                [this, raw](pf::Event& e) { onLoadError(*raw, e); });
    requests_.push_back(r);
    r->loader->load(name);
}

void Bolum00::showLoadingClip(ModuleRequest& r) {
    r.loadingClip->setPosition(0, 0);
    addChild(r.loadingClip);
    r.loadingClip->gotoAndStop(languageFrame(lang));
}

void Bolum00::onLoadComplete(ModuleRequest& r) {
    if (contains(r.loadingClip.get())) removeChild(r.loadingClip.get());
    bolumAcik = true;
    listenToRoot(r);
    addChild(r.loader);
}

void Bolum00::onLoadError(ModuleRequest& r, pf::Event& e) {
    // The loading clip stays up, as for any failed load; the line is for whoever installed
    // the game without that module.
    std::fprintf(stderr, "commando: cannot open module %s: %s\n", r.file.c_str(), e.text.c_str());
}

void Bolum00::listenToRoot(ModuleRequest& r) {
    pf::DisplayObject* root = r.loader->content();
    ModuleRequest* raw = &r;
    root->addEventListener(kCloseChild, "onChildClose",
                           [this, raw](pf::Event& e) { onChildClose(*raw, e); });
    root->addEventListener(kCloseChildReplay, "onChildCloseReplay",
                           [this, raw](pf::Event& e) { onChildCloseReplay(*raw, e); });
}

void Bolum00::stopListeningToRoot(ModuleRequest& r) {
    pf::DisplayObject* root = r.loader->content();
    root->removeEventListener(kCloseChild, "onChildClose");
    root->removeEventListener(kCloseChildReplay, "onChildCloseReplay");
}

void Bolum00::onChildClose(ModuleRequest& r, pf::Event& e) {
    // Only the module now shown may close; a root already closed has nothing left to ask.
    if (e.currentTarget != r.loader->content()) return;
    stopListeningToRoot(r);
    r.loader->unload();
    removeChild(r.loader.get());
    bolumAcik = false;
    bolumButtonsNew();
    release(r);
}

void Bolum00::onChildCloseReplay(ModuleRequest& r, pf::Event& e) {
    if (e.currentTarget != r.loader->content()) return;
    stopListeningToRoot(r);
    showLoadingClip(r);
    r.loader->unload();
    removeChild(r.loader.get());
    r.loader->load(r.name);
    bolumButtons();
}

void Bolum00::release(ModuleRequest& r) {
    // Called last by the request's own handler: the request goes once that handler returns.
    auto it = std::find_if(requests_.begin(), requests_.end(),
                           [&](const auto& p) { return p.get() == &r; });
    if (it == requests_.end()) return;
    auto keep = std::move(*it);
    requests_.erase(it);
    pf::App::get().post([keep] {});
}

bool Bolum00::loadingClipShown() const {
    return std::any_of(requests_.begin(), requests_.end(),
                       [this](const auto& r) { return r->loadingClip->parent() == this; });
}

}  // namespace commando
