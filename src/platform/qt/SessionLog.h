#pragma once

#include <QLoggingCategory>

namespace sylvor {

// What a session puts before the user (each text a window shows, each media file that starts),
// for the log of a run: silent unless the logging rules ask for "sylvor.session.info", as the
// end-to-end tests do (QT_LOGGING_RULES="sylvor.session.info=true").
Q_DECLARE_LOGGING_CATEGORY(sessionLog)

}  // namespace sylvor
