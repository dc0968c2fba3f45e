#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "platform/Narrator.h"

namespace sylvor {

// The narrator of a session: made from the speech module with the voice `choose` gives when the
// session first has something to say, so that a session that is never read aloud loads no
// voice. A voice that does not work is told to the user once in the program's run, over
// `sessionWindow`, and the session goes on unspoken.
std::unique_ptr<Narrator> MakeSessionNarrator(QWidget* sessionWindow,
                                              std::function<VoiceChoice()> choose);

}  // namespace sylvor
