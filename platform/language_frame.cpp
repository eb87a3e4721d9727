/*
 * Looks the code up in a fixed list and returns its position plus one, so the order of the list is
 * the order of the frames, and moving an entry changes the frame its language shows.
 */
#include "platform/language_frame.h"

#include <array>

namespace commando {

int languageFrame(const std::string& code) {
    static const std::array<const char*, 8> order = {"en", "tr", "de", "fr",
                                                     "it", "es", "pt", "ru"};
    for (size_t i = 0; i < order.size(); ++i)
        if (code == order[i]) return static_cast<int>(i) + 1;
    return 1;
}

}  // namespace commando
