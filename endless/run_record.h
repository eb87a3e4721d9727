// The run's score and the best score in the save record, and the two number fields that
// show them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/store.h"
#include "platform/text_field.h"

namespace commando {

int64_t runScore(const pf::SharedObject& save);
int64_t bestScore(const pf::SharedObject& save);

// A figure taken out of play: its points go onto the score and the record is flushed, even
// for none, so that a run cut short keeps its score.
void scoreRemoval(pf::SharedObject& save, const std::string& kindTag);

// Shows the score, raises the best to it when it is higher, then shows the best. The best
// is left for the next flush: a run flushes only at removals.
void showRun(pf::SharedObject& save, pf::TextField* scoreText, pf::TextField* bestText);

}  // namespace commando
