#pragma once
// What one opening of a panel passes to it. Panels that need typed parameters derive their
// own parameter class from it.
#include <any>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class MenuParams {
 public:
  MenuParams() = default;
  explicit MenuParams(std::vector<std::any> parameters) : Parameters(std::move(parameters)) {}
  virtual ~MenuParams() = default;

  std::optional<std::vector<std::any>> Parameters;  // positional, fixed per panel
  std::function<void()> OnShow;
  std::function<void()> OnHide;
};
