#pragma once
// What a run sent to the analytics and attribution services, as the local services recorded
// it: a count per event name for the run's report, and every event as one JSON line
// (--analytics-out FILE), so that a run can be read afterwards.
#include <ostream>
#include <string>

namespace AnalyticsReport {
// "client: analytics: N events (general service), M (second service): name count, ...".
void Print(std::ostream& out);
// One JSON object a line: {"sink":"product"|"event"|"attribution","name":...,"parameters":{...}}.
bool WriteJsonLines(const std::string& path);
// The local keys of the embedded local services (analytics, mediation, attribution), for the
// ones the environment and the keys file do not set.
void UseLocalServiceKeys();
}  // namespace AnalyticsReport
