/*
 * Defines the session log category, which by default logs only warnings and above.
 */
#include "platform/qt/SessionLog.h"

namespace sylvor {

Q_LOGGING_CATEGORY(sessionLog, "sylvor.session", QtWarningMsg)

}  // namespace sylvor
