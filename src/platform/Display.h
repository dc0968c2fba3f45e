#pragma once

namespace sylvor {

// The screen the program runs on.
class Display {
 public:
  virtual ~Display() = default;
  virtual int WidthPixels() const = 0;
  virtual int HeightPixels() const = 0;
};

}  // namespace sylvor
