/*
 * Converts points between window pixels, touch fractions and stage units by scaling alone, with no
 * offset.
 */
#include "platform/stage_mapping.h"

#include "platform/app.h"

namespace pf {

double StageMapping::scaleX() const {
    return windowWidth / kStageWidth;
}
double StageMapping::scaleY() const {
    return windowHeight / kStageHeight;
}

Point StageMapping::windowToStage(Point pixel) const {
    // A window without a size would make the scale zero and the divisions below meaningless. The
    // opposite direction only multiplies and needs no such check.
    if (windowWidth <= 0 || windowHeight <= 0) return {};
    return {pixel.x / scaleX(), pixel.y / scaleY()};
}

Point StageMapping::stageToWindow(Point stage) const {
    return {stage.x * scaleX(), stage.y * scaleY()};
}

Point StageMapping::touchToStage(Point normalized) {
    return {normalized.x * kStageWidth, normalized.y * kStageHeight};
}

}  // namespace pf
