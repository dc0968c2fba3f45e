#pragma once

class QApplication;

namespace sylvor {

// The program's dark, quiet look (deep blue and silver) for every window it opens.
void ApplyProgramTheme(QApplication& app);

}  // namespace sylvor
