/*
 * Draws the app's stage once, at stage size and over the stage background, into a software target
 * and saves that as a PNG; a target that fails to set up returns its fault before anything is
 * drawn.
 */
#include "platform/headless/screenshot.h"

#include "platform/headless/software_target.h"
#include "platform/render.h"

namespace pf {

std::string saveScreenshot(App& app, const std::string& pngPath) {
    SoftwareTarget target(static_cast<int>(kStageWidth), static_cast<int>(kStageHeight));
    if (!target.ok()) return target.fault();
    target.canvas().clear(kStageBackground);
    Renderer renderer;
    renderer.drawStage(app, target.canvas());
    return target.savePng(pngPath);
}

}  // namespace pf
