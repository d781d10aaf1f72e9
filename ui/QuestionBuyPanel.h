#pragma once
// The buy-count dialog: a question, the price of one unit, an action taking the count, a
// close action and whether only one unit may be bought. Least form until the dialog is built:
// each question asked is kept, so that a caller's answer can be given by count.
#include <functional>
#include <string>
#include <vector>

#include "shop/Price.h"

class QuestionBuyPanel {
 public:
  struct Question {
    std::string text;
    Price price;
    std::function<void(int)> onBuy;
    std::function<void()> onClose;
    bool oneUnit = false;
  };
  static void Show(const std::string& text, const Price& price, std::function<void(int)> onBuy,
                   std::function<void()> onClose, bool oneUnit) {
    questions.push_back({text, price, std::move(onBuy), std::move(onClose), oneUnit});
  }
  static const std::vector<Question>& Questions() { return questions; }
  static void ResetForTests() { questions.clear(); }

 private:
  static inline std::vector<Question> questions;
};
