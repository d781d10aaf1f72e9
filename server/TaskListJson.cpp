#include "server/TaskListJson.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace DataTransfer::Postpone {
namespace {

using Json = nlohmann::ordered_json;
using DAL::Transport::DataTransportTask;

std::optional<DataTransportTask> ReadTask(const Json& entry) {
  if (!entry.is_object()) return std::nullopt;
  auto parameters = entry.find("Parameters");
  auto address = entry.find("Address");
  if (parameters == entry.end() || !parameters->is_object() || address == entry.end() || !address->is_string()) {
    return std::nullopt;
  }
  DataTransportTask::ParameterList fields;
  for (auto field = parameters->begin(); field != parameters->end(); ++field) {
    if (!field.value().is_string()) return std::nullopt;
    fields.emplace_back(field.key(), field.value().get<std::string>());
  }
  return DataTransportTask(std::move(fields), address->get<std::string>());
}

}  // namespace

std::string TaskListJson::Write(const std::vector<DataTransportTask>& tasks) {
  Json list = Json::array();
  for (const DataTransportTask& task : tasks) {
    Json parameters = Json::object();
    for (const auto& [name, value] : task.Parameters()) parameters[name] = value;
    Json entry = Json::object();
    entry["Parameters"] = std::move(parameters);
    entry["Address"] = task.Address();
    list.push_back(std::move(entry));
  }
  // Field values are outside text: never let a bad byte stop the save.
  return list.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::vector<DataTransportTask> TaskListJson::Read(std::string_view text) {
  std::vector<DataTransportTask> tasks;
  Json list = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (!list.is_array()) {
    platform::Log::Error("PostponeController: the stored task list is not a JSON array; it is dropped");
    return tasks;
  }
  for (const Json& entry : list) {
    if (auto task = ReadTask(entry)) {
      tasks.push_back(std::move(*task));
    } else {
      platform::Log::Warning("PostponeController: a stored task of the wrong shape is dropped");
    }
  }
  return tasks;
}

}  // namespace DataTransfer::Postpone
