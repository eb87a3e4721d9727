#include "platform/sdl/sdl_input.h"

#include <algorithm>
#include <optional>

#include "platform/stage_mapping.h"

namespace pf {

void SdlInput::handle(const SDL_Event& e, int windowWidth, int windowHeight) {
    const StageMapping map{static_cast<double>(windowWidth), static_cast<double>(windowHeight)};
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // Touches also arrive as mouse events; they are taken as fingers instead.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            {
                const Point p = map.windowToStage({double(e.motion.x), double(e.motion.y)});
                app_.touchMove(0, p.x, p.y);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            {
                const Point p = map.windowToStage({double(e.button.x), double(e.button.y)});
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    app_.touchDown(0, p.x, p.y);
                } else {
                    app_.touchUp(0, p.x, p.y);
                }
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            finger(e.tfinger);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!keyTouch(e.key) && e.type == SDL_KEYDOWN) key(e.key);
            break;
        case SDL_WINDOWEVENT:
            // Only a window nobody can see is in the background: a desktop player who clicks
            // another window is still playing, so focus changes alone do nothing.
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                e.window.event == SDL_WINDOWEVENT_HIDDEN)
                setActive(false);
            if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                e.window.event == SDL_WINDOWEVENT_SHOWN)
                setActive(true);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setActive(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setActive(true);
            break;
        default:
            break;
    }
}

void SdlInput::finger(const SDL_TouchFingerEvent& f) {
    const Point p = StageMapping::touchToStage({f.x, f.y});
    if (f.type == SDL_FINGERDOWN) {
        // The smallest free id, so that ids stay small while fingers come and go.
        int id = 1;
        while (std::any_of(fingers_.begin(), fingers_.end(),
                           [id](const auto& entry) { return entry.second == id; }))
            ++id;
        fingers_[f.fingerId] = id;
        app_.touchDown(id, p.x, p.y);
        return;
    }
    auto it = fingers_.find(f.fingerId);
    if (it == fingers_.end()) return;
    if (f.type == SDL_FINGERMOTION) {
        app_.touchMove(it->second, p.x, p.y);
    } else {
        app_.touchUp(it->second, p.x, p.y);
        fingers_.erase(it);
    }
}

namespace {

std::optional<KeyTouches::Control> controlOf(SDL_Keycode sym) {
    using C = KeyTouches::Control;
    switch (sym) {
        case SDLK_LEFT:
        case SDLK_a:
            return C::left;
        case SDLK_RIGHT:
        case SDLK_d:
            return C::right;
        case SDLK_UP:
        case SDLK_w:
            return C::up;
        case SDLK_DOWN:
        case SDLK_s:
            return C::down;
        case SDLK_j:
        case SDLK_LCTRL:
        case SDLK_RCTRL:
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return C::fire;
        default:
            return std::nullopt;
    }
}

bool isFullscreenKey(const SDL_KeyboardEvent& k) {
    const SDL_Keycode sym = k.keysym.sym;
    return sym == SDLK_F11 ||
           ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (k.keysym.mod & KMOD_ALT));
}

}  // namespace

bool SdlInput::keyTouch(const SDL_KeyboardEvent& k) {
    // Alt+Enter is no shot: the window only changes its size.
    if (isFullscreenKey(k)) {
        SDL_Window* window = SDL_GetWindowFromID(k.windowID);
        if (window && k.type == SDL_KEYDOWN && !k.repeat) fullscreen_.toggle(window);
        return true;
    }
    const auto control = controlOf(k.keysym.sym);
    if (!control) return false;
    // The keys are held as fingers are: their repeats change nothing.
    if (!k.repeat) keyTouches_.key(static_cast<int>(k.keysym.sym), *control, k.type == SDL_KEYDOWN);
    return true;
}

void SdlInput::key(const SDL_KeyboardEvent& k) {
    const SDL_Keycode sym = k.keysym.sym;
    // Held space repeats, and every repeat is a jump press.
    if (sym == SDLK_SPACE) {
        app_.keyDown(key::space);
        return;
    }
    if (k.repeat) return;
    switch (sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            app_.deviceKey(key::back);
            break;
        case SDLK_MENU:
        case SDLK_APPLICATION:
            app_.deviceKey(key::menu);
            break;
        case SDLK_AC_HOME:
            app_.deviceKey(key::home);
            break;
        case SDLK_F1:
            // Collision boxes are a developer's view, not the player's.
            if (app_.developerKeys) app_.showCollisionBoxes = !app_.showCollisionBoxes;
            break;
        default:
            // Letters and digits reach the shown module as their ASCII codes.
            if ((sym >= SDLK_a && sym <= SDLK_z) || (sym >= SDLK_0 && sym <= SDLK_9))
                app_.keyDown(static_cast<int>(sym));
            break;
    }
}

void SdlInput::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (active) {
        app_.activate();
    } else {
        app_.deactivate();
    }
}

}  // namespace pf
