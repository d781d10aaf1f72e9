#pragma once
// A developer tool, not used at run time: prints configuration entries for both phone stores, and
// prize lists in the JSON form that configuration values hold, to the log.
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "rewards/Prize.h"

class ConfigDataGenerator : public platform::Component {
 public:
  struct Block {
    std::string key;
    std::string data;
    std::string comment;
  };

  std::vector<Block> blocks;
  std::vector<Prize> prizes;

  // Per block: the comment, then the entry as <keyAndroid> and as <keyIOS>, then a blank line.
  void Generate() const;
  void GeneratePrizes() const;

  // The texts the two operations log.
  std::string GeneratedText() const;
  std::string PrizesJson() const;
};
