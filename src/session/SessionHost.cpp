/*
 * Switches subliminal popups or edge flashers on and off together with their timers, and places a
 * timed picture on the session window.
 */
#include "session/SessionHost.h"

#include <cmath>

namespace sylvor {

void SessionHost::ShowSubliminals(SubliminalKind kind, bool on) {
  SessionViews& views = Views();
  // Popups are one window with one timer; the other kind is the two flasher labels sharing the
  // flasher timer.
  if (kind == SubliminalKind::kPopups) {
    views.popup->SetVisible(on);
    subliminals_.PopupTimer().SetEnabled(on);
  } else {
    views.window->Subliminal().SetVisible(on);
    views.window->Subliminal2().SetVisible(on);
    subliminals_.FlasherTimer().SetEnabled(on);
  }
}

bool SessionHost::ShowPicture(const std::string& path, int32_t milliseconds, int32_t xPercent,
                              int32_t yPercent) {
  SessionViews& views = Views();
  PictureView& picture = *views.popupPicture;
  // A picture that fails to load leaves the view, its place and the timer untouched.
  if (!picture.LoadPicture(path)) return false;
  const Bounds window = views.window->Geometry();
  Bounds place = picture.Geometry();
  // Centres the picture on the given percentage of the window: at 50% of a 12000-twip window, a
  // 3000-wide picture gets left 4500.
  place.left =
      static_cast<int32_t>(std::lround(window.width * (xPercent / 100.0) - place.width / 2.0));
  place.top =
      static_cast<int32_t>(std::lround(window.height * (yPercent / 100.0) - place.height / 2.0));
  picture.SetGeometry(place);
  picture.SetVisible(true);
  Timer& timer = subliminals_.PictureTimer();
  timer.SetInterval(milliseconds);
  timer.SetEnabled(true);
  return true;
}

}  // namespace sylvor
