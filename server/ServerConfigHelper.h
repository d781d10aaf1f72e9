#pragma once
// Chooses the game server's API base address from the downloaded configuration and the build's
// server number, and hands it to the server library; also names where the configuration document
// lives. The start-up sets the number once; main thread only.
#include <string>
#include <string_view>

#include "core/BuildAddresses.h"
#include "server/ServerNumberAsp.h"

class ServerConfigHelper {
 public:
  ServerConfigHelper() = delete;

  // Developer web servers: this machine, and a machine on the local network.
  static constexpr std::string_view WEB_HOST_DEV_ASP_LOCAL = "http://localhost:5000/";
  static constexpr std::string_view WEB_HOST_DEV_ASP_OUTER = "http://192.168.0.100:5000/";
  // The configuration host of the build (a build setting), and the prefix of its document names.
  static constexpr std::string_view CONFIG_ROOT = BuildAddresses::ConfigRoot;
  static constexpr std::string_view CONFIG_LINK = "config_";

  static inline ServerNumberAsp numberWebAsp = ServerNumberAsp::Standart;

  // Sets DAL::Settings' web host to ChooseServerAsp(); an empty address is refused there.
  static void InitServerAdress();
  static std::string ChooseServerAsp();
  // The configuration key holding the address of a server number ("AdressServerASP" for Standart
  // and any number without a key of its own); empty for the developer servers.
  static std::string_view HostKey(ServerNumberAsp number);
  // The configuration text of a key; "" when it is missing.
  static std::string GetServer(std::string_view key);
  static void SetWebAdresses(ServerNumberAsp number) { numberWebAsp = number; }

  // Where config_<store>.xml is fetched from, ending in "/": CONFIG_ROOT unless the client points
  // it elsewhere (a local configuration host); a blank root is refused.
  static const std::string &ConfigRoot();
  static void SetConfigRoot(std::string root);

  static void ResetForTests();
};
