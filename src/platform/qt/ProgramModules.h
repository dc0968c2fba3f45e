#pragma once

#include <QStringList>

namespace sylvor {

// Where a module of the program may be: beside the program in a build, in its library folder
// once installed.
QStringList ProgramModulePaths(const QString& fileName);

}  // namespace sylvor
