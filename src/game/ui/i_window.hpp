#pragma once
// What the windows system asks of an open window.

#include <string>

namespace burrow {

class IWindow {
 public:
  virtual ~IWindow() = default;
  virtual const std::string& WindowName() const = 0;
  virtual void PlayOnOpen() = 0;
  virtual void PlayOnClose() = 0;
  virtual void PlayOnHide() = 0;
  virtual void PlayOnReveal() = 0;
};

}  // namespace burrow
