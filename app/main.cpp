/*
 * Turns the command line into options and runs the client with them; bad options exit with 2, help
 * with 0, and otherwise the runtime's result is the exit code.
 */
#include <iostream>

#include "app/ClientOptions.h"
#include "app/ClientRuntime.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ClientOptionsResult parsed = ParseClientOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "client: " << parsed.error << "\n\n" << ClientOptionsUsage();
    return 2;
  }
  if (parsed.options.help) {
    std::cout << ClientOptionsUsage();
    return 0;
  }
  ClientRuntime runtime(parsed.options, std::cout);
  return runtime.Run();
}
