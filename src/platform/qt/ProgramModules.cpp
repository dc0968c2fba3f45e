/*
 * Returns the two places a module may be, beside the program first and then in ../lib/sylvor, in
 * the order callers try them.
 */
#include "platform/qt/ProgramModules.h"

#include <QCoreApplication>

namespace sylvor {

QStringList ProgramModulePaths(const QString& fileName) {
  const QString programDir = QCoreApplication::applicationDirPath();
  return {programDir + "/" + fileName, programDir + "/../lib/sylvor/" + fileName};
}

}  // namespace sylvor
