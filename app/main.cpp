#include "platform/log/Log.h"

int main() {
  platform::Log::Info("client: placeholder");
  return 0;
}
