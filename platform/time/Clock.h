#pragma once
// A source of seconds for the frame clock. Only differences between readings matter.
namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() const = 0;  // seconds, never decreasing in a sane source
};

}  // namespace platform
