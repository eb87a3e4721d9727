/*
 * The save record is the only state here: each function reads its figures from it afresh and keeps
 * no copy.
 */
#include "endless/run_record.h"

#include "endless/points.h"

namespace commando {

int64_t runScore(const pf::SharedObject& save) {
    return save.getInt("score", 0);
}

int64_t bestScore(const pf::SharedObject& save) {
    return save.getInt("best", 0);
}

void scoreRemoval(pf::SharedObject& save, const std::string& kindTag) {
    save.set("score", runScore(save) + pointsFor(kindTag));
    save.flush();
}

void showRun(pf::SharedObject& save, pf::TextField* scoreText, pf::TextField* bestText) {
    const int64_t score = runScore(save);
    if (scoreText) scoreText->setNumber(static_cast<double>(score));
    // Strictly greater, so a tie writes nothing; the line below rereads the record and so shows a
    // raised best.
    if (score > bestScore(save)) save.set("best", score);
    if (bestText) bestText->setNumber(static_cast<double>(bestScore(save)));
}

}  // namespace commando
