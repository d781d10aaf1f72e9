/*
 * Reads back the events recorded by the analytics and attribution services and writes them out, as
 * a one-line summary or as a file of JSON lines. UseLocalServiceKeys stands apart from that: it
 * fills in missing service keys, so it has to run before the code that looks them up.
 */
#include "app/AnalyticsReport.h"

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "ads/ServiceKeys.h"
#include "platform/log/Log.h"
#include "platform/services/Analytics.h"

namespace AnalyticsReport {

void Print(std::ostream& out) {
  const auto& events = platform::ProductAnalytics::Events();
  // The map is sorted, so names print in the same order whatever order the events came in.
  std::map<std::string, size_t> counts;
  for (const platform::AnalyticsEvent& event : events) ++counts[event.name];
  out << "client: analytics: " << events.size() << " events to the general service, "
      << platform::EventAnalytics::Events().size() << " to the second, "
      << platform::Attribution::Revenues().size() << " ad revenues attributed";
  // The first name follows a colon and the later ones a comma, as in ": a 2, b 1"; with no events
  // the line ends after the totals.
  const char* separator = ": ";
  for (const auto& [name, count] : counts) {
    out << separator << name << ' ' << count;
    separator = ", ";
  }
  out << '\n';
}

bool WriteJsonLines(const std::string& path) {
  std::ofstream file(path, std::ios::trunc);
  if (!file) {
    platform::Log::Error("client: cannot write the analytics record to {}", path);
    return false;
  }
  // The three sinks are written one after another, so line order tells the order of events within
  // a sink but not between sinks.
  for (const platform::AnalyticsEvent& event : platform::ProductAnalytics::Events()) {
    nlohmann::ordered_json line{{"sink", "product"}, {"name", event.name}, {"parameters", nlohmann::ordered_json::object()}};
    for (const auto& [key, value] : event.parameters) line["parameters"][key] = value;
    file << line.dump() << '\n';
  }
  for (const platform::AnalyticsEvent& event : platform::EventAnalytics::Events()) {
    // With exceptions off, text that is not JSON gives a discarded value; the event is then
    // written with empty parameters instead of being dropped.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::parse(event.json, nullptr, false);
    if (parameters.is_discarded()) parameters = nlohmann::ordered_json::object();
    file << nlohmann::ordered_json{{"sink", "event"}, {"name", event.name}, {"parameters", parameters}}.dump() << '\n';
  }
  for (const platform::AttributedAdRevenue& revenue : platform::Attribution::Revenues()) {
    nlohmann::ordered_json line{{"sink", "attribution"}, {"name", "ad_revenue"},
                                {"parameters", {{"source", revenue.source}, {"amount", revenue.amount},
                                                {"currency", revenue.currency}, {"network", revenue.network},
                                                {"ad_unit", revenue.adUnit}, {"placement", revenue.placement}}}};
    file << line.dump() << '\n';
  }
  // A stream keeps its error state once a write has failed, so this one test also tells of a
  // failure in the loops above.
  return static_cast<bool>(file);
}

void UseLocalServiceKeys() {
  // The local services take any key; these only switch the adapters on. Real keys come from
  // the environment or the keys file and win.
  const std::pair<const char*, const char*> kLocal[] = {
      {ServiceKeys::EventAnalyticsKey, "00000000-0000-0000-0000-000000000000"},
      {ServiceKeys::AdsSdkKey, "local-mediation"},
      {ServiceKeys::RewardedUnit, "0000000000000001"},
      {ServiceKeys::InterstitialUnit, "0000000000000002"},
      {ServiceKeys::BannerUnit, "0000000000000003"},
      {ServiceKeys::AttributionToken, "localtoken00"},
      {ServiceKeys::OfferwallUrl, "http://127.0.0.1"},
  };
  for (const auto& [name, value] : kLocal) {
    // Set takes precedence over the environment and the file, so without this check a local key
    // would hide a real one.
    if (ServiceKeys::Get(name).empty()) ServiceKeys::Set(name, value);
  }
}

}  // namespace AnalyticsReport
